# Sourced by scripts/windows. Debian has no Windows builds of the libraries, but it has their sources.

toolchain=$root/cmake/mingw.cmake
qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_opengl=no
    -DFEATURE_{network,sql,xml,dbus,concurrent,printsupport,vulkan,jpeg,gif}=OFF
    -DFEATURE_{pkg_config,system_zlib}=OFF
    -DFEATURE_tabletevent=OFF # Debian's source lacks what it needs.
)

# cross_build SOURCE BUILD PREFIX [OPTION]...
cross_build() {
    cmake -S "$1" -B "$2" --install-prefix "$3" -G Ninja --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=Release "${@:4}"
    cmake --build "$2"
    cmake --install "$2"
}

# fetch_qt VERSION: unpacks it into ./source. Few machines list source packages, so apt is given
# lists of its own, made from the machine's entries for Debian.
fetch_qt() {
    local apt=(apt-get --quiet -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD/cache"
               -o "APT::Sandbox::User=$(id -un)")
    local keys=/usr/share/keyrings/debian-archive-keyring.gpg
    mkdir -p lists/partial cache
    "${apt[@]}" update
    "${apt[@]}" indextargets --format "deb-src [signed-by=$keys] \$(REPO_URI) \$(RELEASE) main" \
        'Origin: Debian' 'Component: main' | sort -u >sources.list

    apt+=(-o "Dir::Etc::SourceList=$PWD/sources.list" -o Dir::Etc::SourceParts=-)
    "${apt[@]}" update
    "${apt[@]}" source --download-only "qt6-base=$1" ||
        { echo "If Debian has a newer Qt than $1, upgrade qt6-base-dev." >&2 && return 1; }
    dpkg-source --extract qt6-base_*.dsc source
}

# provide_qt: sets $qt to the folder of a static Qt, which it builds unless the user's cache has it.
# It is of the installed Qt's version, because that one lends its tools.
provide_qt() {
    local version recipe
    version=$(dpkg-query -W -f '${source:Version}' qt6-base-dev-tools)
    recipe=$(cat "$toolchain" - <<<"${qt_options[*]}" | cksum)
    qt=${XDG_CACHE_HOME:-$HOME/.cache}/quellborian/qt-$version-${recipe%% *}
    mkdir -p "$(dirname "$qt")"
    (
        flock 9 # Another checkout may be building it.
        [[ -e $qt/finished ]] && exit

        echo "Building Qt for Windows, once, into $qt"
        echo "This takes over an hour of processor time: about $((75 / $(nproc) + 2)) minutes here."
        rm -rf "$qt"
        mkdir -p "$qt/work"
        cd "$qt/work"
        fetch_qt "$version"
        cross_build source build "$qt" "${qt_options[@]}" -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
        rm -rf "$qt/work"
        touch "$qt/finished"
    ) 9>"$qt.lock"
}

# provide_small_libraries PREFIX: GoogleTest, and PCG's headers apart from the rest of /usr/include.
provide_small_libraries() {
    cross_build /usr/src/googletest "$1/work" "$1" --log-level=WARNING -DCMAKE_INSTALL_MESSAGE=NEVER
    ln -sf /usr/include/pcg_*.hpp "$1/include"
}
