// LoadingMenu: the screen that covers foreground loading. It opens itself when the main task manager
// starts foreground work and closes when that work completes, showing a random background and a random
// localized tip, refreshed every m_cycleRate seconds of real time while open. A themed set with an empty
// list leaves that part unchanged (background) or empty (tip) instead of drawing from nothing.
// UpdateProgression fills an image from the same task manager.
#pragma once

#include <string>
#include <vector>

#include "DOTweenMenu.h"
#include "gamedata/ContentTypes.h"
#include "rendering/Sprite.h"
#include "rendering/Texture2D.h"
#include "ui/Image.h"
#include "ui/RawImage.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

class LoadingMenu : public DOTweenMenu {
    RT_OBJECT(LoadingMenu, DOTweenMenu, "LoadingMenu")
public:
    struct BackgroundsAndTips {
        std::vector<rt::Ref<rt::Texture2D>> m_loadingBackgrounds;
        std::vector<LocalizationKey> m_loadingTipsKeys;
        RT_FIELDS(m_loadingBackgrounds, m_loadingTipsKeys)
    };

    rt::Ref<rt::RawImage> m_loadingBackground;
    rt::Ref<rt::Text> m_loadingTip;
    rt::Ref<rt::Sprite> m_loadingIndicator;
    float m_cycleRate = 0;
    bool m_cycleBackground = false;
    std::vector<rt::Ref<rt::Texture2D>> m_loadingBackgrounds;
    std::vector<LocalizationKey> m_loadingTipsKeys;
    std::vector<BackgroundsAndTips> m_backgroundsAndTips;

    void OnForegroundLoadingStarted() { Open(); }
    void OnForegroundLoadingCompleted() { Close(); }
    void RefreshBackgroundAndLoadingTip(bool updateBackground);
    float NextRefreshTime() const { return _nextRefreshTime; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_loadingBackground", m_loadingBackground);
        v("m_loadingTip", m_loadingTip);
        v("m_loadingIndicator", m_loadingIndicator);
        v("m_cycleRate", m_cycleRate);
        v("m_cycleBackground", m_cycleBackground);
        v("m_loadingBackgrounds", m_loadingBackgrounds);
        v("m_loadingTipsKeys", m_loadingTipsKeys);
        v("m_backgroundsAndTips", m_backgroundsAndTips);
    }

protected:
    void OnAwake() override;
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void Update() override;

private:
    void SetTip(const std::vector<LocalizationKey>& keys);
    void SetBackground(const std::vector<rt::Ref<rt::Texture2D>>& backgrounds);

    float _nextRefreshTime = -1;
    FreshSubscription _started;
    FreshSubscription _completed;
};

class UpdateProgression : public rt::MonoBehaviour {
    RT_OBJECT(UpdateProgression, rt::MonoBehaviour, "UpdateProgression")
public:
    rt::Ref<rt::Image> m_loadingIndicator;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_loadingIndicator", m_loadingIndicator);
    }

protected:
    void Update() override;
};
