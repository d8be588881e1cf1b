/*
 * Writes the craft resource amounts into their labels, once on enable and again on each change
 * notice while enabled. Every pass reads all the amounts anew, so no earlier value has to be
 * tracked.
 */
#include "menus/progression/chests/UpdateCraftResources.h"

#include "menus/progression/ProgressionScreenServices.h"

using namespace ProgressionScreens;

void UpdateCraftResources::OnEnable() {
    _changed = PlayerResources()->onPlayerObjectChanged().Subscribe([this] { UpdateLabels(); });
    // The subscription covers later changes only; this call draws the present amounts.
    UpdateLabels();
}

void UpdateCraftResources::UpdateLabels() {
    auto* p = PlayerResources();
    // Each label is paired with its own getter, and an unset label is skipped below without
    // affecting the others.
    const std::pair<rt::Text*, int32_t> labels[] = {{_cardResourceTier1Txt.Get(), p->GetCardResourceTier1()},
                                                    {_cardResourceTier2Txt.Get(), p->GetCardResourceTier2()},
                                                    {_cardResourceTier3Txt.Get(), p->GetCardResourceTier3()},
                                                    {_heroResourceTier1Txt.Get(), p->GetHeroResourceTier1()},
                                                    {_heroResourceTier2Txt.Get(), p->GetHeroResourceTier2()},
                                                    {_heroResourceTier3Txt.Get(), p->GetHeroResourceTier3()}};
    for (const auto& [text, value] : labels)
        if (text) text->SetText(std::to_string(value));
}
