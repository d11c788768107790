#!/usr/bin/env bash
# The short sanitizer job: the game and the fuzz targets built by clang with ASan and UBSan (the
# fuzz preset), a few 3-car bot runs, then each fuzz target for FUZZ_SECONDS (60) from its seed
# corpus. Any sanitizer report, bot failure or fuzz finding fails the job.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
seconds="${FUZZ_SECONDS:-60}"
targets=(SaveRecord LanguageFile LevelCatalogue ServicesFile RemoteFile)

if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz -DSCRAPYARD_WERROR="${SCRAPYARD_WERROR:-OFF}" > /dev/null
fi
cmake --build --preset fuzz -j "$jobs" --target scrapyard "${targets[@]/#/fuzz_}"

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for seed in 1 2 3; do
  echo "sanitize: bot run, 3 cars, seed $seed"
  build/fuzz/scrapyard --headless --autoplay --cars 3 --seed "$seed" --data-dir "$scratch/data-$seed"
done

# The targets run side by side; each keeps what it finds in a scratch corpus, never in the tree.
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  dict=tests/fuzz/json.dict
  [ "$target" = LanguageFile ] && dict=tests/fuzz/csv.dict
  build/fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 -dict="$dict" \
    -artifact_prefix="$scratch/$target-" "$scratch/$target" "tests/fuzz/$target" \
    > "$scratch/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$' || echo "?")
    echo "sanitize: fuzz_$target clean, $runs executions in ${seconds} s"
  else
    echo "sanitize: fuzz_$target FAILED:"
    tail -n 40 "$scratch/$target.log"
    failed=1
  fi
done
exit "$failed"
