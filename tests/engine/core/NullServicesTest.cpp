#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IGameLiftServer.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/NullAssetBundleManager.h"
#include "engine/core/NullAudioManager.h"
#include "engine/core/NullCheatCardManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullInputManager.h"
#include "engine/core/NullLocalizationManager.h"
#include "engine/core/NullLogger.h"
#include "engine/core/NullSkeletonManager.h"
#include "engine/core/NullSoundsManager.h"
#include "engine/core/NullStoreManager.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ServicesManager.h"

// Stands in for the settings screen's enumeration, which the sound service's settings take.
enum class SettingsManagerSetting : int32_t { MusicVolume = 0, SFXVolume = 1, UIVolume = 2 };

namespace CobbalEngine::Core {
namespace {

class NullServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    template <class Interface, class Null>
    void ExpectNull(const char* fullName) {
        EXPECT_EQ(Interface::InterfaceFullName(), fullName);
        Interface* service = ServicesManager::Get<Interface>();
        ASSERT_NE(service, nullptr) << fullName;
        EXPECT_NE(dynamic_cast<Null*>(service), nullptr) << fullName;
        EXPECT_EQ(ServicesManager::Get<Interface>(), service) << fullName;
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(NullServicesTest, EveryInterfaceWithANullServiceGetsIt) {
    ExpectNull<IContextManager, NullContextManager>("CobbalEngine.Core.IContextManager");
    ExpectNull<IAssetBundleManager, NullAssetBundleManager>("CobbalEngine.Core.IAssetBundleManager");
    ExpectNull<ILocalizationManager, NullLocalizationManager>("CobbalEngine.Core.ILocalizationManager");
    ExpectNull<ISoundsManager, NullSoundsManager>("CobbalEngine.Core.ISoundsManager");
    ExpectNull<ISkeletonManager, NullSkeletonManager>("CobbalEngine.Core.ISkeletonManager");
    ExpectNull<IAudioManager, NullAudioManager>("CobbalEngine.Core.IAudioManager");
    ExpectNull<ITutorialManager, NullTutorialManager>("CobbalEngine.Core.ITutorialManager");
    ExpectNull<IAnalyticsEventsManager, NullAnalyticsEventsManager>(
        "CobbalEngine.Core.IAnalyticsEventsManager");
    ExpectNull<IInputManager, NullInputManager>("CobbalEngine.Core.IInputManager");
    ExpectNull<IStoreManager, NullStoreManager>("IStoreManager");
    ExpectNull<ICheatCardManager, NullCheatCardManager>("ICheatCardManager");
    // The logger has a default creator; its null service serves once the logger is unregistered.
    ServicesManager::Get<ILogger>();
    ASSERT_TRUE(ServicesManager::Instance()->UnregisterService<ILogger>());
    ExpectNull<ILogger, NullLogger>("CobbalEngine.Core.ILogger");
}

TEST_F(NullServicesTest, InterfacesWithoutANullServiceAnswerNothing) {
    // Without their subsystems' registrations nothing creates these.
    EXPECT_EQ(ServicesManager::Get<IAssetManager>(), nullptr);
    EXPECT_EQ(ServicesManager::Get<IGameLiftServer>(), nullptr);
    // Their null services come with the session and player-resources subsystems.
    EXPECT_EQ(ServicesManager::Get<INetworkingManager>(), nullptr);
    EXPECT_EQ(ServicesManager::Get<IPlayerResourcesManager>(), nullptr);
    EXPECT_EQ(ServicesManager::NullServiceName(IPlayerResourcesManager::InterfaceFullName()),
              "NullPlayerResourcesManager");
}

TEST_F(NullServicesTest, NullAnswersThatCallersRelyOn) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    EXPECT_EQ(localization->GetLocalizedText("MENU_PLAY"), "MENU_PLAY");
    EXPECT_EQ(static_cast<int32_t>(localization->CurrentLanguage()), 42);
    EXPECT_TRUE(localization->GetLocalizationKeys().empty());
    EXPECT_EQ(localization->GetLocalizedTexture("group", "key"), nullptr);
    int completions = 0;
    localization->PreLoadTextureGroup("group", [&] { ++completions; });
    EXPECT_EQ(completions, 1);  // before PreLoadTextureGroup returned
    localization->PreLoadAudioGroup("group", [&] { ++completions; });
    localization->PreLoadAudioGroup("group", nullptr);
    EXPECT_EQ(completions, 2);

    auto* sounds = ServicesManager::Get<ISoundsManager>();
    for (auto setting : {SettingsManagerSetting::MusicVolume, SettingsManagerSetting::SFXVolume,
                         SettingsManagerSetting::UIVolume})
        EXPECT_EQ(sounds->GetFloatSettingValue(setting), 75.0f);
    EXPECT_EQ(sounds->GetSettingKey(SettingsManagerSetting::MusicVolume), "");
    EXPECT_EQ(sounds->GetSettingRTPC(SettingsManagerSetting::MusicVolume), nullptr);

    // The null store never reports its catalogs.
    int catalogCalls = 0;
    ServicesManager::Get<IStoreManager>()->InitializeCatalogs(
        [&] { ++catalogCalls; }, [&] { ++catalogCalls; }, [&] { ++catalogCalls; });
    app_->Step(0.1f);
    EXPECT_EQ(catalogCalls, 0);

    auto* bundles = ServicesManager::Get<IAssetBundleManager>();
    EXPECT_FALSE(bundles->isDownloadingFinished());
    EXPECT_EQ(bundles->GetLoadingOperationsForContext("Menu"), 0);
    EXPECT_EQ(bundles->GetAssetBundlesLoadingTime(), nullptr);

    auto* tutorials = ServicesManager::Get<ITutorialManager>();
    EXPECT_EQ(tutorials->GetTutorialSessionId(), "");
    EXPECT_FALSE(tutorials->CreateIfNotExistTutorialSessionId());
    EXPECT_EQ(tutorials->GetCurrentTutorialCollection(), nullptr);

    EXPECT_EQ(ServicesManager::Get<IAudioManager>()->PlaySound("click"), 0);
    EXPECT_EQ(ServicesManager::Get<ICheatCardManager>()->GetCardByUniqueID("A_CANNON"), nullptr);
    EXPECT_EQ(ServicesManager::Get<IInputManager>()->CurrentEventMapping(), nullptr);
}

TEST_F(NullServicesTest, NullEventsAcceptSubscribersButNeverRaise) {
    auto* context = ServicesManager::Get<IContextManager>();
    int calls = 0;
    auto completed = context->onContextChangeCompleted().Subscribe([&] { ++calls; });
    auto requested = context->onContextChangeRequested().Subscribe([&](const std::string&) { ++calls; });
    context->RequestContextChange("Contexts/Menu");
    context->RequestImmediateContextChange("Contexts/Game");
    app_->Step(0.1f);
    app_->Step(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(context->onContextChangeCompleted().Count(), 1u);
    completed.Reset();
    EXPECT_EQ(context->onContextChangeCompleted().Count(), 0u);

    auto language = ServicesManager::Get<ILocalizationManager>()->onLanguageChangedEvent().Subscribe(
        [&](rt::SystemLanguage) { ++calls; });
    ServicesManager::Get<ILocalizationManager>()->LoadLanguage(static_cast<rt::SystemLanguage>(10));
    EXPECT_EQ(calls, 0);
}

TEST_F(NullServicesTest, NullServicesAreRegisteredAndStartedLikeRealOnes) {
    auto* sounds = dynamic_cast<BaseScriptableService*>(ServicesManager::Get<ISoundsManager>());
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->GetName(), "NullSoundsManager");
    const auto& list = ServicesManager::Instance()->m_scriptableServices;
    EXPECT_NE(std::find(list.begin(), list.end(), sounds), list.end());
}

}  // namespace
}  // namespace CobbalEngine::Core
