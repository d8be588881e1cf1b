/*
 * Checks cards from several sides: reading them from JSON, moving them between levels, copying
 * them, creating new ones, collecting the configurations they can spawn, and the records of their
 * plays. Most tests start from one JSON card whose per-level values reach the card info node
 * through connected ports, so a level change shows up as a new cost and delay. The tests further
 * down build their cards from nodes in code. Refused or failing operations are checked through
 * captured log lines as well as through the state they leave behind.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "StringHash.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/CardPlayRecords.h"
#include "cardmodel/graph/CanvasUpdater.h"
#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/nodes/ObjectNodes.h"
#include "cardmodel/nodes/ProcessingNodes.h"

namespace ProjectVantor::CardModel {
namespace {

// The smallest interaction node a card can be given here: it accepts any position and adds no
// data, so its Reflect only passes on to the base class.
class PlayAnywhere : public CardInteractionNode {
    CARDMODEL_NODE_KIND(PlayAnywhere, CardInteractionNode, "Tests.PlayAnywhere")
public:
    bool CanBePlayedHere(const CardInfoNode&, Vector2) override { return true; }
    template <class V>
    void Reflect(V& v) {
        CardInteractionNode::Reflect(v);
    }
};

// Cost and delay per level, fed from the per-level values into the card info node.
constexpr const char* kCard = R"({
  "$type": "ProjectVantor.CardModel.Card", "_cardName": "STORED_KEY",
  "nodes": [
    {"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": "3f2a9c0e5b7d41e6a8c2f0d9b4e61a73", "m_cardRarity": 2,
     "m_cardType": 1, "m_cost": 9, "m_delay": 9,
     "m_costInputKnob": {"$id": 1, "_connections": [10]}, "m_delayInputKnob": {"$id": 2, "_connections": [11]}},
    {"kind": "TaggedValuesNode", "name": "Tagged values",
     "m_allTaggedValues": [
       {"m_connectionPortIndex": 0, "m_tag": "Cost", "m_valuesType": "Int", "m_values": ["3", "3", "4"]},
       {"m_connectionPortIndex": 1, "m_tag": "Delay", "m_valuesType": "Float", "m_values": ["0,5", "0.4", "x;0.25"]}],
     "dynamicConnectionPorts": [
       {"$id": 10, "name": "Cost", "direction": 2, "styleID": "Int", "_connections": [1]},
       {"$id": 11, "name": "Delay", "direction": 2, "styleID": "Float", "_connections": [2]}]}
  ]})";

// Gives each test a freshly read card, so that level changes and edited values don't carry over.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        // The second argument becomes the asset's name. It appears in the log messages, and
        // Validate turns it into the name key.
        card = CardModelAssets::ReadCard(kCard, "Fireball");
        ASSERT_NE(card, nullptr);
    }
    std::unique_ptr<Card> card;
};

// Level n reads entry n - 1 of each value list. The costs "3", "3", "4" give 3 at level 2 and 4 at
// level 3. The delays show the accepted notations: "0,5" is read as 0.5, and "x;0.25" as 0.25. The
// 9 stored in the info node is overwritten through the connections.
TEST_F(CardTest, LevelsOneToMaxAreAcceptedAndFlowIntoTheCardInfo) {
    EXPECT_EQ(card->MaxLevel(), 3);
    EXPECT_EQ(card->CurrentLevel(), 1);  // MaxLevel initialized the levels
    struct Case {
        int32_t level;
        int32_t cost;
        float delay;
    };
    // Level 1 comes last on purpose: the refused levels below are expected to leave the card at
    // level 1 with cost 3.
    for (const Case& c : {Case{2, 3, 0.4f}, Case{3, 4, 0.25f}, Case{1, 3, 0.5f}}) {
        // A new capture for each pass, so that the check sees only the lines of this update.
        rt::LogCapture log;
        CardExtension::UpdateToLevel(card.get(), c.level, false);
        EXPECT_TRUE(log.Lines().empty()) << c.level;
        EXPECT_EQ(card->CardInfo()->ManaCost(), c.cost) << c.level;
        EXPECT_EQ(card->CardInfo()->CardDelay(), c.delay) << c.level;
        EXPECT_EQ(card->CurrentLevel(), c.level);
    }
    // The nearest values outside the range 1 to 3. A refused level is logged and changes neither
    // the cost nor the current level.
    for (int32_t refused : {0, 4}) {
        rt::LogCapture log;
        CardExtension::UpdateToLevel(card.get(), refused, false);
        EXPECT_TRUE(log.Has("Trying to update card Fireball at level " + std::to_string(refused) +
                            " but card's max level is 3"));
        EXPECT_EQ(card->CardInfo()->ManaCost(), 3);
        EXPECT_EQ(card->CurrentLevel(), 1);
    }
}

// Nothing here may ask for MaxLevel first, since that call alone would already set the current
// level to 1. Until the first update the info node shows its stored cost of 9, and that update
// also creates the evaluator.
TEST_F(CardTest, FreshCardHasNoCurrentLevelAndNoEvaluator) {
    EXPECT_EQ(card->CurrentLevel(), 0);
    EXPECT_EQ(card->Traversal, nullptr);
    EXPECT_EQ(card->CardInfo()->ManaCost(), 9);
    CardExtension::UpdateToLevel(card.get(), 2, false);
    EXPECT_EQ(card->CurrentLevel(), 2);
    EXPECT_NE(dynamic_cast<CanvasUpdater*>(card->Traversal.get()), nullptr);
}

TEST_F(CardTest, UnparsableValueIsReportedAndTheRestStillApplies) {
    // Index 1 is the cost for level 2, and "3.5" isn't an integer.
    card->TaggedValues()->m_allTaggedValues[0].m_values[1] = "3.5";
    rt::LogCapture log;
    CardExtension::UpdateToLevel(card.get(), 2, false);
    EXPECT_TRUE(log.Has("Couldn't parse cell '3.5' to type Int32"));
    EXPECT_TRUE(log.Has("A problem occured while refreshing outputs for card Fireball"));
    // The bad cell is overwritten in the card's own data. The delay of the same level, "0.4", is
    // still applied.
    EXPECT_EQ(card->TaggedValues()->m_allTaggedValues[0].m_values[1], "INVALID");
    EXPECT_EQ(card->CardInfo()->CardDelay(), 0.4f);
}

TEST_F(CardTest, IdentityKeysAndMana) {
    EXPECT_EQ(card->NameKey(), "STORED_KEY");
    // Validate replaces the stored key with the asset's name, and the description key follows as
    // that name plus "_DESC".
    card->Validate();
    EXPECT_EQ(card->NameKey(), "Fireball");
    EXPECT_EQ(card->DescriptionKey(), "Fireball_DESC");
    // The suffix is added without a check for an empty name, so "_DESC" remains by itself.
    card->_cardName.clear();
    EXPECT_EQ(card->DescriptionKey(), "_DESC");

    // The exception to the rule above: a card named LastSession keeps its stored key through
    // Validate.
    auto session = CardModelAssets::ReadCard(kCard, "LastSession");
    session->Validate();
    EXPECT_EQ(session->NameKey(), "STORED_KEY");

    EXPECT_EQ(card->Rarity(), CardRarity::Epic);
    EXPECT_EQ(card->GetUniqueID(), "3f2a9c0e5b7d41e6a8c2f0d9b4e61a73");
    const int32_t hash = rt::StringHash("3f2a9c0e5b7d41e6a8c2f0d9b4e61a73");
    EXPECT_EQ(card->GetUniqueIdHashCode(), hash);
    // The hash was computed by the call above and is kept, so changing the id afterwards no longer
    // affects it.
    card->CardInfo()->m_uniqueID = "other";
    EXPECT_EQ(card->GetUniqueIdHashCode(), hash);  // computed once

    // Brings the cost from the stored 9 down to 3. Mana equal to the cost is enough, and 2.999
    // isn't rounded up.
    CardExtension::UpdateToLevel(card.get(), 1, false);
    EXPECT_FALSE(CardExtension::CanBePlayedWithMana(*card, 2.999f));
    EXPECT_TRUE(CardExtension::CanBePlayedWithMana(*card, 3.0f));
}

TEST_F(CardTest, CopiesAreLevelledApartFromTheAsset) {
    CardExtension::UpdateToLevel(card.get(), 1, false);
    // The copy has its own nodes: level 3 gives it cost 4 while the asset stays at 3. Both keep
    // the same unique id.
    auto copy = CardExtension::CopyAndUpdateToLevel(*card, 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsCardCopy());
    EXPECT_FALSE(card->IsCardCopy());
    EXPECT_EQ(copy->CardInfo()->ManaCost(), 4);
    EXPECT_EQ(card->CardInfo()->ManaCost(), 3);
    EXPECT_EQ(copy->GetUniqueID(), card->GetUniqueID());

    EXPECT_FALSE(copy->ReadyToPlay());
    // A copy isn't ready to play until its value knobs have been initialized, even though it
    // already has its level.
    copy->InitValueConnectionKnobs();
    EXPECT_TRUE(copy->ReadyToPlay());
    // With true as the second argument, the result isn't marked as a copy.
    EXPECT_FALSE(CardExtension::Copy(*card, true)->IsCardCopy());
}

TEST_F(CardTest, LevellingWhatCannotBeLevelled) {
    rt::LogCapture log;
    // A null card is tolerated: the call logs a message with max level 0 and returns.
    CardExtension::UpdateToLevel(nullptr, 2, false);
    EXPECT_TRUE(log.Has("Invalid refreshOutputs call - Trying to update to level 2 but the max level is 0"));

    // Without nodes there are no level values, so the max level is 0 and even level 1 is refused.
    // Such a card can't be played with 10 mana, and its rarity falls back to Common.
    Card bare;
    bare.SetName("Bare");
    CardExtension::UpdateToLevel(&bare, 1, true);
    EXPECT_TRUE(log.Has("Trying to update card Bare at level 1 but card's max level is 0"));
    EXPECT_FALSE(CardExtension::CanBePlayedWithMana(bare, 10));
    EXPECT_EQ(bare.MaxLevel(), 0);
    EXPECT_EQ(bare.Rarity(), CardRarity::Common);
}

TEST(CardCreation, NewCardHasItsInfoAndValuesNodes) {
    RegisterCardModelTypes();
    Card card;
    card.OnCreate();
    ASSERT_EQ(card.nodes.size(), 2u);
    EXPECT_EQ(card.nodes[0]->m_GetID(), "CardInfoNode");
    EXPECT_EQ(card.nodes[0]->nodePosition.x, -75);
    EXPECT_EQ(card.nodes[1]->m_GetID(), "TaggedValuesNode");
    // The info node starts at -75 and is at least 225 wide, so 150 is where its minimum width
    // ends.
    EXPECT_EQ(card.nodes[1]->nodePosition.x, 150);
    EXPECT_NE(card.Traversal, nullptr);
    EXPECT_EQ(card.CardInfo()->m_name, "New card");
    EXPECT_EQ(card.CardInfo()->m_Title(), "Card info");
    EXPECT_FALSE(card.CardInfo()->m_CanBeDeleted());
    EXPECT_EQ(card.CardInfo()->m_MinSize().x, 225);
    EXPECT_EQ(card.m_canvasName(), "Card Canvas");

    // The two nodes that every new card gets can't be added again from the menu; other kinds can.
    EXPECT_FALSE(card.CanAddNodeFromMenu("CardInfoNode"));
    EXPECT_FALSE(card.CanAddNodeFromMenu("TaggedValuesNode"));
    EXPECT_TRUE(card.CanAddNodeFromMenu("LDPropertiesNode"));
    EXPECT_TRUE(card.CanAddNodeFromMenu("HPEffectNode"));

    card.CardInfo()->GenerateUniqueID();
    const std::string id = card.GetUniqueID();
    EXPECT_EQ(id.size(), 32u);
    // npos means that no character other than a lowercase hex digit was found, so the id has no
    // dashes or capitals.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(CardConfigs, SpawnableConfigurationsAreListedOnceInOrder) {
    RegisterCardModelTypes();
    // Declared before the card, so they are destroyed after it and the nodes never refer to a
    // configuration that is gone.
    NpcConfig a, b;
    ProjectileConfig c;
    Card card;
    // Updates the node's ports, then hands ownership to the card. The returned pointer stays valid
    // as long as the card keeps the node.
    auto add = [&card](std::unique_ptr<Node> node) {
        node->UpdateConnectionPorts();
        Node* raw = node.get();
        card.nodes.push_back(std::move(node));
        return raw;
    };
    auto* interaction = static_cast<PlayAnywhere*>(add(std::make_unique<PlayAnywhere>()));
    auto* firstSpawn = static_cast<SpawnObjectNode*>(add(std::make_unique<SpawnObjectNode>()));
    auto* secondSpawn = static_cast<SpawnObjectNode*>(add(std::make_unique<SpawnObjectNode>()));
    // Both spawn nodes name b, which has to appear only once in the list.
    firstSpawn->m_objectDescription.Reset(&b);
    secondSpawn->m_objectDescription.Reset(&b);
    auto* custom = static_cast<CustomValueNode*>(add(std::make_unique<CustomValueNode>()));
    custom->m_objectConfig->SetValue(rt::Ref<ObjectConfig>(&a));
    auto* chooser = static_cast<IndexValueChooserNode*>(add(std::make_unique<IndexValueChooserNode>()));
    chooser->m_customObjectConfigValues = {MakeValue<ObjectConfigValue>(rt::Ref<ObjectConfig>(&c)),
                                           MakeValue<ObjectConfigValue>(rt::Ref<ObjectConfig>(&a))};

    EXPECT_EQ(card.GetObjectConfigs(), (std::vector<ObjectConfig*>{&b, &a}));  // the chooser holds areas
    // Only the values of the selected type count. Now c is added at the end, while a, already
    // found through the custom value node, isn't repeated.
    chooser->m_valueType = IndexValueChooserNode::ValueType::ObjectConfig;
    EXPECT_EQ(card.GetObjectConfigs(), (std::vector<ObjectConfig*>{&b, &a, &c}));

    // Two spawn nodes exist, but neither is connected to the interaction yet.
    EXPECT_EQ(card.GetFirstSpawnedObject(), nullptr);
    secondSpawn->m_objectDescription.Reset(&c);
    // The second spawn node is connected first, so the result shows that the order of connections
    // decides: following the order of the nodes would give b instead of c. Each connection is
    // entered at both ends.
    for (auto* spawn : {secondSpawn, firstSpawn}) {
        interaction->m_cardPlayedKnob->_connections.emplace_back(spawn->m_startInputKnob);
        spawn->m_startInputKnob->_connections.emplace_back(interaction->m_cardPlayedKnob);
    }
    EXPECT_EQ(card.GetFirstSpawnedObject(), &c);
    EXPECT_EQ(card.CardInteraction(), interaction);
}

// The play records name a node of a card weakly: once the card (with its nodes) is gone they name nothing.
TEST(CardPlayRecords, PairANodeWithAPlayAndNeverOutliveIt) {
    RegisterCardModelTypes();
    auto card = std::make_unique<Card>();
    auto interaction = std::make_unique<PlayAnywhere>();
    // Taken before the move below, which leaves the unique_ptr empty.
    auto* raw = interaction.get();
    interaction->UpdateConnectionPorts();
    card->nodes.push_back(std::move(interaction));
    auto activity = std::make_unique<SpawnObjectNode>();
    auto* spawn = activity.get();
    activity->UpdateConnectionPorts();
    card->nodes.push_back(std::move(activity));

    const DelayedCard delayed(raw, 3);
    const CardActivity running(spawn, 4);
    EXPECT_EQ(delayed.m_cardInteraction.Get(), raw);
    EXPECT_EQ(delayed.m_cardPlayCount, 3);
    EXPECT_EQ(running.m_activity.Get(), spawn);
    EXPECT_EQ(running.m_cardPlayCount, 4);
    // Destroys both nodes, so raw and spawn dangle from here on and only the records may be asked.
    card.reset();
    EXPECT_FALSE(delayed.m_cardInteraction);
    EXPECT_FALSE(running.m_activity);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
