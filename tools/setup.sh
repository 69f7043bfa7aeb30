# What ./play and ./check share. They source it, with $root naming the top of the project.

# The packages of the given sections of packages.txt.
packages_of() {
    local section
    for section in "$@"; do
        sed -n "/^\[$section\]/,/^\[/{/^[a-z]/p}" "$root/packages.txt"
    done
}

# Installs those of the given sections' packages that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        return 0 # If something is missing, `configure` names the packages.
    fi
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # One unreachable source fails the update, though the install may not need it.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures a preset, with any further arguments for CMake. It is silent unless it fails.
configure() {
    local preset=$1 output
    shift
    output=$(cmake -S "$root" --preset "$preset" "$@" 2>&1) && return 0
    {
        echo "$output"
        echo "Zumblo needs these Debian 12 packages, or what your system has in their place:"
        packages_of play | xargs
        echo "Its tests also need:"
        packages_of check | xargs
    } >&2
    return 1
}
