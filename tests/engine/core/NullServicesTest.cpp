/*
 * Checks what callers get from the service lookup when no real implementation is registered. Most
 * interfaces are answered by a null service, whose fixed return values, silent events and few log
 * lines are pinned down here; two interfaces are answered by nullptr. A scripted service is
 * registered over a null one and removed again to show how the lookup switches between them. Tests
 * reach services through ServicesManager::Get, and the fixture empties the object table after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Clock.h"
#include "LogCapture.h"
#include "Reflection.h"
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
#include "engine/core/NullNetworkingManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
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
        // The engine's types are registered before the application exists and before the first
        // lookup.
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Checks one pairing of interface and null class: the interface's name, that a lookup yields
    // an object, that the object is of the null class, and that a second lookup returns the same
    // object. A failing ASSERT_NE leaves only this helper, so the calling test goes on with its
    // next interface.
    template <class Interface, class Null>
    void ExpectNull(const char* fullName) {
        EXPECT_EQ(Interface::InterfaceFullName(), fullName);
        Interface* service = ServicesManager::Get<Interface>();
        ASSERT_NE(service, nullptr) << fullName;
        EXPECT_NE(dynamic_cast<Null*>(service), nullptr) << fullName;
        // The same pointer twice means that the service is kept after the first lookup, not
        // created for each call.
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
    // This interface name and the next carry no namespace prefix, unlike the others. The names are
    // compared as text, so a prefix must not be added for uniformity.
    ExpectNull<IStoreManager, NullStoreManager>("IStoreManager");
    ExpectNull<ICheatCardManager, NullCheatCardManager>("ICheatCardManager");
    ExpectNull<INetworkingManager, NullNetworkingManager>("CobbalEngine.Core.INetworkingManager");
    ExpectNull<IPlayerResourcesManager, NullPlayerResourcesManager>(
        "CobbalEngine.Core.IPlayerResourcesManager");
    // The logger has a default creator; its null service serves once the logger is unregistered.
    ServicesManager::Get<ILogger>();
    // The lookup just before makes the manager hold a logger, so there is something to unregister
    // and the call can return true. The null logger is reached only after this step.
    ASSERT_TRUE(ServicesManager::Instance()->UnregisterService<ILogger>());
    ExpectNull<ILogger, NullLogger>("CobbalEngine.Core.ILogger");
}

TEST_F(NullServicesTest, InterfacesWithoutANullServiceAnswerNothing) {
    // Without their subsystems' registrations nothing creates these.
    EXPECT_EQ(ServicesManager::Get<IAssetManager>(), nullptr);
    EXPECT_EQ(ServicesManager::Get<IGameLiftServer>(), nullptr);
}

// A real session registered over the null one replaces it; unregistering it brings a fresh null one back.
class ScriptedSession : public ScriptableService<ScriptedSession, INetworkingManager> {
    // The base named to the macro is BaseScriptableService, not the ScriptableService template
    // that the class derives from directly.
    RT_OBJECT(ScriptedSession, BaseScriptableService, "Tests.ScriptedSession")
public:
    // Both accessors return the same event object, so a subscriber to either one is counted by
    // both.
    rt::Event<const SimulationEvents&>& onPredictionReceived() override { return events_; }
    rt::Event<const SimulationEvents&>& onMessageReceived() override { return events_; }
    // The one method with an effect: the counter lets a test prove that a call made through the
    // interface arrived at this object.
    void Ready() override { ++readies; }
    void PlayCard(int32_t, rt::Vector2) override {}
    void PlayPower(rt::Vector2) override {}
    void StartTutorialStep(int32_t) override {}
    void SetAIDisabled(bool) override {}
    void EndPreGameTutorial() override {}
    void Disconnect() override {}
    int readies = 0;

private:
    rt::Event<const SimulationEvents&> events_;
};
RT_OBJECT_JSON(ScriptedSession)

TEST_F(NullServicesTest, ALaterRegistrationReplacesTheNullSessionAndUnregisteringRestoresIt) {
    // Looked up first, so that the registration below really displaces an existing null service
    // instead of filling an empty place.
    auto* null = ServicesManager::Get<INetworkingManager>();
    ASSERT_NE(dynamic_cast<NullNetworkingManager*>(null), nullptr);
    auto* session = rt::CreateInstance<ScriptedSession>();
    ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
    // The lookup has to be repeated after a registration: `null` is a plain pointer and does not
    // follow the change.
    EXPECT_EQ(ServicesManager::Get<INetworkingManager>(), session);
    ServicesManager::Get<INetworkingManager>()->Ready();
    EXPECT_EQ(session->readies, 1);

    // Unregistering names the interface, not the object. The next lookup then has no registered
    // service and falls back to the null one.
    ASSERT_TRUE(ServicesManager::Instance()->UnregisterService<INetworkingManager>());
    auto* back = ServicesManager::Get<INetworkingManager>();
    EXPECT_NE(dynamic_cast<NullNetworkingManager*>(back), nullptr);
    EXPECT_NE(back, session);
}

TEST_F(NullServicesTest, NullSessionLogsPlaysAndNeverRaises) {
    auto* session = ServicesManager::Get<INetworkingManager>();
    int raised = 0;
    // The subscription is held in a local for the whole test, so a raised event would reach the
    // counter. The final Count of 1 confirms that the subscriber was still attached.
    auto prediction = session->onPredictionReceived().Subscribe([&](const auto&) { ++raised; });
    auto message = session->onMessageReceived().Subscribe([&](const auto&) { ++raised; });
    rt::LogCapture log;
    session->Ready();
    session->PlayCard(2, rt::Vector2(1.5f, -3.0f));
    session->PlayPower(rt::Vector2(-0.26f, 10.04f));
    session->StartTutorialStep(4);
    session->SetAIDisabled(true);
    session->EndPreGameTutorial();
    session->Disconnect();
    // One frame passes before the checks, so that an event or log line put off to the next frame
    // would be noticed too.
    app_->Step(0.1f);
    EXPECT_EQ(log.Count("Player Ready"), 1);
    // Coordinates are written with one decimal: -3 becomes -3.0, and in the line for the power
    // -0.26 becomes -0.3 and 10.04 becomes 10.0.
    EXPECT_EQ(log.Count("Card with index 2 was played at (1.5, -3.0)"), 1);
    EXPECT_EQ(log.Count("Power was played at (-0.3, 10.0)"), 1);
    // Three lines in total means that the tutorial, AI and disconnect calls log nothing.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(session->onPredictionReceived().Count(), 1u);
}

TEST_F(NullServicesTest, NullPlayerResourcesAnswerTheirFixedValues) {
    auto* resources = ServicesManager::Get<IPlayerResourcesManager>();
    int raised = 0;
    auto changed = resources->onPlayerObjectChanged().Subscribe([&] { ++raised; });
    resources->AddSoftCurrency(100);
    resources->LoadPlayer();
    resources->AddLobbyDataPayloadTasks();
    // This overload takes a value and acts as a setter. The null service ignores it: the overload
    // without arguments still answers false below.
    resources->HasReceivedPlayerData(true);
    EXPECT_EQ(raised, 0);
    // Reset ends the subscription, and the event's count drops to 0.
    changed.Reset();
    EXPECT_EQ(resources->onPlayerObjectChanged().Count(), 0u);

    EXPECT_EQ(resources->GetSoftCurrency(), 0);
    EXPECT_EQ(resources->GetCurrentChapter(), 0);
    EXPECT_EQ(resources->GetEulaVersionAccepted(), 0u);
    EXPECT_FALSE(resources->HasReceivedPlayerData());
    EXPECT_FALSE(resources->HasAddedLobbyDataPayloadTasks());
    EXPECT_FALSE(resources->ShouldConnectToLobby());
    EXPECT_FALSE(resources->IsLevelDone(3));
    EXPECT_EQ(resources->GetUnlockedGadgets(), nullptr);  // nothing, not an empty list
    EXPECT_FALSE(resources->GetChestList().has_value());
    // The answers that are not the neutral value of their kind.
    EXPECT_EQ(resources->GetCurrentPlayerLevel(), 1);
    EXPECT_EQ(resources->GetMaxPlayerLevel(), 1);
    EXPECT_EQ(resources->GetCurrentArena(), 1);
    EXPECT_EQ(resources->GetTopArena(), 1);
    // Here the answer is -1, not 0, so callers can tell it from a step numbered 0.
    EXPECT_EQ(resources->GetLastCheckpointTutorialStep(), -1);
    EXPECT_TRUE(resources->IsLootCapEmpty());
    EXPECT_TRUE(resources->UseLocalCurrency());
    EXPECT_TRUE(resources->GetInitialReceivedPlayerDataState());
    EXPECT_EQ(resources->GetPvpChestName(-5), "");
    // The result is an enumeration, so it is compared by its underlying integer.
    EXPECT_EQ(static_cast<int32_t>(resources->CanUpgradeGadget(7)), 0);

    // The output variables start at values other than zero, so that a write can be seen: the call
    // returns false and still sets the price from 12 to 0. Callers must not expect their earlier
    // value to survive.
    int32_t price = 12;
    EXPECT_FALSE(resources->TryGetLobbyPurchasablePrice(static_cast<LobbyPurchasableId>(3), price));
    EXPECT_EQ(price, 0);
    int32_t current = 5, required = 9;
    resources->GetHeroesForUpgrade(1, current, required);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(required, 0);
    // This output is treated differently from the ones above: the call returns false and leaves
    // the duration at 42 s, so a caller has to initialise it.
    std::chrono::system_clock::duration left = std::chrono::seconds(42);
    EXPECT_FALSE(resources->HasPVPChestTimeExceeded(left));
    EXPECT_EQ(left, std::chrono::seconds(42));

    // The loot cap ends "now", on the local clock, at every call.
    const rt::Clock& clock = rt::Clock::Current();
    const auto first = resources->GetLootCapMaxTime();
    // The exact comparison needs a clock that stands still between the two readings. Step is what
    // moves it here, and the later answer is then greater.
    EXPECT_EQ(first, clock.UtcNow() + clock.LocalUtcOffset());
    app_->Step(1.0f);
    EXPECT_GT(resources->GetLootCapMaxTime(), first);
}

TEST_F(NullServicesTest, NullAnswersThatCallersRelyOn) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    // The key itself comes back as the text, so a screen without real localization shows its keys.
    EXPECT_EQ(localization->GetLocalizedText("MENU_PLAY"), "MENU_PLAY");
    EXPECT_EQ(static_cast<int32_t>(localization->CurrentLanguage()), 42);
    EXPECT_TRUE(localization->GetLocalizationKeys().empty());
    EXPECT_EQ(localization->GetLocalizedTexture("group", "key"), nullptr);
    int completions = 0;
    // The callback runs inside the call, so code that passes one must be ready for it before the
    // call returns.
    localization->PreLoadTextureGroup("group", [&] { ++completions; });
    EXPECT_EQ(completions, 1);  // before PreLoadTextureGroup returned
    localization->PreLoadAudioGroup("group", [&] { ++completions; });
    // A null callback is accepted, which is why the count ends at 2 after three preload calls.
    localization->PreLoadAudioGroup("group", nullptr);
    EXPECT_EQ(completions, 2);

    auto* sounds = ServicesManager::Get<ISoundsManager>();
    // The answer of 75 does not depend on which setting is asked for.
    for (auto setting : {SettingsManagerSetting::MusicVolume, SettingsManagerSetting::SFXVolume,
                         SettingsManagerSetting::UIVolume})
        EXPECT_EQ(sounds->GetFloatSettingValue(setting), 75.0f);
    EXPECT_EQ(sounds->GetSettingKey(SettingsManagerSetting::MusicVolume), "");
    EXPECT_EQ(sounds->GetSettingRTPC(SettingsManagerSetting::MusicVolume), nullptr);

    // The null store never reports its catalogs.
    int catalogCalls = 0;
    // All three callbacks raise one counter, and a frame is run so that a deferred call would
    // show. Code that waits for any of them keeps waiting under the null store.
    ServicesManager::Get<IStoreManager>()->InitializeCatalogs(
        [&] { ++catalogCalls; }, [&] { ++catalogCalls; }, [&] { ++catalogCalls; });
    app_->Step(0.1f);
    EXPECT_EQ(catalogCalls, 0);

    auto* bundles = ServicesManager::Get<IAssetBundleManager>();
    // Nothing is loading, yet the download does not count as finished, so a loop that polls for
    // the finish would not end with this service.
    EXPECT_FALSE(bundles->isDownloadingFinished());
    EXPECT_EQ(bundles->GetLoadingOperationsForContext("Menu"), 0);
    EXPECT_EQ(bundles->GetAssetBundlesLoadingTime(), nullptr);

    auto* tutorials = ServicesManager::Get<ITutorialManager>();
    EXPECT_EQ(tutorials->GetTutorialSessionId(), "");
    // The method reports that no session id was created, in spite of its name.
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
    // Two frames are run so that a context change carried out a frame or two after its request
    // would still be counted.
    app_->Step(0.1f);
    app_->Step(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(context->onContextChangeCompleted().Count(), 1u);
    completed.Reset();
    EXPECT_EQ(context->onContextChangeCompleted().Count(), 0u);

    auto language = ServicesManager::Get<ILocalizationManager>()->onLanguageChangedEvent().Subscribe(
        [&](rt::SystemLanguage) { ++calls; });
    // Loading a language does not announce a change here, so subscribers cannot rely on the event
    // to refresh their texts.
    ServicesManager::Get<ILocalizationManager>()->LoadLanguage(static_cast<rt::SystemLanguage>(10));
    EXPECT_EQ(calls, 0);
}

TEST_F(NullServicesTest, NullServicesAreRegisteredAndStartedLikeRealOnes) {
    // The lookup returns the interface type, and the cast reaches the BaseScriptableService part
    // of the same object. The name and the manager's list are checked through that part.
    auto* sounds = dynamic_cast<BaseScriptableService*>(ServicesManager::Get<ISoundsManager>());
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->GetName(), "NullSoundsManager");
    const auto& list = ServicesManager::Instance()->m_scriptableServices;
    // The search is by pointer, so it proves that this very object is in the list and not just
    // another of its class.
    EXPECT_NE(std::find(list.begin(), list.end(), sounds), list.end());
}

}  // namespace
}  // namespace CobbalEngine::Core
