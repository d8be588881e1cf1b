// TutorialCollection: the tutorials of one tutorial flow (armed at load, or loaded inactive), the levels
// played during it and the milestone tutorials other screens wait for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptableObject.h"
#include "Tutorial.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/LevelInfo.h"

class TutorialCollection : public rt::ScriptableObject {
    RT_OBJECT(TutorialCollection, rt::ScriptableObject, "ProjectVantor.Tutorial.TutorialCollection")
public:
    struct TutorialLevelExtraInfo {
        int32_t m_levelId = 0;
        bool m_beforeFirstMainMenuEnter = false;
        bool m_pve = false;  // false: a match against an AI opponent played like PvP
        RT_FIELDS(m_levelId, m_beforeFirstMainMenuEnter, m_pve)
    };

    std::vector<std::string> m_tutorialGroupNames;
    std::vector<rt::Ref<Tutorial>> m_tutorials;
    std::vector<rt::Ref<Tutorial>> m_inactiveTutorials;
    std::vector<TutorialLevelExtraInfo> m_extraLevelsInfo;
    rt::Ref<ChapterInfo> m_chapterInfo;
    rt::Ref<Tutorial> m_lastTutorialUsingSessionId;
    rt::Ref<Tutorial> m_lastTutorialBeforeDisplayingRealStoreProducts;
    rt::Ref<Tutorial> m_lastTutorialBeforeDisplayingFreeChest;

    // The levels played before the first main menu that the chapter knows, by level id ascending.
    std::vector<LevelInfo*> GetLevelsInfoBeforeMainMenu() const;
    // The first record of the level; false (with an error line and a zero record) when there is none.
    bool TryGetLevelExtraInfo(int32_t levelId, TutorialLevelExtraInfo& info) const;

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_tutorialGroupNames", m_tutorialGroupNames);
        v("m_tutorials", m_tutorials);
        v("m_inactiveTutorials", m_inactiveTutorials);
        v("m_extraLevelsInfo", m_extraLevelsInfo);
        v("m_chapterInfo", m_chapterInfo);
        v("m_lastTutorialUsingSessionId", m_lastTutorialUsingSessionId);
        v("m_lastTutorialBeforeDisplayingRealStoreProducts", m_lastTutorialBeforeDisplayingRealStoreProducts);
        v("m_lastTutorialBeforeDisplayingFreeChest", m_lastTutorialBeforeDisplayingFreeChest);
    }
};
