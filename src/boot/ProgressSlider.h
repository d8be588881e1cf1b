// ProgressSlider: the boot screen's driver, from the first frame to the first playable screen. It waits for
// the lobby and the player record (unless the player-resources service uses no lobby), lets the asset-bundle
// manager ask consent and download while the bar advances (0-5 audio, 5-50 bundles or 5-100 for the
// tutorial set alone, 50-100 loading), switches the audio middleware on, has the asset service load, shows
// the EULA panel when the current agreement is not accepted, and then starts the first pre-menu tutorial
// level or requests the main-menu context. The static fields carry the state across visits of the scene.
//
// Wherever the boot cannot go on (no lobby connection, no player record, the agreement not accepted, no
// tutorial level left) it says so once in the log, and keeps waiting. When something of the player's could
// not be read (the device store's damaged entries, or a saved player record kept aside), the screen says so
// once, as soon as the record is there, and goes on past the boot only once the notice is closed. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coroutine.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "bundles/AssetBundleManager.h"
#include "engine/core/UpperLayer.h"
#include "ui/Button.h"
#include "ui/RichText.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"

class BootBundles;
class TutorialCollection;
namespace CobbalEngine::Core {
class IAssetManager;
class IPlayerResourcesManager;
class ITutorialManager;
}  // namespace CobbalEngine::Core
namespace CobbalEngine::Tasks {
class TasksManager;
}

// Whether the lobby connection is up: by default the lobby connection controller's answer (no controller:
// not connected); a test registers its own.
struct BootLobbyConnection : CobbalEngine::Core::UpperLayer<BootLobbyConnection> {
    virtual bool IsConnectedToLobby();
};

class ProgressSlider : public rt::MonoBehaviour {
    RT_OBJECT(ProgressSlider, rt::MonoBehaviour, "ProgressSlider")
public:
    static constexpr uint32_t CURRENT_EULA_VERSION = 1;
    // The label while a content transfer keeps failing (it retries by itself).
    static constexpr const char* DOWNLOAD_RETRYING = "menu_download_retrying";
    // The label while the boot waits for the lobby connection or the player record, and when no
    // player-resources service can give the record at all (the boot then cannot go on).
    static constexpr const char* WAITING_FOR_LOBBY = "menu_boot_waiting_lobby";
    static constexpr const char* WAITING_FOR_PLAYER = "menu_boot_waiting_player";
    static constexpr const char* NO_PLAYER_SERVICE = "menu_boot_no_player_service";
    // The lost-data notice: a saved player record that could not be read, else a store restored from its
    // last good copy, else device data that could not be read.
    static constexpr const char* SAVE_UNREADABLE_TITLE = "menu_save_unreadable_title";
    static constexpr const char* SAVE_UNREADABLE_TEXT = "menu_save_unreadable_text";
    static constexpr const char* SAVE_RESTORED_TITLE = "menu_save_restored_title";
    static constexpr const char* SAVE_RESTORED_TEXT = "menu_save_restored_text";
    static constexpr const char* DATA_LOST_TITLE = "menu_boot_data_lost_title";
    static constexpr const char* DATA_LOST_TEXT = "menu_boot_data_lost_text";

    std::string _contextToLoadAfterSlidingEnds;
    std::string _gameContext;
    rt::Ref<rt::Slider> _slider;
    rt::Ref<rt::RichText> _sliderValueLabel;
    bool _showingRetry = false;  // the label tells that a transfer keeps failing
    rt::Ref<rt::GameObject> _eulaPanel;
    rt::Ref<rt::Toggle> _acceptEulaToggle;
    rt::Ref<rt::Button> _eulaPlayGameButton;
    rt::Ref<rt::GameObject> _wwiseGlobal;
    rt::Ref<AcceptDownloadPopup> acceptDownloadPopup;
    rt::Ref<rt::GameObject> _dataNotice;
    rt::Ref<rt::Text> _dataNoticeTitle;
    rt::Ref<rt::Text> _dataNoticeText;

    static inline bool& m_downloadAllBundlesInBackground =
        CobbalEngine::AssetBundles::AssetBundleManager::m_downloadAllBundlesInBackground;
    static inline std::string m_contextToLoadAfterSlidingEndsOverride;
    static inline bool _connectedToLobby = false;
    static inline bool _hasReceivedPlayerData = false;
    static inline bool _wwiseGlobalActivationStarted = false;
    static inline bool _lostDataChecked = false;  // the notice is considered once per run

    // Forgets the process-wide state (tests).
    static void ResetStatics();

    void ContinueAssetsLoading();
    void UpdateProgress();
    void OnAssetsLoaded();
    void OnConditionsValidated();
    void LaunchGameTutorial();
    CobbalEngine::Core::ITutorialManager* InitializeTutorial();
    bool IsTutorialBeforeMainMenuCompleted() const;
    bool IsTutorialUsingSessionIdCompleted() const;
    void onEulaToggleValueChanged(bool value);
    void StartTheGameAfterAcceptingEULA();
    // Shows the lost-data notice when something of the player's could not be read; once per run.
    void TellAboutLostData();
    void CloseDataNotice();
    bool DataNoticeOpen() const;
    rt::Routine ActivateWwiseGloblalCo();

    // The label's text for a bar value: the value truncated toward zero, then "%".
    static std::string LabelText(float value);
    int TasksProgress() const { return _tasksProgress; }
    bool AssetsDownloaded() const { return _assetsDownloaded; }
    bool AssetsLoaded() const { return _assetsLoaded; }
    bool ConditionsValidated() const { return _conditionsValidated; }
    bool LoadTutorialAssetsOnly() const { return _loadTutorialAssetsOnly; }
    static void RegisterMethods();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_contextToLoadAfterSlidingEnds", _contextToLoadAfterSlidingEnds);
        v("_gameContext", _gameContext);
        v("_slider", _slider);
        v("_sliderValueLabel", _sliderValueLabel);
        v("_eulaPanel", _eulaPanel);
        v("_acceptEulaToggle", _acceptEulaToggle);
        v("_eulaPlayGameButton", _eulaPlayGameButton);
        v("_wwiseGlobal", _wwiseGlobal);
        v("acceptDownloadPopup", acceptDownloadPopup);
        v("_dataNotice", _dataNotice);
        v("_dataNoticeTitle", _dataNoticeTitle);
        v("_dataNoticeText", _dataNoticeText);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(float value);
    void ShowLabel(float value, const std::string& text);
    // The key's text on the label, the bar left where it is.
    void ShowWaiting(const char* key);
    void Note(int which, const std::string& line);

    bool _assetsDownloaded = false;
    bool _assetsLoaded = false;
    int _tasksProgress = 0;
    // Services are looked up at each use, so a replaced service is never reached through a stale pointer.
    static CobbalEngine::Core::IAssetManager* AssetManager();
    static CobbalEngine::Core::IPlayerResourcesManager* PlayerResources();
    static CobbalEngine::Tasks::TasksManager& BundlesTasks();
    std::shared_ptr<BootBundles> _assetBundleManager;
    bool _conditionsValidated = false;
    bool _loadTutorialAssetsOnly = false;
    float _audioDownloadPercentage = 5;
    uint32_t _notes = 0;             // the waiting states already reported
    bool _showingNoService = false;  // the label tells that the record cannot be read
};
