# shellcheck shell=bash
# What ./run, ./test and their like share. Source it from the project's root.

# Installs the packages of scripts/packages.txt, and those named as arguments, that are not installed yet.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        local needs
        needs="Installing ${missing[*]} needs root: run $0 as root, or"
        command -v sudo >/dev/null || { echo "$needs install sudo." >&2 && exit 1; }
        sudo -v || { echo "$needs let $(id -un) use sudo." >&2 && exit 1; }
        as_root=(sudo)
    fi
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

# The scripts that look at the running app keep what they saw in the folder `out`, which each sets itself.

# Says what went wrong, and where to look, and stops.
fail() {
    echo "$(basename "$0"): $*; see $out/" >&2
    exit 1
}

# Builds the release app, empties `out`, and runs the calling script again with the given arguments inside a virtual X
# display of the given size. It returns only when the script already runs inside that display (the first argument
# being --in-display).
in_virtual_display() {
    local size=$1
    shift
    [[ ${1-} == --in-display ]] && return 0
    install_packages
    build release
    rm -rf "$out" && mkdir -p "$out"
    exec xvfb-run --auto-servernum --error-file="$out/xvfb.log" \
        --server-args="-screen 0 ${size}x24 -nolisten tcp" "$0" --in-display "$@"
}

# Starts the release app on the demo server that start_demo_server started, drawing through OpenGL on the app's one
# thread, with its files in $out/app and its log in $out/app.log. Arguments are more settings for its environment.
# The app's process id is left in `app_process`.
start_app() {
    env -u QT_QUICK_BACKEND QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=basic QSG_INFO=1 "$@" \
        build/release/korvel --default-host "${server[host]}" --ca-file "${server[certificate]}" \
        --data-dir "$out/app" "${server[comic]}" >"$out/app.log" 2>&1 &
    app_process=$!
}

# Waits up to the given number of seconds for the app's window, and leaves its id in `window` and the seconds taken
# in `second`.
find_app_window() {
    window=
    for ((second = 0; second < $1; second++)); do
        kill -0 "$app_process" 2>/dev/null || fail "the app ended early"
        window=$(xdotool search --onlyvisible --name '^Korvel$' 2>/dev/null | head -n 1) || true
        [[ $window ]] && return 0
        sleep 1
    done
    fail "no window named Korvel appeared"
}

# Fails unless the app's log shows that it drew through OpenGL on its one thread.
check_app_renderer() {
    grep -q 'backend OpenGL' "$out/app.log" || fail "the app did not draw through OpenGL"
    grep -q 'basic render loop' "$out/app.log" || fail "the app drew from a thread of its own"
}

# Ends the app and the demo server, and waits for them, so that nothing outlives the display.
stop_app_and_server() {
    local process tick
    for process in ${app_process-} ${server_process-}; do
        kill "$process" 2>/dev/null || continue
        for ((tick = 0; tick < 50; tick++)); do
            kill -0 "$process" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$process" 2>/dev/null || true
    done
}
