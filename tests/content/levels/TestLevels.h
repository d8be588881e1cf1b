// Levels made in a test: a campaign level whose layout is a text, and a chapter of the levels added to it,
// for the asset service's chapter list.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Reflection.h"
#include "TextAsset.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/LevelInfo.h"

namespace test_levels {

class TextLevelInfo final : public LevelInfo {
    RT_OBJECT_INLINE_JSON(TextLevelInfo, LevelInfo, "Tests.Levels.TextLevelInfo")
public:
    template <class V>
    void Reflect(V& v) {
        LevelInfo::Reflect(v);
    }
    void Set(std::string layout) {
        m_levelJson = rt::Ref<rt::TextAsset>(rt::New<rt::TextAsset>(std::move(layout)));
    }
    void SetId(int32_t id) { m_levelId = id; }
    void SetEndGameConditions(::EndGameConditions conditions) { m_endGameConditions = std::move(conditions); }
    void SetProgressionBarIcon(rt::Sprite* icon) { m_progressionBarIcon = SpriteRef(icon); }
};

class TestChapter final : public ChapterInfo {
    RT_OBJECT_INLINE_JSON(TestChapter, ChapterInfo, "Tests.Levels.TestChapter")
public:
    template <class V>
    void Reflect(V& v) {
        ChapterInfo::Reflect(v);
    }
    void Add(LevelInfo* info) { m_listLevelInfos.emplace_back(info); }
};

}  // namespace test_levels
