#!/usr/bin/env bash
# Installs what is missing from packages.txt, down to the end of the section named: play, test or ci.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(awk -v last="[$1]" '/^\[/ { if (done) exit; done = ($1 == last); next } /^[a-z]/' packages.txt)

if ! command -v apt-get >/dev/null; then
  echo "The build needs your system's equivalents of these Debian packages: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
