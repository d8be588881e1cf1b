/*
 * Fills one numbered placeholder in a text.
 */
#include "menus/progression/ProgressionServices.h"

namespace Progression {

std::string Format(std::string text, int index, const std::string& value) {
    const std::string marker = "{" + std::to_string(index) + "}";
    // The search resumes after the inserted value, so a value containing the marker itself cannot
    // loop forever.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

}  // namespace Progression
