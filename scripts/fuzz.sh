#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time. A crash, a hang,
# a leak or a sanitizer report fails the run; the input that caused it is left
# in build-fuzz/artifacts/ and belongs in fuzz/corpus/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${PIKO_FUZZ_SECONDS:-30}
build=build-fuzz
targets=(stage_record move_log setting_number)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIKO_WERROR=ON -DPIKO_SANITIZE=ON -DPIKO_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j8 --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A pids
for target in "${targets[@]}"; do
  # New inputs go to the build folder; the corpus in the tree is only read.
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" \
    "$build/corpus/$target" "fuzz/corpus/$target" >"$build/fuzz_$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    echo "fuzz_$target: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
      "$build/fuzz_$target.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz_$target: FINDING, see $build/fuzz_$target.log and $build/artifacts/$target/"
    tail -n 30 "$build/fuzz_$target.log"
    failed=1
  fi
done
exit "$failed"
