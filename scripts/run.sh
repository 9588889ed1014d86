#!/usr/bin/env bash
# Builds the optimized program, without its tests, and starts it.
set -euo pipefail
# Qt would only abort later, after the install and the build, with a misleading message.
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "run.sh: no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set" >&2
    exit 1
fi
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh run.sh run
cmake --preset app
cmake --build --preset app
exec build/app/app/faktorial
