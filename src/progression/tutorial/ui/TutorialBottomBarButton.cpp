/*
 * Locks the tagged buttons of the bottom bar and handles the tutorial's own close and PvP buttons.
 * Initialize stores the callback and does the locking. A click then runs through
 * CloseButtonClicked, which checks the current deck and, for the PvP button, goes on to
 * PVPButtonClicked. That method sets the match options, requests the lobby context, hides both
 * buttons and runs the stored callback last.
 */
#include "TutorialBottomBarButton.h"

#include <vector>

#include "GameObject.h"
#include "StringHash.h"
#include "TutorialHighlight.h"
#include "gamedata/GameConstants.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/MainMenuManager.h"
#include "ui/Image.h"
#include "ui/framework/widgets/XButton.h"

using namespace CobbalEngine::Core;
using CobbalEngine::Debug;

namespace {

// Switches the object of the one button passed in, not the whole bar; a null button is skipped.
void ShowBottomBar(rt::Button* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

// Covers images on inactive children too, so one that is activated later takes no touches either.
void IgnoreTouches(rt::Button* button) {
    if (!button) return;
    std::vector<rt::Image*> images;
    button->GetGameObject()->GetComponentsInChildren(images, true);
    for (rt::Image* image : images) image->SetRaycastTarget(false);
}

}  // namespace

void TutorialBottomBarButton::OnAwake() {
    instance_ = this;
}

void TutorialBottomBarButton::OnOnDestroy() {
    // The check keeps the registration of a newer menu that woke before this one was destroyed.
    if (instance_.Get() == this) instance_.Reset();
}

void TutorialBottomBarButton::Initialize(std::function<void()> onCloseButtonClicked) {
    _onCloseButtonClicked = std::move(onCloseButtonClicked);
    ShowBottomBar(_closeButton.Get(), static_cast<bool>(_onCloseButtonClicked));
    ShowBottomBar(_pvpButton.Get(), true);
    rt::Material* grey = MainMenuManager::GrayScaleMaterial();
    for (const char* tag : kFrozenTags) {
        rt::GameObject* bar = rt::GameObject::FindWithTag(tag);
        if (!bar) continue;
        std::vector<XButton*> buttons;
        // With false, buttons on inactive objects are left out and stay as they were.
        bar->GetComponentsInChildren(buttons, false);
        // Wrapping the tag in a string_view compares the characters; two const char* would compare
        // addresses.
        const bool keepColours = std::string_view(tag) == kPvPButtonTag;
        for (XButton* button : buttons) {
            button->SetInteractable(false);
            if (keepColours) continue;
            if (SelectableVisual* visual = button->GetXSelectable().m_visual.Get())
                if (auto* image = visual->GetGameObject()->GetComponent<rt::Image>())
                    image->SetMaterial(grey);
        }
    }
}

// Lets the player go on only with exactly 8 cards and no placeholder. Eight ids with one
// placeholder, or seven real cards, both end in EquipCardsTuto. With no player or no deck, cards
// stays 0 and the result is the same.
void TutorialBottomBarButton::CloseButtonClicked(bool isPvPButton) {
    int placeholders = 0;
    size_t cards = 0;
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    if (const auto* deck = player ? player->GetCurrentDeck() : nullptr) {
        // The deck stores hash codes rather than names, so the placeholder's id is hashed once and
        // compared as a number.
        const int32_t placeholder = rt::StringHash(GameConstants::PLACEHOLDER_CARD_ID);
        cards = deck->m_cardIdHashCodes.size();
        for (int32_t id : deck->m_cardIdHashCodes)
            if (id == placeholder) ++placeholders;
    }
    if (placeholders > 0 || cards != 8) {
        Debug::Log(std::to_string(placeholders) + " Placeholder Cards");
        if (auto* bus = ServicesManager::Get<IGameplayEventManager>())
            bus->FireEvent(GameplayEvent::EquipCardsTuto, {});
        return;
    }
    Debug::Log("No placeholder Cards");
    ShowBottomBar(_pvpButton.Get(), true);
    if (isPvPButton) PVPButtonClicked();
}

void TutorialBottomBarButton::PVPButtonClicked() {
    if (TutorialHighlight* highlight = TutorialHighlight::Instance())
        highlight->StopHighlight(kPvPButtonTag, false);
    // The options are written before the context change is requested, so whatever reads them
    // during the change finds these values.
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (options) {
        options->ChapterIndex = -1;
        options->LevelId = 3;
        options->PvE = {false, false};
    }
    if (auto* contexts = ServicesManager::Get<IContextManager>())
        contexts->RequestContextChange("Contexts/NetworkLobby");
    IgnoreTouches(_pvpButton.Get());
    IgnoreTouches(_closeButton.Get());
    ShowBottomBar(_pvpButton.Get(), false);
    ShowBottomBar(_closeButton.Get(), false);
    // Runs after both buttons are hidden, so anything the callback shows again stays shown.
    if (_onCloseButtonClicked) _onCloseButtonClicked();
}

void TutorialBottomBarButton::OnClose(Callback onComplete) {
    ShowBottomBar(_closeButton.Get(), false);
    DOTweenMenu::OnClose(std::move(onComplete));
}
