#include "menus/collection/CardUpdateManager.h"

#include "menus/collection/MenuManager.h"
#include "menus/collection/SingleCardVisual.h"
#include "ui/EventSystem.h"
#include "ui/framework/widgets/Utilities.h"

void CardUpdateManager::RefreshContainerVisual(ProjectVantor::CardModel::Card* card) {
    if (!card || GetTransform()->GetChildCount() == 0) return;
    auto* child = GetTransform()->GetChild(0)->GetGameObject();
    child->SetActive(true);
    if (auto* tile = child->GetComponentInChildren<SingleCardVisual>(true))
        tile->InitCardProperties(CardSetType::UpdatingGadget, false, false, false, false, card, "");
    m_cardToUpdateFrom = card;
}

void CardUpdateManager::Update() {
    if (!QuitUpdaterOnOutsideCardsBoundsClick) return;
    const auto released = Utilities::TouchOrClickInputReleased();
    if (!released) return;
    auto* events = rt::EventSystem::GetCurrent();
    if (!events) return;
    rt::PointerEventData pointer(events);
    pointer.position = *released;
    std::vector<rt::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    for (const auto& hit : hits)
        if (auto* go = hit.gameObject.Get(); go && go->GetTransform()->IsChildOf(GetTransform())) return;
    if (auto* menu = _menuManager.Get()) menu->RequestChangeToDefaultContext();
}
