// The special-event header the quest screens share: the event's localized title and description (the
// default ones when the event has none) and the time-left text.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ProgressionScreens {

struct EventHeaderTexts {
    std::string title;
    std::string description;
};
// From the event's lower-case name: "menu_event_title_" + name and "menu_event_desc_" + name, or the
// default pair when either key has no text (the localization hands the key back).
EventHeaderTexts EventTexts(std::string_view lowerName);

// The trimmed "menu_eventquests_time" text, a space and the time to `end` as days, hours, minutes, seconds.
std::string EventTimeLeftText(std::chrono::sys_seconds end, std::chrono::system_clock::time_point now);

std::string LowerCase(std::string_view text);

// The running event a special-event quest list announces: its lower-case name, start and end.
struct AnnouncedEvent {
    std::string lowerName;
    std::chrono::sys_seconds start{}, end{};
};
// The event of that name; empty when the events manager does not know it.
std::optional<AnnouncedEvent> FindEvent(std::string_view name);

}  // namespace ProgressionScreens
