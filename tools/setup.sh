# Shared by ./play and ./check, which source it from the project's root.

# install_packages [check]: installs what packages.txt lists and this machine lacks.
install_packages() {
    local last='/^\[check\]/,$d' package missing=() as_root=()
    [[ ${1:-} == check ]] && last='/^\[check\]/d'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(sed -e 's/#.*//' -e "$last" packages.txt); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
