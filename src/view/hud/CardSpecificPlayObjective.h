// CardSpecificPlayObjective: marks the HUD object of an objective that asks for a particular card to be
// played; it has no fields and no behaviour.
#pragma once

#include "MonoBehaviour.h"

namespace ProjectVantor::View {

class CardSpecificPlayObjective final : public rt::MonoBehaviour {
    RT_OBJECT(CardSpecificPlayObjective, rt::MonoBehaviour, "CardSpecificPlayObjective")
};

}  // namespace ProjectVantor::View
