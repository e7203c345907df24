#!/usr/bin/env bash
# Runs every fuzz target for the given time and prints, per target, its executions and findings.
# Usage: [JOBS=N] scripts/fuzz.sh [seconds per target, default 600] [targets at once, default 3]
#        [target...]
# Builds with clang in build-fuzz/; new inputs gather in build-fuzz/fuzz-long/<target>, findings
# (crash-, leak-, timeout-, oom- files) beside them, logs in build-fuzz/fuzz-long/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
parallel=${2:-3}
shift $(($# < 2 ? $# : 2))
source scripts/jobs.sh
source scripts/fuzz-toolchain.sh
ConfigureFuzzBuild build-fuzz
cmake --build build-fuzz -j"$jobs" >/dev/null
# Every target's name and largest input, as fuzz/CMakeLists.txt adds it.
targetsFile=build-fuzz/fuzz-targets.txt
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    targets=($(cut -d' ' -f1 "$targetsFile"))
fi
out=build-fuzz/fuzz-long
mkdir -p "$out"

run_one() {
    local target=$1 seconds=$2 out=$3 targetsFile=$4
    local max_len
    max_len=$(awk -v target="$target" '$1 == target {print $2}' "$targetsFile")
    [[ -n $max_len ]] || { echo "no fuzz target $target in $targetsFile" >&2; return 1; }
    mkdir -p "$out/$target"
    "build-fuzz/${target}_fuzz" -max_len="$max_len" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$out/$target-" "$out/$target" "fuzz/corpus/$target" >"$out/$target.log" 2>&1 || true
}
export -f run_one
printf '%s\n' "${targets[@]}" |
    xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$out" "$targetsFile"

printf '%-22s %14s %9s %8s\n' target executions findings corpus
for target in "${targets[@]}"; do
    executions=$(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$out/$target.log" || echo '?')
    findings=$(find "$out" -maxdepth 1 -name "$target-*" | wc -l)
    corpus=$(find "$out/$target" -type f | wc -l)
    printf '%-22s %14s %9s %8s\n' "$target" "$executions" "$findings" "$corpus"
done
