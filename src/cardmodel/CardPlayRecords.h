// Records that pair a node of a card with one play of that card: an activity under way for that play,
// and a card whose interaction waits to be resolved for that play. The nodes belong to their card; the
// records hold them weakly, so a record outlives neither its card nor a working copy's deletion.
#pragma once

#include <cstdint>

#include "Object.h"
#include "cardmodel/CardInteractionNode.h"
#include "cardmodel/nodes/ActivityNodes.h"

namespace ProjectVantor::CardModel {

struct CardActivity {
    rt::Ref<ActivityNode> m_activity;
    int32_t m_cardPlayCount = 0;

    CardActivity(ActivityNode* activity, int32_t cardPlayCount)
        : m_activity(activity), m_cardPlayCount(cardPlayCount) {}
};

struct DelayedCard {
    rt::Ref<CardInteractionNode> m_cardInteraction;
    int32_t m_cardPlayCount = 0;

    DelayedCard(CardInteractionNode* cardInteraction, int32_t cardPlayCount)
        : m_cardInteraction(cardInteraction), m_cardPlayCount(cardPlayCount) {}
};

}  // namespace ProjectVantor::CardModel
