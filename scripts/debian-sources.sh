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

