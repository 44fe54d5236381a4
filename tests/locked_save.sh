#!/bin/sh
# Locks the save in DIR with the immutable flag, which even root cannot rename past, so that a run meets a damaged save
# that cannot be set aside. Of a pair "data" is locked: the backup, which goes first, is set aside, the rename of
# "data" is refused, and the backup is put back. A backup that stands alone is locked itself, and its one rename is
# refused. The flag is taken from the file rather than the folder, because a folder that cannot be written is no data
# directory at all and the game would stop before it read the save. Where the flag cannot be set (no chattr, a file
# system without it, no right to it) every step exits with 77, which CTest reads as skipped.
#     locked_save.sh clean FOLDER     clears the flag, where it is set, and removes FOLDER
#     locked_save.sh lock DIR         copies the save's files to DIR.kept and locks one of them as above
#     locked_save.sh unlock DIR       clears the flag, and checks that the files are as they were and nothing was set
#                                     aside
#     locked_save.sh run DIR COMMAND  runs COMMAND once the save has been locked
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
    locked=data
    [ -e "$dir/data" ] || locked=backup
    mkdir -p "$kept" || exit 1
    for name in data backup; do
        if [ -e "$dir/$name" ]; then cp "$dir/$name" "$kept/" || exit 1; fi
    done
    if ! chattr +i "$dir/$locked"; then
        rm -rf "$kept"
        echo "The save cannot be made immutable here: the runs of a locked save are skipped."
        exit $skipped
    fi
    echo "$locked" >"$kept/locked"
    ;;
unlock)
    [ -f "$kept/locked" ] || exit $skipped
    chattr -i "$dir/$(cat "$kept/locked")" || exit 1
    for name in data backup; do
        if [ -e "$kept/$name" ]; then
            cmp "$kept/$name" "$dir/$name" || exit 1
        elif [ -e "$dir/$name" ]; then
            echo "$dir/$name has appeared, though nothing could be saved"
            exit 1
        fi
    done
    for aside in "$dir"/*.unreadable-*; do
        if [ -e "$aside" ] || [ -L "$aside" ]; then
            echo "$aside was set aside, though the save could not be"
            exit 1
        fi
    done
    ;;
run)
    [ -f "$kept/locked" ] || exit $skipped
    exec "$@"
    ;;
*)
    echo "No such step: $step" >&2
    exit 2
    ;;
esac
