# shellcheck shell=bash
# Sourced by the set-up's scripts, from the top of the source tree. Each step says in one line what it does; its whole
# output goes to a log, which the terminal sees only when the step fails. Scripts that one script runs share its log.

if [[ -z ${PLINKADOO_LOG:-} ]]; then
    PLINKADOO_LOG=$PWD/build/$(basename "$0" .sh).log
    export PLINKADOO_LOG
    rm -f "$PLINKADOO_LOG"
fi

# step [--told-by SUMMARY] WHAT COMMAND...: runs the command, and ends the script with its status if it fails.
# SUMMARY reads the step's output and says in a few words how it went, in place of "done" or "failed".
step() {
    local summary=""
    if [[ $1 == --told-by ]]; then
        summary=$2
        shift 2
    fi
    local what=$1 start=$SECONDS offset=0 status=0 shown=150 how=""
    shift
    if [[ ! -e $PLINKADOO_LOG ]]; then
        mkdir -p "$(dirname "$PLINKADOO_LOG")"
        : >"$PLINKADOO_LOG"
        echo "Full output in $PLINKADOO_LOG"
    fi
    offset=$(stat --format=%s "$PLINKADOO_LOG")
    printf '%s ... ' "$what"
    printf '\n== %s\n' "$what" >>"$PLINKADOO_LOG"
    "$@" >>"$PLINKADOO_LOG" 2>&1 </dev/null || status=$?
    [[ -z $summary ]] || how=$(tail --bytes=+$((offset + 1)) "$PLINKADOO_LOG" | "$summary")
    if ((status == 0)); then
        echo "${how:-done} in $((SECONDS - start)) s"
        return
    fi
    echo "${how:-failed}, with status $status. The end of its output:"
    tail --bytes=+$((offset + 1)) "$PLINKADOO_LOG" | tail --lines="$shown"
    echo "$what failed. Its whole output is in $PLINKADOO_LOG"
    exit "$status"
}

# How many jobs to run at once: JOBS, or the cores that this process may run on, fewer if a CPU quota of its
# control group (or of one that holds it) allows fewer.
job_count() {
    local cores group quota period
    if [[ -n ${JOBS:-} ]]; then
        [[ $JOBS =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number above 0, not '$JOBS'" >&2 && exit 2; }
        echo "$JOBS"
        return
    fi
    cores=$(nproc)
    group=$(sed -n 's/^0:://p' /proc/self/cgroup 2>/dev/null)
    while :; do
        if read -r quota period 2>/dev/null <"/sys/fs/cgroup$group/cpu.max" && [[ $quota != max ]]; then
            cores=$(((quota + period - 1) / period < cores ? (quota + period - 1) / period : cores))
        fi
        [[ -n $group && $group != / ]] || break
        group=${group%/*}
    done
    echo "$cores"
}
