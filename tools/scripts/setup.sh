# What ./play and ./check share. Source it with `root` set to the top of the repository.

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Calls apt-get only when something in packages.txt is missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on in the hope that the equivalents of packages.txt are installed." >&2
        return
    fi
    local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages with apt-get: ${missing[*]}"
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update || echo "Not every package list could be updated; trying with those that are here." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [OPTION...]: only the first time, since the build keeps itself up to date after that.
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -G Ninja -S "$root" -B "$root/$1" --log-level=WARNING "${@:2}"
}

# build FOLDER [TARGET...]: one job for each core, as far as there is 1 GB of memory for each.
build() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    ninja -C "$root/$1" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}" "${@:2}"
}
