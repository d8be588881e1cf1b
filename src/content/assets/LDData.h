// LDData: the level-design data asset of the resources catalogue: the campaign chapters, the hidden
// chapter, and the PvP levels with their computer opponents and the weighting of those opponents' levels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Object.h"
#include "ScriptableObject.h"
#include "cardmodel/AIConfig.h"
#include "content/levels/ChapterInfo.h"

// A computer opponent's configuration is the card model's record.
using ProjectVantor::DataModel::AI::AIConfig;

class LDData : public rt::ScriptableObject {
    RT_OBJECT(LDData, rt::ScriptableObject, "LDData")
public:
    struct LevelProbability {
        int32_t m_level = 0;
        float m_levelProbability = 0;  // relative weight
        RT_FIELDS(m_level, m_levelProbability)

        // A level drawn by weight: 1 for no entries, the only level for one; otherwise the first entry whose
        // running sum of weights exceeds a draw from 0 to the total (both included), the first entry's level
        // when none does (a draw equal to the total, or all weights 0).
        static int32_t GetLevel(const std::vector<LevelProbability>& levelProbabilities);
        // The same choice for a given draw.
        static int32_t GetLevel(const std::vector<LevelProbability>& levelProbabilities, float draw);
    };

    struct ArenaLevelsProbabilities {
        std::vector<LevelProbability> m_playerLevelProbabilities;
        std::vector<LevelProbability> m_heroLevelProbabilities;
        std::vector<LevelProbability> m_commonCardsLevelProbabilities;
        std::vector<LevelProbability> m_rareCardsLevelProbabilities;
        std::vector<LevelProbability> m_epicCardsLevelProbabilities;
        std::vector<LevelProbability> m_legendaryCardsLevelProbabilities;
        RT_FIELDS(m_playerLevelProbabilities, m_heroLevelProbabilities, m_commonCardsLevelProbabilities,
                  m_rareCardsLevelProbabilities, m_epicCardsLevelProbabilities,
                  m_legendaryCardsLevelProbabilities)
    };

    struct PVPLevelInfo {
        std::string m_levelName;  // resource name of the level's LevelInfo
        std::vector<rt::Ref<AIConfig>> m_aiConfigs;
        ArenaLevelsProbabilities arenaLevelsProbabilities;
        RT_FIELDS(m_levelName, m_aiConfigs, arenaLevelsProbabilities)
    };

    const std::vector<rt::Ref<ChapterInfo>>& ChapterInfos() const { return _chapterInfos; }
    ChapterInfo* HiddenChapterInfo() const { return _hiddenChapterInfo.Get(); }
    const std::vector<PVPLevelInfo>& PvpLevelsInfo() const { return _pvpLevelsInfo; }

    std::vector<rt::Ref<ChapterInfo>> _chapterInfos;
    rt::Ref<ChapterInfo> _hiddenChapterInfo;
    std::vector<PVPLevelInfo> _pvpLevelsInfo;

    template <class V>
    void Reflect(V& v) {
        v("_chapterInfos", _chapterInfos);
        v("_hiddenChapterInfo", _hiddenChapterInfo);
        v("_pvpLevelsInfo", _pvpLevelsInfo);
    }
};
