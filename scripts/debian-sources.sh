# Sourced by the scripts that build libraries for another system from Debian's own sources: the
# cache the builds land in, outside the tree, and the fetching of a source package.
sourceCache="${XDG_CACHE_HOME:-$HOME/.cache}/grimhollow-db"

# Fetches a Debian source package through a private apt configuration, so that the system's
# own sources stay as they are, and unpacks it into the given folder.
FetchDebianSource() {
    local package="$1" version="$2" into="$3"
    local apt="$sourceCache/apt"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/source"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
    local options=(-qq -o Dir::Etc::SourceList="$apt/sources.list"
        -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/archives"
        -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
    apt-get "${options[@]}" update
    (cd "$apt/source" && apt-get "${options[@]}" source --download-only "$package=$version")
    rm -rf "$into"
    mkdir -p "$(dirname "$into")"
    dpkg-source --no-check -x "$apt/source/${package}_${version#*:}.dsc" "$into" >/dev/null
}

# Builds GMP from Debian's source of that version in the work folder and installs it into the
# prefix, with the configure options given; a wrapper (emconfigure, emmake) runs each step where
# one is named, "" where none is.
BuildGmpFromDebianSource() {
    local version=$1 work=$2 prefix=$3 wrapper=()
    [[ -z $4 ]] || wrapper=("$4")
    shift 4
    FetchDebianSource gmp "$version" "$work"
    # Debian's source has no manual; its patch drops doc/ from the autotools inputs, and the
    # same cut in the generated files spares regenerating them.
    sed -i 's| doc/Makefile||' "$work/configure"
    sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$work/Makefile.in"
    (cd "$work" && "${wrapper[@]}" ./configure --prefix="$prefix" "$@" >configure.log 2>&1 &&
        "${wrapper[@]}" make -j"$jobs" >build.log 2>&1 && "${wrapper[@]}" make install >/dev/null)
}
