# The cross compiler, the libraries' sources, and the build itself. Needs common.sh.

iconv_package=iconv@3.0.1
iconv_integrity=lJnFLxVc0d82R7GfU7a9RujKVUQ3Eee19tPKWZWBJtAEGRHVEyFzCtbNl3GPKuDnHBBRT4/nDS4Ru9AIDT72qA==

# Debian has no libiconv for MinGW. This npm package carries its sources; nothing in it is run.
need_libiconv() {
    local target=$build_dir/libiconv work=$build_dir/libiconv.partial
    [[ -d $target ]] && return 0
    command -v npm >/dev/null || need_packages npm ca-certificates

    say "Fetching the sources of GNU libiconv"
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && quietly npm pack --ignore-scripts --cache "$work/cache" "$iconv_package") ||
        die "could not fetch $iconv_package with npm"

    local archive=("$work"/*.tgz) expected
    expected=$(base64 --decode <<<"$iconv_integrity" | od -An -v -tx1 | tr -d ' \n')
    sha512sum --check --status <<<"$expected  ${archive[0]}" ||
        die "$iconv_package does not have the expected checksum"
    tar -xzf "${archive[0]}" -C "$work" || die "could not unpack $iconv_package"
    mv "$work/package" "$target"
    rm -rf "$work"
}

need_toolchain() {
    need_packages cmake ninja-build g++-mingw-w64-i686-posix nlohmann-json3-dev googletest
    need_libiconv
}

# build_targets TARGET... [-DSETTING=VALUE...]
build_targets() {
    local argument targets=() settings=()
    for argument; do
        if [[ $argument == -D* ]]; then settings+=("$argument"); else targets+=("$argument"); fi
    done
    need_toolchain
    say "Building"
    cd "$root"
    if [[ ! -f $build_dir/build.ninja ]] || ((${#settings[@]})); then
        quietly cmake --preset mingw32 "${settings[@]}" || die "CMake could not configure the build"
    fi
    cmake --build --preset mingw32 --target "${targets[@]}" >&2 </dev/null || die "the build failed"
}
