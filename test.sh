#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and its tests, and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh test
cmake --preset release -DWOBBLE_TESTS=ON --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
