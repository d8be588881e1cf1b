#!/bin/sh
# The screens read back, as CTest runs it: the legibility journeys write each screen's picture and the cuts
# of its button and title labels into FOLDER, then a text recogniser must read every label in its cut
# (tools/art/ocr-check.py). They run again on a French device into FOLDER/fr, where no word of the English
# texts that French translates may show. The journeys of one language run side by side, one process each
# (their screens have names of their own); their output goes to FOLDER[/fr]/<journey>.log.
#
#     tools/art/screens-read-back.sh TESTS_JOURNEYS FOLDER
set -u
journeys=$1
folder=$2
here=$(dirname "$0")
languages="$here/../../assets/resources/Localization"
rm -rf "$folder" && mkdir -p "$folder/fr" || exit 1
names=$("$journeys" --gtest_list_tests --gtest_filter='Legibility.*' | sed -n 's/^  \([A-Za-z0-9_]*\).*/Legibility.\1/p')
[ -n "$names" ] || { echo "screens-read-back: no legibility journeys in $journeys"; exit 1; }
# run FOLDER LANGUAGE-NUMBER: every journey, side by side.
run() {
    for name in $names; do
        (VANTOR_SCREENS="$1" VANTOR_SCREENS_LANGUAGE="$2" "$journeys" --gtest_filter="$name" > "$1/$name.log" 2>&1 ||
            echo "$name" >> "$1/failed") &
    done
    wait
}
run "$folder" ""
run "$folder/fr" 14
status=0
for f in "$folder" "$folder/fr"; do
    [ -s "$f/failed" ] || continue
    for name in $(cat "$f/failed"); do
        echo "screens-read-back: the legibility journey $name failed (see $f/$name.log)"
    done
    status=1
done
[ $status -eq 0 ] || exit 1
python3 "$here/ocr-check.py" "$folder" || status=$?
python3 "$here/ocr-check.py" "$folder/fr" --not-in "$languages/English.txt" --language "$languages/French.txt" ||
    status=$?
exit $status
