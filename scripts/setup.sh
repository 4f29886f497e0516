# Sourced by the other scripts: what the project needs, and how to get it and build with it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12's names.
build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libpcg-cpp-dev
                fonts-liberation)
test_packages=(libgtest-dev libgmock-dev xvfb openbox xdotool imagemagick)
bench_packages=(libbenchmark-dev)
check_packages=(clang-format clang-tidy)
fuzz_packages=(clang libclang-rt-dev)
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev wine wine64 fonts-wine)

# require PACKAGE...: installs those that are missing.
require() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. If the build fails, install its equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have these installed, as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET: configures and builds one of CMakePresets.json.
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1")
}
