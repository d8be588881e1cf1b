/*
 * Sets the tutorial step's static greyscale hook to forward its flag to
 * CardDraggable::SetGrayscale; repeating the call changes nothing.
 */
#include "view/input/FrozenCardLook.h"

#include "progression/tutorial/TutorialSwitchSteps.h"
#include "view/input/CardDraggable.h"

namespace ProjectVantor::View {

void InstallFrozenCardLook() {
    DisableCardsStep::setCardGrayscale = [](CardDraggable& card, bool grey) { card.SetGrayscale(grey); };
}

}  // namespace ProjectVantor::View
