// The shipped main menu on the offline lobby: the start-up integrity check, the PvE button, the information
// panel over other screens, a campaign from the analytics service, and the settings popup opened from its
// button.
#include <array>

#include "../ShippedMenusFixture.h"
#include "LogCapture.h"
#include "content/levels/GameOptionsManager.h"
#include "content/localization/LocalizationManager.h"
#include "engine/core/UpgradesData.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/collection/StatusBarManager.h"
#include "menus/progression/MainMenuManager.h"
#include "menus/progression/SetPvE.h"
#include "menus/progression/store/CampaignOfferPopup.h"
#include "services/AnalyticsService.h"
#include "services/ServicesRegistration.h"
#include "services/notifications/PushNotificationsManager.h"
#include "services/settings/SettingsManager.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "ui/Canvas.h"
#include "ui/framework/widgets/LanguageToggleElement.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "ui/framework/widgets/XButton.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

class MainMenuTest : public ShippedMenusTest {
protected:
    template <class T>
    T* ButtonComponent(const std::string& name) {
        for (auto* button : rt::FindObjectsOfType<XButton>(true))
            if (button->GetGameObject()->GetName() == name) return button->GetGameObject()->GetComponent<T>();
        return nullptr;
    }
};

TEST_F(MainMenuTest, ARecordWithoutCardsEndsInTheErrorPopupAndQuits) {
    FakeMobileLobby::Instance().GetPlayer().m_unlockedCards.clear();
    rt::LogCapture log;
    Enter("Contexts/MainMenu");
    auto* popups = PopUpManager::instance();
    ASSERT_NE(popups, nullptr);
    auto* ui = popups->m_popUpUI.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_text->GetText(), MainMenuManager::INTEGRITY_ERROR_TEXT);
    EXPECT_EQ(ui->m_titleText->GetText(), "ERROR");
    EXPECT_FALSE(rt::Application::IsQuitRequested());
    ui->m_okLeftButton->Press();
    Frames(2);
    EXPECT_TRUE(log.Has("Quitting the app!"));
    EXPECT_TRUE(rt::Application::IsQuitRequested());
}

// The free-chest badge marks the button that leads to the chest (the shop's), and shows within a second once
// the chest can be claimed; a lone picture elsewhere looked like a button that did nothing.
TEST_F(MainMenuTest, TheFreeChestBadgeSitsOnTheShopButtonAndShowsOnceTheChestIsFree) {
    const auto now = Utc(2026, 12, 27, 10);
    SetNow(now);
    Record().m_nextFreeChestTime = Persistence::SerializableDateTime(now + std::chrono::seconds(30));
    Enter("Contexts/MainMenu");
    auto* shop = ButtonComponent<XButton>("ShopButton");
    ASSERT_NE(shop, nullptr);
    const auto badges = rt::FindObjectsOfType<NavBarFreeChestNotification>(true);
    ASSERT_EQ(badges.size(), 1u);
    NavBarFreeChestNotification* badge = badges.front();
    // On the button's top-right corner, drawn after it (a sibling: the button's looks own its children).
    std::array<rt::Vector3, 4> button{}, mark{};
    dynamic_cast<rt::RectTransform*>(shop->GetTransform())->GetWorldCorners(button);
    dynamic_cast<rt::RectTransform*>(badge->GetTransform())->GetWorldCorners(mark);
    const rt::Vector3 corner = button[2];
    EXPECT_TRUE(mark[0].x < corner.x && corner.x < mark[2].x && mark[0].y < corner.y && corner.y < mark[2].y);
    EXPECT_EQ(badge->GetTransform()->GetParent(), shop->GetTransform()->GetParent());
    EXPECT_GT(badge->GetTransform()->GetSiblingIndex(), shop->GetTransform()->GetSiblingIndex());
    ASSERT_TRUE(badge->_notificationImg);
    EXPECT_FALSE(badge->_notificationImg->IsEnabled());
    for (int i = 0; i < 40; ++i) app_->Step(1.0f);
    EXPECT_TRUE(badge->_notificationImg->IsEnabled());
}

TEST_F(MainMenuTest, LockedPveButtonExplainsInsteadOfOpeningThePveScreen) {
    Enter("Contexts/MainMenu");
    auto* pve = ButtonComponent<SetPvE>("PveButton");
    ASSERT_NE(pve, nullptr);
    // The offline lobby's service reports PvE as locked.
    ASSERT_FALSE(pve->Unlocked());
    GameOptionsManager::Instance()->PvE = {false, false};
    ButtonComponent<XButton>("PveButton")->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/InfoPopup");
    EXPECT_FALSE(GameOptionsManager::Instance()->PvE.first);
}

// The locked campaign's explanation names the player level at which the shipped level table unlocks PvE, in
// every shipped language.
TEST_F(MainMenuTest, LockedPveTextNamesTheLevelThatUnlocksIt) {
    auto& lobby = FakeMobileLobby::Instance();
    auto* player = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    ASSERT_TRUE(lobby.GetData() && lobby.GetData()->m_upgradesData);
    int32_t unlockLevel = 0;
    for (const PlayerLevelData& row : lobby.GetData()->m_upgradesData->PlayerDataPerLevel()) {
        lobby.GetPlayer().m_experience = row.m_cumulativeExperience;
        if (player->HasUnlockedPVE()) {
            unlockLevel = row.m_level;
            break;
        }
    }
    ASSERT_GT(unlockLevel, 1);
    lobby.GetPlayer().m_experience = 0;
    ASSERT_FALSE(player->HasUnlockedPVE());

    Enter("Contexts/MainMenu");
    ButtonComponent<XButton>("PveButton")->Press();
    Frames(40);
    auto* info = InfoPopupPanel::Instance();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->_layoutImageInfoTxt.Get(), nullptr);
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    EXPECT_EQ(info->_layoutImageInfoTxt->GetText(),
              localization->GetLocalizedText("menu_pvelocked_description"));
    const std::string level = " " + std::to_string(unlockLevel) + " ";
    for (rt::SystemLanguage language : {rt::SystemLanguage::English, rt::SystemLanguage::French}) {
        localization->LoadLanguage(language);
        const std::string text = localization->GetLocalizedText("menu_pvelocked_description");
        EXPECT_NE(text.find(level), std::string::npos) << text;
    }
    localization->LoadLanguage(rt::SystemLanguage::English);
}

TEST_F(MainMenuTest, UnlockedPveButtonOpensThePveScreen) {
    FakeMobileLobby::Instance().SetExperience(100);
    Enter("Contexts/MainMenu");
    auto* pve = ButtonComponent<SetPvE>("PveButton");
    ASSERT_NE(pve, nullptr);
    ASSERT_TRUE(pve->Unlocked());
    ButtonComponent<XButton>("PveButton")->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Pve");
    EXPECT_EQ(GameOptionsManager::Instance()->PvE, (std::pair<bool, bool>{true, false}));
}

// The information panel is an overlay: it opens over any screen, a popup context included, and backs out to
// it.
TEST_F(MainMenuTest, InfoPanelOpensOverTheCurrentScreenAndBacksOutToIt) {
    FakeMobileLobby::Instance().SetExperience(100);
    for (const char* under : {"Contexts/Pve", "Contexts/RateApp"}) {
        SCOPED_TRACE(under);
        Enter("Contexts/MainMenu");
        Enter(under);
        ASSERT_EQ(contexts->CurrentContext(), under);
        auto* info = InfoPopupPanel::Instance();
        ASSERT_NE(info, nullptr);
        info->OpenPanel("Title", "Text", InfoPopupImage::None);
        Frames(40);
        EXPECT_EQ(contexts->CurrentContext(), "Contexts/InfoPopup");
        contexts->RequestContextBack();
        Frames(40);
        EXPECT_EQ(contexts->CurrentContext(), under);
    }
}

// One message at a time: a message asked for while the connection error popup is up (a purchase that failed
// while the lobby was lost, a server that did not answer) waits behind it, and one already open when that
// popup comes closes and waits; each shows once the connection popup hides.
TEST_F(MainMenuTest, MessagesWaitBehindTheConnectionErrorPopup) {
    using ProjectVantor::Session::ConnectionErrorPopup;
    if (!ConnectionErrorPopup::Instance()) {
        auto* object = rt::GameObject::Create("ConnectionErrorPopup");
        object->AddComponent<rt::Canvas>();
        object->AddComponent<ConnectionErrorPopup>();
        Frames(2);
    }
    ConnectionErrorPopup* popup = ConnectionErrorPopup::Instance();
    ASSERT_NE(popup, nullptr);
    Enter("Contexts/MainMenu");
    auto* info = InfoPopupPanel::Instance();
    ASSERT_TRUE(info && info->_titleTxt);
    const auto lobbyLost = [] {
        ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::LobbyConnectionFailed,
                                   ConnectionErrorPopup::DisconnectReason::Kick);
    };

    lobbyLost();
    ASSERT_TRUE(ConnectionErrorPopup::IsPopupVisible());
    info->OpenPanel("Error", "Purchase attempt error", InfoPopupImage::None);
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu") << "the message opened under the popup";
    EXPECT_TRUE(info->IsWaiting());
    popup->Hide();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/InfoPopup");
    EXPECT_EQ(info->_titleTxt->GetText(), "Error");
    EXPECT_FALSE(info->IsWaiting());

    lobbyLost();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu") << "the open message stayed under the popup";
    EXPECT_TRUE(info->IsWaiting());
    popup->Hide();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/InfoPopup") << "the message did not come back";
    EXPECT_EQ(info->_titleTxt->GetText(), "Error");
    contexts->RequestContextBack();
    Frames(40);

    // The shared message box (a server that did not answer) waits the same way.
    ScalablePopUp* box = PopUpManager::instance() ? PopUpManager::instance()->m_popUpUI.Get() : nullptr;
    ASSERT_TRUE(box && box->m_titleText);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    lobbyLost();
    PopUpManager::OpenNoticePopup("No answer", "The server did not answer", "OK");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu") << "the message box opened under the popup";
    EXPECT_TRUE(box->IsWaiting());
    popup->Hide();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Popup");
    EXPECT_EQ(box->m_titleText->GetText(), "The server did not answer");
    lobbyLost();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu") << "the open message box stayed under the popup";
    popup->Hide();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Popup") << "the message box did not come back";
    contexts->RequestContextBack();
    Frames(40);
}

TEST_F(MainMenuTest, CampaignParametersFromTheAnalyticsServiceOpenTheOffer) {
    // The platform group is made once per process, at the first scene: an earlier test may have ended it.
    Kyr::Mobile::Services::CreatePlatformServicesGroup();
    Enter("Contexts/MainMenu");
    // The analytics service starts once the platform sign-in has answered.
    for (int i = 0; i < 1800 && !rt::services::AnalyticsService::HasStarted(); ++i) Frames(1);
    ASSERT_TRUE(rt::services::AnalyticsService::HasStarted());
    rt::services::AnalyticsService::DeliverGameParameters({{"title", "Winter sale"}, {"description", "Now"}});
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/CampaignOffer");
    auto* offer = rt::FindObjectOfType<CampaignOfferPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->_title.Get(), nullptr);
    EXPECT_EQ(offer->_title->GetText(), "Winter sale");
    EXPECT_EQ(offer->_description->GetText(), "Now");
}

// The offer popup's object stays between openings: a second opening replaces the button's actions instead
// of adding to them, so one press changes the context once.
TEST_F(MainMenuTest, ACampaignOfferOpenedAgainRunsItsButtonActionsOnce) {
    Enter("Contexts/MainMenu");
    GameOptionsManager::Instance()->AnalyticsServiceGameParameters = {
        {"button_contextchange", "Contexts/Pvp"}};
    Enter("Contexts/CampaignOffer");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/CampaignOffer");
    auto* offer = rt::FindObjectOfType<CampaignOfferPopup>();
    ASSERT_TRUE(offer && offer->_button);
    offer->PopulateMessagesFromCampaign();
    std::vector<std::string> requests;
    const auto requested = contexts->onContextChangeRequested().Subscribe(
        [&](const std::string& context) { requests.push_back(context); });
    offer->_button->Press();
    EXPECT_EQ(requests, std::vector<std::string>{"Contexts/Pvp"});
}

TEST_F(MainMenuTest, SettingsPopupListsLanguagesAndNotificationsAndClosesBack) {
    Enter("Contexts/MainMenu");
    ButtonComponent<XButton>("SettingsButton")->Press();
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/Settings");
    auto* settings = rt::FindObjectOfType<Kyr::Mobile::Services::SettingsManager>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->previousContext, "Contexts/MainMenu");
    EXPECT_EQ(settings->notificationToggles.size(),
              Kyr::Mobile::Services::PushNotificationsManager::NotificationCategories.size());
    auto* localization =
        dynamic_cast<LocalizationManager*>(ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>());
    ASSERT_NE(localization, nullptr);
    int languageRows = 0;
    for (auto* row : rt::FindObjectsOfType<LanguageToggleElement>(false))
        languageRows += row->GetGameObject()->IsActiveSelf();
    EXPECT_EQ(languageRows, static_cast<int>(localization->m_supportedLanguages.size()));
    EXPECT_GT(languageRows, 0);
    ASSERT_NE(settings->firstPartyAccountText.Get(), nullptr);
    EXPECT_EQ(settings->firstPartyAccountText->GetText(), "Google Play");
    for (auto* button : rt::FindObjectsOfType<XButton>(false))
        if (button->GetGameObject()->GetName() == "BackButton" &&
            button->GetTransform()->GetParent()->GetGameObject()->GetName() == "SettingsContent")
            button->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
}

// The switch-all-off button of the settings fills its gauge while held: slid off early it empties and
// switches nothing; held for its time it switches every notification row off.
TEST_F(MainMenuTest, HoldingTheSwitchAllOffButtonFillsItsGaugeAndSwitchesTheRowsOff) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Settings");
    auto* settings = rt::FindObjectOfType<Kyr::Mobile::Services::SettingsManager>();
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->notificationToggles.empty());
    auto* hold = settings->disableAllButton->GetGameObject()->GetComponent<HoldButton>();
    ASSERT_NE(hold, nullptr);
    ASSERT_NE(hold->_FillImage, nullptr);
    auto allOn = [&] {
        for (auto& row : settings->notificationToggles)
            if (!row->toggle->IsOn()) return false;
        return true;
    };
    ASSERT_TRUE(allOn());
    const rt::Vector2 at = ScreenCentre(hold->GetTransform());
    rt::Input::InjectMousePosition(at);
    Frames(1);
    rt::Input::InjectMouseButton(0, true);
    Frames(30);  // about half the hold time
    EXPECT_GT(hold->_FillImage->GetFillAmount(), 0.3f);
    EXPECT_LT(hold->_FillImage->GetFillAmount(), 0.7f);
    rt::Input::InjectMousePosition({at.x, at.y + 400});  // slid off the button
    Frames(1);
    EXPECT_EQ(hold->_FillImage->GetFillAmount(), 0.0f);
    rt::Input::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(allOn());

    rt::Input::InjectMousePosition(at);
    Frames(1);
    rt::Input::InjectMouseButton(0, true);
    Frames(70);  // past the hold time
    EXPECT_EQ(hold->_FillImage->GetFillAmount(), 0.0f) << "the gauge empties once the hold has acted";
    for (auto& row : settings->notificationToggles) EXPECT_FALSE(row->toggle->IsOn());
    rt::Input::InjectMouseButton(0, false);
    Frames(1);
    for (auto& row : settings->notificationToggles) EXPECT_FALSE(row->toggle->IsOn());
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
