#!/bin/sh
# Runs COMMAND, a play script whose last line kills the game, and passes only when the run ended so: by SIGKILL, as the
# system or a crash ends the game, which leaves the save as the last finished frame wrote it. A run that fails on an
# earlier line, or that comes to its end, fails.
#     killed_run.sh COMMAND...
"$@"
status=$?
killed=$((128 + 9))
if [ "$status" -ne "$killed" ]; then
    echo "The run ended with status $status, where its last line should have killed it." >&2
    exit 1
fi
