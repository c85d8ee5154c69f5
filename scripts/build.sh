#!/usr/bin/env bash
# Configures and builds the suite into build/ (Ninja, ccache, warnings as errors).
# usage: build.sh [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BO_BUILD_DIR:-$root/build}
# Paths relative to the checkout, so that every clone shares the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
# The build folder is not part of the object (paths are mapped relative in the build), so
# it need not be part of the cache key either.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
cmake -S "$root" -B "$build_dir" -G Ninja -DBO_WERROR=ON ${BO_CMAKE_ARGS:-} >/dev/null
# Targets given as arguments build alone (scripts/run.sh builds only the programs it runs);
# none builds everything, the tests and benchmarks included.
targets=()
for t in "$@"; do
    targets+=(--target "$t")
done
cmake --build "$build_dir" --parallel "${BO_JOBS:-$(nproc)}" "${targets[@]}"
