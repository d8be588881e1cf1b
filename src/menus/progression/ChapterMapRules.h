// ChapterMapRules: the decisions of the PvE chapter map as plain functions: campaign ids, the fog skip price
// and timer text, the fog visibility pass, the chapter locks and the few guards around them. The screen
// components read state, call these and set widgets; nothing here touches the scene or a service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ChapterMapRules {

inline constexpr int32_t LEVELS_PER_CHAPTER = 15;
inline constexpr int32_t SECTIONS_PER_CHAPTER = 5;
inline constexpr int32_t REMEMBERED_MAP_POSITIONS = 4;

// Pin numbers start at 1; the hidden chapter's level id is the pin number alone.
int32_t LevelId(int32_t chapterIndex, int32_t pinNumber, bool hiddenChapter);
// Chapter ids start at 1; fog ids run 0..4.
int32_t MapSectionId(int32_t chapterId, int32_t fogId);
int32_t ChapterIndexOfSection(int32_t sectionId);
int32_t FogIndexOfSection(int32_t sectionId);

// Price of skipping `timeLeft` seconds at `costPerHour`: nearest integer (halves to even), at least 1.
int32_t UnlockPrice(int32_t timeLeft, int32_t costPerHour);
// "{h}h:{m}m:{s}s" of the seconds left; whole days are counted in the hours (25 h reads 25h:0m:0s); a
// time that is up reads "0h:0m:0s".
std::string FogTimeText(int64_t secondsLeft);
// The chapter strip's dot line: chapter `index` of `count` sits at barWidth x (index + 1) / count along the
// scroll bar (0 with no chapter); the sliding area is narrowed to the span from the first dot to the last.
float ChapterDotX(float barWidth, size_t index, size_t count);
float SlidingAreaWidthOffset(float barWidth, float lastDotX, float firstDotX);
// Missions still to complete before a section's timer may start; never negative.
int32_t MissionsStillNeeded(int32_t required, int32_t completed);

// One fog entry of the shown chapter as the player record holds it.
struct FogInput {
    int32_t fogId = 0;
    bool unlocked = false;
    int32_t requiredMissions = 0;
    bool hasRecord = false;
    bool timerStarted = false;
};

enum class FogState { Cleared, WaitingForMissions, TimerRequested, TimerRunning, Hidden };

struct FogView {
    FogState state = FogState::Hidden;
    bool fogActive = true;     // the fog object stays shown
    bool showPins = false;     // its listed pins are revealed
    bool showExplore = false;  // the explore (skip) button
    bool showTimer = false;    // the timer label and the waiting text
    int32_t missionsNeeded = 0;
};

// Whether the entry's unlock timer must be asked for (missions reached, no timer running yet).
bool ShouldStartTimer(const FogInput& fog, int32_t completedMissions);
// One step of the visibility pass, entries in order; `currentFog` (a fog id) starts empty and is carried
// from entry to entry. Cleared sections vanish, the first locked one stays with its text, sections whose
// missions are reached stay with their explore button, and the others behind the first locked one hide.
FogView VisibilityStep(std::optional<int32_t>& currentFog, const FogInput& fog, int32_t completedMissions);

// What the once-a-second timer check does for the current section.
enum class TimerAction { Nothing, ShowTimeLeft, AskUnlock, ShowTimeUp };
// `alreadyAsked`: an unlock was already asked for this section and no answer came back yet.
TimerAction TimerCheck(bool unlocked, std::optional<int64_t> timeLeft, bool alreadyAsked);

// Locked flag per chapter: chapter 0 is open; chapter i opens once the last level of chapter i - 1 (by its
// real number of levels) is done. A chapter after one with no levels stays locked.
std::vector<bool> ChapterLocks(const std::vector<int32_t>& levelsPerChapter,
                               const std::function<bool(int32_t levelId)>& isLevelDone);
// The rate-app prompt after a chapter's last level: a real level (above 0) that ends a chapter, just done.
bool RateAppDue(int32_t previousLevelId, bool previousLevelJustCompleted, bool serviceSaysDue);
// Entry of the level information popup's level in its chapter's list; none when the id does not fall in it.
std::optional<size_t> LevelEntryIndex(int32_t levelId, int32_t chapterIndex, bool hiddenChapter,
                                      size_t levelCount);
// Slot of the remembered map scroll position; none for chapters past the remembered ones.
std::optional<size_t> MapPositionSlot(int32_t chapterIndex);
// "LevelPin_09", "LevelPin_10" (pins from 1); "Fog_00".."Fog_04" (fogs from 0).
std::string PinName(int32_t pinNumber);
std::string FogName(int32_t fogIndex);

}  // namespace ChapterMapRules
