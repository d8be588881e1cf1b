#!/bin/sh
# The screens read back, as CTest runs it: the legibility journeys write each screen's picture and the cuts
# of its button and title labels into FOLDER, then a text recogniser must read every label in its cut
# (tools/art/ocr-check.py). The journeys' own output goes to FOLDER/journeys.log.
#
#     tools/art/screens-read-back.sh TESTS_JOURNEYS FOLDER
set -u
journeys=$1
folder=$2
rm -rf "$folder" && mkdir -p "$folder" || exit 1
if ! VANTOR_SCREENS="$folder" "$journeys" --gtest_filter='Legibility.*' > "$folder/journeys.log" 2>&1; then
    echo "screens-read-back: the legibility journeys failed (see $folder/journeys.log)"
    exit 1
fi
exec python3 "$(dirname "$0")/ocr-check.py" "$folder"
