// DailyQuestsMenu: the daily quests screen: the regular, extra and special-event quest rows in one list,
// the special event's header and the block that sells four extra quests (lobby-only ExtraDailyQuests).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "menus/progression/quests/DailyQuestElement.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/XButton.h"
#include "ui/RichText.h"

// Keeps its rows in three lists (daily, extra and special) and exposes its widgets as public
// fields that Reflect visits by name. The row lists, the event window, the check times and the
// subscription stay out of Reflect, so they are run-time state only. It derives straight from
// DOTweenMenu, not from QuestListMenu, so it does not inherit that class's redraw on player-record
// changes and its Refresh overrides nothing.
class DailyQuestsMenu : public DOTweenMenu {
    RT_OBJECT(DailyQuestsMenu, DOTweenMenu, "DailyQuestsMenu")
public:
    rt::Ref<rt::GameObject> _rowTemplate;
    rt::Ref<rt::Transform> _content;
    rt::Ref<rt::GameObject> _buyMoreObject;
    rt::Ref<XButton> _buyMoreButton;
    rt::Ref<rt::Text> _buyMoreDescription, _extraQuestNumberText;
    rt::Ref<rt::RichText> _buyPriceLabel;  // the price with its currency inline
    rt::Ref<rt::GameObject> _specialEventHeader;
    rt::Ref<rt::Text> _specialEventTitle, _specialEventDescription, _specialEventTimeLeft;
    std::string _purchaseContextTag;
    rt::Ref<DailyQuestRewardBubble> _rewardBubble;

    void Refresh();
    // Registered by this name in RegisterMenusQuestScreensTypes, so a rename here has to be
    // matched there.
    void BuyMoreDailyQuests();
    void DisplayBubble(DailyQuestElement* row);
    // Hands out a reference, not a copy: a change to the list's size can invalidate iterators a
    // caller still holds.
    const std::vector<rt::Ref<DailyQuestElement>>& Rows(QuestCategory kind) const;

    template <class V>
    void Reflect(V& v) {
        // The base's fields are visited first, then this class's. Each key is a string of its own,
        // so renaming a field does not rename its key.
        DOTweenMenu::Reflect(v);
        v("_rowTemplate", _rowTemplate);
        v("_content", _content);
        v("_buyMoreObject", _buyMoreObject);
        v("_buyMoreButton", _buyMoreButton);
        v("_buyMoreDescription", _buyMoreDescription);
        v("_buyPriceLabel", _buyPriceLabel);
        v("_extraQuestNumberText", _extraQuestNumberText);
        v("_specialEventHeader", _specialEventHeader);
        v("_specialEventTitle", _specialEventTitle);
        v("_specialEventDescription", _specialEventDescription);
        v("_specialEventTimeLeft", _specialEventTimeLeft);
        v("_purchaseContextTag", _purchaseContextTag);
        v("_rewardBubble", _rewardBubble);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void Update() override;

private:
    void ShowKind(QuestCategory kind, const std::vector<std::string>& ids);
    void CheckBuyMore();
    void OnBuyMoreDailyQuests();

    std::vector<rt::Ref<DailyQuestElement>> _dailyRows, _extraRows, _specialRows;
    rt::Ref<DailyQuestElement> _bubbleRow;
    // Empty means no time is known, which a plain time value could not tell from a real date.
    std::optional<std::chrono::sys_seconds> _eventStart, _eventEnd;
    std::string _eventName;
    bool _checksDue = true;
    float _lastBuyMoreCheck = 0, _lastEventCheck = 0;
    FreshSubscription _bought;
};
