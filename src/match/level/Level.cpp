/*
 * Turns layout text into a Level in two stages, JSON parsing and then a member-by-member fill;
 * only the first stage can fail the call. The scoring half works on a level's end conditions and
 * sums the entries that equal the highest amount of their own id.
 */
#include "match/level/Level.h"

#include <algorithm>

#include "content/levels/LevelInfo.h"

namespace ProjectVantor::GameLevels::Editor {

std::optional<Level> Level::Parse(std::string_view json, std::string* error,
                                  std::vector<std::string>* warnings) {
    std::string parseError;
    std::optional<rt::Json> document = rt::ParseJson(json, &parseError);
    if (!document || !document->is_object()) {
        if (error) *error = document ? "the layout is not a JSON object" : parseError;
        return std::nullopt;
    }
    Level level;
    std::vector<std::string> skipped = rt::FromJson(*document, level);
    if (warnings) *warnings = std::move(skipped);
    return level;
}

}  // namespace ProjectVantor::GameLevels::Editor

namespace ProjectVantor::GameLevels {

int32_t LevelGeneration::GetHighestScoreForId(const std::vector<ScoringPoints>& scoringPoints, uint8_t id) {
    int32_t best = 0;
    for (const ScoringPoints& points : scoringPoints)
        if (points.m_id == id && points.m_amount >= best) best = points.m_amount;
    return best;
}

int32_t LevelGeneration::GetScoringPoints(const ::LevelInfo& levelInfo) {
    const EndGameConditions& conditions = levelInfo.EndGameConditions();
    if (!conditions.m_hasScoringPoints) return 0;
    int32_t total = 0;
    // With entries (id 1, 10), (id 1, 30) and (id 2, 5) the total is 30 + 5 = 35; the 10 is below
    // its id's best and adds nothing.
    for (const ScoringPoints& points : conditions.m_scoringPoints)
        if (GetHighestScoreForId(conditions.m_scoringPoints, points.m_id) == points.m_amount)
            total += points.m_amount;
    return total;
}

}  // namespace ProjectVantor::GameLevels
