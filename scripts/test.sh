#!/usr/bin/env bash
# Builds and runs every test: the optimized build as shipped, with its Debian package, the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets of the number core
# for a bounded time, and the number core with its tests built for i386, armhf and arm64 and
# run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test.sh run test
for preset in release asan fuzz cross-i386 cross-armhf cross-arm64; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
