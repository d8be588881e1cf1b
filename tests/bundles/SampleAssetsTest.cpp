#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "StringHash.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardInteractionNode.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/Hero.h"
#include "cardmodel/TaggedValuesSpreadsheet.h"
#include "cardmodel/TestPlayerResources.h"
#include "cardmodel/nodes/ObjectNodes.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "content/ContentAssetRegistration.h"
#include "content/assets/ResourcesAssetManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace ProjectVantor::CardModel {
namespace {

namespace fs = std::filesystem;

std::string Joined(const rt::LogCapture& log) {
    std::string text;
    for (const auto& line : log.Lines()) text += line.text + "\n";
    return text;
}

// The lines of the log other than the animators' state behaviours and the components of the objects' effect
// templates, which are types of the match views (a layer above this program's): the client registers them,
// this program cannot (the content lint reads them with every client type).
std::vector<std::string> Faults(const rt::LogCapture& log) {
    std::vector<std::string> faults;
    for (const auto& line : log.Lines())
        if (line.text.find("behaviours: unknown type ProjectVantor.View.") == std::string::npos &&
            line.text.find("components: unknown component type ProjectVantor.View.") == std::string::npos)
            faults.push_back(line.text);
    return faults;
}

bool IsUniqueIdText(const std::string& id) {
    static const std::regex form("[0-9a-f]{32}");
    return std::regex_match(id, form);
}

// The shipped sample cards and heroes: every one loads cleanly through the resources, levels and evaluates
// over its whole range, and its per-level cost and delay reach its card info node. What they name by unique
// id (power cards, object and player configurations) is found by the resources asset manager, as in the
// client: an id that names no shipped asset is a warning, which fails the test.
class SampleAssets : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        RegisterCardModelTypes();
        CobbalEngine::AssetBundles::RegisterContentBundleTypes();
        ProjectVantor::RegisterContentAssetTypes();
        RegisterUiFrameworkTypes();  // the screen framework's state behaviour that the hero animator names
        resources.service->data->SetPlayerDataPerLevel(
            std::vector<PlayerLevelData>(3, Testing::NeutralPlayerLevel()));
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            rt::CreateInstance<ResourcesAssetManager>());
        for (const char* folder : {"Cards", "Heroes"})
            for (const auto& entry : fs::directory_iterator(rt::Paths::ResourcesRoot() + "/" + folder))
                if (entry.path().extension() == ".json")
                    (std::string(folder) == "Cards" ? cardPaths : heroPaths)
                        .push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
    void TearDown() override {
        CobbalEngine::Core::ServicesManager::Instance()
            ->UnregisterService<CobbalEngine::Core::IAssetManager>();
        CardModelAssets::SetResolver(nullptr);
        rt::Resources::UnloadAll();
    }

    std::vector<Card*> LoadCards() {
        std::vector<Card*> cards;
        for (const std::string& path : cardPaths) {
            Card* card = rt::Resources::Load<Card>(path);
            EXPECT_NE(card, nullptr) << path;
            if (!card) continue;
            byId[card->GetUniqueID()] = card;
            cards.push_back(card);
        }
        return cards;
    }

    std::vector<std::string> cardPaths;
    std::vector<std::string> heroPaths;
    std::map<std::string, rt::Object*> byId;
    Testing::PlayerResourcesScope resources;
};

// Every spawn and every object-configuration value of every card names a shipped configuration, whose
// authored hash is the hash of its id.
TEST_F(SampleAssets, EveryObjectConfigurationACardNamesIsShipped) {
    size_t named = 0;
    for (const std::string& path : cardPaths) {
        SCOPED_TRACE(path);
        rt::LogCapture log;
        Card* card = rt::Resources::Load<Card>(path);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(Faults(log).empty()) << Joined(log);
        for (const auto& node : card->nodes)
            if (auto* spawn = dynamic_cast<SpawnObjectNode*>(node.get())) {
                ASSERT_NE(spawn->m_objectDescription.Get(), nullptr) << spawn->GetName();
                ++named;
            }
        for (const ObjectConfig* config : card->GetObjectConfigs()) {
            ASSERT_NE(config, nullptr);
            EXPECT_EQ(config->GetUniqueIdHashCode(), rt::StringHash(config->GetUniqueID()));
            EXPECT_FALSE(config->GetAssetPath().empty())
                << config->GetUniqueID() << " is not a shipped asset";
        }
    }
    EXPECT_GE(named, 10u);
}

TEST_F(SampleAssets, CardsLoadLevelAndEvaluateCleanlyOverTheirWholeRange) {
    ASSERT_GE(cardPaths.size(), 12u);
    for (const std::string& path : cardPaths) {
        SCOPED_TRACE(path);
        rt::LogCapture log;
        Card* card = rt::Resources::Load<Card>(path);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetAssetPath(), path);
        EXPECT_EQ(card->GetUniqueIdHashCode(), rt::StringHash(card->GetUniqueID()));
        ASSERT_NE(card->CardInfo(), nullptr);
        ASSERT_NE(card->TaggedValues(), nullptr);
        int interactions = 0;
        for (const auto& node : card->nodes)
            interactions += dynamic_cast<CardInteractionNode*>(node.get()) != nullptr;
        EXPECT_EQ(interactions, 1);
        ASSERT_GE(card->MaxLevel(), 1);
        for (int32_t level = 1; level <= card->MaxLevel(); ++level) {
            CardExtension::UpdateToLevel(card, level, false);
            for (const TaggedValues& entry : card->TaggedValues()->m_allTaggedValues) {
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
            // The whole graph, not only what depends on the per-level values: a spawn without an object
            // configuration or nodes that wait on each other are reported here.
            card->TraverseAll();
            EXPECT_EQ(card->CurrentLevel(), level);
        }
        EXPECT_TRUE(Faults(log).empty()) << Joined(log);
        byId[card->GetUniqueID()] = card;
    }

    Card* fireball = rt::Resources::Load<Card>("Cards/CARD_FIREBALL");
    ASSERT_NE(fireball, nullptr);
    CardExtension::UpdateToLevel(fireball, 5, false);
    auto* knockBack = dynamic_cast<ValueConnectionKnob*>(fireball->TaggedValues()->dynamicConnectionPorts[4]);
    ASSERT_NE(knockBack, nullptr);
    EXPECT_EQ(knockBack->GetValue<Vector2Value>()->GetValue().x, 2.5f);
    EXPECT_EQ(fireball->NameKey(), "CARD_FIREBALL");
}

// The collection lists the catalogue's client cards: a hero's power is the hero's, never a card to be found.
TEST_F(SampleAssets, TheCataloguesClientCardsLeaveOutEveryHerosPower) {
    auto* manager = rt::Resources::Load<ResourcesAssetManager>("Services/ResourcesAssetManager");
    ASSERT_NE(manager, nullptr);
    manager->OnInitialize();
    const std::vector<Card*> all = manager->GetAllCards(false);
    const std::vector<Card*> client = manager->GetAllCards(true);
    const std::vector<Hero*> heroes = manager->GetAllHeroes(false);
    ASSERT_FALSE(heroes.empty());
    for (const Hero* hero : heroes) {
        SCOPED_TRACE(hero->GetName());
        Card* power = hero->PowerCard();
        ASSERT_NE(power, nullptr);
        EXPECT_NE(std::find(all.begin(), all.end(), power), all.end());
        EXPECT_EQ(std::find(client.begin(), client.end(), power), client.end());
    }
    for (const Card* card : all) {
        const bool isPower = card->CardInfo()->GetCardType() == CardType::Hero;
        EXPECT_EQ(std::find(client.begin(), client.end(), card) != client.end(), !isPower) << card->NameKey();
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The player-resources service levels every shipped card in place, which validates it: the card must keep
// the name key its document stores, the one the language files, loot tables and tutorials use.
TEST_F(SampleAssets, ALevelledCardKeepsTheNameKeyTheLanguageFileTranslates) {
    std::set<std::string> translated;
    std::istringstream english(ReadText(rt::Paths::ResourcesRoot() + "/Localization/English.txt"));
    for (std::string line; std::getline(english, line);)
        if (auto at = line.find('='); at != std::string::npos && at + 1 < line.size())
            translated.insert(line.substr(0, at));
    ASSERT_FALSE(translated.empty());
    for (const std::string& path : cardPaths) {
        SCOPED_TRACE(path);
        const auto document = rt::ParseJson(ReadText(rt::Paths::ResourcesRoot() + "/" + path + ".json"));
        ASSERT_TRUE(document.has_value());
        const std::string stored = document->value("_cardName", std::string());
        Card* card = rt::Resources::Load<Card>(path);
        ASSERT_NE(card, nullptr);
        CardExtension::UpdateToLevel(card, 1, false);
        EXPECT_EQ(card->NameKey(), stored);
        if (translated.count(stored)) {
            EXPECT_TRUE(translated.count(card->NameKey())) << card->NameKey() << " has no English text";
            EXPECT_TRUE(translated.count(card->DescriptionKey()))
                << card->DescriptionKey() << " has no English text";
        }
    }
}

TEST_F(SampleAssets, TogetherTheCardsUseEveryInteractionKindUnderDistinctIds) {
    std::set<std::string> kinds;
    std::set<std::string> ids;
    std::set<int32_t> hashes;
    auto expectDistinct = [&](const std::string& what, const std::string& id) {
        EXPECT_TRUE(IsUniqueIdText(id)) << what << ": " << id;
        EXPECT_TRUE(ids.insert(id).second) << what << " repeats the unique id " << id;
        EXPECT_TRUE(hashes.insert(rt::StringHash(id)).second) << what << " repeats the id hash of " << id;
    };
    for (Card* card : LoadCards()) {
        expectDistinct(card->GetAssetPath(), card->GetUniqueID());
        for (const auto& node : card->nodes)
            if (node) kinds.insert(node->m_GetID());
        for (const ObjectConfig* config : card->GetObjectConfigs())
            EXPECT_TRUE(IsUniqueIdText(config->GetUniqueID()))
                << card->GetAssetPath() << " spawns " << config->GetUniqueID();
    }
    for (const std::string& path : heroPaths) {
        Hero* hero = rt::Resources::Load<Hero>(path);
        ASSERT_NE(hero, nullptr) << path;
        expectDistinct(path, hero->GetUniqueID());
    }
    for (const char* kind :
         {PlayAnywhereInteractionNode::ID, PlayAtPositionInteractionNode::ID, ThrowInteractionNode::ID,
          AimAtPositionInteractionNode::ID, DirectionInteractionNode::ID, PathFindingInteractionNode::ID})
        EXPECT_TRUE(kinds.count(kind)) << "no sample card is played through a " << kind;
}

TEST_F(SampleAssets, HeroesFindTheirPowerCardsByUniqueId) {
    LoadCards();
    ASSERT_GE(heroPaths.size(), 3u);
    std::set<Card*> powers;
    for (const std::string& path : heroPaths) {
        SCOPED_TRACE(path);
        rt::LogCapture log;
        Hero* hero = rt::Resources::Load<Hero>(path);
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(Faults(log).empty()) << Joined(log);
        EXPECT_EQ(hero->GetUniqueIdHashCode(), rt::StringHash(hero->GetUniqueID()));
        ASSERT_NE(hero->PowerCard(), nullptr);
        EXPECT_TRUE(powers.insert(hero->PowerCard()).second) << "a power card shared by two heroes";
        EXPECT_EQ(hero->PowerCard()->CardInfo()->GetCardType(), CardType::Hero);
        // The configuration of its character is a shipped one, found by its id, of the hash it stores.
        ASSERT_NE(hero->GetPlayerConfig(), nullptr);
        EXPECT_EQ(hero->PlayerConfigIdHashForClientUsingBundles(),
                  rt::StringHash(hero->GetPlayerConfig()->GetUniqueID()));
        EXPECT_EQ(hero->GetBaseHealth(1, 1), hero->_upgradableValuesPerLevel[0].m_baseHealth);
        // Its armour, named by resource path (an armour has no unique id), is found; a hero that wears
        // armour has one.
        EXPECT_NE(hero->_armor.Get(), nullptr);
        if (hero->_useArmor) {
            EXPECT_NE(hero->Armor(), nullptr);
        }
        EXPECT_GE(hero->PowerCard()->MaxLevel(),
                  static_cast<int32_t>(hero->_upgradableValuesPerLevel.size()));
        CardExtension::UpdateToLevel(hero->PowerCard(), hero->PowerCard()->MaxLevel(), false);
        EXPECT_TRUE(Faults(log).empty()) << Joined(log);
    }
}

}  // namespace
}  // namespace ProjectVantor::CardModel
