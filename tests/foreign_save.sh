#!/bin/sh
# Gives the save of a device to a user that may not read it, as a save copied from another account can be: the runs of
# that device are those of the user "nobody", in FOLDER of the pictures with the device's data in FOLDER/data, and a
# lock makes its "data" root's alone, mode 600. Only root can give the files away, as the tests of the save's files
# do too: like them, the first step fails, saying why, where that cannot be done (not root, no setpriv, no such user,
# or the game out of that user's reach). A later step that finds no earlier one done exits with 77, which CTest reads as
# skipped.
#     foreign_save.sh clean FOLDER FILE...  makes FOLDER anew, the other user's, if it may read each FILE: the game and
#                                           the scripts that it runs
#     foreign_save.sh lock FOLDER           takes "data" from the other user and keeps a copy of it beside FOLDER; the
#                                           backup becomes the older save that the first run wrote to FOLDER/older.json
#     foreign_save.sh unlock FOLDER         gives "data" back, and checks that it is as it was and was never set aside
#     foreign_save.sh mix FOLDER            cuts "data" short and takes "backup" from the other user instead
#     foreign_save.sh mixed-kept FOLDER     checks that both were set aside as a pair, "backup" as it was
#     foreign_save.sh aside-kept FOLDER     checks that the other user's "data" was set aside, as it was, as
#                                           "data.unreadable-2", and that the game's saves went on beside it
#     foreign_save.sh lone FOLDER           leaves the save of the new game as the one file, "backup", and takes it
#                                           from the other user
#     foreign_save.sh folder FOLDER         puts a folder of the other user's in the place of "data"
#     foreign_save.sh run FOLDER COMMAND    runs COMMAND in FOLDER as the other user
set -u
skipped=77
step=$1
folder=$2
shift 2
user=nobody
kept=$folder.kept

case $step in
clean)
    rm -rf "$folder" "$kept"
    if [ "$(id -u)" != 0 ]; then
        echo "The runs of a foreign save give the save's files to another user, which only root can: run them as root." >&2
        exit 1
    fi
    if ! command -v setpriv >/dev/null || ! id "$user" >/dev/null 2>&1; then
        echo "The runs of a foreign save run the game as $user with setpriv: the system must have both." >&2
        exit 1
    fi
    for file in "$@"; do
        if ! setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups test -r "$file"; then
            echo "The runs of a foreign save run the game as $user, who may not read $file: let every user read it." >&2
            exit 1
        fi
    done
    mkdir -p "$folder/reached" && chown -R "$user" "$folder" || exit 1
    ;;
lock)
    [ -d "$folder/reached" ] || exit $skipped
    cp -p "$folder/data/data" "$kept" || exit 1
    base64 -w 0 "$folder/older.json" >"$folder/data/backup" || exit 1
    chown root "$folder/data/data" && chmod 600 "$folder/data/data" || exit 1
    ;;
unlock)
    [ -f "$kept" ] || exit $skipped
    chown "$user" "$folder/data/data" || exit 1
    cmp "$kept" "$folder/data/data" || exit 1
    for aside in "$folder"/data/*.unreadable-*; do
        if [ -e "$aside" ]; then
            echo "$aside was set aside, though the player closed the game"
            exit 1
        fi
    done
    ;;
mix)
    [ -f "$kept" ] || exit $skipped
    head -c 200 "$kept" >"$folder/data/data" || exit 1
    cp -p "$folder/data/backup" "$kept" || exit 1
    chown root "$folder/data/backup" && chmod 600 "$folder/data/backup" || exit 1
    ;;
mixed-kept)
    [ -f "$kept" ] || exit $skipped
    cmp "$kept" "$folder/data/backup.unreadable-1" || exit 1
    [ "$(wc -c <"$folder/data/data.unreadable-1")" = 200 ] || exit 1
    ;;
aside-kept)
    [ -f "$kept" ] || exit $skipped
    cmp "$kept" "$folder/data/data.unreadable-2" || exit 1
    [ "$(stat -c %u "$folder/data/data.unreadable-2")" = 0 ] || exit 1
    [ "$(stat -c %U "$folder/data/data")" = "$user" ] || exit 1
    ;;
lone)
    [ -f "$kept" ] || exit $skipped
    mv "$folder/data/data" "$folder/data/backup" || exit 1
    chown root "$folder/data/backup" && chmod 600 "$folder/data/backup" || exit 1
    ;;
folder)
    [ -f "$kept" ] || exit $skipped
    mkdir "$folder/data/data" && chown "$user" "$folder/data/data" || exit 1
    ;;
run)
    [ -d "$folder/reached" ] || exit $skipped
    cd "$folder" || exit 1
    exec setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"
    ;;
*)
    echo "No such step: $step" >&2
    exit 2
    ;;
esac
