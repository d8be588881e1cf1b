/*
 * Shows a random background and tip during loading and changes them at a set interval. OnAwake
 * subscribes to the main task manager's foreground events; OnOpen picks the first content and arms
 * _nextRefreshTime, Update refreshes when that time passes, and OnClose disarms it. The component
 * is enabled in OnOpen and disabled in OnAwake and OnClose, so Update idles while the menu is
 * closed.
 */
#include "LoadingMenu.h"

#include "GameObject.h"
#include "Time.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/utils/Random.h"

using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::ServicesManager;

void LoadingMenu::OnAwake() {
    // The root is the object kept across scene loads, because the call works on root objects.
    rt::DontDestroyOnLoad(GetTransform()->GetRoot()->GetGameObject());
    auto& tasks = ServicesManager::Instance()->m_mainTasksManager;
    rt::Ref<LoadingMenu> self(this);
    _started = tasks.onForegroundLoadingStarted.Subscribe([self] {
        if (auto* m = self.Get()) m->OnForegroundLoadingStarted();
    });
    _completed = tasks.onForegroundLoadingCompleted.Subscribe([self] {
        if (auto* m = self.Get()) m->OnForegroundLoadingCompleted();
    });
    SetEnabled(false);
}

void LoadingMenu::SetBackground(const std::vector<rt::Ref<rt::Texture2D>>& backgrounds) {
    if (backgrounds.empty()) return;
    // pick indexes the list directly, so Range must exclude its upper bound: three backgrounds
    // give 0 to 2.
    const int pick = CobbalEngine::Random::Range(0, static_cast<int32_t>(backgrounds.size()));
    if (auto* image = m_loadingBackground.Get()) image->SetTexture(backgrounds[pick].Get());
}

// An empty list clears the tip, whereas SetBackground keeps the old image; without a localization
// service the raw key is shown.
void LoadingMenu::SetTip(const std::vector<std::string>& keys) {
    auto* tip = m_loadingTip.Get();
    if (!tip) return;
    if (keys.empty()) {
        tip->SetText("");
        return;
    }
    const int pick = CobbalEngine::Random::Range(0, static_cast<int32_t>(keys.size()));
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    tip->SetText(localization ? localization->GetLocalizedText(keys[pick]) : keys[pick]);
}

void LoadingMenu::RefreshBackgroundAndLoadingTip(bool updateBackground) {
    if (m_backgroundsAndTips.empty()) {
        if (updateBackground) SetBackground(m_loadingBackgrounds);
        SetTip(m_loadingTipsKeys);
        return;
    }
    // One pick serves both lists, so a new image and its tip come from the same set.
    const int pick = CobbalEngine::Random::Range(0, static_cast<int32_t>(m_backgroundsAndTips.size()));
    const BackgroundsAndTips& set = m_backgroundsAndTips[pick];
    if (updateBackground) SetBackground(set.m_loadingBackgrounds);
    SetTip(set.m_loadingTipsKeys);
}

void LoadingMenu::OnOpen(Callback onComplete) {
    SetEnabled(true);
    RefreshBackgroundAndLoadingTip(true);
    // -1 turns cycling off, as Update ignores values up to 0.
    _nextRefreshTime = m_cycleRate > 0 ? rt::Time::GetRealtimeSinceStartup() + m_cycleRate : -1;
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void LoadingMenu::OnClose(Callback onComplete) {
    // Cycling stops before the closing transition starts, so the content stays put while it plays.
    _nextRefreshTime = -1;
    SetEnabled(false);
    DOTweenMenu::OnClose(std::move(onComplete));
}

void LoadingMenu::Update() {
    if (_nextRefreshTime <= 0) return;
    const float now = rt::Time::GetRealtimeSinceStartup();
    if (now < _nextRefreshTime) return;
    RefreshBackgroundAndLoadingTip(m_cycleBackground);
    // Counting from now gives a single refresh after a long frame: at rate 5, due at 17 but
    // reached at 23, the next is due at 28.
    _nextRefreshTime = now + m_cycleRate;
}

// Reads the progress anew on each update instead of subscribing to it.
void UpdateProgression::Update() {
    if (auto* image = m_loadingIndicator.Get())
        image->SetFillAmount(ServicesManager::Instance()->m_mainTasksManager.progress());
}
