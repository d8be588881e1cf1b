// What a returning player's boot reads from the shipped content on its way to the main menu, in counts
// that do not depend on the machine: each resource document parsed once, each resource directory listed once
// and never checked again, and a card's behaviour graph read only for the cards the boot levels (the owned
// cards and the owned heroes' power cards).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "Log.h"
#include "Paths.h"
#include "ResourceFolder.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/Hero.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "playerrecord/Player.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

#include "boot/ProgressSlider.h"
#include "support/InProcessClient.h"

namespace boot_reads_test {
namespace {

using namespace CobbalEngine::Core;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::CardModelAssets;
namespace fs = std::filesystem;

// The documents a returning player's boot parses on its way to the main menu.
constexpr uint64_t kBootDocuments = 180;

class BootReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vantor-boot-reads-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        client_.reset();
        fs::remove_all(folder_);
    }
    void Start() { client_ = std::make_unique<ClientSupport::InProcessClient>(ClientSupport::ClientStart{folder_, {}, {}}); }
    template <class F>
    bool StepUntil(F done, int limit = 3600) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < limit && std::chrono::steady_clock::now() < end; ++i) {
            if (done()) return true;
            client_->Step(1.0f / 60);
        }
        return false;
    }
    static bool OnMainMenu() {
        auto* contexts = ServicesManager::Get<IContextManager>();
        return contexts && contexts->CurrentContext() == "Contexts/MainMenu" && !contexts->InContextTransition();
    }
    // A first boot through the agreement and the tutorials before the main menu, as a player plays them.
    void MakeReturningPlayer() {
        Start();
        ProgressSlider* screen = rt::FindObjectOfType<ProgressSlider>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(StepUntil([&] {
            return screen->AssetsLoaded() && screen->_eulaPanel && screen->_eulaPanel->IsActiveInHierarchy();
        }));
        screen->_acceptEulaToggle->SetIsOn(true);
        screen->_eulaPlayGameButton->Press();
        IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
        TutorialManager* tutorials = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
            return tutorials && tutorials->HasTutorialBeenLoaded() && player->GetTutorialCollectionId() > 0;
        }));
        for (Tutorial* tutorial : tutorials->GetRuntimeTutorials()) player->CompleteTutorial(tutorial);
        using ProjectVantor::MobileLobby::OfflineTutorialCollections;
        if (auto last = OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(player->GetTutorialCollectionId()))
            player->SetLevelDone(-*last);
        ASSERT_TRUE(player->LastTutorialLevelBeforeMainMenuCompleted());
        client_.reset();
    }

    fs::path folder_;
    std::unique_ptr<ClientSupport::InProcessClient> client_;
};

TEST_F(BootReadsTest, TheBootToTheMainMenuReadsEachDocumentOnceAndOnlyTheGraphsItLevels) {
    rt::Subscription quiet = rt::Log::AddSink([](rt::LogType, std::string_view) {});
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer());

    rt::ResourceFolder::ResetCounts();
    CardModelAssets::ResetCardGraphsRead();
    Start();
    ASSERT_TRUE(StepUntil(OnMainMenu));

    const rt::ResourceFolder::Counts counts = rt::ResourceFolder::GetCounts();
    EXPECT_GT(counts.documentsParsed, 100u);  // the boot did read the shipped content
    EXPECT_EQ(counts.documentsParsedAgain, 0u);
    EXPECT_EQ(counts.directoriesChecked, 0u);
    size_t directories = 0;
    const fs::path resources = fs::path(rt::Paths::AssetsRoot()) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(resources))
        if (entry.is_directory()) ++directories;
    EXPECT_LE(counts.directoriesListed, directories + 1);

    // What the main menu does not show waits for its first use: the campaign's level design, the map's
    // templates, the match's effects and views (the catalogue and the object configurations name them).
    const std::vector<std::string> parsed = rt::ResourceFolder::ParsedDocuments();
    for (const char* unused : {"LevelDesign/", "Prefabs/Progression/Map/", "Prefabs/Match/"}) {
        const auto read = std::find_if(parsed.begin(), parsed.end(),
                                       [&](const std::string& path) { return path.starts_with(unused); });
        EXPECT_EQ(read, parsed.end()) << *read << " is read on the way to the main menu";
    }
    // One document more than the boot needs fails here; one the main menu comes to need raises the figure.
    EXPECT_LE(counts.documentsParsed, kBootDocuments);

    // Which cards the boot had to level: the owned ones and the power cards of the owned heroes.
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    auto* assets = dynamic_cast<ResourcesAssetManager*>(ServicesManager::Get<IAssetManager>());
    ASSERT_NE(assets, nullptr);
    std::set<const Card*> levelled;
    for (const auto& owned : *player->GetUnlockedGadgets())
        if (Card* card = assets->GetCardByUniqueIDHash(owned.m_idHashCode)) levelled.insert(card);
    for (const auto& owned : *player->GetUnlockedHeroes())
        if (auto* hero = assets->GetHeroByUniqueIDHash(owned.m_idHashCode); hero && hero->PowerCard())
            levelled.insert(hero->PowerCard());
    ASSERT_FALSE(levelled.empty());

    std::vector<std::string> readButNotLevelled;
    size_t unread = 0;
    for (Card* card : assets->GetAllCards(false)) {
        if (card->nodes.Pending()) {
            ++unread;
            EXPECT_FALSE(levelled.count(card)) << card->GetName() << " is levelled without its graph";
        } else if (!levelled.count(card)) {
            readButNotLevelled.push_back(card->GetName());
        }
    }
    EXPECT_TRUE(readButNotLevelled.empty()) << readButNotLevelled.front() << " and "
                                            << readButNotLevelled.size() - 1 << " more";
    EXPECT_GT(unread, 0u);
    EXPECT_EQ(CardModelAssets::CardGraphsRead(), levelled.size());
    quiet = {};
}

}  // namespace
}  // namespace boot_reads_test
