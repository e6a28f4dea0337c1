#!/usr/bin/env bash
# Renders the programs' icons from their SVG sources into the PNG sizes of the
# hicolor icon theme. The PNGs are kept in the repository, so only a changed
# SVG needs this (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/app/desktop/icons"
for svg in *.svg; do
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "hicolor/${size}x${size}/apps/${svg%.svg}.png"
  done
done
