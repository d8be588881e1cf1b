// The restrictions popup's content: labels counting every entry, flagged lines first, and play offered only
// for a deck that lacks a required card and holds nothing restricted.
#include <gtest/gtest.h>

#include <memory>

#include "ClientRegistration.h"
#include "PveTestContent.h"
#include "cardmodel/CardModelAssets.h"
#include "menus/progression/PvELevelRestrictionsMenu.h"

namespace {

using ProjectVantor::CardModel::Card;

// Builds the popup's view from a test level and a deck, without opening the popup. MakeCard makes
// a card whose name and unique id both come from one short string; the deck then refers to cards
// by the hash code of that id, while the resulting lines show the name. The test registers the
// client types before it reads any card.
std::unique_ptr<Card> MakeCard(const std::string& id) {
    const std::string json = R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "NAME_)" + id +
                             R"(", "nodes": [{"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": ")" +
                             id + R"("}]})";
    return ProjectVantor::CardModel::CardModelAssets::ReadCard(json, id);
}

TEST(LevelRestrictions, LinesFlagsAndPlay) {
    ProjectVantor::RegisterClientTypes();
    auto bomb = MakeCard("bomb"), net = MakeCard("net"), jump = MakeCard("jump");
    ASSERT_TRUE(bomb && net && jump);
    const int32_t bombId = bomb->GetUniqueIdHashCode(), netId = net->GetUniqueIdHashCode(),
                  jumpId = jump->GetUniqueIdHashCode();
    PveTesting::TestLevel level;
    // The level gets plain pointers while the unique_ptrs above keep the cards, so the cards must
    // outlive each Build. The null entry is counted in the label but gets no line.
    level.Restricted() = {bomb.get(), nullptr};
    level.Required() = {net.get(), jump.get()};
    // Returns the key itself, so the expected lines hold name keys and need no localization.
    auto name = [](const std::string& key) { return key; };
    struct Case {
        std::vector<int32_t> deck;
        bool holdsRestricted, showPlay;
        std::vector<std::string> restricted, required;
    };
    // In the first row jump is missing, so it moves ahead of net although the level lists net
    // first. In the last row nothing is missing: the lines keep the level's order and play is not
    // offered.
    const Case cases[] = {
        {{bombId, netId}, true, false, {"[IN CURRENT DECK] NAME_bomb"}, {"[MISSING] NAME_jump", "NAME_net"}},
        // The deck fixed but a required card still missing: play is offered.
        {{netId}, false, true, {"NAME_bomb"}, {"[MISSING] NAME_jump", "NAME_net"}},
        {{}, false, true, {"NAME_bomb"}, {"[MISSING] NAME_jump", "[MISSING] NAME_net"}},
        {{netId, jumpId}, false, false, {"NAME_bomb"}, {"NAME_net", "NAME_jump"}},
    };
    for (const Case& c : cases) {
        const auto view = PvELevelRestrictionsMenu::Build(level, c.deck, 0, name);
        EXPECT_EQ(view.restrictedCardsLabel, "Restricted cards [2]") << "a null entry still counts";
        EXPECT_EQ(view.restrictedHeroesLabel, "Restricted heroes [0]");
        EXPECT_EQ(view.requiredCardsLabel, "Required cards [2]");
        EXPECT_EQ(view.holdsRestrictedCard, c.holdsRestricted);
        EXPECT_EQ(view.showPlay, c.showPlay);
        std::vector<std::string> restricted, required;
        for (const auto& line : view.restrictedCards) restricted.push_back(line.text);
        for (const auto& line : view.requiredCards) required.push_back(line.text);
        EXPECT_EQ(restricted, c.restricted);
        EXPECT_EQ(required, c.required);
        if (!view.requiredCards.empty()) {
            // The flag has to agree with the text: rfind from position 0 returns 0 only when the
            // line starts with the missing mark.
            EXPECT_EQ(view.requiredCards[0].flagged, c.required[0].rfind("[MISSING]", 0) == 0);
        }
    }
}

}  // namespace
