#!/bin/sh
# Runs every fuzz target for a bounded time: first over its kept regression inputs, then
# from seeds made of the game's own files. A target whose regression inputs fail is not
# fuzzed further; the others still are, and the run fails at the end, naming each input
# that failed. Usage: fuzz/run.sh BUILD_FOLDER SECONDS_EACH
set -e
build="$1"
seconds="$2"
here="$(cd "$(dirname "$0")" && pwd)"
top="$(dirname "$here")"
out="$(cd "$build" && pwd)/fuzz"
# The targets' scratch folders, and any a crash leaves behind, stay in the build tree.
mkdir -p "$out/tmp"
export TMPDIR="$out/tmp"
"$out/fuzz_seeds" "$out/seeds" >/dev/null 2>&1
failed=""
for target in settings save screen richtext game; do
    case "$target" in
        # every screen file, in every folder under scenes/
        screen) seeds="$top/scenes" ;;
        *) seeds="$out/seeds/$target" ;;
    esac
    if [ -d "$here/regressions/$target" ]; then
        echo "== fuzz_$target: regression inputs"
        broken=""
        for input in "$here/regressions/$target"/*; do
            log="$out/$target.regression.$(basename "$input").log"
            if ! "$out/fuzz_$target" -rss_limit_mb=2048 "$input" >"$log" 2>&1; then
                echo "FAILED $input:"
                grep -E "runtime error|ERROR|what\(\)|saved key|reads back" "$log" | head -3
                broken="$broken $input"
            fi
        done
        if [ -n "$broken" ]; then
            failed="$failed$broken"
            continue
        fi
        echo "$(ls "$here/regressions/$target" | wc -l) inputs passed"
    fi
    echo "== fuzz_$target: ${seconds}s"
    mkdir -p "$out/corpus/$target"
    "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$out/corpus/$target" $seeds 2>"$out/$target.log" || {
        tail -40 "$out/$target.log"
        failed="$failed fuzz_$target"
        continue
    }
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$out/$target.log" | tail -2
done
if [ -n "$failed" ]; then
    echo "failed:$failed"
    exit 1
fi
