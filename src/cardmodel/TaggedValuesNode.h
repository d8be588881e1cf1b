// TaggedValuesNode: a card's per-level values. Each entry holds one text per level and feeds one output
// knob (a dynamic port of the node); refreshing for a level parses every entry's text for that level and
// writes it to its knob, from where evaluation carries it into the nodes that use it. Every card holds
// exactly one.
//
// A text that cannot be parsed is replaced by "INVALID" for as long as the asset is loaded.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cardmodel/TaggedValues.h"
#include "cardmodel/graph/Node.h"

namespace ProjectVantor::CardModel {

enum class TaggedValueType { Int, Float, Bool, Vector2 };

class TaggedValuesNode : public Node {
    CARDMODEL_NODE(TaggedValuesNode, Node, .title = "Tagged values", .minSize = {300, 10}, .autoLayout = true,
                   .canBeDeleted = false, .canBeDuplicated = false)
public:
    std::vector<TaggedValues> m_allTaggedValues;
    int32_t _currentLevelIndex = 0;  // stored: the current level minus 1

    // The number of levels (the first entry's text count), after making sure the levels are initialized.
    int32_t MaxLevel();
    int32_t CurrentLevel();
    // The current level when the levels are initialized, else 0 (without initializing).
    int32_t GetCurrentLevel() const { return _currentLevelInitialized ? _currentLevelIndex + 1 : 0; }
    void CheckForMaxAndCurrentLevelInit();
    // Works out the number of levels and clamps the current level into it, also when already done.
    void ValidateMaxAndCurrentLevel();

    // Refreshes every entry for the level; with the check on, a level outside 1..MaxLevel is refused with a
    // warning. True only when every entry was refreshed.
    bool RefreshAllOutputs(int32_t requestedCardLevel, bool checkForRequestedLevelError,
                           std::string_view cardName);

    // Refreshes all outputs for the current level (range checked) and always succeeds.
    bool Calculate() override;

    static std::optional<TaggedValueType> GetTaggedValuesType(const TaggedValues& entry);
    // Compared without regard to letter case; none for any other text.
    static std::optional<TaggedValueType> GetValuesType(std::string_view text);

    template <class V>
    void Reflect(V& v) {
        Node::Reflect(v);
        v("m_allTaggedValues", m_allTaggedValues);
        v("_currentLevelIndex", _currentLevelIndex);
    }

private:
    bool RefreshOutput(TaggedValues& entry, int32_t levelIndex, std::string_view cardName);

    int32_t _maxLevel = 0;
    bool _currentLevelInitialized = false;
};

}  // namespace ProjectVantor::CardModel
