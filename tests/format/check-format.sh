#!/usr/bin/env bash
# Checks that every C++ file the repository tracks (*.cpp, *.h) is as clang-format leaves it,
# under the repository's .clang-format. Only C++: the formatter guesses at other files, and a
# run over the CMake lists once broke them.
# Usage: check-format.sh CLANG-FORMAT SOURCE-DIR
set -euo pipefail
clang_format=$1
source_dir=$2
# A source tree unpacked from an archive has no list of tracked files; a checkout where git
# fails to give one (no git, a repository git refuses) fails the test rather than passing it.
if [[ ! -e $source_dir/.git ]]; then
    echo "SKIP: $source_dir is no git checkout, so there is no list of tracked files" >&2
    exit 77
fi
listed=$(git -C "$source_dir" -c core.quotePath=off ls-files -- '*.cpp' '*.h') ||
    { echo "FAIL: git could not list the tracked files of $source_dir" >&2; exit 1; }
[[ -n $listed ]] || { echo "FAIL: git lists no C++ files in $source_dir" >&2; exit 1; }
mapfile -t files <<<"$listed"
cd "$source_dir"
if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
    echo "FAIL: not formatted; 'clang-format -i FILE...' formats them" >&2
    exit 1
fi
echo "${#files[@]} C++ files formatted"
