# A private Wine that lives in .wine/ of the checkout. Needs common.sh.

wine_dir=$root/.wine
system_loader=/usr/lib/wine/wine
wine_server=/usr/lib/wine/wineserver64

# Runs a command with Wine's environment. HOME is private too, so that the prefix's Desktop is
# never linked to the person's own.
with_wine_environment() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
        HOME="$wine_dir/home" WINEPREFIX="$wine_dir/prefix" WINEARCH=win32 \
        WINEDEBUG=-all WINELOADERNOEXEC=1 \
        WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,services.exe,winedbg.exe=d' \
        LOCPATH="$wine_dir/locale" LC_ALL=zh_CN.UTF-8 "$@"
}

# The caller may set time_limit, in seconds.
run_wine() {
    local loader=("$system_loader") folder=$wine_dir/emulated/lib/wine
    [[ ! -d $folder ]] || loader=("$folder/wine-preloader" "$folder/wine")
    with_wine_environment timeout --foreground --signal=KILL "${time_limit:-0}" "${loader[@]}" "$@"
}

# run_wine_filtered FILTER PROGRAM...: the program's output goes through FILTER. Its error output
# goes through a file, because Wine's background processes would keep a pipe open.
run_wine_filtered() {
    local filter=$1 errors status=0
    shift
    errors=$(mktemp "$wine_dir/errors.XXXXXX")
    run_wine "$@" 2>"$errors" | "$filter" || status=$?
    "$filter" <"$errors" >&2 || true
    rm -f "$errors"
    return "$status"
}

# Ends this prefix's processes, and no others.
stop_wine() {
    [[ -d $wine_dir/prefix ]] || return 0
    with_wine_environment "$wine_server" --kill 2>/dev/null || true
    with_wine_environment "$wine_server" --wait
    # Left by programs that were killed, or that test how a process ends.
    rm -rf "$wine_dir"/prefix/drive_c/users/*/Temp/pelorin-*
}

# Code page 936 and Chinese file names need a real locale.
need_locale() {
    [[ -d $wine_dir/locale ]] && return 0
    say "Compiling the Chinese locale"
    local work=$wine_dir/locale.partial
    rm -rf "$work"
    mkdir -p "$work"
    quietly localedef -i zh_CN -f UTF-8 "$work/zh_CN.UTF-8" || die "could not compile zh_CN.UTF-8"
    mv "$work" "$wine_dir/locale"
}

# Debian 12's own QEMU is too old for Wine. The one from the backports is static, so it is only
# unpacked, through a private source list that leaves the system as it is.
fetch_qemu() {
    local target=$1 work=$1.apt mirror
    debian_mirror() { apt-get indextargets --format '$(REPO_URI)' 'Release: bookworm' | sed -n 1p; }
    [[ -n $(debian_mirror) ]] || refresh_package_lists
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || die "no Debian 12 mirror is configured"

    mkdir -p "$work/lists/partial" "$work/cache" "$work/parts"
    echo "deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "$mirror bookworm-backports main" >"$work/sources.list"
    local apt=(apt-get -o Dir::Etc::SourceList="$work/sources.list"
        -o Dir::Etc::SourceParts="$work/parts" -o Dir::State::Lists="$work/lists"
        -o Dir::Cache="$work/cache")
    (cd "$work" && quietly "${apt[@]}" update &&
        quietly "${apt[@]}" download qemu-user/bookworm-backports) ||
        die "could not download qemu-user from the backports"
    dpkg-deb --fsys-tarfile "$work"/qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >"$target" ||
        die "could not unpack qemu-i386"
    chmod +x "$target"
    rm -rf "$work"
}

# Where the kernel cannot run 32-bit programs, Wine's loader runs under QEMU. Wine starts its
# children through the wine-preloader beside its loader, so both go into a tree of our own.
need_loader() {
    "$system_loader" --version >/dev/null 2>&1 && return 0
    # The copy of the loader must match the installed Wine.
    cmp -s "$system_loader" "$wine_dir/emulated/lib/wine/wine" && return 0

    say "This kernel runs no 32-bit programs: fetching QEMU"
    local work=$wine_dir/emulated.partial
    rm -rf "$work" "$wine_dir/emulated"
    mkdir -p "$work/lib/wine"
    fetch_qemu "$work/lib/wine/qemu-i386"
    cp "$system_loader" "$work/lib/wine/wine"
    printf '#!/bin/sh\nexec "${0%%/*}/qemu-i386" "$@"\n' >"$work/lib/wine/wine-preloader"
    chmod +x "$work/lib/wine/wine-preloader"
    ln -s "$wine_server" "$work/lib/wine/wineserver"
    ln -s /usr/lib/i386-linux-gnu "$work/lib/i386-linux-gnu"
    ln -s /usr/share "$work/share"
    mv "$work" "$wine_dir/emulated"
}

need_prefix() {
    [[ -f $wine_dir/prefix/.ready ]] && return 0
    say "Creating the Wine prefix"
    stop_wine
    rm -rf "$wine_dir/prefix"
    mkdir -p "$wine_dir/home" "$wine_dir/prefix"
    # Wine's background processes inherit these outputs, so they go to a file and not to a pipe.
    local log=$wine_dir/prefix.log time_limit=600
    {
        run_wine wineboot --init &&
            run_wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
    } >"$log" 2>&1 </dev/null || die "could not create the Wine prefix; see $log"
    # The null graphics driver, which needs no display, counts from the server's next start.
    with_wine_environment "$wine_server" --wait
    touch "$wine_dir/prefix/.ready"
}

# Sets up what is missing, and keeps Wine's server warm until the calling script ends.
start_wine() {
    need_packages wine wine32:i386 wine64 locales
    mkdir -p "$wine_dir"
    # Scripts of one checkout share the server; the last one to end stops it.
    exec {wine_users}>"$wine_dir/users.lock"
    flock --shared "$wine_users"
    trap 'if flock --exclusive --nonblock "$wine_users"; then stop_wine; fi' EXIT
    trap 'exit 130' INT TERM
    (
        exec {wine_users}>&-
        need_locale
        need_loader
        need_prefix
        with_wine_environment "$wine_server" --persistent=60 >/dev/null 2>&1 </dev/null || true
    )
}
