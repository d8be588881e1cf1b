/*
 * Turns the texts stored for one level into typed values on the node's dynamic ports. The level
 * state is set up lazily: the public entry points first make sure that the level count is known
 * and the stored level index lies within it. RefreshAllOutputs then records the level and hands
 * each entry to RefreshOutput, which picks a text, finds the port, chooses a parser by the entry's
 * type name and sets the knob. Calculate runs the same path for the level already recorded.
 */
#include "cardmodel/TaggedValuesNode.h"

#include <algorithm>
#include <cctype>

#include "Log.h"
#include "cardmodel/TaggedValuesSpreadsheet.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, so each char goes through unsigned
               // char first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Reports two outcomes separately: the return value says whether the text parsed, and refused says
// whether the knob rejected the parsed value. The caller marks the text only in the first case.
template <class V, class T>
bool WriteParsed(const std::string& text, ValueConnectionKnob& knob, bool& refused) {
    T parsed{};
    if (!TaggedValuesSpreadsheet::TryToGetTaggedValue(text, parsed)) return false;
    refused = !knob.SetValue(MakeValue<V>(parsed));
    return true;
}

}  // namespace

int32_t TaggedValuesNode::MaxLevel() {
    CheckForMaxAndCurrentLevelInit();
    return _maxLevel;
}

int32_t TaggedValuesNode::CurrentLevel() {
    CheckForMaxAndCurrentLevelInit();
    return _currentLevelIndex + 1;
}

// Runs the set-up once; after entries or their texts change, ValidateMaxAndCurrentLevel has to be
// called directly to renew the cached count.
void TaggedValuesNode::CheckForMaxAndCurrentLevelInit() {
    if (!_currentLevelInitialized) ValidateMaxAndCurrentLevel();
}

void TaggedValuesNode::ValidateMaxAndCurrentLevel() {
    _maxLevel =
        m_allTaggedValues.empty() ? 0 : static_cast<int32_t>(m_allTaggedValues.front().m_values.size());
    // With 5 levels a stored index of 7 becomes 4. The inner max keeps the upper bound at 0 when
    // there are no levels, since std::clamp needs its bounds in order.
    _currentLevelIndex = std::clamp(_currentLevelIndex, 0, std::max(_maxLevel - 1, 0));
    _currentLevelInitialized = true;
}

bool TaggedValuesNode::RefreshAllOutputs(int32_t requestedCardLevel, bool checkForRequestedLevelError,
                                         std::string_view cardName) {
    CheckForMaxAndCurrentLevelInit();
    if (checkForRequestedLevelError && (requestedCardLevel < 1 || requestedCardLevel > _maxLevel)) {
        rt::Log::Warning("Invalid refreshOutputs call - Trying to update to level " +
                         std::to_string(requestedCardLevel) + " but the max level is " +
                         std::to_string(_maxLevel));
        return false;
    }
    // Recorded before any entry is refreshed, so the node stays on the new level even when some
    // entries fail. A level refused above leaves the old one in place.
    _currentLevelIndex = requestedCardLevel - 1;
    bool all = true;
    // Goes on after a failure so that one bad entry does not keep the others from their knobs.
    for (TaggedValues& entry : m_allTaggedValues)
        if (!RefreshOutput(entry, _currentLevelIndex, cardName)) all = false;
    return all;
}

bool TaggedValuesNode::RefreshOutput(TaggedValues& entry, int32_t levelIndex, std::string_view cardName) {
    // An entry without texts has nothing to feed and counts as refreshed; this also keeps count -
    // 1 below from going negative.
    if (entry.m_values.empty()) return true;
    const auto count = static_cast<int32_t>(entry.m_values.size());
    const std::string card(cardName);
    if (levelIndex < 0) {
        rt::Log::Warning("Card " + card + ": trying to update it with a level < 1. Using 1 instead");
    } else if (levelIndex >= count) {
        rt::Log::Warning("Card " + card + ": trying to update it with level " +
                         std::to_string(levelIndex + 1) + " but the max level is " + std::to_string(count) +
                         ". Using the max level instead");
    }
    // Clamped against this entry's own count, which may differ from the first entry's: level 5
    // arrives as index 4, and an entry with 3 texts uses index 2.
    const int32_t index = std::clamp(levelIndex, 0, count - 1);

    // A malformed entry names a port the node does not have: refused rather than read out of bounds.
    if (entry.m_connectionPortIndex < 0 ||
        entry.m_connectionPortIndex >= static_cast<int32_t>(dynamicConnectionPorts.size())) {
        rt::Log::Error("Card " + card + ": tagged value " + entry.m_tag + " feeds dynamic port " +
                       std::to_string(entry.m_connectionPortIndex) + " but the node has " +
                       std::to_string(dynamicConnectionPorts.size()));
        return false;
    }
    // Gives null both for an empty port slot and for a port that is not a value knob.
    auto* knob = dynamic_cast<ValueConnectionKnob*>(dynamicConnectionPorts[entry.m_connectionPortIndex]);

    if (!knob) {
        rt::Log::Error("A problem occured while refreshing output for taggedValues " + entry.m_tag);
        return false;
    }
    // A reference, because a failed parse overwrites the stored text itself.
    std::string& text = entry.m_values[index];
    const std::optional<TaggedValueType> type = GetTaggedValuesType(entry);
    bool parsed = false;
    bool refused = false;
    // At most one of these four tests matches. With an unknown type name none does, parsed stays
    // false and the text is marked just like an unreadable one.
    if (type == TaggedValueType::Int) parsed = WriteParsed<IntValue, int32_t>(text, *knob, refused);
    if (type == TaggedValueType::Float) parsed = WriteParsed<FloatValue, float>(text, *knob, refused);
    if (type == TaggedValueType::Bool) parsed = WriteParsed<BoolValue, bool>(text, *knob, refused);
    if (type == TaggedValueType::Vector2) parsed = WriteParsed<Vector2Value, Vector2>(text, *knob, refused);
    if (!parsed) {
        text = "INVALID";
        return false;
    }
    if (refused) {
        rt::Log::Error("A problem occured while refreshing output for taggedValues " + entry.m_tag);
        return false;
    }
    return true;
}

bool TaggedValuesNode::Calculate() {
    CheckForMaxAndCurrentLevelInit();
    // The result is dropped on purpose of the contract: failed entries show up in the log, not in
    // the return value.
    RefreshAllOutputs(_currentLevelIndex + 1, true, "");
    return true;
}

std::optional<TaggedValueType> TaggedValuesNode::GetTaggedValuesType(const TaggedValues& entry) {
    return GetValuesType(entry.m_valuesType);
}

std::optional<TaggedValueType> TaggedValuesNode::GetValuesType(std::string_view text) {
    if (EqualsIgnoreCase(text, "Int")) return TaggedValueType::Int;
    if (EqualsIgnoreCase(text, "Float")) return TaggedValueType::Float;
    if (EqualsIgnoreCase(text, "Bool")) return TaggedValueType::Bool;
    if (EqualsIgnoreCase(text, "Vector2")) return TaggedValueType::Vector2;
    return std::nullopt;
}

}  // namespace ProjectVantor::CardModel
