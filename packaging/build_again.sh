#!/usr/bin/env bash
# packaging/build_again.sh PRESET OUT_DIR: builds the Debian packages a second time, from a copy of
# the sources in OUT_DIR/src configured with PRESET, into OUT_DIR/debs. The copy lies at another
# path and is compiled anew, through no compiler launcher, so that no cache hands it the first
# build's objects: packages equal to the first build's show that the build is reproducible.
set -euo pipefail
src=$(realpath "$(dirname "$0")/..")
preset=$1
out=$2
rm -rf "$out"
mkdir -p "$out/src"
tar -C "$src" --exclude=./build --exclude=./.git -c . | tar -C "$out/src" -x
cd "$out/src"
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER cmake --preset "$preset" >"$out/configure.log" 2>&1
cmake --build --preset "$preset" --target packaged >"$out/build.log" 2>&1
cpack --config "build/$preset/CPackConfig.cmake" -B "$out/debs" >"$out/cpack.log" 2>&1
