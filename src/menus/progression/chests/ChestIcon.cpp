/*
 * Shows the chest for a product id and opens its information popup on request. A new id triggers a
 * refresh, and the popup request passes that id on through GameOptionsManager before the context
 * changes.
 */
#include "menus/progression/chests/ChestIcon.h"

#include "gamedata/UIEditableDataManager.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/progression/ProgressionScreenServices.h"

using namespace ProgressionScreens;

void ChestIcon::SetProductId(const std::string& id) {
    if (id == _productId) return;
    _productId = id;
    Refresh();
}

void ChestIcon::Refresh() {
    const bool hasId = !_productId.empty();
    // An empty id keeps the last picture and only disables the button.
    if (hasId) {
        if (auto* image = _icon.Get()) image->SetSprite(Assets()->GetIcon(_productId));
        if (auto* graphic = _skeletonIcon.Get()) {
            graphic->Initialize(true);
            if (auto* skeleton = graphic->GetSkeleton()) {
                if (auto* data = Assets()->GetChestOpeningData(_productId)) skeleton->SetSkin(data->m_skin);
                // Follows the skin change so that the pose is rebuilt with the new skin's
                // attachments.
                skeleton->SetToSetupPose();
            }
        }
    }
    if (auto* button = _button.Get()) button->SetInteractable(hasId);
}

void ChestIcon::SetIcon(rt::Sprite* sprite) {
    // Replaces the picture alone; the product id and the button stay unchanged.
    if (auto* image = _icon.Get()) image->SetSprite(sprite);
}

void ChestIcon::OpenChestPopup() {
    if (_productId.empty()) return;
    auto* options = GameOptionsManager::Instance();
    options->CurrentChestId = _productId;
    options->CurrentChestNameKey = _productId;
    Contexts()->RequestContextChange(_chestInfoTag);
}
