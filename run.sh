#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

"$project/tools/install_packages.sh" play
(cd "$project" && cmake --preset release -DWOBBLE_TESTS=OFF --log-level=WARNING && cmake --build --preset release)
exec "$project/build/release/wobblefront" "$@"
