#!/usr/bin/env bash
# Builds and runs every test: the optimized build as shipped, with its Debian package, the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets of the number core
# for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test.sh run test
for preset in release asan fuzz; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
