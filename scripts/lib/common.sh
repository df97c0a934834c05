# What every script needs: the checkout's root, messages, and Debian packages on demand.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
build_dir=$root/build

# Progress goes to standard error, so that standard output carries only a script's result.
say() { printf '==> %s\n' "$*" >&2; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || die "'$*' needs root, and sudo is not installed"
        sudo "$@"
    fi
}

# Runs a noisy step with no input, and shows its output only if it fails.
quietly() {
    local output
    if ! output=$("$@" 2>&1 </dev/null); then
        printf '%s\n' "$output" | tail -n 60 >&2
        return 1
    fi
}

is_installed() {
    [[ $(dpkg-query --show --showformat '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

refresh_package_lists() {
    # One unreachable foreign source must not stop us; a missing package is reported below.
    quietly as_root apt-get update || say "Some package lists could not be refreshed"
}

need_packages() {
    command -v dpkg-query >/dev/null || die "these scripts need Debian 12"
    local package missing=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then
        as_root dpkg --add-architecture i386 || die "could not enable i386 packages"
    fi
    refresh_package_lists
    local unattended=(as_root env DEBIAN_FRONTEND=noninteractive)
    # The first step finishes an installation that an earlier run left half done.
    quietly "${unattended[@]}" dpkg --configure --pending &&
        quietly "${unattended[@]}" apt-get install --yes --no-install-recommends \
            -o DPkg::Lock::Timeout=300 "${missing[@]}" ||
        die "could not install ${missing[*]}"
}
