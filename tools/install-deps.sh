#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing; with the
# argument `sanitizers`, also the clang toolchain of the sanitizer and fuzzer builds (which `make test` and
# `make run` do not use, so that a first `make test` does not wait for it).
# Silent when nothing is missing. Not root and something missing: prints the command to run.
set -eu

PACKAGES=(
    g++ cmake ninja-build make pkg-config ccache
    nlohmann-json3-dev libfmt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libbz2-dev zlib1g-dev libcurl4-openssl-dev libcpp-httplib-dev libzip-dev libdw-dev
    lld
    libpugixml-dev
    libsdl2-dev
    libpng-dev
    libfreetype-dev
    libpixman-1-dev
    fonts-dejavu-core
    xvfb
    tesseract-ocr tesseract-ocr-eng tesseract-ocr-fra
)

if [ "${1:-}" = sanitizers ]; then
    PACKAGES+=(clang-19 libclang-rt-19-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run: sudo apt-get update && sudo $cmd" >&2
    exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >&2
$cmd >&2
