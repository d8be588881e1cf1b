// A new offline player in the real client: boot, accept the agreement on the boot screen, and go
// through the first tutorial steps; then a restart resumes the tutorial from its checkpoint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Resources.h"
#include "SceneManager.h"
#include "SystemLanguage.h"
#include "TextAsset.h"
#include "boot/ProgressSlider.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "cardmodel/Card.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "progression/tutorial/TutorialGuidanceSteps.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "ui/Button.h"

namespace {

using namespace CobbalEngine::Core;

class FirstTimeTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("first-tutorial-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        ProjectVantor::RegisterClientTypes();
    }
    void TearDown() override {
        Stop();
        if (savedMatchSessionReady_) MatchSessionReadiness::Register(std::move(*savedMatchSessionReady_));
        rt::KeyValueStore::ResetDefault((dir_ / "after.json").string());
        std::filesystem::remove_all(dir_);
    }
    // The client as it starts: registration, the application, build scene 0.
    void Start() {
        ProjectVantor::RegisterClientTypes();
        ProgressSlider::ResetStatics();
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        app_ = std::make_unique<rt::Application>();
        // No game server serves these matches: the match counts as joined from its first frame, so the steps
        // that act on it run as they do once a server has accepted the match.
        auto replaced = MatchSessionReadiness::Register(std::make_unique<MatchSessionReadiness>());
        if (!savedMatchSessionReady_) savedMatchSessionReady_ = std::move(replaced);
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    }
    void Stop() {
        if (!app_) return;
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        rt::Resources::UnloadAll();
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f / 60);
    }
    template <class F>
    bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    std::string Context() {
        auto* contexts = ServicesManager::Get<IContextManager>();
        return contexts ? contexts->CurrentContext() : std::string();
    }
    TutorialManager* Tutorials() {
        return dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
    }
    IPlayerResourcesManager* Player() { return ServicesManager::Get<IPlayerResourcesManager>(); }

    // The player taps the guide's dialog until the tutorial is past `step`; false when it never moves on.
    bool TapThroughDialogAt(Tutorial* tutorial, int step) {
        if (!FramesUntil([&] {
                return tutorial->CurrentStepIndex() == step && TutorialDialog::Instance() &&
                       TutorialDialog::Instance()->State() == MENU_STATE::Opened;
            }))
            return false;
        for (int taps = 0; taps < 10 && tutorial->CurrentStepIndex() == step; ++taps) {
            rt::GameObject* close = TutorialDialog::Instance()->_closeButton->GetGameObject();
            close->GetComponent<rt::Button>()->Press();
            Frames(30);
        }
        return tutorial->CurrentStepIndex() > step;
    }

    // Boots a new player to the first tutorial: the agreement is accepted with two taps.
    void BootThroughTheAgreement() {
        Start();
        ProgressSlider* screen = rt::FindObjectOfType<ProgressSlider>();
        ASSERT_NE(screen, nullptr);
        // The agreement panel comes up once the assets are loaded.
        ASSERT_TRUE(FramesUntil([&] {
            return screen->AssetsLoaded() && screen->_eulaPanel && screen->_eulaPanel->IsActiveInHierarchy();
        }));
        // The player ticks the agreement and presses play (the widgets' own input handlers).
        screen->_acceptEulaToggle->SetIsOn(true);
        ASSERT_TRUE(screen->_eulaPlayGameButton->IsInteractable());
        screen->_eulaPlayGameButton->Press();
    }

    std::filesystem::path dir_;
    std::unique_ptr<rt::Application> app_;
    std::optional<std::unique_ptr<MatchSessionReadiness>> savedMatchSessionReady_;
};

TEST_F(FirstTimeTutorialTest, NewOfflinePlayerGoesThroughTheFirstTutorialSteps) {
    rt::LogCapture log;
    BootThroughTheAgreement();
    ASSERT_TRUE(FramesUntil([&] { return Context() == "Contexts/Game"; })) << "context: " << Context();
    TutorialManager* tutorials = Tutorials();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->HasTutorialBeenLoaded());
    EXPECT_FALSE(tutorials->GetTutorialSessionId().empty());
    Tutorial* first = tutorials->GetTutorialById(100);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(TapThroughDialogAt(first, 2)) << "the welcome waits for the player's taps";
    ASSERT_TRUE(FramesUntil([&] { return first->CurrentStepIndex() == 5; }));
    EXPECT_TRUE(first->IsCurrentlyActive());
    ASSERT_NE(TutorialOverlay::Instance(), nullptr);
    EXPECT_EQ(TutorialOverlay::Instance()->State(), MENU_STATE::Opened) << "the play zone is shown";
    EXPECT_TRUE(log.Has("Starting tutorial Tutorial_FirstMatch(Clone)"));
    EXPECT_TRUE(log.Has("Tutorial: Tutorial_FirstMatch | Begin step 2 : FirstMatch_Welcome"));
    EXPECT_EQ(Player()->GetLastCheckpointTutorialStep(), 106);

    // The player plays a card: the tutorial ends, is completed and its completion reaches the record.
    auto* bus = ServicesManager::Get<IGameplayEventManager>();
    bus->FireEvent(GameplayEvent::CardPlayed, {});
    EXPECT_FALSE(first->IsCurrentlyActive());
    Frames(2);
    ASSERT_NE(TutorialDialog::Instance()->CurrentSpeechBubble(), nullptr);
    EXPECT_FALSE(TutorialDialog::Instance()->CurrentSpeechBubble()->ShownText().empty())
        << "the last page stays on screen";
    EXPECT_TRUE(Player()->IsTutorialCompleted(100));
    EXPECT_EQ(Player()->GetTutorialVersion(100), 1);
    EXPECT_EQ(Player()->GetLastCheckpointTutorialStep(), -1);
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Exception) << line.text;
}

TEST_F(FirstTimeTutorialTest, RestartResumesTheFirstTutorialAtItsCheckpoint) {
    BootThroughTheAgreement();
    ASSERT_TRUE(FramesUntil([&] { return Tutorials() && Tutorials()->GetTutorialById(100); }));
    ASSERT_TRUE(TapThroughDialogAt(Tutorials()->GetTutorialById(100), 2));
    ASSERT_TRUE(FramesUntil([&] { return Tutorials()->GetTutorialById(100)->CurrentStepIndex() == 5; }));
    const std::string session = Tutorials()->GetTutorialSessionId();
    Stop();

    rt::LogCapture log;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return Tutorials() && Tutorials()->HasTutorialBeenLoaded(); }));
    Tutorial* first = Tutorials()->GetTutorialById(100);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsCurrentlyActive());
    EXPECT_TRUE(first->IsRecoveryMode());
    EXPECT_EQ(first->CurrentStepIndex(), 5)
        << "checkpoint 106 resumes tutorial 106 / 100 * 100 at its step 106";
    EXPECT_EQ(Tutorials()->GetTutorialSessionId(), session);
}

// The shipped collection through the real look-ups: every tutorial and step asset is found, and the offline
// lobby learns the last level before the main menu from it.
// The first chapter's ship parts are picked up by winning their stages: the win of stage 5 completes the
// first part's tutorial, and no other stage's win does.
TEST_F(FirstTimeTutorialTest, WinningAShipPartsStagePicksThePartUp) {
    BootThroughTheAgreement();
    ASSERT_TRUE(FramesUntil([&] { return Context() == "Contexts/Game"; })) << "context: " << Context();
    TutorialManager* tutorials = Tutorials();
    ASSERT_NE(tutorials, nullptr);
    Tutorial* first = tutorials->GetTutorialById(900);
    Tutorial* second = tutorials->GetTutorialById(1000);
    ASSERT_TRUE(first && second);
    auto* bus = ServicesManager::Get<IGameplayEventManager>();
    ASSERT_NE(bus, nullptr);
    GameplayEventData won;
    won.m_stringData = "PvE";
    for (int32_t stage : {4, 5}) {
        SCOPED_TRACE(stage);
        won.m_intData = stage;
        bus->FireEvent(GameplayEvent::StageWon, won);
        Frames(60);
        EXPECT_EQ(Player()->IsTutorialCompleted(900), stage == 5);
        EXPECT_FALSE(Player()->IsTutorialCompleted(1000));
    }
}

// A new offline player holds what the lessons teach with once each lesson starts: the deck lesson's new
// cards (the ones its guide lifts and points at in the collection, outside the starting deck) and the upgrade
// lesson's card with what its upgrade takes.
TEST_F(FirstTimeTutorialTest, TheDeckAndUpgradeLessonsStartWithWhatTheyTeachOwned) {
    BootThroughTheAgreement();
    ASSERT_TRUE(FramesUntil([&] { return Tutorials() && Tutorials()->HasTutorialBeenLoaded(); }));
    IPlayerResourcesManager* player = Player();
    const auto owned = [&](int32_t card) {
        for (const auto& c : *player->GetUnlockedGadgets())
            if (c.m_idHashCode == card) return true;
        return false;
    };
    const auto inDeck = [&](int32_t card) {
        const auto& cards = player->GetCurrentDeck()->m_cardIdHashCodes;
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    };
    // The deck lesson's cards, by the names its steps give them (a card's asset is named by its key).
    Tutorial* deck = Tutorials()->GetTutorialById(500);
    ASSERT_NE(deck, nullptr);
    std::vector<int32_t> taught;
    std::string pointed;
    for (const auto& step : deck->m_tutorialSteps) {
        if (const auto* highlight = dynamic_cast<const HighlightStep*>(step.Get()))
            for (const auto& name : highlight->m_highlightedDeckCardNames)
                if (auto* card = rt::Resources::Load<ProjectVantor::CardModel::Card>("Cards/" + name))
                    if (std::find(taught.begin(), taught.end(), card->GetUniqueIdHashCode()) == taught.end())
                        taught.push_back(card->GetUniqueIdHashCode());
        if (const auto* pointer = dynamic_cast<const PointerStep*>(step.Get()))
            pointed = pointer->m_pointedDeckCardName;
    }
    ASSERT_EQ(taught.size(), 4u);
    auto* pointedCard = rt::Resources::Load<ProjectVantor::CardModel::Card>("Cards/" + pointed);
    ASSERT_NE(pointedCard, nullptr) << pointed;
    EXPECT_NE(std::find(taught.begin(), taught.end(), pointedCard->GetUniqueIdHashCode()), taught.end());
    for (int32_t card : taught) EXPECT_FALSE(owned(card)) << "a starting card: " << card;
    player->StartTutorial(500);
    for (int32_t card : taught) {
        EXPECT_TRUE(owned(card)) << card;
        EXPECT_FALSE(inDeck(card)) << card;
    }
    // The upgrade lesson's card, upgradable once the lesson starts.
    constexpr int32_t kFireball = -1557263312;
    ASSERT_TRUE(owned(kFireball));
    EXPECT_EQ(player->CanUpgradeGadget(kFireball), StoppedUpgradeReason::NotEnoughDuplicates);
    player->StartTutorial(400);
    EXPECT_EQ(player->CanUpgradeGadget(kFireball), StoppedUpgradeReason::None);
}

TEST_F(FirstTimeTutorialTest, ShippedCollectionLoadsWhole) {
    Start();
    Frames(1);
    TutorialManager* tutorials = Tutorials();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(tutorials->m_tutorialCollections.size(), 1u);
    const TutorialCollection* collection = tutorials->m_tutorialCollections[0].Get();
    ASSERT_NE(collection, nullptr);
    // A group's completions wait for one of its tutorials that ends the group: without one they never reach
    // the lobby, and a restarted client teaches those lessons again.
    std::map<int32_t, bool> groupEnds;
    for (const auto* list : {&collection->m_tutorials, &collection->m_inactiveTutorials})
        for (const auto& tutorial : *list) {
            ASSERT_TRUE(tutorial);
            groupEnds[tutorial->m_tutorialGroupNumber] |= tutorial->m_endOfTutorialGroup;
            EXPECT_EQ(tutorial->m_tutorialId % 100, 0) << tutorial->GetName();
            EXPECT_FALSE(tutorial->m_tutorialSteps.empty()) << tutorial->GetName();
            for (size_t i = 0; i < tutorial->m_tutorialSteps.size(); ++i)
                EXPECT_TRUE(tutorial->m_tutorialSteps[i]) << tutorial->GetName() << " step " << i;
        }
    for (const auto& [group, ends] : groupEnds) EXPECT_TRUE(ends) << "tutorial group " << group << " is never ended";
    ASSERT_TRUE(collection->m_lastTutorialUsingSessionId);
    using ProjectVantor::MobileLobby::OfflineTutorialCollections;
    ASSERT_TRUE(OfflineTutorialCollections::IsRegistered());
    auto& collections = OfflineTutorialCollections::Get();
    EXPECT_EQ(collections.Count(), std::optional<int32_t>(1));
    EXPECT_EQ(collections.LastLevelBeforeMainMenu(1), std::optional<int32_t>(1));
    EXPECT_EQ(collections.LastLevelBeforeMainMenu(2), std::nullopt);
    EXPECT_EQ(collections.IdAndVersion(collection->m_tutorials[0].Get()),
              (std::optional<std::pair<int32_t, int32_t>>{{100, 1}}));
}

// A lesson's hand never points in silence: every pointer step of the shipped tutorials runs while a guide's
// word stays on screen, the last page of a dialog without a next button that no later dialog has closed or
// replaced with a page to tap away (the deck button, the lifted card and the use button were pointed at
// with no words).
TEST_F(FirstTimeTutorialTest, EveryPointerOfTheShippedLessonsPointsUnderTheGuidesWords) {
    Start();
    Frames(1);
    const TutorialCollection* collection = Tutorials()->m_tutorialCollections.at(0).Get();
    ASSERT_NE(collection, nullptr);
    int pointers = 0;
    for (const auto* list : {&collection->m_tutorials, &collection->m_inactiveTutorials})
        for (const auto& tutorial : *list) {
            bool wordsShown = false;
            for (size_t i = 0; i < tutorial->m_tutorialSteps.size(); ++i) {
                const auto* step = tutorial->m_tutorialSteps[i].Get();
                if (const auto* dialog = dynamic_cast<const DialogStep*>(step))
                    wordsShown = dialog->startingDialogPopup && !dialog->m_hasNextButton;
                if (const auto* pointer = dynamic_cast<const PointerStep*>(step); pointer && pointer->startingPointer) {
                    ++pointers;
                    EXPECT_TRUE(wordsShown) << tutorial->GetName() << " step " << i << " points with no words";
                }
            }
        }
    EXPECT_GT(pointers, 0);
}

// Every text the shipped tutorials and quest tables name is in both shipped languages, through the client's
// own localization service; quest texts name only placeholders their rows fill.
TEST_F(FirstTimeTutorialTest, ShippedTutorialAndQuestTextsExistInBothLanguages) {
    Start();
    Frames(1);
    std::vector<std::string> keys;
    const TutorialCollection* collection = Tutorials()->m_tutorialCollections.at(0).Get();
    ASSERT_NE(collection, nullptr);
    for (const auto* list : {&collection->m_tutorials, &collection->m_inactiveTutorials})
        for (const auto& tutorial : *list)
            for (const auto& step : tutorial->m_tutorialSteps)
                if (const auto* dialog = dynamic_cast<const DialogStep*>(step.Get())) {
                    keys.push_back(dialog->m_speakerNameKey);
                    keys.push_back(dialog->m_bodyTextKey);
                }
    ASSERT_FALSE(keys.empty());
    // Each table and the column of its text key; Variable1..4 fill {1}..{4}.
    const std::tuple<const char*, const char*> tables[] = {
        {"Offline/Quests/DailyQuests", "TextKey"},  {"Offline/Quests/SpecialEventQuests", "Description"},
        {"Offline/Quests/Missions", "TextKey"},     {"Offline/Quests/SpecialEventMissions", "TextKey"},
        {"Offline/Quests/Achievements", "TextKey"}, {"Offline/Quests/SpecialEvents", "Description"}};
    struct QuestText {
        std::string key;
        std::array<std::string, 4> variables;
    };
    std::vector<QuestText> quests;
    for (const auto& [path, column] : tables) {
        auto* table = rt::Resources::Load<rt::TextAsset>(path);
        ASSERT_NE(table, nullptr) << path;
        std::vector<std::vector<std::string>> rows;
        std::stringstream lines(table->text());
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> cells;
            std::stringstream cellStream(line);
            for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
            rows.push_back(cells);
        }
        ASSERT_GT(rows.size(), 1u) << path;
        auto at = [&](const std::string& name) -> int {
            auto it = std::find(rows[0].begin(), rows[0].end(), name);
            return it == rows[0].end() ? -1 : static_cast<int>(it - rows[0].begin());
        };
        const int text = at(column);
        ASSERT_GE(text, 0) << path;
        for (size_t r = 1; r < rows.size(); ++r) {
            QuestText q;
            q.key = text < static_cast<int>(rows[r].size()) ? rows[r][static_cast<size_t>(text)] : "";
            for (int v = 0; v < 4; ++v) {
                const int c = at("Variable" + std::to_string(v + 1));
                if (c >= 0 && c < static_cast<int>(rows[r].size()))
                    q.variables[v] = rows[r][static_cast<size_t>(c)];
            }
            if (!q.key.empty()) quests.push_back(q);
        }
    }
    ASSERT_GT(quests.size(), 30u);
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    for (rt::SystemLanguage language : {rt::SystemLanguage::English, rt::SystemLanguage::French}) {
        SCOPED_TRACE(static_cast<int>(language));
        localization->LoadLanguage(language);
        for (const std::string& key : keys) EXPECT_NE(localization->GetLocalizedText(key), key) << key;
        for (const QuestText& q : quests) {
            const std::string textOf = localization->GetLocalizedText(q.key);
            EXPECT_NE(textOf, q.key) << q.key;
            for (int v = 0; v < 4; ++v) {
                if (textOf.find("{" + std::to_string(v + 1) + "}") == std::string::npos) continue;
                EXPECT_FALSE(q.variables[v].empty())
                    << q.key << " fills {" << v + 1 << "} from an empty cell";
                const bool number = q.variables[v].find_first_not_of("0123456789") == std::string::npos;
                if (!number) {
                    EXPECT_NE(localization->GetLocalizedText(q.variables[v]), q.variables[v]) << q.key;
                }
            }
        }
    }
}

}  // namespace
