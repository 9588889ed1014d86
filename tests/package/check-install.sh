#!/usr/bin/env bash
# Installs the build into a fresh staging folder and checks the tree that a desktop gets.
# Usage: check-install.sh CMAKE BUILD-DIR
set -euo pipefail
cmake=$1
build=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

"$cmake" --install "$build" --prefix "$stage/usr" >/dev/null
"$(dirname "$0")/check-tree.sh" "$stage"
