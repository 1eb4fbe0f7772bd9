# Shared by ./play and ./check: installs what the build needs and builds it. Sourced, not run.
# BUILD_DIR, BUILD_TYPE and CMAKE_EXTRA may be set by the caller.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
BUILD_TYPE=${BUILD_TYPE:-Release}

# Debian 12 packages. The first group builds and runs the game; the second runs the tests.
GAME_PACKAGES=(cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
    libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libswscale-dev
    libbox2d-dev nlohmann-json3-dev libpugixml-dev libcli11-dev
    librsvg2-dev libcairo2-dev libpng-dev libjpeg-dev
    fonts-mplus fonts-wqy-microhei libegl-mesa0 libgl1-mesa-dri)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool default-jdk-headless clang-format)

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        echo "(with sudo, since you are not root)"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 4)
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" ${CMAKE_EXTRA:-} >/dev/null
    # Ninja shows its progress as [done/total] on one line.
    cmake --build "$BUILD_DIR" -j "$jobs"
}
