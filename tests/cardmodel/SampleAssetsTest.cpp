/*
 * Loads the card and hero documents found in the resource folders and compares the loaded objects
 * with their own authored data. The fixture collects the paths and installs a resolver that
 * answers asset references from byId, a table the tests fill as cards load. Cards therefore have
 * to be in byId before a hero that refers to them is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "LogCapture.h"
#include "Paths.h"
#include "Resources.h"
#include "StringHash.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/Hero.h"
#include "cardmodel/TaggedValuesSpreadsheet.h"

namespace ProjectVantor::CardModel {
namespace {

namespace fs = std::filesystem;

class FakePlayerResources final : public IPlayerResourcesManager {
public:
    const UpgradesData* GetUpgradesData() const override { return &data; }
    UpgradesData data{std::vector<PlayerLevelData>(3)};
};

// The shipped sample cards and heroes: every one loads cleanly through the resources, levels over its
// whole range, and its per-level cost and delay reach its card info node.
class SampleAssets : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        // A stored path is folder plus file stem, the form Resources::Load takes: Fireball.json in
        // Cards becomes "Cards/Fireball".
        for (const char* folder : {"Cards", "Heroes"})
            for (const auto& entry : fs::directory_iterator(rt::Paths::ResourcesRoot() + "/" + folder))
                if (entry.path().extension() == ".json")
                    (std::string(folder) == "Cards" ? cardPaths : heroPaths)
                        .push_back(std::string(folder) + "/" + entry.path().stem().string());
        // byId is read when the resolver is called, so cards added later are found. An unknown id
        // or an object of another type gives null.
        CardModelAssets::SetResolver([this](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
            auto it = byId.find(std::string(id));
            return it != byId.end() && it->second->IsA(type) ? it->second : nullptr;
        });
    }
    void TearDown() override {
        // The resolver captured this fixture, which is destroyed after the test, so it has to be
        // removed here.
        CardModelAssets::SetResolver(nullptr);
        rt::Resources::UnloadAll();
    }

    std::vector<std::string> cardPaths;
    std::vector<std::string> heroPaths;
    std::map<std::string, rt::Object*> byId;
};

TEST_F(SampleAssets, CardsLoadAndLevelOverTheirWholeRange) {
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_GE(cardPaths.size(), 3u);
    for (const std::string& path : cardPaths) {
        SCOPED_TRACE(path);
        rt::LogCapture log;
        Card* card = rt::Resources::Load<Card>(path);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetAssetPath(), path);
        EXPECT_EQ(card->GetUniqueIdHashCode(), rt::StringHash(card->GetUniqueID()));
        ASSERT_NE(card->CardInfo(), nullptr);
        ASSERT_NE(card->TaggedValues(), nullptr);
        ASSERT_GE(card->MaxLevel(), 1);
        for (int32_t level = 1; level <= card->MaxLevel(); ++level) {
            CardExtension::UpdateToLevel(card, level, false);
            for (const TaggedValues& entry : card->TaggedValues()->m_allTaggedValues) {
                // Levels count from 1 and texts from 0, so level 1 reads m_values[0]; every entry
                // needs a text for each level up to MaxLevel.
                const std::string& text = entry.m_values[level - 1];
                if (entry.m_tag == "Cost") {
                    int32_t cost = -1;
                    ASSERT_TRUE(TaggedValuesSpreadsheet::TryToGetTaggedValue(text, cost));
                    EXPECT_EQ(card->CardInfo()->ManaCost(), cost) << level;
                }
                if (entry.m_tag == "Delay") {
                    float delay = -1;
                    ASSERT_TRUE(TaggedValuesSpreadsheet::TryToGetTaggedValue(text, delay));
                    EXPECT_EQ(card->CardInfo()->CardDelay(), delay) << level;
                }
            }
        }
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        byId[card->GetUniqueID()] = card;
    }

    Card* fireball = rt::Resources::Load<Card>("Cards/Fireball");
    ASSERT_NE(fireball, nullptr);
    CardExtension::UpdateToLevel(fireball, 5, false);
    // The port is reached by position, so reordering the sample's dynamic ports moves this check
    // to another value.
    auto* knockBack = dynamic_cast<ValueConnectionKnob*>(fireball->TaggedValues()->dynamicConnectionPorts[4]);
    ASSERT_NE(knockBack, nullptr);
    EXPECT_EQ(knockBack->GetValue<Vector2Value>()->GetValue().x, 2.5f);
    EXPECT_EQ(fireball->NameKey(), "Fireball");  // the asset's name
}

TEST_F(SampleAssets, HeroesFindTheirPowerCardsByUniqueId) {
    for (const std::string& path : cardPaths) {
        Card* card = rt::Resources::Load<Card>(path);
        ASSERT_NE(card, nullptr);
        byId[card->GetUniqueID()] = card;
    }
    FakePlayerResources resources;
    // Set is given the address of a local, so the end of the test puts null back.
    PlayerResources::Set(&resources);
    ASSERT_GE(heroPaths.size(), 2u);
    for (const std::string& path : heroPaths) {
        SCOPED_TRACE(path);
        rt::LogCapture log;
        Hero* hero = rt::Resources::Load<Hero>(path);
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        EXPECT_EQ(hero->GetUniqueIdHashCode(), rt::StringHash(hero->GetUniqueID()));
        ASSERT_NE(hero->PowerCard(), nullptr);
        EXPECT_EQ(hero->PowerCard()->CardInfo()->GetCardType(), CardType::Hero);
        EXPECT_NE(hero->PlayerConfigIdHashForClientUsingBundles(), 0);
        // Base health at (1, 1) has to equal the first authored row, unscaled.
        EXPECT_EQ(hero->GetBaseHealth(1, 1), hero->_upgradableValuesPerLevel[0].m_baseHealth);
        CardExtension::UpdateToLevel(hero->PowerCard(), hero->PowerCard()->MaxLevel(), false);
        // The capture is the one opened before the load, so it also covers the update to the
        // highest level.
        EXPECT_TRUE(log.Lines().empty());
    }
    PlayerResources::Set(nullptr);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
