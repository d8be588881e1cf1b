/*
 * Looks up special events and builds the texts for their headers. FindEvent supplies the
 * lower-cased name that EventTexts appends to its key prefixes, and the end date that
 * EventTimeLeftText counts down to. The current time is a parameter, so nothing here reads the
 * clock.
 */
#include "menus/progression/quests/SpecialEventHeader.h"

#include <algorithm>
#include <cctype>

#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/TextRules.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "progression/quests/SpecialEventsManager.h"

namespace ProgressionScreens {

EventHeaderTexts EventTexts(std::string_view lowerName) {
    const std::string titleKey = "menu_event_title_" + std::string(lowerName);
    const std::string descKey = "menu_event_desc_" + std::string(lowerName);
    EventHeaderTexts texts{Localize(titleKey), Localize(descKey)};
    // The pair is replaced as a whole: with a title but no description text, the found title is
    // dropped too, so event and default texts never mix.
    if (texts.title == titleKey || texts.description == descKey)
        texts = {Localize("menu_event_title_default"), Localize("menu_event_desc_default")};
    return texts;
}

std::string EventTimeLeftText(std::chrono::sys_seconds end, std::chrono::system_clock::time_point now) {
    // Flooring `now` brings both sides to whole seconds: at 10.9 s with the end at 15 s, 5 s are
    // left.
    const auto left = end - std::chrono::floor<std::chrono::seconds>(now);
    return Trimmed(Localize("menu_eventquests_time")) + " " +
           DailyQuestRules::DaysHoursMinutesSecondsText(left);
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<AnnouncedEvent> FindEvent(std::string_view name) {
    const auto* event =
        ProjectVantor::SpecialEvents::SpecialEventsManager::Instance()->GetSpecialEventDescriptionForId(name);
    if (event == nullptr) return std::nullopt;
    return AnnouncedEvent{LowerCase(event->m_eventName), event->m_startDate, event->m_endDate};
}

}  // namespace ProgressionScreens
