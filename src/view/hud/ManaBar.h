// ManaBar: the match's mana meter, a row of unit images filled from the left, its number, its empty / full
// decorations and the pulse played when the bar is full (or down to its last unit with limited mana).
#pragma once

#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "animation/Animator.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/hud/HudRules.h"

namespace ProjectVantor::View {

class ManaBar final : public rt::MonoBehaviour {
    RT_OBJECT(ManaBar, rt::MonoBehaviour, "ManaBar")
public:
    float _maxMana = 10;
    rt::Ref<rt::Animator> _manaPulse;
    rt::Ref<rt::Text> _manaText;
    rt::Ref<rt::GameObject> _emptyMeterDecoration;
    rt::Ref<rt::GameObject> _fullMeterDecoration;
    // Equal lengths; each unit's first child image is its highlight.
    std::vector<rt::Ref<rt::Image>> _manaUnits;
    std::vector<rt::Ref<rt::Image>> _manaUnitsGlow;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_maxMana", _maxMana);
        v("_manaPulse", _manaPulse);
        v("_manaText", _manaText);
        v("_emptyMeterDecoration", _emptyMeterDecoration);
        v("_fullMeterDecoration", _fullMeterDecoration);
        v("_manaUnits", _manaUnits);
        v("_manaUnitsGlow", _manaUnitsGlow);
    }

    void Init(float maxMana) { _maxMana = maxMana; }
    void SetMana(float amount, bool limitedMana);

private:
    std::vector<HudRules::ManaUnit> _units;  // reused: no allocation per update
};

}  // namespace ProjectVantor::View
