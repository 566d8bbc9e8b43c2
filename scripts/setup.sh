#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

packages=(cmake ninja-build g++ lld pkg-config python3 nlohmann-json3-dev libcurl4-openssl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev)
# The desktop front end: SDL2 with its font, image and sound libraries, and the font it draws texts in.
packages+=(libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core)
# The window's font for the Japanese table (only used when the setting locale forces it).
packages+=(fonts-vlgothic)
# 32-bit ARM cross build, run under user-mode emulation. GoogleTest is built
# from Debian's sources for the target.
packages+=(g++-arm-linux-gnueabihf qemu-user googletest libcurl4-openssl-dev:armhf)
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
packages+=(clang libclang-rt-14-dev)
packages+=("$@")

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if ! dpkg --print-foreign-architectures | grep -qx armhf; then
    echo "Adding the armhf architecture"
    $sudo dpkg --add-architecture armhf
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The armhf and amd64 copies of a Multi-Arch: same package must carry the same
# version, so the amd64 one is named too and moves along with it.
for p in "${missing[@]}"; do
    if [[ "$p" == *:armhf ]]; then missing+=("${p%:armhf}"); fi
done

echo "Installing: ${missing[*]}"
$sudo apt-get update
# No recommends: qemu-user's would register binfmt handlers with the kernel.
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
