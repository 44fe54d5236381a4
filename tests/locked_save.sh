#!/bin/sh
# Locks the backup of the save in DIR with the immutable flag, which even root cannot rename past, so that a run meets
# a damaged pair that cannot be set aside: the rename of "data" succeeds and that of "backup" does not. The flag is
# taken from the file rather than the folder, because a folder that cannot be written is no data directory at all and
# the game would stop before it read the save. Where the flag cannot be set (no chattr, a file system without it, no
# right to it) every step exits with 77, which CTest reads as skipped.
#     locked_save.sh clean FOLDER     clears the flag, where it is set, and removes FOLDER
#     locked_save.sh lock DIR         copies the pair to DIR.kept and locks its backup
#     locked_save.sh unlock DIR       clears the flag, and checks that the pair is as it was and nothing was set aside
#     locked_save.sh run DIR COMMAND  runs COMMAND once the pair has been locked
set -u
skipped=77
step=$1
dir=$2
shift 2
kept=$dir.kept

case $step in
clean)
    find "$dir" -type f -exec chattr -i {} + 2>/dev/null
    rm -rf "$dir"
    ;;
lock)
    command -v chattr >/dev/null || { echo "No chattr here: the runs of a locked save are skipped."; exit $skipped; }
    mkdir -p "$kept" && cp "$dir/data" "$dir/backup" "$kept/" || exit 1
    if ! chattr +i "$dir/backup"; then
        rm -rf "$kept"
        echo "The backup cannot be made immutable here: the runs of a locked save are skipped."
        exit $skipped
    fi
    ;;
unlock)
    [ -d "$kept" ] || exit $skipped
    chattr -i "$dir/backup" || exit 1
    cmp "$kept/data" "$dir/data" && cmp "$kept/backup" "$dir/backup" || exit 1
    for aside in "$dir"/*.unreadable-*; do
        if [ -e "$aside" ] || [ -L "$aside" ]; then
            echo "$aside was set aside, though the pair could not be"
            exit 1
        fi
    done
    ;;
run)
    [ -d "$kept" ] || exit $skipped
    exec "$@"
    ;;
*)
    echo "No such step: $step" >&2
    exit 2
    ;;
esac
