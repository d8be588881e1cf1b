#!/bin/sh
# The screens read back, as CTest runs it: the legibility journeys write each screen's picture and the cuts
# of its button and title labels into FOLDER, then a text recogniser must read every label in its cut
# (tools/art/ocr-check.py). The journeys run side by side, one process each (their screens have names of
# their own); their output goes to FOLDER/<journey>.log.
#
#     tools/art/screens-read-back.sh TESTS_JOURNEYS FOLDER
set -u
journeys=$1
folder=$2
rm -rf "$folder" && mkdir -p "$folder" || exit 1
names=$("$journeys" --gtest_list_tests --gtest_filter='Legibility.*' | sed -n 's/^  \([A-Za-z0-9_]*\).*/Legibility.\1/p')
[ -n "$names" ] || { echo "screens-read-back: no legibility journeys in $journeys"; exit 1; }
for name in $names; do
    (VANTOR_SCREENS="$folder" "$journeys" --gtest_filter="$name" > "$folder/$name.log" 2>&1 ||
        echo "$name" >> "$folder/failed") &
done
wait
if [ -s "$folder/failed" ]; then
    for name in $(cat "$folder/failed"); do
        echo "screens-read-back: the legibility journey $name failed (see $folder/$name.log)"
    done
    exit 1
fi
exec python3 "$(dirname "$0")/ocr-check.py" "$folder"
