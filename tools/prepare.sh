# What the scripts share: messages, installing what is missing, and building. The last two run in the repository's root.

say() { printf '==> %s\n' "$*"; }

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This is not a Debian system: install the equivalents of tools/packages.txt and build with CMake."

    local wanted package missing=()
    wanted=$(sed 's/#.*//' tools/packages.txt)
    # Node.js often comes from outside Debian, and any npm will do.
    command -v npm >/dev/null || wanted+=" npm ca-certificates"
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if ((EUID != 0)); then
        { command -v sudo >/dev/null && sudo true; } ||
            fail "Installing needs administrator rights: run 'apt-get install ${missing[*]}' as root and try again."
        apt=(sudo "${apt[@]}")
    fi
    { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null; } ||
        fail "The packages could not be installed: check the network and apt's sources, and try again."
}

install_artwork() {
    local stamp=node_modules/.installed-lock.json
    cmp -s package-lock.json $stamp && return
    say "Installing the vector artwork"
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error ||
        fail "The artwork could not be installed: check that npm reaches its registry, and try again."
    cp package-lock.json $stamp
}

# build <folder> <targets> [<cmake option>...]
build() {
    local folder=$1 targets=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        say "Configuring $folder/ (the first build takes a few minutes)"
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null || fail "CMake could not configure the build."
    fi
    say "Building"
    cmake --build "$folder" --parallel "$(nproc)" --target $targets || fail "The build failed; the reason is above."
}
