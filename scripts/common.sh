# What ./run, ./test and their like share. Source it from the project's root.

# Installs the packages of scripts/packages.txt, and those named as arguments, that are not installed yet.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset, configuring it the first time.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1"
}

# Starts the release build's demo server in the background, keeping what is saved in the given folder. Waits until it
# is ready and fills the array `server` with what it announced (host, certificate, comic, template, character). The
# server's process id is left in `server_process`.
start_demo_server() {
    local name value output
    exec {output}< <(exec build/release/korvel-demo-server --data-dir "$1")
    server_process=$!
    declare -gA server=()
    while read -r -u "$output" name value && [[ $name != ready ]]; do
        server[${name%:}]=$value
    done
    [[ $name == ready ]]
}
