/*
 * Asks for a rating and records the answer on the player record. RateButton closes the menu before
 * asking, so the answer goes to RateAppDialogReceiver, whose object Get finds or creates by name.
 * On Android the platform dialog calls that object by name; elsewhere a popup calls it through
 * lambdas. Without player resources an answer is not recorded.
 */
#include "menus/progression/store/RateAppMenu.h"

#include "menus/progression/store/StoreServices.h"
#include "services/device/AndroidUtilitiesBindings.h"
#include "ui/framework/widgets/PopUpManager.h"

void RateAppMenu::RateButton() {
    Store::RequestContextBack();
    RequestRateAndroid();
}

void RateAppMenu::RequestRateAndroid() {
    using Kyr::Mobile::Services::AndroidUtilitiesBindings;
    if (!AndroidUtilitiesBindings::RunningOnAndroid()) {
        // No device dialog off Android: the game's own two-button popup asks instead, with the same answers.
        auto answer = [](bool rated) {
            return [rated] {
                Store::RequestContextBack();
                if (rated)
                    RateAppDialogReceiver::Get()->GoToAndroidStore();
                else
                    RateAppDialogReceiver::Get()->ExitAsDeclined();
            };
        };
        // Description comes before title here, the reverse of DisplayDialogPopup below. Both
        // callbacks after the accepting one count as declined.
        PopUpManager::OpenRichPopup(Store::Localize(RATE_DESCRIPTION_TEXT), Store::Localize(RATE_TITLE_TEXT),
                                    Store::Localize(RATE_OK_TEXT), Store::Localize(RATE_CANCEL_TEXT),
                                    answer(true), answer(false), answer(false), {});
        return;
    }
    // The last arguments are an object name and method names as text, so renaming those receiver
    // methods means changing these strings too.
    AndroidUtilitiesBindings::DisplayDialogPopup(
        Store::Localize(RATE_TITLE_TEXT), Store::Localize(RATE_DESCRIPTION_TEXT),
        Store::Localize(RATE_OK_TEXT), Store::Localize(RATE_CANCEL_TEXT),
        RateAppDialogReceiver::Get()->GetGameObject()->GetName(), "GoToAndroidStore", "ExitAsDeclined",
        "ExitAsDeclined");
}

void RateAppMenu::GoToAndroidStore() {
    ExitAsRated();
}

void RateAppMenu::ExitAsRated() {
    Store::RequestContextBack();
    if (auto* player = Store::PlayerResources()) player->SetHasRatedTheApp(true);
}

void RateAppMenu::ExitAsDeclined() {
    Store::RequestContextBack();
    if (auto* player = Store::PlayerResources()) player->SetDeclinedRating(true);
}

void RateAppMenu::DontRateButton() {
    // Leaves this menu first, so that going back does not apply to the support context requested
    // next.
    Store::RequestContextBack();
    Store::RequestContext(m_supportContextTag);
}

RateAppDialogReceiver* RateAppDialogReceiver::Get() {
    if (auto* go = rt::GameObject::Find(ObjectName))
        if (auto* receiver = go->GetComponent<RateAppDialogReceiver>()) return receiver;
    // In the active scene, where the plug-in's answer finds it by name.
    return rt::GameObject::Create(ObjectName)->AddComponent<RateAppDialogReceiver>();
}

void RateAppDialogReceiver::ExitAsRated() {
    if (auto* player = Store::PlayerResources()) player->SetHasRatedTheApp(true);
}

void RateAppDialogReceiver::ExitAsDeclined() {
    if (auto* player = Store::PlayerResources()) player->SetDeclinedRating(true);
}
