#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan, UBSan), replays every regression case, then fuzzes
# each target for a while from its seeds. Usage: fuzz/run.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
root=$(pwd)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # the game may write game.sav: never into the checkout

for target in fuzz_number_text fuzz_save_file fuzz_game_keys; do
    binary="$root/build/fuzz/fuzz/$target"
    regressions=()
    while IFS= read -r -d '' file; do regressions+=("$file"); done < <(
        find "$root/tests/fuzz_regressions/$target" -type f ! -name README -print0 2>/dev/null)
    if [ ${#regressions[@]} -gt 0 ]; then
        echo "== $target: ${#regressions[@]} regression case(s)"
        "$binary" "${regressions[@]}"
    fi
    corpus="$work/corpus-$target"
    mkdir -p "$corpus"
    cp "$root/fuzz/seeds/$target/"* "$corpus/"
    dict=()
    [ "$target" = fuzz_game_keys ] && dict=(-dict="$root/fuzz/game.dict")
    echo "== $target: fuzzing for ${seconds}s"
    # A finding stops the run and leaves its input in build/fuzz/: make it a regression case
    # under tests/fuzz_regressions/ once it is mended.
    if ! "$binary" "${dict[@]}" -max_total_time="$seconds" -max_len=2048 -timeout=10 \
        -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$root/build/fuzz/" \
        "$corpus" >"$work/$target.log" 2>&1; then
        tail -n 40 "$work/$target.log"
        echo "$target found a failure; its input is in build/fuzz/" >&2
        exit 1
    fi
    grep -E '^Done|number_of_executed_units' "$work/$target.log"
done
