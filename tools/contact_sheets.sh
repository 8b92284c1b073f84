#!/usr/bin/env bash
# Photographs the fields of the levels FIRST to LAST in the real game, twelve to a sheet.
# usage: tools/contact_sheets.sh [FIRST [LAST]]
set -euo pipefail
cd "$(dirname "$0")/../build/release"

first=${1:-1}
last=${2:-${1:-76}}
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

# A day passes between the levels, which fills the energy.
script() {
  for level in $(seq "$first" "$last"); do
    printf 'level %d\nshot %s/%02d.png\nrestart 86400\n' "$level" "$shots" "$level"
  done
}
script | ./playtest 2>/dev/null >"$shots/answers"
if grep error "$shots/answers" >&2; then exit 1; fi

rm -rf sheets
mkdir sheets
montage "$shots"/*.png -tile 3x4 -geometry 640x360+4+4 sheets/fields-%d.png
ls "$PWD"/sheets/*
