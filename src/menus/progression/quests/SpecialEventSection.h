// SpecialEventSection: the main-menu block announcing the running special event of the player's event
// quests (hidden when none belongs to a running event). NewsComingSoon: the news button. MessageOfTheDayMenu
// and LeaderboardMenu: menus with no behaviour of their own.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"

class SpecialEventSection : public rt::MonoBehaviour {
    RT_OBJECT(SpecialEventSection, rt::MonoBehaviour, "SpecialEventSection")
public:
    rt::Ref<rt::GameObject> _content;
    rt::Ref<rt::GameObject> _noEventNotice;  // may be absent; shown in the content's place when no event runs
    rt::Ref<rt::Text> _title, _description, _timeLeft;

    bool HasEvent() const { return _end.has_value(); }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_content", _content);
        v("_noEventNotice", _noEventNotice);
        v("_title", _title);
        v("_description", _description);
        v("_timeLeft", _timeLeft);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowTexts();
    std::optional<std::chrono::sys_seconds> _start, _end;
    std::string _eventName;
};

class NewsComingSoon : public rt::MonoBehaviour {
    RT_OBJECT(NewsComingSoon, rt::MonoBehaviour, "NewsComingSoon")
public:
    void OnClick();
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }
};

class MessageOfTheDayMenu : public DOTweenMenu {
    RT_OBJECT(MessageOfTheDayMenu, DOTweenMenu, "MessageOfTheDayMenu")
public:
    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
    }
};

class LeaderboardMenu : public DOTweenMenu {
    RT_OBJECT(LeaderboardMenu, DOTweenMenu, "LeaderboardMenu")
public:
    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
    }
};
