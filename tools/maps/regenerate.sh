#!/bin/sh
# Regenerates the theatre map files in data/maps/ and the theatre tables in
# data/theatres/theatre_tables.h from the GSHHG coastlines, then renders each
# map set as PNG for a look.
#
# Needs, for this only (the build and CI do not): Debian's gmt and
# gmt-gshhg-high (the high-resolution coastline data).
#   apt-get install gmt gmt-gshhg-high
# With --from-maps, the map files are made again from the committed ones
# (their channels opened, their path grids built on their land maps) and
# gmt is not needed.
# Usage: tools/maps/regenerate.sh [--from-maps] [BUILD_DIR [PNG_DIR]]
set -eu
from_maps=0
if [ "${1:-}" = "--from-maps" ]; then
  from_maps=1
  shift
fi
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build-maps}
pngs=${2:-$build/map-png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$src" -B "$build" -DCORVANE_TESTS=OFF -DCORVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j4 --target mapgen theatregen mapview
tools=$build/tools/maps
theatres=$src/data/theatres
maps=$src/data/maps

if [ $from_maps = 1 ]; then
  mkdir -p "$work/committed"
  cp -r "$maps" "$work/committed/DATA"
  for name in BRITFR NEWMED SCAND BLANK; do
    "$tools/mapgen" rebuild "$theatres" $name "$work/committed" "$maps"
  done
fi
for name in BRITFR NEWMED SCAND; do
  [ $from_maps = 1 ] && break
  region=$("$tools/mapgen" region "$theatres" $name)
  # Ocean 0, land 1, lake 2, island in a lake 1, pond 2; cells of 15 arc seconds.
  gmt grdlandmask -R"$region" -I15s -r -Dh -N0/1/2/1/2 -G"$work/$name.nc"
  gmt grd2xyz "$work/$name.nc" -ZTLc >"$work/$name.bin"
  # grdinfo -C: file west east south north zmin zmax dx dy columns rows ...
  info=$(gmt grdinfo -C "$work/$name.nc")
  set -- $info
  "$tools/mapgen" build "$theatres" $name "$work/$name.bin" "$2" "$5" "$8" "${10}" "${11}" "$maps"
done
[ $from_maps = 1 ] || "$tools/mapgen" build "$theatres" BLANK - 0 0 0 0 0 "$maps"

# The tables are computed on the maps as the game loads them.
mkdir -p "$work/game"
ln -s "$maps" "$work/game/DATA"
"$tools/theatregen" "$theatres" "$work/game" "$theatres/theatre_tables.h"

mkdir -p "$pngs"
cmake --build "$build" -j4 --target mapview
for theatre in 0 1 2 3 4; do
  (cd "$work/game" && "$tools/mapview" $theatre "$pngs/theatre$theatre.png")
done
echo "PNGs in $pngs"
