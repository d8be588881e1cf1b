/*
 * Checks the match HUD by building a UIViewManager from bare widgets on the controller's test
 * scene, calling its operations and reading the widgets back. HudTest::SetUp registers recording
 * services before it creates the HUD, then runs one frame so that the HUD joins the controller.
 * Input comes through the controller, its current level, the deck's hero and the
 * GameOptionsManager singleton; results are read from texts, colours, active flags and recorded
 * calls. Delays are tested by counting frames of a chosen length. Several tests first put a widget
 * into the opposite state, so that a pass proves the HUD changed it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../match/MatchTestSupport.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "Resources.h"
#include "animation/Animator.h"
#include "cardmodel/Hero.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullSoundsManager.h"
#include "playerrecord/Player.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/hud/GameOverResultBanner.h"
#include "view/hud/ParticleSystemLauncher.h"
#include "view/hud/UIViewManager.h"
#include "view/hud/ViewHudRegistration.h"

namespace {

using namespace match_test;
using ProjectVantor::View::ManaBar;
using ProjectVantor::View::UIViewManager;

// Notes each requested context instead of switching to it. The frame number in front lets a test
// check when a request was made as well as which one.
class RecordingContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT(RecordingContexts, NullContextManager, "Tests.RecordingContexts")
public:
    std::vector<std::string> requests;  // "<frame>:<context>"
    void RequestContextChange(std::string_view c) override {
        requests.push_back(std::to_string(rt::Time::GetFrameCount()) + ":" + std::string(c));
    }
    // Visits the base's fields only, so the recorded requests stay out of reflection.
    template <class V>
    void Reflect(V& v) {
        NullContextManager::Reflect(v);
    }
};
RT_OBJECT_JSON(RecordingContexts)

class RecordingResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(RecordingResources, NullPlayerResourcesManager, "Tests.RecordingResources")
public:
    // Stands in for the lobby's answer: a test invokes it to deliver the match result at the frame
    // it chooses.
    rt::Event<> matchResult;
    // Progress that the HUD reports, in call order; it stays empty when nothing was recorded for
    // the player.
    std::vector<std::string> calls;
    rt::Event<>& onMatchResultEventReceived() override { return matchResult; }
    void SetLevelDone(int32_t id) override { calls.push_back("SetLevelDone " + std::to_string(id)); }
    void WinPvp() override { calls.push_back("WinPvp"); }
    // Handed out by pointer, so a test chooses the deck's hero by writing to this object directly.
    Deck deck;
    Deck* GetCurrentDeck() override { return &deck; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(RecordingResources)

class PicturedHero final : public PlayerConfig {
    RT_OBJECT(PicturedHero, PlayerConfig, "Tests.PicturedHero")
public:
    // Fills the inherited picture fields: the first picture is for the player's own panel, the
    // second for the panel of an opponent playing this hero.
    void Set(rt::Sprite* own, rt::Sprite* opponent) {
        m_playerHudPicture = rt::Ref<rt::Sprite>(own);
        m_opponentHudPicture = rt::Ref<rt::Sprite>(opponent);
    }
    void SetCircle(rt::Sprite* circle) { m_circleSprite = rt::Ref<rt::Sprite>(circle); }
    template <class V>
    void Reflect(V& v) {
        PlayerConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(PicturedHero)

class RecordingSounds final : public CobbalEngine::Core::NullSoundsManager {
    RT_OBJECT(RecordingSounds, NullSoundsManager, "Tests.RecordingSounds")
public:
    // Each ratio the HUD passes on, in order, so that both the value and the number of calls can
    // be checked.
    std::vector<float> collected;
    void SetItemsCollectedRatio(float ratio) override { collected.push_back(ratio); }
    template <class V>
    void Reflect(V& v) {
        NullSoundsManager::Reflect(v);
    }
};
RT_OBJECT_JSON(RecordingSounds)

class TrackedLevel final : public LevelInfo {
    RT_OBJECT(TrackedLevel, LevelInfo, "Tests.TrackedLevel")
public:
    // A null icon stands for a level without a progression picture; hideTracker makes the level
    // keep the player tracker hidden whatever the mode says.
    void Set(rt::Sprite* progressionIcon, bool hideTracker) {
        m_progressionBarIcon = rt::Ref<rt::Sprite>(progressionIcon);
        m_doNotDisplayPlayerProgressionIcon = hideTracker;
    }
    // The reason's numeric value is the index into the level's keys, so it must be one of the real
    // reasons; Count, which is used below as a value without words, is not meant for this setter.
    void SetLossKey(LossReason reason, std::string key) {
        m_endGameConditions.m_lossReasonKeys[static_cast<size_t>(reason)] = std::move(key);
    }
    template <class V>
    void Reflect(V& v) {
        LevelInfo::Reflect(v);
    }
};
RT_OBJECT_JSON(TrackedLevel)

template <class T>
T* Widget(const char* name) {
    // Builds a named object holding one component and returns the component. The RectTransform is
    // added before it, so that a text or image has a box to be sized and placed by.
    auto* go = rt::GameObject::Create(name);
    go->AddComponent<rt::RectTransform>();
    return go->AddComponent<T>();
}

// The HUD on the game scene with its controller, a mana bar of 10 units and the timer, countdown and splash.
class HudTest : public ControllerTest {
protected:
    // The base fixture makes the controller that the HUD attaches to, so it runs first. The
    // services are registered before the HUD exists, and the widgets are assigned before the
    // closing Frame, so the HUD already has both when it starts.
    void SetUp() override {
        ControllerTest::SetUp();
        ProjectVantor::View::RegisterViewHudTypes();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        contexts = rt::CreateInstance<RecordingContexts>();
        services->RegisterService<CobbalEngine::Core::IContextManager>(contexts);
        resources = rt::CreateInstance<RecordingResources>();
        services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);

        auto* go = rt::GameObject::Create("HUD");
        hudView = go->AddComponent<UIViewManager>();
        bar = Widget<ManaBar>("Mana bar");
        manaText = Widget<rt::Text>("Mana text");
        bar->_manaText = manaText;
        // One image per unit of mana: unit 0 covers the first point and unit 9 the tenth.
        for (int i = 0; i < 10; ++i) bar->_manaUnits.emplace_back(Widget<rt::Image>("Unit"));
        hudView->_manaBar = bar;
        countdown = Widget<rt::Text>("Countdown");
        hudView->_countdownText = countdown;
        timer = Widget<rt::Text>("Timer");
        hudView->_pveTimerText = timer;
        splash = rt::GameObject::Create("Splash");
        // Hidden from the beginning, so a splash seen later was shown by the HUD.
        splash->SetActive(false);
        hudView->_connectingSplashScreen = splash;
        Frame();  // Start: the HUD becomes the controller's
    }

    // Plain pointers to engine objects that the fixture does not delete. SetUp assigns each of
    // them anew, which lets a test call TearDown and SetUp between its cases and go on using them.
    UIViewManager* hudView = nullptr;
    ManaBar* bar = nullptr;
    rt::Text *manaText = nullptr, *countdown = nullptr, *timer = nullptr;
    rt::GameObject* splash = nullptr;
    RecordingContexts* contexts = nullptr;
    RecordingResources* resources = nullptr;
};

TEST_F(HudTest, TheControllerReachesTheHudAndTheManaBarShowsItsAmount) {
    EXPECT_EQ(controller->Views().hud, hudView);
    // 7.9 is cut down to 7 for the text, not rounded to 8. Units 0 to 6 are full, unit 7 is filled
    // to the remaining 0.9 at half opacity, and unit 8 is empty.
    controller->SetCurrentMana(7.9f);
    EXPECT_EQ(manaText->GetText(), "7");
    EXPECT_FLOAT_EQ(bar->_manaUnits[6]->GetFillAmount(), 1);
    // Compared with a tolerance because 7.9f less 7 does not give exactly 0.9f.
    EXPECT_NEAR(bar->_manaUnits[7]->GetFillAmount(), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(bar->_manaUnits[7]->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(bar->_manaUnits[8]->GetFillAmount(), 0);
}

TEST_F(HudTest, TheObjectivePanelShowsTheModesTextsColouredByTheStagesDifficulty) {
    auto* panelObject = rt::GameObject::Create("Objective panel");
    auto* panel = panelObject->AddComponent<ProjectVantor::View::GameObjectivePanel>();
    panel->m_goalTitle = Widget<rt::Text>("Title");
    panel->m_objectiveString = Widget<rt::Text>("Objective");
    panel->m_objectiveString2 = Widget<rt::Text>("Objective 2");
    hudView->m_objectiveScript = panel;
    hudView->m_objectivePanel = panelObject;
    auto* section = Widget<rt::Image>("Mode section");
    // The mode section is coloured by TintTopBar and the panel's title by FillObjectivePanel, so
    // each case has to call both.
    hudView->_gameModeSection = {section};
    struct Case {
        ::GameMode mode;
        int32_t chapter, score;
        const char* title;  // "" when the panel is left as it was
        float titleGreen;
        bool easyTint;
    };
    // Chapter and score together choose the difficulty: chapter 0 with score 6 counts as easy,
    // with a title green of 190/255, while chapter 1 with score 5 counts as normal, with 166/255.
    // Chapter -1 leaves the panel alone, yet the top bar still takes the easy colour.
    const Case cases[] = {
        {::GameMode::Destroy, 0, 6, "wincondition_destroy_title", 190 / 255.0f, true},
        {::GameMode::Survival, 1, 5, "wincondition_survival_title", 166 / 255.0f, false},
        {::GameMode::Race, -1, 0, "", 0, true},  // outside the campaign the panel keeps its texts
    };
    // Falls back to the key itself when no localization service is registered, so the comparison
    // holds either way.
    auto text = [](std::string key) {
        auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
        return l ? l->GetLocalizedText(key) : key;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The title is emptied for each case, so a text left from the case before cannot pass; for
        // chapter -1 it must still be empty afterwards.
        panel->m_goalTitle->SetText("");
        panelObject->SetActive(true);
        hudView->FillObjectivePanel(c.mode, c.chapter, c.score);
        hudView->TintTopBar(c.chapter, c.score);
        EXPECT_EQ(panel->m_goalTitle->GetText(), *c.title ? text(c.title) : "");
        if (*c.title) {
            EXPECT_FLOAT_EQ(panel->m_goalTitle->GetColor().g, c.titleGreen);
            std::string description = c.title;
            // The description's key is derived from the title's by swapping the last "title":
            // "wincondition_destroy_title" becomes "wincondition_destroy_description".
            description.replace(description.rfind("title"), 5, "description");
            EXPECT_EQ(panel->m_objectiveString->GetText(), text(description));
        }
        EXPECT_EQ(section->GetColor(), c.easyTint ? hudView->_easyLevelColor : hudView->_normalLevelColor);
        EXPECT_TRUE(panelObject->IsActiveSelf());
    }
    // Chapter 0 is inside the campaign, so it is the mode None that hides the panel here, unlike
    // chapter -1 above, which leaves it visible.
    hudView->FillObjectivePanel(::GameMode::None, 0, 9);
    EXPECT_FALSE(panelObject->IsActiveSelf());  // no objective: no panel
}

// Both mode titles take the width of their text; the top bar's objective bar follows its title.
// Each named main objective gets a copy of the panel's goal target, named after it, with its picture, under
// the target layout; the description names it through the objective string, or, from the second one, names
// them all through the second string with the targets 400 apart. Empty and repeated names add nothing.
TEST_F(HudTest, TheObjectivePanelListsEachNamedObjectiveOnceWithItsPicture) {
    auto* panel = rt::GameObject::Create("Objective panel")->AddComponent<ProjectVantor::View::GameObjectivePanel>();
    panel->m_objectiveString = Widget<rt::Text>("Objective");
    // The placeholders show which string was used: one name fills {0} in the first, two names need
    // the second.
    panel->m_objectiveString->SetText("Destroy the {0}.");
    panel->m_objectiveString2 = Widget<rt::Text>("Objective 2");
    panel->m_objectiveString2->SetText("Destroy the {0} and the {1}.");
    panel->m_goalDescription = Widget<rt::Text>("Description");
    panel->m_targetLayout = Widget<rt::Text>("Targets");
    panel->m_goalTarget = Widget<rt::Image>("Goal target");
    // The target has to sit under the layout before its local position is set, because the copies'
    // positions are later compared in the layout's space.
    panel->m_goalTarget->GetTransform()->SetParent(panel->m_targetLayout->GetTransform(), false);
    panel->m_goalTarget->GetTransform()->SetLocalPosition({30, 5, 0});
    // The target's scale of 2 and its inactive state are set on purpose: a copy must come out at
    // scale 1 and active, so neither may simply be carried over.
    panel->m_goalTarget->GetTransform()->SetLocalScale({2, 2, 2});
    panel->m_goalTarget->GetGameObject()->SetActive(false);
    hudView->m_objectiveScript = panel;
    auto* turret = rt::New<rt::Sprite>();
    auto* crate = rt::New<rt::Sprite>();
    auto name = [](std::string key) {
        auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
        return l ? l->GetLocalizedText(key) : key;
    };
    rt::Transform* layout = panel->m_targetLayout->GetTransform();
    // The layout already holds the goal target itself, so copies are counted from this number and
    // the first one sits at this index.
    const size_t templateOnly = layout->GetChildCount();

    hudView->AddObjective("", turret);  // an objective without a name is not listed
    EXPECT_EQ(layout->GetChildCount(), templateOnly);
    hudView->AddObjective("OBJECTIVE_TURRET", turret);
    ASSERT_EQ(layout->GetChildCount(), templateOnly + 1);
    rt::Transform* first = layout->GetChild(static_cast<int>(templateOnly));
    EXPECT_EQ(first->GetGameObject()->GetName(), name("OBJECTIVE_TURRET"));
    EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(first->GetLocalScale().x, 1);
    EXPECT_EQ(first->GetGameObject()->GetComponent<rt::Image>()->GetSprite(), turret);
    EXPECT_EQ(panel->m_goalDescription->GetText(), "Destroy the " + name("OBJECTIVE_TURRET") + ".");

    // The second picture is passed with a name already present; the name alone decides, so no copy
    // is added for the crate sprite.
    hudView->AddObjective("OBJECTIVE_TURRET", crate);  // listed already
    EXPECT_EQ(layout->GetChildCount(), templateOnly + 1);
    hudView->AddObjective("OBJECTIVE_CRATE", crate);
    ASSERT_EQ(layout->GetChildCount(), templateOnly + 2);
    rt::Transform* second = layout->GetChild(static_cast<int>(templateOnly + 1));
    EXPECT_EQ(second->GetGameObject()->GetComponent<rt::Image>()->GetSprite(), crate);
    EXPECT_EQ(panel->m_goalDescription->GetText(),
              "Destroy the " + name("OBJECTIVE_TURRET") + " and the " + name("OBJECTIVE_CRATE") + ".");
    // The two copies stand 400 apart, centred on the target's own x of 30, which puts them at -170
    // and 230; y stays at 5. The first copy therefore moves when the second is added.
    EXPECT_FLOAT_EQ(first->GetLocalPosition().x, 30 - 200);
    EXPECT_FLOAT_EQ(second->GetLocalPosition().x, 30 + 200);
    EXPECT_FLOAT_EQ(second->GetLocalPosition().y, 5);
    // The names are kept localized and in the order in which they were added, without the empty
    // and the repeated one.
    EXPECT_EQ(hudView->ObjectiveNames(),
              (std::vector<std::string>{name("OBJECTIVE_TURRET"), name("OBJECTIVE_CRATE")}));
}

TEST_F(HudTest, ModeTitlesAreSizedToTheirText) {
    auto* panelObject = rt::GameObject::Create("Objective panel");
    auto* panel = panelObject->AddComponent<ProjectVantor::View::GameObjectivePanel>();
    auto* panelTitle = Widget<rt::Text>("Title");
    // A box of 600 by 10 is far from the text's own size, so a match in width and height has to
    // come from the fitting.
    panelTitle->GetGameObject()->GetComponent<rt::RectTransform>()->SetSizeDelta({600, 10});
    panel->m_goalTitle = panelTitle;
    hudView->m_objectiveScript = panel;
    hudView->FillObjectivePanel(::GameMode::Destroy, 0, 0);
    const rt::Rect panelBox = panelTitle->GetGameObject()->GetComponent<rt::RectTransform>()->GetRect();
    EXPECT_GT(panelTitle->GetPreferredWidth(), 0);
    EXPECT_FLOAT_EQ(panelBox.width, panelTitle->GetPreferredWidth());
    EXPECT_FLOAT_EQ(panelBox.height, panelTitle->GetPreferredHeight());

    auto* title = Widget<rt::Text>("Mode text");
    auto* titleBox = title->GetGameObject()->GetComponent<rt::RectTransform>();
    titleBox->SetSizeDelta({600, 40});
    title->SetText("Destroy");
    hudView->_gameModeText = title;
    auto* canvas = rt::GameObject::Create("Top bar")->AddComponent<rt::Canvas>();
    // The canvas scale of 0.5 turns the title's local width into the bar's world units, so the
    // shift has to take it into account.
    canvas->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    hudView->_topBarCanvas = canvas;
    auto* bar = rt::GameObject::Create("Objective bar")->AddComponent<rt::RectTransform>();
    bar->SetPosition({10, 3, 0});
    hudView->_objectiveHealthBar = bar;
    // Read before fitting, as the width that the box is expected to shrink to.
    const float preferred = title->GetPreferredWidth();
    // The shift is only meaningful if the text is narrower than its box, so the test stops here if
    // it is not.
    ASSERT_LT(preferred, 600);
    hudView->FitModeTitle();
    EXPECT_FLOAT_EQ(titleBox->GetRect().width, preferred);
    // The bar moves left by half of the width the title gives up, times the canvas scale: 0.5 *
    // 0.5 = 0.25. With a preferred width of 200 the title loses 400, and the bar goes from 10 to
    // -90.
    EXPECT_NEAR(bar->GetPosition().x, 10 - (600 - preferred) * 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(bar->GetPosition().y, 3);
    hudView->FitModeTitle();  // fitted already: nothing moves again
    EXPECT_NEAR(bar->GetPosition().x, 10 - (600 - preferred) * 0.25f, 1e-3f);
}

// The PvE top bar by mode: which of the goal image, the player tracker, the lost-health strip and the
// objective bar stay shown; then its pictures: the level's progression icon on the goal image and the
// opponent tracker, the deck hero's circle on the player tracker, which the level may hide.
TEST_F(HudTest, TheTopBarShowsTheWidgetsOfTheModeAndTheLevelsPictures) {
    // Looks at the object's own flag, so the state of a parent does not influence the answer.
    auto shown = [](auto* widget) { return widget->GetGameObject()->IsActiveSelf(); };
    auto* goal = Widget<rt::Image>("Goal image");
    auto* tracker = Widget<rt::RectTransform>("Player tracker");
    auto* portrait = Widget<rt::Image>("Tracker portrait");
    auto* opponent = Widget<rt::Image>("Opponent tracker");
    auto* lost = Widget<rt::Image>("Lost health");
    auto* bar = Widget<rt::RectTransform>("Objective bar");
    auto* top = rt::GameObject::Create("PvE top bar");
    hudView->_goalImage = goal;
    hudView->_playerTracker = tracker;
    hudView->_playerTrackerPortrait = portrait;
    hudView->_opponentTracker = opponent;
    hudView->_objectiveHealthLostImage = lost;
    hudView->_objectiveHealthBar = bar;
    hudView->_pveTopHud = top;
    rt::Sprite* icon = rt::Sprite::CreatePlaceholder("Progression", 16, 16);
    rt::Sprite* circle = rt::Sprite::CreatePlaceholder("Circle", 16, 16);
    auto* level = rt::CreateInstance<TrackedLevel>();
    level->Set(icon, false);
    controller->SetCurrentLevelInfo(level);
    auto* config = rt::CreateInstance<PicturedHero>();
    config->SetCircle(circle);
    auto* hero = rt::CreateInstance<ProjectVantor::CardModel::Hero>();
    hero->SetPlayerConfig(config);
    // The portrait is found step by step: the deck's hero id 77 leads to the hero in the assets,
    // the hero to its PlayerConfig, and that to the circle sprite. The id here and the key below
    // must agree.
    resources->deck.m_heroIdHashCode = 77;
    assets->heroes[77] = hero;
    struct Case {
        ::GameMode mode;
        bool goal, tracker, lost, bar;
    };
    // Escort, Catch and Race follow the player with the tracker and hide the goal image; Puzzle
    // and Destroy do the reverse. Puzzle alone loses the objective bar, and only Escort and Catch
    // lose the lost-health strip.
    const Case cases[] = {
        {::GameMode::Escort, false, true, false, true}, {::GameMode::Catch, false, true, false, true},
        {::GameMode::Race, false, true, true, true},    {::GameMode::Puzzle, true, false, true, false},
        {::GameMode::Destroy, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each case starts with these three shown and the tracker hidden, so the table's hidden
        // widgets must be switched off by InitTopBar and a visible tracker switched on by it.
        for (rt::GameObject* go : {goal->GetGameObject(), lost->GetGameObject(), bar->GetGameObject()})
            go->SetActive(true);
        tracker->GetGameObject()->SetActive(false);
        controller->SetGameMode(c.mode);
        hudView->InitTopBar(false, 0, 0);
        EXPECT_TRUE(top->IsActiveSelf());
        EXPECT_EQ(shown(goal), c.goal);
        EXPECT_EQ(shown(tracker), c.tracker);
        EXPECT_EQ(shown(lost), c.lost);
        EXPECT_EQ(shown(bar), c.bar);
        EXPECT_EQ(goal->GetSprite(), icon);
        EXPECT_EQ(opponent->GetSprite(), icon);
        EXPECT_EQ(portrait->GetSprite(), circle);
    }
    // A level that hides the tracker, and one without a progression icon, which hides the goal image.
    level->Set(nullptr, true);
    // The goal image is made visible again so that its hiding for want of an icon can be seen.
    goal->GetGameObject()->SetActive(true);
    // Race would show the tracker, as in the table above; here the level's own flag overrides the
    // mode.
    controller->SetGameMode(::GameMode::Race);
    hudView->InitTopBar(false, 0, 0);
    EXPECT_FALSE(shown(tracker));
    // Destroy would show the goal image, so only the missing icon can be what hides it.
    controller->SetGameMode(::GameMode::Destroy);
    hudView->InitTopBar(false, 0, 0);
    EXPECT_FALSE(shown(goal));
    EXPECT_EQ(opponent->GetSprite(), nullptr);
    // Takes the test's own level back out of the controller before the fixture is torn down.
    controller->SetCurrentLevelInfo(nullptr);
}

// The game-over banner of its own: the outcome's text, the portrait, and both backgrounds in the player's
// colour with their own alpha; a value that is no outcome changes nothing.
TEST_F(HudTest, TheGameOverBannerShowsTheOutcomeWithThePlayersPortraitAndColour) {
    using ProjectVantor::View::GameOverResultBanner;
    using Result = ProjectVantor::Match::GameOverType;
    auto* bannerObject = rt::GameObject::Create("Banner");
    // The banner starts hidden, because showing it is part of what ShowGameOverWinOrLoseBanner has
    // to do.
    bannerObject->SetActive(false);
    auto* banner = bannerObject->AddComponent<GameOverResultBanner>();
    auto* text = Widget<rt::Text>("Result");
    auto* portrait = Widget<rt::Image>("Portrait");
    auto* portraitBack = Widget<rt::Image>("Portrait background");
    auto* back = Widget<rt::Image>("Background");
    // Two different alphas, 0.5 and 0.25, make it visible that each background keeps its own and
    // not the other's.
    portraitBack->SetColor({1, 1, 1, 0.5f});
    back->SetColor({1, 1, 1, 0.25f});
    banner->_gameOverResultTxt = text;
    banner->_playerPortrait = portrait;
    banner->_playerPortraitBackground = portraitBack;
    banner->_background = back;
    hudView->_gameOverWinOrLoseBanner = bannerObject;
    auto localized = [](const char* key) {
        auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
        return l ? l->GetLocalizedText(key) : std::string(key);
    };
    const std::pair<Result, const char*> outcomes[] = {
        {Result::Won, "gameover_result_won"}, {Result::Lost, "gameover_result_lose"},
        {Result::Draw, "gameover_result_draw"}};
    for (const auto& [result, key] : outcomes) {
        hudView->ShowGameOverWinOrLoseBanner(result, 3);
        EXPECT_TRUE(bannerObject->IsActiveSelf());
        EXPECT_EQ(text->GetText(), localized(key));
    }
    rt::Sprite* picture = rt::Sprite::CreatePlaceholder("Hero", 8, 8);
    // Red is passed with alpha 1; the backgrounds take its red, green and blue and keep their
    // alpha, so they end at {1, 0, 0, 0.5} and {1, 0, 0, 0.25}.
    banner->Show(Result::Won, picture, {1, 0, 0, 1});
    EXPECT_EQ(portrait->GetSprite(), picture);
    EXPECT_EQ(portraitBack->GetColor(), (rt::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(back->GetColor(), (rt::Color{1, 0, 0, 0.25f}));
    text->SetText("kept");
    // The value 7 is none of the outcomes. It comes with a null picture and blue, so text,
    // portrait and colour would each give away a change made before the outcome was checked.
    banner->Show(static_cast<Result>(7), nullptr, {0, 0, 1, 1});
    EXPECT_EQ(text->GetText(), "kept");
    EXPECT_EQ(portrait->GetSprite(), picture);
    EXPECT_EQ(back->GetColor(), (rt::Color{1, 0, 0, 0.25f}));
}

// The goal counter's plate stands only where the mode counts something; elsewhere an empty plate would read
// as a value missing.
TEST_F(HudTest, TheGoalCountersPlateShowsOnlyInTheModesThatCount) {
    auto* plate = rt::GameObject::Create("Goal plate");
    hudView->_goalCounterPlate = plate;
    hudView->_pveTopHud = rt::GameObject::Create("PvE top bar");
    // Besides the five modes that count nothing, None included, four count: things collected,
    // targets destroyed, waves survived and the boss fight.
    const std::pair<::GameMode, bool> modes[] = {
        {::GameMode::FindAndCollect, true}, {::GameMode::Destroy, true}, {::GameMode::Survival, true},
        {::GameMode::BossFight, true},      {::GameMode::Escort, false}, {::GameMode::Catch, false},
        {::GameMode::Race, false},          {::GameMode::Puzzle, false}, {::GameMode::None, false}};
    for (const auto& [mode, counted] : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The plate starts in the state opposite to the expected one, so InitTopBar has to switch
        // it in each mode, on as well as off.
        plate->SetActive(!counted);
        controller->SetGameMode(mode);
        hudView->InitTopBar(false, 0, 0);
        EXPECT_EQ(plate->IsActiveSelf(), counted);
    }
}

// A loss says why on the banner, in the level's words for the game over's reason; a win, a draw or a reason
// the level has no words for shows no reason.
TEST_F(HudTest, ALossOnTheBannerSaysWhyInTheLevelsWords) {
    using ProjectVantor::View::GameOverResultBanner;
    using Result = ProjectVantor::Match::GameOverType;
    auto localized = [](const char* key) {
        auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
        return l ? l->GetLocalizedText(key) : std::string(key);
    };
    auto* level = rt::CreateInstance<TrackedLevel>();
    // Only these two reasons get words at first, which leaves ZeroMana as a real reason without
    // any.
    level->SetLossKey(LossReason::PlayerKo, "lossreason_player_ko");
    level->SetLossKey(LossReason::Timeout, "lossreason_timeout");
    controller->SetCurrentLevelInfo(level);
    // LossReasonText is static and takes only the reason's number; the words come from the level
    // set on the controller just above.
    EXPECT_EQ(UIViewManager::LossReasonText(static_cast<uint8_t>(LossReason::PlayerKo)),
              localized("lossreason_player_ko"));
    EXPECT_EQ(UIViewManager::LossReasonText(static_cast<uint8_t>(LossReason::Timeout)),
              localized("lossreason_timeout"));
    EXPECT_EQ(UIViewManager::LossReasonText(static_cast<uint8_t>(LossReason::ZeroMana)), "");
    // Count lies past the real reasons, so it must give an empty text instead of being used as an
    // index.
    EXPECT_EQ(UIViewManager::LossReasonText(static_cast<uint8_t>(LossReason::Count)), "");
    // The mana reason takes the mana left; a text that is no format is shown as it stands, not thrown.
    level->SetLossKey(LossReason::NotEnoughManaToPlayAnyCard, "{} mana left");
    EXPECT_EQ(UIViewManager::LossReasonText(static_cast<uint8_t>(LossReason::NotEnoughManaToPlayAnyCard)),
              fmt::format("{} mana left", controller->CurrentMana()));
    // The brace after "only" is left open, which fmt rejects as a format; the text has to come
    // back unchanged.
    level->SetLossKey(LossReason::NotEnoughManaToPlayAnyCard, "only {0 mana left");
    EXPECT_EQ(UIViewManager::LossReasonText(static_cast<uint8_t>(LossReason::NotEnoughManaToPlayAnyCard)),
              "only {0 mana left");

    auto* banner = rt::GameObject::Create("Banner")->AddComponent<GameOverResultBanner>();
    auto* reason = Widget<rt::Text>("Loss reason");
    banner->_lossReasonTxt = reason;
    // The same words are passed with a win and a draw, so there it is the outcome that hides them;
    // in the last case it is the empty text.
    const struct {
        Result result;
        const char* loss;
        bool shown;
    } cases[] = {{Result::Lost, "Time ran out.", true},
                 {Result::Won, "Time ran out.", false},
                 {Result::Draw, "Time ran out.", false},
                 {Result::Lost, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // The reason starts in the opposite state, so each case has to switch it on or off.
        reason->GetGameObject()->SetActive(!c.shown);
        banner->Show(c.result, nullptr, {1, 1, 1, 1}, c.loss);
        EXPECT_EQ(reason->GetGameObject()->IsActiveSelf(), c.shown);
        // A hidden reason is emptied too, so the words of an earlier loss do not stay behind in
        // the widget.
        EXPECT_EQ(reason->GetText(), c.shown ? std::string(c.loss) : std::string());
    }
    controller->SetCurrentLevelInfo(nullptr);
}

// The hero-power effects: played and stopped by their operations; the launcher is the controller's HUD
// effects while it lives, so the power's play stops the icon effect.
TEST_F(HudTest, TheParticleLauncherPlaysTheHeroPowerEffectsAndJoinsTheController) {
    using ProjectVantor::View::ParticleSystemLauncher;
    auto* go = rt::GameObject::Create("Launcher");
    auto* launcher = go->AddComponent<ParticleSystemLauncher>();
    auto* sparks = rt::GameObject::Create("Sparks")->AddComponent<rt::ParticleSystem>();
    auto* icon = rt::GameObject::Create("Icon")->AddComponent<rt::ParticleSystem>();
    launcher->m_heroPowerAlertSparks = sparks;
    launcher->m_iconActivated = icon;
    // The launcher registers itself with the controller when this frame runs; until then the
    // controller does not refer to it.
    Frame();
    ASSERT_EQ(controller->Views().hudEffects, launcher);
    launcher->PlayHeroPowerAlertSparks();
    launcher->PlayIconActivated();
    EXPECT_TRUE(sparks->IsPlaying() && icon->IsPlaying());
    launcher->StopHeroPowerAlertSparks();
    EXPECT_FALSE(sparks->IsPlaying());
    // Called through the controller's pointer and not through launcher, which shows that the
    // controller reaches this same icon effect.
    controller->Views().hudEffects->StopIconActivated();
    EXPECT_FALSE(icon->IsPlaying());
    launcher->PlayPowerCardSlotAnimator();  // no slot animator: nothing
    // Once the launcher is destroyed the controller holds another object in its place, not null,
    // so a caller can go on using hudEffects without a check.
    rt::DestroyImmediate(go);
    EXPECT_NE(controller->Views().hudEffects, nullptr);
    EXPECT_EQ(dynamic_cast<ParticleSystemLauncher*>(controller->Views().hudEffects), nullptr);
}

// The power card's shipped animator calls the launcher by name from its clips: the power's mana coming
// ready flashes the alert sparks and pulses the slot; a selected power shows the icon effect, a released
// one hides it.
TEST_F(HudTest, ThePowerCardsClipEventsPlayTheHeroPowerEffects) {
    using ProjectVantor::View::ParticleSystemLauncher;
    // The launcher is put on the same object as the card's animator, where the clip events look
    // for their receiver by method name. The slot is a separate object with an animator of its
    // own.
    auto* card = rt::GameObject::Create("Power card");
    auto* cardAnimator = card->AddComponent<rt::Animator>();
    cardAnimator->SetRuntimeAnimatorController(
        rt::Resources::Load<rt::RuntimeAnimatorController>("Animators/Match/PowerCard"));
    auto* slot = rt::GameObject::Create("Power slot")->AddComponent<rt::Animator>();
    slot->SetRuntimeAnimatorController(
        rt::Resources::Load<rt::RuntimeAnimatorController>("Animators/Match/HandCard"));
    auto* launcher = card->AddComponent<ParticleSystemLauncher>();
    auto* sparks = rt::GameObject::Create("Sparks")->AddComponent<rt::ParticleSystem>();
    auto* icon = rt::GameObject::Create("Icon")->AddComponent<rt::ParticleSystem>();
    launcher->m_heroPowerAlertSparks = sparks;
    launcher->m_iconActivated = icon;
    launcher->m_powerCardSlotAnimator = slot;
    ASSERT_TRUE(cardAnimator->HasController() && slot->HasController());
    // Started before the first frame, so that an event without a receiver is caught from the
    // beginning; the count at the end must be 0.
    rt::LogCapture log;
    Frame();
    // The trigger is followed by two frames before anything is checked, so that the state change
    // and the clip's opening event have both been handled.
    cardAnimator->SetTrigger("ManaReady");
    Frame();
    Frame();
    EXPECT_TRUE(sparks->IsPlaying());
    // The slot's animator gets no trigger from the test; it reaches this state through the
    // launcher, which the card's clip calls.
    EXPECT_EQ(slot->GetCurrentAnimatorStateInfo(0).name, "Mana Ready");
    for (int i = 0; i < 30; ++i) Frame();  // past the clip's end
    EXPECT_FALSE(sparks->IsPlaying());
    // Selected is a lasting flag, unlike the trigger above: the icon effect follows it on and off
    // instead of ending with a clip.
    cardAnimator->SetBool("Selected", true);
    Frame();
    Frame();
    EXPECT_TRUE(icon->IsPlaying());
    cardAnimator->SetBool("Selected", false);
    Frame();
    Frame();
    EXPECT_FALSE(icon->IsPlaying());
    EXPECT_EQ(log.Count("has no receiver"), 0);
}

// The shipped power door shades the power card until the mana spent pays for the power, and again once the
// power is spent: a player sees the power is not ready before dragging it.
TEST_F(HudTest, ThePowerDoorShadesThePowerCardUntilItIsCharged) {
    auto* doorObject = rt::GameObject::Create("Door");
    auto* door = doorObject->AddComponent<rt::Animator>();
    door->SetRuntimeAnimatorController(
        rt::Resources::Load<rt::RuntimeAnimatorController>("Animators/Match/PowerDoor"));
    // The canvas group shares the door's object, so the animator's clips can drive its alpha,
    // which is what the test reads as the shade.
    auto* shade = doorObject->AddComponent<rt::CanvasGroup>();
    ASSERT_TRUE(door->HasController());
    hudView->_heroPowerDoor = door;
    // The test keeps ownership of the card and the HUD receives a plain pointer, so the card has
    // to stay alive while SetManaSpent is being used.
    std::unique_ptr<Card> power = MakeCard(4, 7);
    hudView->SetPowerCard(power.get());
    rt::LogCapture log;
    struct Step {
        float spent;
        float alpha;
    };
    // The door opens at exactly 4: 3.9 still leaves the shade at alpha 1, while 4 and 6 take it to
    // 0. Falling back to 1, as after the power is used, closes it again.
    for (const Step st : {Step{0, 1}, Step{3.9f, 1}, Step{4, 0}, Step{6, 0}, Step{1, 1}}) {
        hudView->SetManaSpent(st.spent);
        Frame();
        Frame();
        EXPECT_EQ(shade->GetAlpha(), st.alpha) << "spent " << st.spent;
    }
    EXPECT_EQ(log.Count("has no receiver"), 0);
}

// A level with nothing to collect or no waves counts 0 of 0: the bar is empty, never NaN.
TEST_F(HudTest, GoalCounterWithNothingToCountShowsAnEmptyBar) {
    auto* health = Widget<rt::Image>("Objective health");
    // Half full beforehand, so that an empty bar at the end is the counter's doing.
    health->SetFillAmount(0.5f);
    hudView->_objectiveHealthImage = health;
    auto* counter = Widget<rt::Text>("Goal counter");
    hudView->_goalCounter = counter;
    // Replaces the registered sounds manager before the counter is updated, so the ratio meant for
    // the music ends up in collected.
    auto* sounds = rt::CreateInstance<RecordingSounds>();
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ISoundsManager>(
        sounds);
    // The bar and the music both take done divided by total; 0 divided by 0 would be NaN in
    // floating point, so a total of zero has to be treated as a ratio of 0.
    hudView->UpdateGoalCounter();
    EXPECT_EQ(counter->GetText(), "0/0");
    EXPECT_FLOAT_EQ(health->GetFillAmount(), 0);
    EXPECT_EQ(sounds->collected, std::vector<float>{0});  // the music hears 0, never NaN
    // In a race the counter shows a label and the distance on two lines, without a total. The
    // label appears here as its bare key.
    hudView->UpdateGoalCounterRace(12);
    EXPECT_EQ(counter->GetText(), "menu_game_distance\n12");
}

TEST_F(HudTest, PvpPanelsShowTheHeroPicturesAndScoreFlags) {
    auto* config = rt::CreateInstance<PicturedHero>();
    auto* own = rt::Sprite::CreatePlaceholder("own", 8, 8);
    auto* opponent = rt::Sprite::CreatePlaceholder("opponent", 8, 8);
    config->Set(own, opponent);
    // Panel 0 belongs to the player and panel 1 to the opponent; the order in which they are added
    // here decides that.
    for (int i = 0; i < 2; ++i) {
        auto* panel = Widget<ProjectVantor::View::PvpPlayerHud>("Panel");
        panel->_playerPicture = Widget<rt::Image>("Picture");
        for (int f = 0; f < 3; ++f) {
            panel->_flags.emplace_back(rt::GameObject::Create("Flag"));
            panel->_flags.back()->SetActive(false);
        }
        panel->GetGameObject()->SetActive(false);
        hudView->_pvpPlayerHud.emplace_back(panel);
    }
    // One config serves both sides, so the flag alone must choose the picture as well as the
    // panel: true gives the own picture, false the opponent's.
    hudView->SetPlayerPictureInHud(true, config);
    hudView->SetPlayerPictureInHud(false, config);
    EXPECT_EQ(hudView->_pvpPlayerHud[0]->_playerPicture->GetSprite(), own);
    EXPECT_EQ(hudView->_pvpPlayerHud[1]->_playerPicture->GetSprite(), opponent);
    EXPECT_TRUE(hudView->_pvpPlayerHud[1]->GetGameObject()->IsActiveSelf());
    // With three flags, a score of 2 lights two, 9 is limited to the three there are, and a later
    // 1 leaves them lit.
    hudView->SetHudScore(false, 2);
    hudView->SetHudScore(false, 9);  // more than the flags: all shown, no overrun
    hudView->SetHudScore(false, 1);  // flags are never taken back
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(hudView->_pvpPlayerHud[1]->_flags[f]->IsActiveSelf());
    // The scores were given for the opponent, so the player's own flags must still be dark.
    EXPECT_FALSE(hudView->_pvpPlayerHud[0]->_flags[0]->IsActiveSelf());
}

TEST_F(HudTest, CountdownAndTimerAtChosenFrames) {
    struct Step {
        int countdown;
        bool visible;
        const char* text;
    };
    // The numbers 3, 2 and 1 are shown as they are. For 4 the text is already "Go!", but it must
    // not be visible yet.
    for (const Step& s :
         std::vector<Step>{{4, false, "Go!"}, {3, true, "3"}, {2, true, "2"}, {1, true, "1"}}) {
        hudView->SetCountdownText(s.countdown, true);
        Frame();
        EXPECT_EQ(countdown->GetGameObject()->IsActiveSelf(), s.visible) << s.countdown;
        EXPECT_EQ(countdown->GetText(), s.text);
    }
    hudView->SetCountdownText(0, true);
    EXPECT_FALSE(countdown->GetGameObject()->IsActiveSelf());
    // The hide that follows "Go!" a second later.
    countdown->GetGameObject()->SetActive(true);
    // 40 frames of 0.02 s make 0.8 s, too early for the hide; 15 more bring it to 1.1 s, just past
    // the second. The text was switched on by hand, so only the delayed hide can switch it off.
    for (int i = 0; i < 40; ++i) Frame(0.02f);
    EXPECT_TRUE(countdown->GetGameObject()->IsActiveSelf());
    for (int i = 0; i < 15; ++i) Frame(0.02f);
    EXPECT_FALSE(countdown->GetGameObject()->IsActiveSelf());

    // Seconds are padded to two digits, so 65 gives "1:05", and a negative time carries its sign
    // in front of the minutes: -5 gives "-0:05".
    for (const auto& [seconds, text] :
         std::vector<std::pair<int, const char*>>{{65, "1:05"}, {9, "0:09"}, {-5, "-0:05"}}) {
        hudView->UpdateGameTimer(seconds);
        EXPECT_EQ(timer->GetText(), text);
    }
}

// The game-over road: the lobby's result before or after the game over, then the result context 1 s later.
TEST_F(HudTest, GameOverRoadOpensTheResultContextOnceBothHaveHappened) {
    struct Case {
        bool pvp;
        bool resultFirst;
        GameOverType result;
        const char* context;
        bool splashShown;
    };
    const std::vector<Case> cases{
        {false, true, GameOverType::Won, "Contexts/PveResult", false},
        {false, false, GameOverType::Lost, "Contexts/PveResult", true},
        {true, false, GameOverType::Draw, "Contexts/PvpResult", true},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt for each case, since a HUD that has been through a game over
        // would carry its state and its recorded request into the next.
        SCOPED_TRACE(c.context + std::string(c.resultFirst ? " result first" : " game over first"));
        TearDown();
        SetUp();
        GameOptionsManager::Instance()->PvE = {!c.pvp, false};
        GameOptionsManager::Instance()->LevelId = 12;
        // With the result already in, SetGameOver has nothing to wait for and leaves the splash
        // hidden; without it the splash covers the wait.
        if (c.resultFirst) resources->matchResult.Invoke();
        hudView->SetGameOver(c.result, 0);
        EXPECT_EQ(splash->IsActiveSelf(), c.splashShown);
        EXPECT_EQ(GameOptionsManager::Instance()->GameOverResult, c.result);
        if (!c.resultFirst) {
            // Ten frames without the result must not produce a request, which shows that the game
            // over alone does not open the result context.
            for (int i = 0; i < 10; ++i) Frame();
            EXPECT_TRUE(contexts->requests.empty());
            resources->matchResult.Invoke();
        }
        // At this point both events have happened in either order, so the delay is measured from
        // here. The 60 frames below cover 1.2 s, enough for the request to fall due.
        const int frame = rt::Time::GetFrameCount();
        for (int i = 0; i < 60; ++i) Frame(0.02f);
        ASSERT_EQ(contexts->requests.size(), 1u);
        // Entries look like "120:Contexts/PveResult". The part after the colon is the context, and
        // stoi stops at the colon and so yields the frame.
        const std::string request = contexts->requests[0];
        EXPECT_EQ(request.substr(request.find(':') + 1), c.context);
        // 1 s at 0.02 s per frame: about 50 frames after the road could proceed.
        EXPECT_GE(std::stoi(request), frame + 49);
        // The level is moved, not just cleared: 12 becomes the previous level, which the result
        // screens use to choose where to go, and the current one is set to -1.
        EXPECT_EQ(GameOptionsManager::Instance()->LevelId, -1);
        EXPECT_EQ(GameOptionsManager::Instance()->PreviousLevelId, 12);
    }
}

TEST_F(HudTest, AMatchResultThatNeverComesReturnsToTheMenusAfterThirtySeconds) {
    rt::LogCapture log;
    hudView->SetGameOver(GameOverType::Won, 0);
    // After 29 frames of one second the HUD must still be waiting; the two frames that follow
    // carry it past the 30 second limit.
    for (int i = 0; i < 29; ++i) Frame(1);
    EXPECT_TRUE(hudView->WaitingForMatchResult());
    EXPECT_TRUE(contexts->requests.empty());
    Frame(1);
    Frame(1);
    EXPECT_FALSE(hudView->WaitingForMatchResult());
    ASSERT_EQ(contexts->requests.size(), 1u);
    // Without a result there is nothing for a result screen to show, so the request goes to the
    // main menu even though the match was won.
    EXPECT_NE(contexts->requests[0].find("Contexts/MainMenu"), std::string::npos);
    EXPECT_FALSE(splash->IsActiveSelf());
    EXPECT_TRUE(log.HasFragment("No match result after 30 s; returning to the menus"));
    EXPECT_TRUE(log.HasFragment("[ConnectionErrorPopup] ConnectionError: LobbyConnectionFailed"));
    // A result arriving afterwards opens nothing more.
    resources->matchResult.Invoke();
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_EQ(contexts->requests.size(), 1u);
}

TEST_F(HudTest, GameOverCancelsOnlyTheHudsOwnDelayedActions) {
    bool otherRan = false;
    // An action from elsewhere in the same pool, due after 0.5 s; a game over that emptied the
    // whole pool would lose it.
    CobbalEngine::Core::DelayedActionPool::Add([&] { otherRan = true; }, 0.5f);
    hudView->SetCountdownText(0, true);  // schedules the HUD's hide
    countdown->GetGameObject()->SetActive(true);
    hudView->SetGameOver(GameOverType::Lost, 0);
    // 1.2 s pass, long enough for both actions to fall due. The foreign one must have run, while
    // the text still being visible shows that the HUD's hide was dropped.
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_TRUE(otherRan);
    EXPECT_TRUE(countdown->GetGameObject()->IsActiveSelf());
}

TEST_F(HudTest, ExitFromTheUiProceedsWithoutWaitingAndOnlyOnce) {
    GameOptionsManager::Instance()->PvE = {true, false};
    // No match result has been delivered, yet the splash stays hidden, because leaving goes ahead
    // without one and is recorded as a loss.
    hudView->ExitGameFromUI();
    EXPECT_FALSE(splash->IsActiveSelf());
    EXPECT_EQ(GameOptionsManager::Instance()->GameOverResult, GameOverType::Lost);
    // The second call comes before the delayed request has been made, the moment at which a
    // repeated exit could queue another; one request in total is expected.
    hudView->ExitGameFromUI();
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_EQ(contexts->requests.size(), 1u);
    EXPECT_TRUE(resources->calls.empty());  // a loss records nothing
}

// Leaving goes on without this match's result: the result screen must not show the last match's trophies,
// rewards or chest as this one's, and the loss is announced once, as the match's own end announces it.
TEST_F(HudTest, LeavingClearsTheLastResultAndAnnouncesTheLossOnce) {
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->PvE = {false, false};
    // Values as an earlier match would leave them; each is set to something other than its empty
    // state so that the clearing can be seen.
    options->TrophiesGained = 30;
    options->MatchResultRewards = {{"coins", 27}};
    options->NewPvpChest = "Chest_PvP_Wood";
    hudView->ExitGameFromUI();
    hudView->ExitGameFromUI();
    EXPECT_EQ(options->TrophiesGained, 0);
    EXPECT_TRUE(options->MatchResultRewards.empty());
    EXPECT_TRUE(options->NewPvpChest.empty());
    // Fired events are kept as text, the event's number and a value joined by a colon, so the loss
    // is counted by exact match with value 0. Two exits must give one entry.
    const auto lost = std::count(events->fired.begin(), events->fired.end(),
                                 std::to_string(int(CobbalEngine::Core::GameplayEvent::StageLost)) + ":0");
    EXPECT_EQ(lost, 1);
}

}  // namespace
