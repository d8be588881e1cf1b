// UpdateCraftResources: the six craft resource counters, redrawn whenever the player record changes.
#pragma once

#include "engine/core/MonoSingleton.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

// Listens for player changes only between OnEnable and OnDisable; a change made while disabled
// shows up at the next enable, which redraws everything.
class UpdateCraftResources : public CobbalEngine::Core::MonoSingleton<UpdateCraftResources> {
    RT_OBJECT(UpdateCraftResources, CobbalEngine::Core::NamedMonoBehaviour, "UpdateCraftResources")
public:
    // Each label is optional: UpdateLabels tests it before writing.
    rt::Ref<rt::Text> _cardResourceTier1Txt, _cardResourceTier2Txt, _cardResourceTier3Txt;
    rt::Ref<rt::Text> _heroResourceTier1Txt, _heroResourceTier2Txt, _heroResourceTier3Txt;

    // Takes no arguments and reads the whole state itself, so repeated calls do no harm.
    void UpdateLabels();

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_cardResourceTier1Txt", _cardResourceTier1Txt);
        v("_cardResourceTier2Txt", _cardResourceTier2Txt);
        v("_cardResourceTier3Txt", _cardResourceTier3Txt);
        v("_heroResourceTier1Txt", _heroResourceTier1Txt);
        v("_heroResourceTier2Txt", _heroResourceTier2Txt);
        v("_heroResourceTier3Txt", _heroResourceTier3Txt);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _changed.Reset(); }

private:
    // Its callback captures this object, hence the reset in OnDisable.
    FreshSubscription _changed;
};
