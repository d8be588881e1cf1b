// FogSectionReferences: one fog section object of the chapter map; its explore button asks the PvE screen to
// skip the current section's timer.
#pragma once

#include <cstdint>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "ui/Text.h"

class FogSectionReferences : public rt::MonoBehaviour {
    RT_OBJECT(FogSectionReferences, rt::MonoBehaviour, "FogSectionReferences")
public:
    int32_t m_fogId = 0;
    rt::Ref<rt::GameObject> m_sprite, m_spriteExtension, m_title, m_description, m_fogTimeLabel,
        m_buttonExploreFog;
    rt::Ref<rt::Text> FogRemainingTimeTxt, FogUnlockPriceTxt;

    void OnExploreFogBtnClick();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_fogId", m_fogId);
        v("m_sprite", m_sprite);
        v("m_spriteExtension", m_spriteExtension);
        v("m_title", m_title);
        v("m_description", m_description);
        v("m_fogTimeLabel", m_fogTimeLabel);
        v("m_buttonExploreFog", m_buttonExploreFog);
        v("FogRemainingTimeTxt", FogRemainingTimeTxt);
        v("FogUnlockPriceTxt", FogUnlockPriceTxt);
    }
};
