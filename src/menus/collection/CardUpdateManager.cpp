#include "menus/collection/CardUpdateManager.h"

#include "menus/collection/MenuManager.h"
#include "menus/collection/SingleCardVisual.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/framework/widgets/Utilities.h"

void CardUpdateManager::RefreshContainerVisual(ProjectVantor::CardModel::Card* card) {
    if (!card || GetTransform()->GetChildCount() == 0) return;
    auto* child = GetTransform()->GetChild(0)->GetGameObject();
    child->SetActive(true);
    if (auto* tile = child->GetComponentInChildren<SingleCardVisual>(true))
        tile->InitCardProperties(CardSetType::UpdatingGadget, false, false, false, false, card, "");
    m_cardToUpdateFrom = card;
}

void CardUpdateManager::Awake() {
    _raycaster = GetComponentInParent<rt::GraphicRaycaster>();
}

// The strip's own raycaster, not the event system: the menu's event system is off while a slot change
// waits for the lobby, and the touch on the deck card that sent it is released in that time.
void CardUpdateManager::Update() {
    if (!QuitUpdaterOnOutsideCardsBoundsClick) return;
    const auto released = Utilities::TouchOrClickInputReleased();
    if (!released) return;
    auto* raycaster = _raycaster.Get();
    if (!raycaster) return;
    rt::PointerEventData pointer(rt::EventSystem::GetCurrent());
    pointer.position = *released;
    std::vector<rt::RaycastResult> hits;
    raycaster->Raycast(pointer, hits);
    for (const auto& hit : hits)
        if (auto* go = hit.gameObject.Get(); go && go->GetTransform()->IsChildOf(GetTransform())) return;
    if (auto* menu = _menuManager.Get()) menu->RequestChangeToDefaultContext();
}
