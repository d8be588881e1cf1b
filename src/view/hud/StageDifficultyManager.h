// StageDifficultyManager: how well a deck suits a PvE stage, from the card rating table and the three stage
// tables (tab-separated, first row naming the columns). Tables are outside content: a bad cell reads as 0,
// a missing table leaves its records empty and every stage of it scores 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ScriptableSingleton.h"

class StageDifficultyManager : public CobbalEngine::Core::Singleton<StageDifficultyManager> {
public:
    static constexpr float MINIMUM_NUMBER_STATS = 3;
    static constexpr int32_t THRESHOLD_GREEN_YELLOW_STAGE_ICON = 6;

    struct CardReader {
        std::string Cards;
        float MovementX = 0, MovementY = 0, Damage = 0, Avoid = 0, Hinder = 0, Protect = 0;
        std::string NameKey;
    };
    struct StageReader {
        float Stage = 0;
        float MovementX = 0, MovementY = 0, Damage = 0, Avoid = 0, Hinder = 0, Protect = 0, Total = 0;
        std::string CardRequired1, CardRequired2, CardRequired3;
    };

    // Loads the four tables of the asset service (a table it lacks leaves its records empty).
    void OpenTSVs();
    void ParseCardsTable(std::string_view text);
    // Chapter index 0 fills the first stage array, 1 the second, any other the third.
    void ParseStagesTable(std::string_view text, int32_t chapterIndex);

    // The score of the current deck for the stage.
    int32_t GetScoreForStage(int32_t chapterIndex, int32_t levelId) const;
    // The score of cards (by object name) for the stage.
    int32_t ScoreForCards(int32_t chapterIndex, int32_t levelId,
                          const std::vector<std::string>& cardNames) const;
    std::vector<std::string> GetCardsRequiredForStage(int32_t chapterIndex, int32_t levelId) const;

    // Whole text of a file; logs "Open TSV succeeded" or "Open TSV failed".
    static bool TryToReadAllText(const std::string& path, std::string& text);

    const std::vector<CardReader>& CardRecords() const { return _cards; }

private:
    const std::vector<StageReader>& StagesOf(int32_t chapterIndex) const;
    const StageReader* FindStage(int32_t chapterIndex, int32_t levelId) const;

    std::vector<CardReader> _cards;
    std::vector<StageReader> _stages[3];
};
