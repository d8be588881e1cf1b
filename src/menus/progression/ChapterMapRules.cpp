/*
 * Computes chapter map decisions from plain values. Level and section ids are built from fixed
 * strides per chapter, and the reverse functions here rely on the same strides, so both directions
 * must change together. The fog pass is the one place with carried state: the caller owns
 * currentFog and hands it to VisibilityStep for one entry after another, so the order of entries
 * affects the result.
 */
#include "menus/progression/ChapterMapRules.h"

#include <cmath>

namespace ChapterMapRules {

// Chapter index 2, pin 4 gives 4 + 2 * 15 = 34; LevelEntryIndex turns 34 back into entry 3.
int32_t LevelId(int32_t chapterIndex, int32_t pinNumber, bool hiddenChapter) {
    return hiddenChapter ? pinNumber : pinNumber + chapterIndex * LEVELS_PER_CHAPTER;
}

// Chapter id 3, fog 2 gives 2 * 5 + 2 = 12. Going back, 12 / 5 = 2 is the chapter index from 0,
// one less than the id passed in here, and 12 % 5 = 2 is the fog.
int32_t MapSectionId(int32_t chapterId, int32_t fogId) {
    return (chapterId - 1) * SECTIONS_PER_CHAPTER + fogId;
}
int32_t ChapterIndexOfSection(int32_t sectionId) {
    return sectionId / SECTIONS_PER_CHAPTER;
}
int32_t FogIndexOfSection(int32_t sectionId) {
    return sectionId % SECTIONS_PER_CHAPTER;
}

int32_t UnlockPrice(int32_t timeLeft, int32_t costPerHour) {
    const float hours = static_cast<float>(timeLeft) / 3600.0f;
    // nearbyint follows the current rounding mode, by default halves to even: 5400 seconds at 3
    // per hour is 4.5 and costs 4, at 5 per hour it is 7.5 and costs 8.
    const float price = std::nearbyint(hours * static_cast<float>(costPerHour));
    return price < 1.0f ? 1 : static_cast<int32_t>(price);
}

std::string FogTimeText(int64_t secondsLeft) {
    if (secondsLeft <= 0) return "0h:0m:0s";
    const int64_t hours = secondsLeft / 3600;
    // 3725 seconds reads 1h:2m:5s; minutes and seconds are not padded.
    const int64_t minutes = secondsLeft % 3600 / 60;
    const int64_t seconds = secondsLeft % 60;
    return std::to_string(hours) + "h:" + std::to_string(minutes) + "m:" + std::to_string(seconds) + "s";
}

float ChapterDotX(float barWidth, size_t index, size_t count) {
    if (count == 0) return 0;
    return barWidth * static_cast<float>(index + 1) / static_cast<float>(count);
}

// With a 400 wide bar and 4 chapters the dots sit at 100 to 400, so the offset is -(400 - 300) =
// -100.
float SlidingAreaWidthOffset(float barWidth, float lastDotX, float firstDotX) {
    return -(barWidth - (lastDotX - firstDotX));
}

int32_t MissionsStillNeeded(int32_t required, int32_t completed) {
    return required > completed ? required - completed : 0;
}

bool ShouldStartTimer(const FogInput& fog, int32_t completedMissions) {
    return !fog.unlocked && fog.requiredMissions - completedMissions <= 0 &&
           !(fog.hasRecord && fog.timerStarted);
}

// Example with 5 missions completed and locked fogs 1 and 2 requiring 8 and 10: fog 1 takes
// currentFog and waits for 3 more, then fog 2 finds it taken and hides.
FogView VisibilityStep(std::optional<int32_t>& currentFog, const FogInput& fog, int32_t completedMissions) {
    FogView view;
    view.missionsNeeded = MissionsStillNeeded(fog.requiredMissions, completedMissions);
    // Returns before touching currentFog, so a cleared section never takes the place of the first
    // locked one.
    if (fog.unlocked) {
        view.state = FogState::Cleared;
        view.fogActive = false;
        view.showPins = true;
        return view;
    }
    if (fog.requiredMissions - completedMissions <= 0) {
        view.showExplore = true;
        // Overwrites an earlier holder, so a section with its missions reached is not hidden by
        // the check below, and later unreached ones compare against it.
        currentFog = fog.fogId;
    } else if (!currentFog) {
        currentFog = fog.fogId;
    }
    if (currentFog && *currentFog != fog.fogId) {
        view.state = FogState::Hidden;
        view.fogActive = false;
        view.showExplore = false;
        return view;
    }
    const bool running = fog.hasRecord && fog.timerStarted;
    if (running) {
        view.state = FogState::TimerRunning;
        view.showExplore = true;
        view.showTimer = true;
    } else {
        view.state = view.showExplore ? FogState::TimerRequested : FogState::WaitingForMissions;
    }
    return view;
}

TimerAction TimerCheck(bool unlocked, std::optional<int64_t> timeLeft, bool alreadyAsked) {
    if (unlocked || !timeLeft) return TimerAction::Nothing;
    // Exactly 0 seconds left already counts as up.
    if (*timeLeft > 0) return TimerAction::ShowTimeLeft;
    return alreadyAsked ? TimerAction::ShowTimeUp : TimerAction::AskUnlock;
}

std::vector<bool> ChapterLocks(const std::vector<int32_t>& levelsPerChapter,
                               const std::function<bool(int32_t)>& isLevelDone) {
    std::vector<bool> locked(levelsPerChapter.size(), false);
    for (size_t i = 1; i < levelsPerChapter.size(); ++i) {
        const int32_t previousLevels = levelsPerChapter[i - 1];
        // Uses the previous chapter's real count on top of the fixed stride: with counts 15, 12,
        // 15, chapter 2 waits for level 1 * 15 + 12 = 27.
        const int32_t lastOfPrevious = static_cast<int32_t>(i - 1) * LEVELS_PER_CHAPTER + previousLevels;
        // The count is tested first, since for an empty chapter the computed id would be the last
        // slot of the chapter before it.
        locked[i] = previousLevels <= 0 || !isLevelDone(lastOfPrevious);
    }
    return locked;
}

bool RateAppDue(int32_t previousLevelId, bool previousLevelJustCompleted, bool serviceSaysDue) {
    // The test above 0 matters because 0 % 15 is also 0.
    return previousLevelId > 0 && previousLevelId % LEVELS_PER_CHAPTER == 0 && previousLevelJustCompleted &&
           serviceSaysDue;
}

std::optional<size_t> LevelEntryIndex(int32_t levelId, int32_t chapterIndex, bool hiddenChapter,
                                      size_t levelCount) {
    // Widened to 64 bits before multiplying, so extreme ids cannot overflow. In chapter 2, id 30
    // gives 30 - 30 - 1 = -1, which is rejected before the cast to size_t.
    const int64_t entry = hiddenChapter ? int64_t{levelId} - 1
                                        : int64_t{levelId} - int64_t{chapterIndex} * LEVELS_PER_CHAPTER - 1;
    if (entry < 0 || entry >= static_cast<int64_t>(levelCount)) return std::nullopt;
    return static_cast<size_t>(entry);
}

std::optional<size_t> MapPositionSlot(int32_t chapterIndex) {
    if (chapterIndex < 0 || chapterIndex >= REMEMBERED_MAP_POSITIONS) return std::nullopt;
    return static_cast<size_t>(chapterIndex);
}

std::string PinName(int32_t pinNumber) {
    return (pinNumber <= 9 ? "LevelPin_0" : "LevelPin_") + std::to_string(pinNumber);
}

std::string FogName(int32_t fogIndex) {
    return (fogIndex <= 9 ? "Fog_0" : "Fog_") + std::to_string(fogIndex);
}

}  // namespace ChapterMapRules
