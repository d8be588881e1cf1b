// Level_Pin: one level pin of the chapter map: its level, its coloured game-mode icon and completed mark,
// and the controls that carry the level to the start path.
#pragma once

#include <cstdint>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "content/levels/LevelInfo.h"
#include "ui/Image.h"

class Level_Pin : public rt::MonoBehaviour {
    RT_OBJECT(Level_Pin, rt::MonoBehaviour, "Level_Pin")
public:
    int32_t m_pinId = 0;
    int32_t m_levelId = 0;
    rt::Ref<::LevelInfo> LevelInfo;
    rt::Ref<rt::Image> m_levelIcon;
    rt::Ref<rt::GameObject> m_levelCompletedImage;
    std::string m_lootCapContext, m_restrictedCardsPopupContext;

    void RefreshPin();
    void SetLevelId();
    void SetGameMode();
    void StartLevelButton();
    void SetPinId(int32_t pinId) { m_pinId = pinId; }
    void SetLevelFinished(bool finished);
    void DebugFinnishLevel() {}

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_pinId", m_pinId);
        v("m_levelIcon", m_levelIcon);
        v("m_levelCompletedImage", m_levelCompletedImage);
        v("m_lootCapContext", m_lootCapContext);
        v("m_restrictedCardsPopupContext", m_restrictedCardsPopupContext);
    }
};
