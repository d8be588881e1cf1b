// The shipped game scene in the running client: the offline player goes from the main menu into a PvE match
// against the scripted game server (the developer session), drags a card from the hand strip onto the
// level, sees the match end, the result context open, and returns to the main menu.
#include "GameSceneFixture.h"
#include "../../session/PeerProcessTestSupport.h"

#include <algorithm>
#include <array>

#include "LogCapture.h"
#include "Prefab.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "Resources.h"
#include "SceneManager.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/ObjectConfig.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "input/Input.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/TutorialSwitchSteps.h"
#include "rendering/Screen.h"
#include "rendering/Shader.h"
#include "rendering/Sprite.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "skeleton/SkeletonAnimator.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/actors/ActorView.h"
#include "view/actors/Health.h"
#include "view/actors/MatchActorViews.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/Projectile.h"
#include "view/actors/ViewPools.h"
#include "view/camera/CameraManager.h"
#include "view/hud/GameOverCircularCurtain.h"
#include "audio/AudioSource.h"
#include "view/hud/ManaBar.h"
#include "view/hud/UIViewManager.h"
#include "view/input/AfflictedActorIndicator.h"
#include "view/input/AimFeedback.h"
#include "view/input/CardDraggable.h"
#include "view/input/CardsContainer.h"
#include "view/level/LevelViewManager.h"
#include "results/PveResultScreen.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::INetworkingManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;
using ProjectVantor::Session::LocalHostNetworkingManager;
using ProjectVantor::View::CardDraggable;
using ProjectVantor::View::UIViewManager;

TEST_F(GameSceneTest, APveStageFromTheMainMenuToTheResultAndBack) {
    rt::LogCapture log;
    Enter("Contexts/MainMenu");
    const std::string scenario = WriteScenario();
    ASSERT_FALSE(scenario.empty());
    SessionTest::PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0);
    UseDeveloperSession(server.Port());

    // The offline lobby rolls the won stage's rewards from its table.
    lootTable["Stage_Rewards"] = {{"SOFT_CURRENCY", 35}, {"EXPERIENCE", 12}};
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->MatchResultRewards.clear();
    options->PvE = {true, false};
    options->LevelId = 1;
    options->ChapterIndex = 0;
    contexts_->RequestContextChange("Contexts/EmptyScene");
    contexts_->RequestContextChange("Contexts/Game");

    // The scene's pieces join the controller; the server's start-up batch fills the hand and the mana bar.
    auto* hud = UIViewManager::Instance();
    ASSERT_TRUE(Until([&] {
        hud = UIViewManager::Instance();
        return Context() == "Contexts/Game" && hud && !hud->_cards.empty() && hud->_cards[0]->GetCard() &&
               GameController::Instance() && GameController::Instance()->LocalPlayerController();
    })) << "context: "
        << Context();
    GameController* controller = GameController::Instance();
    EXPECT_EQ(controller->Views().hud, hud);
    EXPECT_EQ(controller->Views().input, ProjectVantor::View::CardsContainer::Instance());
    EXPECT_EQ(controller->Views().camera, ProjectVantor::View::CameraManager::Instance());
    EXPECT_NE(controller->Views().pools, nullptr);
    EXPECT_NE(controller->Views().level, nullptr);
    // Objective markers keep clear of the HUD's top bar and the card strip, both real rectangles.
    ASSERT_TRUE(controller->_topBarTransform && controller->_bottomBarTransform);
    EXPECT_EQ(controller->_topBarTransform->GetGameObject(), hud->_pveTopHud.Get());
    EXPECT_EQ(controller->_bottomBarTransform->GetGameObject(),
              ProjectVantor::View::CardsContainer::Instance()->GetGameObject());
    for (const rt::RectTransform* bar :
         {controller->_topBarTransform.Get(), controller->_bottomBarTransform.Get()}) {
        std::array<rt::Vector3, 4> corners;
        bar->GetWorldCorners(corners);
        EXPECT_GT(corners[1].y - corners[0].y, 0.0f) << bar->GetGameObject()->GetName();
    }
    // The objective panel the countdown shows is the one the HUD fills.
    ASSERT_NE(hud->m_objectiveScript, nullptr);
    EXPECT_EQ(hud->m_objectivePanel.Get(), hud->m_objectiveScript->GetGameObject());
    EXPECT_NE(hud->m_objectiveScript->m_goalTitle, nullptr);
    // The top bar's goal shows the level's progression icon; the tracker shows the deck hero's circle.
    ASSERT_TRUE(hud->_goalImage && hud->_playerTrackerPortrait);
    EXPECT_EQ(hud->_goalImage->GetSprite(), progressionIcon_);
    EXPECT_TRUE(hud->_goalImage->GetGameObject()->IsActiveSelf());
    {
        const Persistence::Player& player = FakeMobileLobby::Instance().GetPlayer();
        CardModel::Hero* deckHero =
            assets_->GetHeroByUniqueIDHash(player.m_decks.at(player.m_currentDeckIndex).m_heroIdHashCode);
        ASSERT_TRUE(deckHero && deckHero->GetPlayerConfig());
        EXPECT_EQ(deckHero->GetPlayerConfig()->CircleSprite().Get(), heroCircle_);
        EXPECT_EQ(hud->_playerTrackerPortrait->GetSprite(), heroCircle_);
    }
    // The aiming hint waits hidden with its image.
    auto* aim = ProjectVantor::View::AimFeedback::Instance();
    ASSERT_NE(aim, nullptr);
    EXPECT_FALSE(aim->GetGameObject()->IsActiveSelf());
    EXPECT_NE(aim->_image, nullptr);
    // Platform glows are made from the scene's glow material (with the glow's properties) and shader.
    auto* levelView = rt::FindObjectOfType<ProjectVantor::View::LevelViewManager>();
    ASSERT_NE(levelView, nullptr);
    ASSERT_TRUE(levelView->m_glowPlatformMaterial && levelView->m_glowPlatformShader);
    EXPECT_EQ(levelView->m_glowPlatformMaterial->GetShader()->GetName(),
              levelView->m_glowPlatformShader->GetName());
    for (const char* property : {"_Color", "_MinMax", "_XExtraTexTiling"})
        EXPECT_TRUE(levelView->m_glowPlatformMaterial->HasProperty(property)) << property;
    // The local hero is drawn by its configuration's skeleton, posed by its animator.
    auto* heroView = dynamic_cast<ProjectVantor::View::ActorView*>(controller->LocalPlayerController());
    ASSERT_NE(heroView, nullptr);
    // It is a copy of the game scene's hero pool, served by the pool manager the scene initialised.
    auto* pools = dynamic_cast<CobbalEngine::Pooling::ObjectPoolManager*>(
        ServicesManager::Get<CobbalEngine::Core::IObjectPoolManager>());
    ASSERT_NE(pools, nullptr);
    auto* heroPool = dynamic_cast<ProjectVantor::Pooling::PlayerPool*>(
        pools->GetPool(ProjectVantor::Pooling::PooledPlayer::StaticType().hash));
    ASSERT_NE(heroPool, nullptr);
    EXPECT_EQ(heroView->Root()->GetTransform()->GetParent(), heroPool->PoolContainer());
    EXPECT_GE(heroPool->ActiveCount(), 1);
    EXPECT_NE(heroView->Root()->GetComponent<ProjectVantor::Pooling::PooledPlayer>(), nullptr);
    // Every match view pool the scene lists is served from a template the match views built.
    {
        using namespace ProjectVantor::Pooling;
        for (const rt::TypeInfo* wrapper :
             {&PooledObjectGeneric::StaticType(), &PooledProjectile::StaticType(),
              &PooledPlayer::StaticType(), &PooledCardPlayedVisual::StaticType(),
              &PooledLocationMarker::StaticType(), &PooledActionRangeDraw::StaticType(),
              &PooledExplosion::StaticType(), &PooledShotFeedback::StaticType(),
              &ProjectVantor::View::PooledFootstep::StaticType()})
            EXPECT_NE(pools->GetPool(wrapper->hash), nullptr) << wrapper->fullName;
    }
    // Object and projectile views are copies of their shipped documents, each bound to its own parts.
    {
        auto* views = rt::FindObjectOfType<ProjectVantor::View::MatchActorViews>();
        ASSERT_NE(views, nullptr);
        using Kind = ProjectVantor::Messages::ObjectType;
        const struct {
            Kind kind;
            CobbalEngine::Pooling::PoolSetting* setting;
            const char* document;
        } cases[] = {
            {Kind::ObjectGeneric, views->m_objectViewPool.Get(), "Prefabs/Match/Views/ObjectView"},
            {Kind::Projectile, views->m_projectileViewPool.Get(), "Prefabs/Match/Views/ProjectileView"}};
        for (const auto& c : cases) {
            ASSERT_TRUE(c.setting && c.setting->m_prefab) << c.document;
            EXPECT_EQ(c.setting->m_prefab->GetGameObject(), rt::Prefab::Load(c.document)) << c.document;
            std::shared_ptr<ProjectVantor::Match::IObjectView> taken = views->GetFromPool(c.kind);
            auto* view = dynamic_cast<ProjectVantor::View::ActorView*>(taken.get());
            ASSERT_TRUE(view && view->Root()) << c.document;
            rt::GameObject* root = view->Root();
            EXPECT_NE(root, c.setting->m_prefab->GetGameObject()) << c.document;
            EXPECT_EQ(root->GetComponent<ProjectVantor::View::Projectile>() != nullptr,
                      c.kind == Kind::Projectile)
                << c.document;
            auto* generic = root->GetComponent<ProjectVantor::View::ObjectGeneric>();
            ASSERT_TRUE(generic && generic->_objectHealth && generic->_visualObject) << c.document;
            ProjectVantor::View::Health* health = generic->_objectHealth.Get();
            EXPECT_EQ(health->GetGameObject(), root) << c.document;
            for (const rt::Component* part : std::initializer_list<const rt::Component*>{
                     health->_healthBarForegroundSprite.Get(), health->_armorRefreshBarForegroundSprite.Get(),
                     generic->_fillImage.Get(), generic->_meshRenderer.Get()}) {
                ASSERT_NE(part, nullptr) << c.document;
                EXPECT_TRUE(part->GetTransform()->IsChildOf(root->GetTransform())) << c.document;
            }
            auto* indicator = root->GetComponent<ProjectVantor::View::AfflictedActorIndicator>();
            ASSERT_TRUE(indicator && indicator->_indicatorGraphic) << c.document;
            EXPECT_TRUE(indicator->_indicatorGraphic->GetTransform()->IsChildOf(root->GetTransform()))
                << c.document;
        }
    }
    auto* heroSkeleton = heroView->Root()->GetComponentInChildren<rt::SkeletonAnimator>(true);
    ASSERT_NE(heroSkeleton, nullptr);
    ASSERT_NE(heroView->Config(), nullptr);
    EXPECT_EQ(heroSkeleton->GetSkeletonDataAsset(), heroView->Config()->SkeletonData().Get());
    EXPECT_NE(heroSkeleton->GetSkeletonDataAsset(), nullptr);
    // A hand card the tutorial freezes turns grey with the scene's greyscale material, and looks as before
    // once it is given back.
    CardDraggable* frozen = hud->_cards[1].Get();
    ASSERT_TRUE(frozen && frozen->_grayscaleMaterial && frozen->_cardImage);
    auto* greyShader = rt::Resources::Load<rt::Shader>("Shaders/Grayscale");
    ASSERT_NE(greyShader, nullptr);
    EXPECT_EQ(frozen->_grayscaleMaterial->GetShader()->GetName(), greyShader->GetName());
    ASSERT_EQ(frozen->_cardImage->GetAssignedMaterial(), nullptr);  // the card's own look
    frozen->GetGameObject()->SetTag("Tutorial/HandCard1");
    for (auto state : {DisableCardsStep::State::Disabled, DisableCardsStep::State::Enabled}) {
        const bool grey = state == DisableCardsStep::State::Disabled;
        auto* step = rt::CreateInstance<DisableCardsStep>();
        step->m_cardsState = state;
        step->m_cardsToDisable = {"Tutorial/HandCard1"};
        step->BeginTutorialStep(false);
        EXPECT_EQ(frozen->IsEnabled(), !grey);
        EXPECT_EQ(frozen->_cardImage->GetAssignedMaterial(),
                  grey ? frozen->_grayscaleMaterial.Get() : nullptr)
            << (grey ? "frozen" : "given back");
    }
    EXPECT_NE(dynamic_cast<LocalHostNetworkingManager*>(ServicesManager::Get<INetworkingManager>()), nullptr);
    EXPECT_EQ(server.Received("Connect"), 1);
    EXPECT_EQ(server.Received("Ready"), 1);
    EXPECT_EQ(hud->_cards[0]->GetCard(), assets_->GetCardByUniqueIDHash(firstCard_));
    ASSERT_TRUE(Until([&] { return hud->_manaBar->_manaText->GetText() == "10"; }));
    // Each hand card shows the share of its cost not yet paid as a charge over its picture, from the top,
    // and leaves the press to the picture; with the mana back the charge is gone.
    for (float mana : {0.0f, 10.0f}) {
        controller->SetCurrentMana(mana);
        for (const auto& card : hud->_cards) {
            ASSERT_TRUE(card && card->GetCard() && card->_manaCountDown) << "a hand card without its charge";
            const rt::Image* charge = card->_manaCountDown.Get();
            EXPECT_EQ(charge->GetFillMethod(), rt::Image::FillMethod::Vertical);
            EXPECT_EQ(charge->GetFillOrigin(), static_cast<int>(rt::Image::OriginVertical::Top));
            EXPECT_FALSE(charge->GetRaycastTarget());
            EXPECT_FLOAT_EQ(charge->GetFillAmount(), mana == 0 && card->GetCard()->CardInfo()->ManaCost() > 0 ? 1 : 0)
                << card->GetGameObject()->GetName() << " at mana " << mana;
        }
    }
    // A full meter glows and pulses; below full it shows its frame and its units' highlights are clear.
    {
        ProjectVantor::View::ManaBar* bar = hud->_manaBar.Get();
        ASSERT_TRUE(bar->_manaPulse && bar->_fullMeterDecoration && bar->_emptyMeterDecoration);
        EXPECT_TRUE(bar->_fullMeterDecoration->IsActiveSelf());
        EXPECT_FALSE(bar->_emptyMeterDecoration->IsActiveSelf());
        EXPECT_TRUE(bar->_manaPulse->IsEnabled());
        bar->SetMana(4, false);
        EXPECT_FALSE(bar->_fullMeterDecoration->IsActiveSelf());
        EXPECT_TRUE(bar->_emptyMeterDecoration->IsActiveSelf());
        EXPECT_FALSE(bar->_manaPulse->IsEnabled());
        for (const auto& unit : bar->_manaUnits) {
            ASSERT_GT(unit->GetTransform()->GetChildCount(), 0);
            auto* highlight = unit->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<rt::Image>();
            ASSERT_NE(highlight, nullptr);
            EXPECT_FLOAT_EQ(highlight->GetColor().a, 0.0f);
        }
        bar->SetMana(10, false);
    }

    // The first hand card, dragged from the strip to the middle of the screen, is played.
    ASSERT_TRUE(Until([&] { return controller->SimulationTime() > 0; }));
    DragCard(*hud->_cards[0], {rt::Screen::GetWidth() * 0.5f, rt::Screen::GetHeight() * 0.6f});
    ASSERT_TRUE(Until([&] { return server.Received("PlayCard") == 1; }));

    // The scripted game over: the local hero wins; the offline lobby's result opens the PvE result context.
    ASSERT_TRUE(Until([&] { return controller->GameOver(); }, 20000));
    // The closing curtain's clear circle shrinks from the whole view onto the hero.
    rt::RectTransform* circle = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            auto* curtain = rt::FindObjectOfType<ProjectVantor::View::GameOverCircularCurtain>();
            circle = curtain && curtain->Started() ? curtain->_inverseMaskCircle.Get() : nullptr;
            return circle != nullptr;
        },
        20000));
    const float opened = circle->GetSizeDelta().x;
    // As it closes it says that the match is over, in the player's language.
    auto* voice = rt::FindObjectOfType<ProjectVantor::View::GameOverCircularCurtain>()
                      ->GetGameObject()
                      ->GetComponent<rt::AudioSource>();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->GetClip(), rt::Resources::Load<rt::AudioClip>("Audio/Voices/en/MatchOver"));
    EXPECT_TRUE(voice->IsPlaying());
    ASSERT_TRUE(
        Until([&] { return Context() != "Contexts/Game" || circle->GetSizeDelta().x < opened * 0.9f; }));
    EXPECT_LT(circle->GetSizeDelta().x, opened);
    ASSERT_TRUE(Until([&] { return Context() == "Contexts/PveResult"; }, 20000)) << "context: " << Context();
    EXPECT_EQ(options->GameOverResult, GameOptionsManager::GameOverType::Won);
    EXPECT_EQ(dynamic_cast<LocalHostNetworkingManager*>(ServicesManager::Get<INetworkingManager>()), nullptr);
    EXPECT_TRUE(Until([&] { return server.Received("Disconnect") == 1; }));
    EXPECT_EQ(GameController::Instance(), nullptr);

    // The result screen: the outcome played by the portrait, the match's rewards listed.
    auto* result = rt::FindObjectOfType<ProjectVantor::View::PveResultScreen>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(Until([&] { return result->State() == MENU_STATE::Opened; }, 300));
    ASSERT_NE(result->_characterPortrait, nullptr);
    const Persistence::Player& player = FakeMobileLobby::Instance().GetPlayer();
    CardModel::Hero* hero =
        assets_->GetHeroByUniqueIDHash(player.m_decks.at(player.m_currentDeckIndex).m_heroIdHashCode);
    ASSERT_TRUE(hero && hero->GetPlayerConfig());
    // The shipped heroes have skeletons of their own: the portrait shows the deck's hero.
    ASSERT_TRUE(hero->GetPlayerConfig()->SkeletonData());
    EXPECT_EQ(result->_characterPortrait->GetSkeletonDataAsset(),
              hero->GetPlayerConfig()->SkeletonData().Get());
    ASSERT_NE(result->_characterPortrait->GetAnimationState(), nullptr);
    auto track = result->_characterPortrait->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetAnimation().GetName(), "Win");
    // The rows show the lobby's rewards for the match, one each, the rest hidden.
    const auto& rewards = options->MatchResultRewards;
    EXPECT_EQ(rewards,
              (std::vector<std::pair<std::string, int32_t>>{{"SOFT_CURRENCY", 35}, {"EXPERIENCE", 12}}));
    ASSERT_GE(result->_rewardElements.size(), rewards.size());
    EXPECT_TRUE(result->_rewardsParent->IsActiveInHierarchy());
    EXPECT_EQ(result->_youGetText->IsActiveSelf(), !rewards.empty());
    for (size_t i = 0; i < result->_rewardElements.size(); ++i) {
        const auto& row = result->_rewardElements[i];
        EXPECT_EQ(row->GetGameObject()->IsActiveSelf(), i < rewards.size()) << i;
        if (i < rewards.size()) {
            EXPECT_EQ(row->m_text->GetText(), std::to_string(rewards[i].second)) << i;
        }
    }

    // Continue, tapped on the shipped button, leads to the chapter map; back from there to the PvE screen.
    rt::GameObject* button = rt::GameObject::Find("ResultCanvas/PveResult/Panel/Continue button");
    ASSERT_NE(button, nullptr);
    std::array<rt::Vector3, 4> corners{};
    button->GetComponent<rt::RectTransform>()->GetWorldCorners(corners);
    rt::Input::InjectMousePosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    app_->Step(0.02f);
    rt::Input::InjectMouseButton(0, true);
    app_->Step(0.02f);
    rt::Input::InjectMouseButton(0, false);
    app_->Step(0.02f);
    ASSERT_TRUE(
        Until([&] { return Context() == "Contexts/PveMap" && !contexts_->InContextTransition(); }, 600))
        << "context: " << Context();
    EXPECT_EQ(contexts_->PreviousContext(), "Contexts/Pve");

    Enter("Contexts/MainMenu");
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Exception) << line.text;
}

// The way out of a match: Escape opens the exit popup and its resume button closes it; its leave button ends
// the stage as a loss and goes to the result screen without waiting for the server.
TEST_F(GameSceneTest, TheExitPopupLetsThePlayerLeaveAStageAsALoss) {
    rt::LogCapture log;
    Enter("Contexts/MainMenu");
    const std::string scenario = WriteScenario();
    ASSERT_FALSE(scenario.empty());
    SessionTest::PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0);
    UseDeveloperSession(server.Port());
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->PvE = {true, false};
    options->LevelId = 1;
    options->ChapterIndex = 0;
    contexts_->RequestContextChange("Contexts/EmptyScene");
    contexts_->RequestContextChange("Contexts/Game");
    auto* hud = UIViewManager::Instance();
    ASSERT_TRUE(Until([&] {
        hud = UIViewManager::Instance();
        return Context() == "Contexts/Game" && !contexts_->InContextTransition() && hud &&
               GameController::Instance() && GameController::Instance()->LocalPlayerController();
    })) << "context: "
        << Context();
    rt::GameObject* popup = hud->_exitPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsActiveSelf());
    EXPECT_EQ(hud->_tempExitButton.Get(), nullptr) << "the temporary exit button goes when the HUD starts";

    auto press = [&](rt::KeyCode key) {
        rt::Input::InjectKey(key, true);
        app_->Step(0.02f);
        rt::Input::InjectKey(key, false);
        app_->Step(0.02f);
    };
    press(rt::KeyCode::Escape);
    ASSERT_TRUE(popup->IsActiveSelf()) << "Escape opens the exit popup";
    EXPECT_EQ(Context(), "Contexts/Game") << "and asks for no other context";

    auto centre = [](rt::GameObject* go) {
        std::array<rt::Vector3, 4> corners{};
        go->GetComponent<rt::RectTransform>()->GetWorldCorners(corners);
        return rt::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };
    rt::GameObject* resume = popup->GetTransform()->Find("Resume button")->GetGameObject();
    rt::Input::InjectMousePosition(centre(resume));
    app_->Step(0.02f);
    rt::Input::InjectMouseButton(0, true);
    app_->Step(0.02f);
    rt::Input::InjectMouseButton(0, false);
    app_->Step(0.02f);
    EXPECT_FALSE(popup->IsActiveSelf()) << "resume closes the popup";

    press(rt::KeyCode::Escape);
    ASSERT_TRUE(popup->IsActiveSelf());
    EXPECT_FALSE(hud->MatchResultReceived());
    rt::GameObject* leave = popup->GetTransform()->Find("Leave button")->GetGameObject();
    rt::Input::InjectMousePosition(centre(leave));
    app_->Step(0.02f);
    rt::Input::InjectMouseButton(0, true);
    app_->Step(0.02f);
    rt::Input::InjectMouseButton(0, false);
    app_->Step(0.02f);
    EXPECT_TRUE(hud->MatchResultReceived()) << "leaving does not wait for the server's result";
    ASSERT_TRUE(Until([&] { return Context() == "Contexts/PveResult"; }, 20000)) << "context: " << Context();
    EXPECT_EQ(options->GameOverResult, GameOptionsManager::GameOverType::Lost);
    const auto& completed = FakeMobileLobby::Instance().GetPlayer().m_completedLevels;
    EXPECT_EQ(std::count(completed.begin(), completed.end(), 1), 0) << "a stage left is not won";
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Exception) << line.text;
}

// In a 1,280 x 720 window every shipped card's name reads on the hand's widgets and on the next card's
// preview: at least 10 pixels high, the long two-word names too, on two lines inside their plate, no word
// broken in two, and the plate clear of the rarity pips at the foot of the card's face.
TEST_F(GameSceneTest, EveryCardsNameReadsOnTheHandAtTheWindowsSize) {
    rt::Screen::SetResolution(1280, 720);
    Enter("Contexts/MainMenu");
    const std::string scenario = WriteScenario();
    ASSERT_FALSE(scenario.empty());
    SessionTest::PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0);
    UseDeveloperSession(server.Port());
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->PvE = {true, false};
    options->LevelId = 1;
    options->ChapterIndex = 0;
    contexts_->RequestContextChange("Contexts/EmptyScene");
    contexts_->RequestContextChange("Contexts/Game");
    UIViewManager* hud = nullptr;
    ASSERT_TRUE(Until([&] {
        hud = UIViewManager::Instance();
        return Context() == "Contexts/Game" && !contexts_->InContextTransition() && hud &&
               GameController::Instance() && GameController::Instance()->LocalPlayerController();
    })) << "context: "
        << Context();
    std::vector<CardDraggable*> widgets;
    for (const auto& card : hud->_cards) widgets.push_back(card.Get());
    widgets.push_back(hud->_powerCard.Get());
    widgets.push_back(hud->_nextCard.Get());
    ASSERT_EQ(widgets.size(), 6u);
    for (CardDraggable* widget : widgets) {
        ASSERT_NE(widget, nullptr);
        rt::Text* name = widget->_nameText.Get();
        ASSERT_NE(name, nullptr) << widget->GetGameObject()->GetName();
        for (const auto& [hash, card] : assets_->cards) {
            widget->SetCard(card);
            app_->Step(0.02f);
            if (name->GetText().empty()) continue;
            SCOPED_TRACE(widget->GetGameObject()->GetName() + ": " + name->GetText());
            const float pixels = name->GetCachedFontSize() * name->GetTransform()->GetLossyScale().y;
            EXPECT_GE(pixels, 10.0f) << "the name is drawn too small to read";
            EXPECT_LE(name->GetTextLayout().height, name->GetRectTransform()->GetRect().height + 1)
                << "the name runs out of its plate";
            const std::string& text = name->GetText();
            EXPECT_LE(name->GetTextLayout().LineCount(), 1 + std::count(text.begin(), text.end(), ' '))
                << "a word broken across two lines";
            // The face's rarity pips lie in its bottom 8 %, under its own name banner: the plate over the
            // banner leaves them whole.
            rt::Image* face = widget->_cardImage.Get();
            ASSERT_TRUE(face && card->CardInfo());
            const auto* art = rt::Resources::Load<rt::Sprite>(card->CardInfo()->CardVisual());
            ASSERT_NE(art, nullptr) << card->CardInfo()->CardVisual();
            std::array<rt::Vector3, 4> box, plate;
            face->GetRectTransform()->GetWorldCorners(box);
            static_cast<rt::RectTransform*>(name->GetTransform()->GetParent())->GetWorldCorners(plate);
            const rt::Rect picture = art->GetRect();
            const float width = box[2].x - box[0].x, height = box[2].y - box[0].y;
            const float drawn = std::min(height, width * picture.height / picture.width);
            const float pipsTop = box[0].y + (height - drawn) / 2 + drawn * 0.08f;
            EXPECT_GE(plate[0].y, pipsTop) << "the name plate covers the rarity pips";
        }
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
