/*
 * Picks a level by relative weight from a list, with the random draw split from the choice so that
 * a given draw yields a repeatable result.
 */
#include "LDData.h"

#include <random>

namespace {

// The engine's float draw between two values, both included.
float Draw(float low, float high) {
    // Seeded once, on the first draw.
    static std::mt19937 generator{std::random_device{}()};
    const double unit = static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(low + (high - low) * unit);
}

}  // namespace

int32_t LDData::LevelProbability::GetLevel(const std::vector<LevelProbability>& levelProbabilities) {
    float total = 0;
    for (const LevelProbability& entry : levelProbabilities) total += entry.m_levelProbability;
    return GetLevel(levelProbabilities, levelProbabilities.size() > 1 ? Draw(0, total) : 0.0f);
}

int32_t LDData::LevelProbability::GetLevel(const std::vector<LevelProbability>& levelProbabilities,
                                           float draw) {
    if (levelProbabilities.empty()) return 1;
    if (levelProbabilities.size() == 1) return levelProbabilities.front().m_level;
    float sum = 0;
    for (const LevelProbability& entry : levelProbabilities) {
        sum += entry.m_levelProbability;
        // Weights 1 and 3 with a draw of 0.5 give the first level; a draw of 1 gives the second,
        // as 1 > 1 fails and 4 > 1 holds.
        if (sum > draw) return entry.m_level;
    }
    return levelProbabilities.front().m_level;
}
