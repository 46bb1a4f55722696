#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan, UBSan), replays every regression case and every seed,
# then fuzzes each target from its seeds.
#
#   fuzz/run.sh [seconds]   explores each target for that long (20 s), from a fresh seed that
#                           libFuzzer picks and prints: every run tries new inputs
#   fuzz/run.sh -seed=N     what CI runs (.ci/run gives -seed=1): from seed N, a fixed number
#                           of inputs per target, so the same tree gets the same verdict on
#                           every machine, however busy (no clock decides where it stops)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=20
seed=
case "${1:-}" in
    -seed=*) seed=${1#-seed=} ;;
    '') ;;
    *) seconds=$1 ;;
esac
if [ -n "$seed" ] && ! [[ "$seed" =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz/run.sh: -seed= takes a whole number above 0 (0 would mean a fresh one)" >&2
    exit 2
fi

# The inputs of the bounded run, about 20 seconds each on a 15-core machine.
declare -A runs=([fuzz_number_text]=200000 [fuzz_save_file]=8000 [fuzz_game_keys]=6000
                 [fuzz_recording]=5000 [fuzz_key_bytes]=50000)

# libFuzzer learns from the values the code compares, addresses among them, and files them
# under the address of the code: with addresses at random, one seed would take other paths on
# every run. A bounded run from a fixed seed therefore runs with them fixed.
fixed_addresses=()
if [ -n "$seed" ]; then
    if setarch "$(uname -m)" -R true 2>/dev/null; then
        fixed_addresses=(setarch "$(uname -m)" -R)
    else
        echo "fuzz/run.sh: addresses cannot be fixed here (setarch -R is refused): the bounded" \
            "run may take other inputs on another run" >&2
    fi
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # the game may write game.sav: never into the checkout
# The game's words for fuzz_game_keys, from the tables as they are now.
"$root/build/fuzz/fuzz/fuzz_dictionary" >"$work/game.dict"

for target in fuzz_number_text fuzz_save_file fuzz_game_keys fuzz_recording fuzz_key_bytes; do
    binary="$root/build/fuzz/fuzz/$target"
    known=()
    while IFS= read -r -d '' file; do known+=("$file"); done < <(
        find "$root/tests/fuzz_regressions/$target" "$root/fuzz/seeds/$target" -type f \
            ! -name README -print0 2>/dev/null | sort -z)
    echo "== $target: ${#known[@]} regression case(s) and seed(s)"
    "$binary" "${known[@]}" >"$work/$target.replay.log" 2>&1 || {
        cat "$work/$target.replay.log"
        echo "$target fails on a regression case or a seed" >&2
        exit 1
    }
    corpus="$work/corpus-$target"
    mkdir -p "$corpus"
    cp "$root/fuzz/seeds/$target/"* "$corpus/"
    # A recording of a short game with a save in it takes a few kilobytes.
    max_len=2048
    [ "$target" = fuzz_recording ] && max_len=4096
    options=(-max_len="$max_len" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1
             -artifact_prefix="$root/build/fuzz/")
    [ "$target" = fuzz_game_keys ] && options+=(-dict="$work/game.dict")
    if [ -n "$seed" ]; then
        # Nothing may depend on the clock: no reload of the corpus on a timer either.
        options+=(-seed="$seed" -runs="${runs[$target]}" -reload=0)
        echo "== $target: ${runs[$target]} inputs from seed $seed"
    else
        options+=(-max_total_time="$seconds")
        echo "== $target: fuzzing for ${seconds}s"
    fi
    # A finding stops the run and leaves its input in build/fuzz/: make it a regression case
    # under tests/fuzz_regressions/ once it is mended.
    if ! "${fixed_addresses[@]}" "$binary" "${options[@]}" "$corpus" >"$work/$target.log" 2>&1; then
        tail -n 40 "$work/$target.log"
        echo "$target found a failure; its input is in build/fuzz/" >&2
        exit 1
    fi
    grep -E '^INFO: Seed:|^Done|number_of_executed_units|new_units_added' "$work/$target.log"
done
