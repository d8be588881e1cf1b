// SetLevelId: a button that stores its level id as the level about to be played.
#pragma once

#include <cstdint>

#include "MonoBehaviour.h"
#include "content/levels/GameOptionsManager.h"

class SetLevelId : public rt::MonoBehaviour {
    RT_OBJECT(SetLevelId, rt::MonoBehaviour, "SetLevelId")
public:
    int32_t m_levelId = 0;

    void OnClick() { GameOptionsManager::Instance()->LevelId = m_levelId; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_levelId", m_levelId);
    }
};
