/*
 * Shows a mana amount on the bar's number, decorations, unit images, pulse and glow. SetMana
 * redoes the update on each call, taking its rules from HudRules and the maximum from _maxMana,
 * which Init should set first if it is not 10. The unit fills must be written before the glow,
 * which copies them.
 */
#include "view/hud/ManaBar.h"

#include <string>

#include "Transform.h"

namespace ProjectVantor::View {

void ManaBar::SetMana(float amount, bool limitedMana) {
    if (rt::Text* text = _manaText.Get()) text->SetText(std::to_string(HudRules::ManaText(amount)));
    if (rt::GameObject* empty = _emptyMeterDecoration.Get()) empty->SetActive(amount != _maxMana);
    if (rt::GameObject* full = _fullMeterDecoration.Get()) full->SetActive(amount == _maxMana);

    // ManaUnits takes the number of units from this list, so it must match the images before the
    // call.
    _units.resize(_manaUnits.size());
    HudRules::ManaUnits(amount, _maxMana, limitedMana, _units);
    for (size_t i = 0; i < _manaUnits.size(); ++i) {
        rt::Image* unit = _manaUnits[i].Get();
        if (!unit) continue;
        unit->SetFillAmount(_units[i].fill);
        // A negative alpha means the image keeps its own.
        if (_units[i].alpha >= 0) {
            rt::Color c = unit->GetColor();
            c.a = _units[i].alpha;
            unit->SetColor(c);
        }
    }

    rt::Animator* pulse = _manaPulse.Get();
    const bool pulsing = HudRules::ManaPulse(amount, _maxMana, limitedMana);
    if (pulse && pulsing) {
        pulse->SetEnabled(true);
    } else if (pulse && pulse->IsEnabled()) {
        // Reached only while the animator is still enabled, so the highlights are cleared once,
        // when the pulse ends. Without this they could stay lit at the alpha the pulse stopped on.
        pulse->SetEnabled(false);
        for (const auto& u : _manaUnits) {
            rt::Image* unit = u.Get();
            rt::Transform* child = unit && unit->GetTransform()->GetChildCount() > 0
                                       ? unit->GetTransform()->GetChild(0)
                                       : nullptr;
            if (auto* highlight = child ? child->GetGameObject()->GetComponent<rt::Image>() : nullptr)
                highlight->SetColor({1, 1, 1, 0});
        }
    }
    if (!limitedMana || !pulse || !pulsing) return;
    // Stops at the shorter list, so unequal lengths do not read past the end.
    for (size_t i = 0; i < _manaUnits.size() && i < _manaUnitsGlow.size(); ++i)
        if (_manaUnits[i] && _manaUnitsGlow[i])
            _manaUnitsGlow[i]->SetFillAmount(_manaUnits[i]->GetFillAmount());
}

}  // namespace ProjectVantor::View
