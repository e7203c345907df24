# Sourced by the build scripts: how many compile jobs and tests run at once. JOBS=N uses fewer
# cores than the machine has; by default every core is used.
jobs=${JOBS:-$(nproc)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not \"$jobs\"" >&2
    exit 2
fi
