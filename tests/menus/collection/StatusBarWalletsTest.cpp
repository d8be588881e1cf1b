// The status bar and the platform wallets: balances shown as they change while the bar is enabled, nothing
// after it is disabled, and the service's values when there is no wallet controller.
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Reflection.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/collection/StatusBarManager.h"
#include "services/commerce/KyTvkWalletController.h"

namespace {

using Kyr::Mobile::Services::KyTvkWalletController;

class BarResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(BarResources, NullPlayerResourcesManager, "Tests.Collection.BarResources")
public:
    int32_t GetHardCurrency() override { return 7; }
    int32_t GetSoftCurrency() override { return 70; }
    int32_t GetCurrentPlayerLevel() override { return 4; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BarResources)

class StatusBarWalletsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        resources = rt::CreateInstance<BarResources>();
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
    }
    void TearDown() override {
        // The application goes before the objects in the table. The fixture holds resources as a
        // plain pointer and does not delete it itself.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    StatusBarManager* MakeBar() {
        auto* go = rt::GameObject::Create("Bar");
        // The object is off while the component and its texts are added, so the bar is enabled at
        // SetActive(true) with all three texts in place.
        go->SetActive(false);
        auto* bar = go->AddComponent<StatusBarManager>();
        bar->_hardCurrencyText = rt::GameObject::Create("Hard")->AddComponent<rt::Text>();
        bar->_softCurrencyText = rt::GameObject::Create("Soft")->AddComponent<rt::Text>();
        bar->_levelText = rt::GameObject::Create("Level")->AddComponent<rt::Text>();
        go->SetActive(true);
        return bar;
    }
    std::unique_ptr<rt::Application> app;
    BarResources* resources = nullptr;
};

TEST_F(StatusBarWalletsTest, WithoutAWalletControllerTheServiceValuesShow) {
    StatusBarManager* bar = MakeBar();
    EXPECT_EQ(bar->_hardCurrencyText->GetText(), "7");
    EXPECT_EQ(bar->_softCurrencyText->GetText(), "70");
    EXPECT_EQ(bar->_levelText->GetText(), "4");
    resources->onOpenChestCurrency().Invoke(1, 1);  // nothing to refresh, nothing breaks
    EXPECT_EQ(bar->_hardCurrencyText->GetText(), "7");
}

TEST_F(StatusBarWalletsTest, TheBarFollowsEachWalletWhileEnabled) {
    auto* controller = rt::GameObject::Create("Wallets")->AddComponent<KyTvkWalletController>();
    ASSERT_NE(controller->GetWallet(2), nullptr);
    ASSERT_NE(controller->GetWallet(3), nullptr);
    StatusBarManager* bar = MakeBar();
    controller->GetWallet(2)->OnWalletBalance(12);
    controller->GetWallet(3)->OnWalletBalance(340);
    EXPECT_EQ(bar->_hardCurrencyText->GetText(), "12");
    EXPECT_EQ(bar->_softCurrencyText->GetText(), "340");
    // No wallet event carries the level, so it stays at the service's 4.
    EXPECT_EQ(bar->_levelText->GetText(), "4");
    // Enabled again: still one subscription per wallet, and none once disabled.
    bar->GetGameObject()->SetActive(false);
    bar->GetGameObject()->SetActive(true);
    // The dash wipes the old balance: a later 13 can only have come from the event sent after the
    // bar was enabled again.
    bar->_hardCurrencyText->SetText("-");
    controller->GetWallet(2)->OnWalletBalance(13);
    EXPECT_EQ(bar->_hardCurrencyText->GetText(), "13");
    bar->GetGameObject()->SetActive(false);
    // Disabling leaves the last text standing, so a bar that still listened would show 99 here
    // instead of 13.
    controller->GetWallet(2)->OnWalletBalance(99);
    EXPECT_EQ(bar->_hardCurrencyText->GetText(), "13");
}

}  // namespace
