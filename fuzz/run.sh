#!/bin/sh
# Runs every fuzz target for a bounded time: first over its kept regression inputs, then
# from seeds made of the game's own files. Usage: fuzz/run.sh BUILD_FOLDER SECONDS_EACH
set -e
build="$1"
seconds="$2"
here="$(cd "$(dirname "$0")" && pwd)"
top="$(dirname "$here")"
out="$build/fuzz"
"$out/fuzz_seeds" "$out/seeds" >/dev/null
for target in settings save screen richtext; do
    case "$target" in
        screen) seeds="$top/scenes/Scenes $top/scenes/Table $top/scenes/Common" ;;
        *) seeds="$out/seeds/$target" ;;
    esac
    if [ -d "$here/regressions/$target" ]; then
        echo "== fuzz_$target: regression inputs"
        "$out/fuzz_$target" "$here/regressions/$target"/* >"$out/$target.regressions.log" 2>&1 || {
            tail -40 "$out/$target.regressions.log"
            exit 1
        }
        grep -c "^Executed" "$out/$target.regressions.log" | sed 's/$/ inputs passed/'
    fi
    echo "== fuzz_$target: ${seconds}s"
    mkdir -p "$out/corpus/$target"
    "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$out/corpus/$target" $seeds 2>"$out/$target.log" || {
        tail -40 "$out/$target.log"
        exit 1
    }
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$out/$target.log" | tail -2
done
