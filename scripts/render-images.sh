#!/usr/bin/env bash
# Renders the pictures and the icon from res/images into PNG files, as the build does:
# scripts/render-images.sh OUTPUT_FOLDER
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: $0 OUTPUT_FOLDER" >&2
  exit 2
fi
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
images=$top/res/images
out=$1
command -v rsvg-convert >/dev/null || { echo "$0: rsvg-convert is missing (package librsvg2-bin)" >&2; exit 1; }
mkdir -p "$out"

render() {  # svg png width height
  rsvg-convert --width="$3" --height="$4" --output="$2" "$1"
  echo "$2"
}

# Below 24 pixels the simplified drawing stays legible where the full one blurs.
for size in 16 32 48 64 128 256; do
  if ((size < 24)); then svg=$images/icon-16.svg; else svg=$images/icon.svg; fi
  render "$svg" "$out/icon-$size.png" "$size" "$size"
done

for name in arabian shakespearean modern; do
  svg=$images/$name.svg
  box=$(grep -o -m1 'viewBox="0 0 [0-9]* [0-9]*"' "$svg" | tr -dc '0-9 ') || true
  read -r _ _ w h <<<"$box"
  if [[ -z ${w:-} || -z ${h:-} ]]; then
    echo "$0: $svg needs a viewBox of the form \"0 0 WIDTH HEIGHT\"" >&2
    exit 1
  fi
  render "$svg" "$out/$name.png" "$w" "$h"
  render "$svg" "$out/$name@2x.png" $((w * 2)) $((h * 2))
done
