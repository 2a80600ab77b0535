# Sourced by play and test: the Debian packages that building, baking and testing need, and the
# means to install the missing ones.

prerequisites=(
    cmake ninja-build g++ pkg-config clang-format clang-tidy
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev
    openjdk-17-jdk-headless
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl xvfb xdotool
    python3 librsvg2-bin festival festvox-us-slt-hts sox libsox-fmt-mp3 lame
    fluidsynth timgm6mb-soundfont fonts-quicksand fonts-dseg imagemagick
)

missing_prerequisites() {
    local package
    for package in "${prerequisites[@]}"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
            echo "$package"
        fi
    done
}

is_debian_12() {
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ "$ID" == debian && "$VERSION_ID" == 12 ]])
}

# Installs what is missing on Debian 12. Elsewhere it names what to install and fails, unless a
# dpkg-based system already has it all.
install_prerequisites() {
    local missing
    if ! command -v dpkg-query >/dev/null; then
        echo "This needs these Debian 12 packages, or their equivalents: ${prerequisites[*]}" >&2
        return 1
    fi
    mapfile -t missing < <(missing_prerequisites)
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    if ! is_debian_12; then
        echo "Please install these packages: ${missing[*]}" >&2
        return 1
    fi

    local sudo=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing ${missing[*]} needs root, and there is no sudo" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
