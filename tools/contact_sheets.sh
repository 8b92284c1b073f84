#!/usr/bin/env bash
# Photographs the real game into build/release/sheets/: every screen and box in four languages and three window sizes,
# or the fields of the levels FIRST to LAST. The single shots lie in a folder beside their sheets.
# usage: tools/contact_sheets.sh [screens [LANGUAGES [SIZES]]]
#        tools/contact_sheets.sh fields [FIRST [LAST]]
set -euo pipefail
cd "$(dirname "$0")/../build/release"

emptyFolder() {
  rm -rf "$1" "$1"-*.jpg
  mkdir -p "$1"
}

# Twelve shots to a sheet, each over its name. Each shot is shrunk as it is read, which keeps the large windows' sheets
# within ImageMagick's memory limits.
makeSheets() {
  local shots=("$1"/*.png)
  montage -font "$(fc-match -f "%{file}" Quicksand:bold)" -pointsize 16 -label %t "${shots[@]/%/[640x]}" \
    -tile 3x4 -geometry 640x+4+4 -quality 90 "$1-%d.jpg"
  ls "$PWD/$1"-*.jpg
}

tourIn() {
  local shots=sheets/$1-$2
  emptyFolder "$shots"
  ./tour --language "$1" --size "$2" "$shots" >/dev/null
  makeSheets "$shots"
}

screens() {
  for size in ${2:-1136x640 1920x1080 1024x768}; do
    local tours=()
    for language in ${1:-en zh ko ja}; do
      tourIn "$language" "$size" &
      tours+=($!)
    done
    for tour in "${tours[@]}"; do wait "$tour"; done
  done
}

# A day passes between the levels, which fills the energy.
fields() {
  local answers
  emptyFolder sheets/fields
  answers=$(for level in $(seq "${1:-1}" "${2:-${1:-76}}"); do
    printf 'level %d\nshot sheets/fields/%02d.png\nrestart 86400\n' "$level" "$level"
  done | ./playtest 2>/dev/null)
  if grep error <<<"$answers" >&2; then exit 1; fi
  makeSheets sheets/fields
}

case ${1:-screens} in
  screens | fields) "${1:-screens}" "${@:2}" ;;
  *) echo "usage: $0 [screens [LANGUAGES [SIZES]] | fields [FIRST [LAST]]]" >&2 && exit 2 ;;
esac
