/*
 * Drives the boot screen: Start sets up the panels and flags, then Update moves from the lobby
 * connection to the player record, the download and loading of the content and the accepted
 * agreement, and ends by requesting the next context. Progress runs from the bundles task manager
 * through UpdateProgress into _tasksProgress, which ContinueAssetsLoading maps onto the bar.
 * OnAssetsLoaded chooses between showing the EULA panel and preparing the tutorial and player. The
 * connection, record and audio flags are static, so a second boot screen in the same run finds
 * them as the first left them, until ResetStatics.
 */
#include "ProgressSlider.h"

#include <cmath>
#include <utility>

#include "KeyValueStore.h"
#include "audio/AudioBank.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioEngine.h"
#include "audio/AudioInitializer.h"
#include "audio/AudioListener.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/tasks/TasksManager.h"
#include "engine/tasks/TransferRetries.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "rendering/Camera.h"
#include "ui/MethodRegistry.h"
#include "ui/framework/menus/BootBundles.h"

using CobbalEngine::Debug;
using namespace CobbalEngine::Core;

namespace {
// Each value is one bit of _notes, so Note can remember them independently: after kLobby and kEula
// the mask is 5, and 5 & 1 keeps the lobby line from being logged again.
enum Waiting : int { kLobby = 1, kPlayerRecord = 2, kEula = 4, kNoPlayerService = 8 };
}

IAssetManager* ProgressSlider::AssetManager() {
    return ServicesManager::Get<IAssetManager>();
}
IPlayerResourcesManager* ProgressSlider::PlayerResources() {
    return ServicesManager::Get<IPlayerResourcesManager>();
}
CobbalEngine::Tasks::TasksManager& ProgressSlider::BundlesTasks() {
    return ServicesManager::Instance()->m_bundlesInitialLoadingTasksManager;
}

// Handed to EndOfRun by RegisterContentBootTypes. A new static member that has to start fresh in
// the next run must be cleared here as well.
void ProgressSlider::ResetStatics() {
    m_downloadAllBundlesInBackground = false;
    m_contextToLoadAfterSlidingEndsOverride.clear();
    _connectedToLobby = false;
    _hasReceivedPlayerData = false;
    _wwiseGlobalActivationStarted = false;
    _lostDataChecked = false;
}

// The cast drops the fraction rather than rounding, so 37.9 reads "37%" and 100% does not appear
// early.
std::string ProgressSlider::LabelText(float value) {
    return std::to_string(static_cast<int>(value)) + "%";
}

void ProgressSlider::Show(float value) {
    ShowLabel(value, LabelText(value));
}

void ProgressSlider::ShowLabel(float value, const std::string& text) {
    if (auto* s = _slider.Get()) s->SetValue(value);
    if (auto* l = _sliderValueLabel.Get()) l->SetText(text);
}

// Changes the label and leaves the bar where it stands. Without a localization service the key
// itself is shown, so the player still sees some text.
void ProgressSlider::ShowWaiting(const char* key) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    ShowLabel(_slider.Get() ? _slider.Get()->GetValue() : 0.0f,
              localization ? localization->GetLocalizedText(key) : std::string(key));
}

void ProgressSlider::Note(int which, const std::string& line) {
    if (_notes & which) return;
    _notes |= which;
    Debug::LogWarning(line);
}

void ProgressSlider::Start() {
    if (auto* panel = _eulaPanel.Get()) panel->SetActive(false);
    if (auto* notice = _dataNotice.Get()) notice->SetActive(false);
    if (auto* play = _eulaPlayGameButton.Get()) play->SetInteractable(false);
    if (auto* toggle = _acceptEulaToggle.Get())
        toggle->onValueChanged.AddListener(this, [this](bool on) { onEulaToggleValueChanged(on); });
    Show(0);
    m_downloadAllBundlesInBackground = false;
    // Null means the content does not come from bundles. The audio is then started here, because
    // ContinueAssetsLoading returns in that case before it reaches its own activation.
    _assetBundleManager = BootBundles::ForService();
    if (!_assetBundleManager && !rt::AudioEngine::IsInitialized())
        CoroutineManager::StartCoroutine(ActivateWwiseGloblalCo(), this);

    IPlayerResourcesManager* player = PlayerResources();
    // The null service is recognised by its exact type. The bit that Note sets is read again in
    // Update, which shows the reason on the label once the assets are loaded.
    auto* asObject = dynamic_cast<rt::Object*>(player);
    if (asObject && &asObject->GetType() == &NullPlayerResourcesManager::StaticType())
        Note(kNoPlayerService,
             "[ProgressSlider] No player-resources service is configured: the player record cannot be read "
             "and the "
             "accepted EULA version stays 0, so the boot cannot go past the EULA panel.");
    // Holds when a boot screen opens again after the record has arrived: the static flags stay
    // true, so neither the lobby nor the record is waited for a second time.
    if (_hasReceivedPlayerData && IsTutorialBeforeMainMenuCompleted()) {
        _loadTutorialAssetsOnly = false;
        return;
    }
    if (player && player->ShouldConnectToLobby()) {
        _connectedToLobby = false;
        _hasReceivedPlayerData = false;
    } else {
        // With no lobby to wait for, both flags are set at once, so the first Update goes straight
        // to the assets.
        Debug::LogWarning("Not connecting to a lobby due to interface configuration.");
        _connectedToLobby = true;
        _hasReceivedPlayerData = true;
        _loadTutorialAssetsOnly = !IsTutorialBeforeMainMenuCompleted();
        if (player) player->HasReceivedPlayerData(true);
    }
    if (player && !player->HasAddedLobbyDataPayloadTasks()) player->AddLobbyDataPayloadTasks();
}

void ProgressSlider::Update() {
    // Once the conditions are met this returns at once, so OnConditionsValidated runs a single
    // time for this object.
    if (_conditionsValidated) return;
    IPlayerResourcesManager* player = PlayerResources();
    if (!_hasReceivedPlayerData) {
        if (_connectedToLobby) {
            Note(kPlayerRecord, "[ProgressSlider] Connected to the lobby; waiting for the player record.");
            ShowWaiting(WAITING_FOR_PLAYER);
            _hasReceivedPlayerData = player && player->HasReceivedPlayerData();
            // Whether the tutorial is done can be judged once the record is there, and it has to
            // be settled before the assets stage, which picks its bar range and its load call by
            // it.
            if (_hasReceivedPlayerData) _loadTutorialAssetsOnly = !IsTutorialBeforeMainMenuCompleted();
        } else {
            Note(kLobby, "[ProgressSlider] Waiting for the lobby connection.");
            ShowWaiting(WAITING_FOR_LOBBY);
            _connectedToLobby = BootLobbyConnection::Get().IsConnectedToLobby();
        }
    } else if (!_assetsLoaded) {
        TellAboutLostData();
        ContinueAssetsLoading();
        // A server that cannot be reached would otherwise look like a frozen bar.
        const bool retrying =
            !_assetsLoaded && _assetBundleManager && CobbalEngine::Tasks::TransferRetries::Failing() > 0;
        // The exchange remembers the previous frame's state, which gives one more pass after the
        // retries end; that pass puts the percentage back over the retry text.
        const bool wasRetrying = std::exchange(_showingRetry, retrying);
        if (retrying || wasRetrying) {
            auto* localization = ServicesManager::Get<ILocalizationManager>();
            const float value = _slider.Get() ? _slider.Get()->GetValue() : 0.0f;
            if (!retrying)
                Show(value);
            else
                ShowLabel(value, localization ? localization->GetLocalizedText(DOWNLOAD_RETRYING)
                                              : std::string(DOWNLOAD_RETRYING));
        }
    }
    // Without a player-resources service the boot stops at the agreement: say so once the bar has filled.
    if (_assetsLoaded && (_notes & kNoPlayerService) && !std::exchange(_showingNoService, true))
        ShowWaiting(NO_PLAYER_SERVICE);
    // Asked again in each frame, so an agreement accepted or a data notice closed by a button
    // takes effect in the next Update. An open notice holds the boot even when everything else is
    // ready.
    if (_assetsLoaded && _connectedToLobby && _hasReceivedPlayerData && player && !DataNoticeOpen()) {
        _conditionsValidated = player->GetEulaVersionAccepted() == CURRENT_EULA_VERSION;
        if (_conditionsValidated) {
            OnConditionsValidated();
            return;
        }
    }
    _conditionsValidated = false;
}

void ProgressSlider::UpdateProgress() {
    // Taking the larger value keeps the bar from running backwards when new tasks lower the
    // overall share: after 40, a progress of 0.355 gives 35 and 40 stays. A new phase therefore
    // has to set _tasksProgress to 0 first.
    _tasksProgress = std::max(_tasksProgress, static_cast<int>(std::floor(BundlesTasks().progress() * 100)));
}

void ProgressSlider::ContinueAssetsLoading() {
    const float A = _audioDownloadPercentage;
    BootBundles* bundles = _assetBundleManager.get();
    // Without bundles there is nothing to download here: the bar jumps to full and the stage ends
    // in this one call.
    if (!bundles) {
        ShowLabel(100, "100%");
        _assetsLoaded = true;
        OnAssetsLoaded();
        return;
    }
    if (!bundles->isDownloadingStarted() && !bundles->isDownloadingSkipped()) {
        if (bundles->ShowAcceptDownloadPopup()) {
            // The request is cleared as it is served, so the popup opens once and not again in
            // each frame while the player decides.
            bundles->ShowAcceptDownloadPopup(false);
            if (auto* popup = acceptDownloadPopup.Get()) popup->Show();
            return;
        }
        if (!bundles->isAudioDownloadingStarted()) return;
        UpdateProgress();
        // The audio download fills the bar from 0 to A: were A 20, a progress of 50 would give 50
        // / (100 / 20) = 10.
        Show(_tasksProgress / (100 / A));
        return;
    }
    if (!_wwiseGlobalActivationStarted) {
        CoroutineManager::StartCoroutine(ActivateWwiseGloblalCo(), this);
        _wwiseGlobalActivationStarted = true;
        // Drops the audio download's value, which UpdateProgress would otherwise hold as the
        // lowest value for the content download.
        _tasksProgress = 0;
    }
    UpdateProgress();
    if (!_assetsDownloaded) {
        // M is where the download ends on the bar: 100 for the tutorial's assets alone, 50 when
        // loading fills the second half. The formula stretches the range from A to M: with A at 20
        // and a progress of 60, the full load gives t = 30 and 20 + 30 * 30 / 50 = 38, the
        // tutorial 20 + 60 * 80 / 100 = 68.
        const float M = _loadTutorialAssetsOnly ? 100.0f : 50.0f;
        const float t = _loadTutorialAssetsOnly ? static_cast<float>(_tasksProgress) : _tasksProgress * 0.5f;
        Show(A + t * (M - A) / M);
        _assetsDownloaded = bundles->isDownloadingFinished() || bundles->isDownloadingSkipped();
        if (_assetsDownloaded) {
            // The full load counts its second half from 0, which shows as 50%. The tutorial load
            // keeps its value, so a bar that reached 100 stays there: 100 * 0.5 + 50 = 100.
            if (!_loadTutorialAssetsOnly) _tasksProgress = 0;
            // The same task manager measures download and loading, so the download's progress is
            // cleared before the load calls below.
            BundlesTasks().ClearProgress();
            if (auto* tutorial = ServicesManager::Get<ITutorialManager>()) tutorial->UnregisterAllEvents();
            bundles->UnloadAllBundles();
            if (IAssetManager* assets = AssetManager()) {
                if (_loadTutorialAssetsOnly)
                    assets->LoadTutorialOnly();
                else
                    assets->LoadAll();
            } else {
                Debug::LogError(
                    "[ProgressSlider] No asset service is registered: the content cannot be loaded.");
            }
        }
        // Leaves the check for the end of loading to the next call, after the load has been asked
        // for.
        return;
    }
    if (!_assetsLoaded) {
        // The bar keeps the half step and the label drops it: a progress of 75 sets the slider to
        // 87.5 and the text to "87%".
        ShowLabel(_tasksProgress * 0.5f + 50, std::to_string(_tasksProgress / 2 + 50) + "%");
        // A load that asked for nothing (content without the bundles it names) leaves the manager idle
        // with nothing finished, and its progress at 0 for ever.
        CobbalEngine::Tasks::TasksManager& tasks = BundlesTasks();
        _assetsLoaded = tasks.progress() == 1.0f || (!tasks.isLoading() && tasks.CompletedCount() == 0);
        if (_assetsLoaded) OnAssetsLoaded();
    }
}

// On a first start this runs twice: at the end of loading, when version 0 opens the panel, and
// again from StartTheGameAfterAcceptingEULA, when the stored version leads into the first branch.
void ProgressSlider::OnAssetsLoaded() {
    IPlayerResourcesManager* player = PlayerResources();
    if (player && player->GetEulaVersionAccepted() != 0) {
        // Must come before the session check below, which reads the current tutorial collection
        // that this call loads.
        ITutorialManager* tutorial = InitializeTutorial();
        if (IsTutorialBeforeMainMenuCompleted()) {
            if (IsTutorialUsingSessionIdCompleted() && tutorial) tutorial->DeleteTutorialSessionId();
            player->LoadPlayer();
        } else if (_assetBundleManager) {
            // Static, so the wish to fetch the remaining bundles outlives this screen while the
            // tutorial is played.
            m_downloadAllBundlesInBackground = true;
        }
        return;
    }
    if (auto* panel = _eulaPanel.Get()) panel->SetActive(true);
    // The time spent reading the agreement is not launch time.
    ProjectVantor::Services::LoadingTimesTools::StopTimer(
        ProjectVantor::Services::LoadingTimesTools::LoadingID::LAUNCH);
    Note(kEula,
         "[ProgressSlider] The EULA panel is shown: the boot waits for the player to accept the agreement.");
}

void ProgressSlider::OnConditionsValidated() {
    if (!IsTutorialBeforeMainMenuCompleted()) {
        LaunchGameTutorial();
        return;
    }
    auto* contexts = ServicesManager::Get<IContextManager>();
    if (!contexts) return;
    // The static override wins whenever it is not empty; otherwise the context set on this object
    // is used.
    contexts->RequestContextChange(!m_contextToLoadAfterSlidingEndsOverride.empty()
                                       ? m_contextToLoadAfterSlidingEndsOverride
                                       : _contextToLoadAfterSlidingEnds);
}

void ProgressSlider::LaunchGameTutorial() {
    auto* tutorial = ServicesManager::Get<ITutorialManager>();
    IPlayerResourcesManager* player = PlayerResources();
    const TutorialCollection* collection = tutorial ? tutorial->GetCurrentTutorialCollection() : nullptr;
    if (collection) {
        // Takes the first level, in the collection's order, that belongs before the main menu and
        // is not done yet.
        for (const TutorialCollection::TutorialLevelExtraInfo& level : collection->m_extraLevelsInfo) {
            if (!level.m_beforeFirstMainMenuEnter) continue;
            // The level is looked up under its negated id: level 12 is asked for as -12.
            if (player && player->IsLevelDone(-level.m_levelId)) continue;
            GameOptionsManager* options = GameOptionsManager::Instance();
            if (options) options->PvE = {true, !level.m_pve};
            // An id of -1 ends the search: later levels are not tried, and control falls through
            // to the error below.
            if (level.m_levelId == -1) break;
            if (options) {
                options->LevelId = level.m_levelId;
                options->ChapterIndex = -1;
            }
            if (auto* contexts = ServicesManager::Get<IContextManager>())
                contexts->RequestContextChange(_gameContext);
            return;
        }
    }
    Debug::LogError(
        "[ProgressSlider.LaunchGameTutorial] levelIdToLoad not found, there is no remaining game level to "
        "load "
        "during the tutorial. IsTutorialBeforeMainMenuCompleted() should have returned true by now.");
}

// Uses the collection already set for the player, or chooses one: the bundles' tutorial id, or 1
// without bundles. The session id and the start event belong to a fresh choice, so a player who
// returns with a collection set causes neither.
ITutorialManager* ProgressSlider::InitializeTutorial() {
    auto* tutorial = ServicesManager::Get<ITutorialManager>();
    IPlayerResourcesManager* player = PlayerResources();
    if (!player) return tutorial;
    int32_t id = 0;
    bool chosenHere = false;
    if (player->IsTutorialCollectionSet()) {
        id = player->GetTutorialCollectionId();
    } else {
        id = _assetBundleManager ? _assetBundleManager->TutorialID() : 1;
        player->SetTutorialCollection(id);
        if (tutorial) tutorial->CreateIfNotExistTutorialSessionId();
        chosenHere = true;
    }
    if (tutorial) tutorial->LoadTutorialCollection(id);
    if (chosenHere)
        if (auto* analytics = ServicesManager::Get<IAnalyticsEventsManager>())
            analytics->SendStartTutorialEventLog(1);
    return tutorial;
}

bool ProgressSlider::IsTutorialBeforeMainMenuCompleted() const {
    IPlayerResourcesManager* player = PlayerResources();
    // A missing service counts as not completed, so the boot then takes the tutorial path.
    return player && player->LastTutorialLevelBeforeMainMenuCompleted();
}

bool ProgressSlider::IsTutorialUsingSessionIdCompleted() const {
    auto* tutorial = ServicesManager::Get<ITutorialManager>();
    TutorialCollection* collection = tutorial ? tutorial->GetCurrentTutorialCollection() : nullptr;
    // No collection gives false, so the caller keeps the session id. A collection that names no
    // last tutorial gives true, as there is none left to wait for.
    if (!collection) return false;
    const Tutorial* last = collection->m_lastTutorialUsingSessionId.Get();
    if (!last) return true;
    IPlayerResourcesManager* player = PlayerResources();
    return player && player->IsTutorialCompleted(last->m_tutorialId);
}

void ProgressSlider::onEulaToggleValueChanged(bool value) {
    if (auto* play = _eulaPlayGameButton.Get()) play->SetInteractable(value);
}

void ProgressSlider::StartTheGameAfterAcceptingEULA() {
    if (auto* panel = _eulaPanel.Get()) panel->SetActive(false);
    // The version has to be stored before OnAssetsLoaded runs, which reads it back and would open
    // the panel again on 0.
    if (IPlayerResourcesManager* player = PlayerResources())
        player->SetEulaVersionAccepted(CURRENT_EULA_VERSION);
    // Clearing the bit lets the EULA line be logged again if the panel has to come back.
    _notes &= ~kEula;
    OnAssetsLoaded();
}

void ProgressSlider::TellAboutLostData() {
    // The flag is static and set on the first call, so the stores are asked once per run, however
    // many boot screens open.
    if (std::exchange(_lostDataChecked, true)) return;
    using ProjectVantor::MobileLobby::FakeMobileLobby;
    // Asked once the record is there: the offline lobby has read it (or kept it aside) by then.
    const bool record =
        FakeMobileLobby::HasInstance() && FakeMobileLobby::Instance().TakeUnreadableSaveNotice();
    const bool restored = rt::KeyValueStore::Default().RestoredLastGoodCopy();
    const bool device = rt::KeyValueStore::Default().LostDataAtOpening();
    // Several losses can be true together, yet one notice is shown: an unreadable record goes
    // before a restored copy, and that before lost device data. Title and text below use the same
    // order and must stay in step.
    if (!record && !restored && !device) return;
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    auto text = [&](const char* key) {
        return localization ? localization->GetLocalizedText(key) : std::string(key);
    };
    if (auto* title = _dataNoticeTitle.Get())
        title->SetText(text(record     ? SAVE_UNREADABLE_TITLE
                            : restored ? SAVE_RESTORED_TITLE
                                       : DATA_LOST_TITLE));
    if (auto* message = _dataNoticeText.Get())
        message->SetText(text(record     ? SAVE_UNREADABLE_TEXT
                              : restored ? SAVE_RESTORED_TEXT
                                         : DATA_LOST_TEXT));
    if (auto* notice = _dataNotice.Get()) notice->SetActive(true);
}

void ProgressSlider::CloseDataNotice() {
    if (auto* notice = _dataNotice.Get()) notice->SetActive(false);
}

// Without a notice object the answer is false, so a scene that lacks the panel does not hold up
// the boot.
bool ProgressSlider::DataNoticeOpen() const {
    const rt::GameObject* notice = _dataNotice.Get();
    return notice && notice->IsActiveSelf();
}

rt::Routine ProgressSlider::ActivateWwiseGloblalCo() {
    _wwiseGlobalActivationStarted = true;
    // The reference is copied into the routine and resolved again after the waits, because the
    // object may be gone by then. Nothing after this line reads a member of the slider.
    rt::Ref<rt::GameObject> global = _wwiseGlobal;
    if (auto* go = global.Get())
        if (auto* init = go->GetComponent<rt::AudioInitializer>()) init->SetEnabled(true);
    co_yield nullptr;
    while (!rt::AudioEngine::IsInitialized()) co_yield nullptr;
    // Waits for the audio engine above, since the sound settings are applied to a running engine.
    // The camera's emitter, its listener and the banks follow, each a frame apart.
    if (auto* sounds = ServicesManager::Get<ISoundsManager>()) sounds->InitializeSoundSettings();
    if (auto* camera = rt::Camera::GetMain())
        if (auto* emitter = camera->GetGameObject()->GetComponent<rt::AudioEmitter>())
            emitter->SetEnabled(true);
    co_yield nullptr;
    if (auto* camera = rt::Camera::GetMain())
        if (auto* listener = camera->GetGameObject()->GetComponent<rt::AudioListener>())
            listener->SetEnabled(true);
    co_yield nullptr;
    if (auto* go = global.Get()) {
        // Banks already enabled are passed over, so they are not loaded a second time from here.
        for (auto* bank : go->GetComponents<rt::AudioBank>())
            if (!bank->IsEnabled()) {
                bank->SetEnabled(true);
                bank->LoadBank();
            }
    }
    co_yield nullptr;
    // Has to stay last: it enables whatever is still off, and if it ran before the bank step, the
    // banks would be found enabled and miss their LoadBank call.
    if (auto* go = global.Get())
        for (auto* behaviour : go->GetComponents<rt::Behaviour>())
            if (!behaviour->IsEnabled()) behaviour->SetEnabled(true);
}

bool BootLobbyConnection::IsConnectedToLobby() {
    using ProjectVantor::Session::KyLobbyConnectionController;
    // HasInstance is asked first, so polling from Update before the controller exists simply reads
    // as not connected.
    return KyLobbyConnectionController::HasInstance() && KyLobbyConnectionController::Instance()->IsConnectedToLobby();
}

// The methods are found by these strings, so renaming a method in C++ leaves the registered name
// as it was.
void ProgressSlider::RegisterMethods() {
    rt::MethodRegistry::Register("StartTheGameAfterAcceptingEULA",
                                 &ProgressSlider::StartTheGameAfterAcceptingEULA);
    rt::MethodRegistry::Register("CloseDataNotice", &ProgressSlider::CloseDataNotice);
}
