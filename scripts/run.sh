#!/usr/bin/env bash
# Builds the optimized program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target faktorial
exec build/release/app/faktorial
