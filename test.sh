#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a plain build with g++, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), which also runs, side by side, the XDL reader fuzzer
# and the fuzzer of the whole open path for a minute each, and those of the MS Project XML importer and of the
# XDL stream cursor for half a minute each.
# Ends with ctest's summary of the sanitizer run. Everything the tests write outside the build folders goes
# into a temporary folder of this run's own, removed at the end whether the run passed or not.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/ox-test-run-XXXXXX")
trap 'chmod -R u+rwX "$run_tmp" 2>/dev/null; rm -rf "$run_tmp"' EXIT
export TMPDIR=$run_tmp

scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOX_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DOX_SANITIZE=ON -DOX_FUZZ=ON -DOX_WERROR=ON
cmake --build build-san -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-san --output-on-failure -j "$jobs"
