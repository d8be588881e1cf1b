/*
 * Picks the event to announce once, in Awake, and keeps its dates and lower-case name for the
 * later callbacks. OnEnable writes the title and description again, and Update rewrites the
 * countdown. An unset _end means there is no event, which HasEvent and OnEnable rely on. The news
 * button at the end is independent of this and opens an info popup.
 */
#include "menus/progression/quests/SpecialEventSection.h"

#include <algorithm>

#include "GameObject.h"
#include "Log.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/TextRules.h"
#include "menus/progression/quests/SpecialEventHeader.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/SpecialEventsManager.h"

using namespace ProgressionScreens;

void SpecialEventSection::Awake() {
    // A missing quest list is treated as an empty one and ends in the same no-event state.
    const auto ids = PlayerResources()->GetSpecialEventQuests({}).value_or(std::vector<std::string>{});
    const auto running =
        ProjectVantor::SpecialEvents::SpecialEventsManager::Instance()->GetAllNameRunningSpecialEvent();
    const auto* catalogue = ProjectVantor::Quests::DailyQuestManager::Instance();
    const DailyDescription* first = nullptr;
    // List order decides: if the first id belongs to an event that is not running and the second
    // to one that is, the second is announced. Ids without a description are logged and skipped.
    for (const std::string& id : ids) {
        const DailyDescription* d = catalogue->GetDailyDescriptionForId(id);
        if (d == nullptr) {
            rt::Log::Error("Daily Description is null for special event quest id : " + id +
                           " Is it missing in the quest database? Maybe your Player Prefs are out of date?");
            continue;
        }
        if (std::find(running.begin(), running.end(), d->m_specialEvent) == running.end()) continue;
        first = d;
        break;
    }
    // Still empty when a quest matched but FindEvent does not know its event; that is handled like
    // having no quest at all.
    const auto event = first ? FindEvent(first->m_specialEvent) : std::nullopt;
    if (auto* notice = _noEventNotice.Get()) notice->SetActive(!event);
    // Leaves the dates unset, which keeps OnEnable and Update idle, and returns before `event` is
    // dereferenced below.
    if (!event) {
        if (auto* content = _content.Get()) content->SetActive(false);
        return;
    }
    _start = event->start, _end = event->end, _eventName = event->lowerName;
    ShowTexts();
}

void SpecialEventSection::OnEnable() {
    // Without an event _eventName is empty, so there are no texts to look up.
    if (_end) ShowTexts();
}

void SpecialEventSection::ShowTexts() {
    const auto texts = EventTexts(_eventName);
    if (auto* t = _title.Get()) t->SetText(texts.title);
    if (auto* t = _description.Get()) t->SetText(texts.description);
}

void SpecialEventSection::Update() {
    if (_start && _end)
        if (auto* t = _timeLeft.Get()) t->SetText(EventTimeLeftText(*_end, UtcNow()));
}

void NewsComingSoon::OnClick() {
    std::string title = Localize("menu_newscomingsoon_title");
    // Turns each two-character sequence of backslash and n into a real line break. The replacement
    // is one character long, so searching on from at + 1 resumes right behind it.
    for (size_t at = title.find("\\n"); at != std::string::npos; at = title.find("\\n", at + 1))
        title.replace(at, 2, "\n");
    if (auto* panel = InfoPopupPanel::Instance())
        panel->OpenPanel(title, Localize("menu_newscomingsoon_description"), InfoPopupImage::NewsComingSoon);
}
