// The card-drag hint's ghost shows the card of the tagged hand slot, as a power card when asked, even when
// the level has no trigger area for it (the ghost then stays hidden); in a match it travels to where the
// camera shows the level's trigger area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "Resources.h"
#include "cardmodel/Card.h"
#include "content/levels/TestLevels.h"
#include "match/MatchTestSupport.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "ui/Canvas.h"
#include "progression/tutorial/ui/TutorialCardDrag.h"
#include "view/hud/CardSpecificPlayObjective.h"
#include "view/input/CardDraggable.h"

namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

using ProjectVantor::CardModel::Card;
using ProjectVantor::View::CardDraggable;

class CardDragHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        card = rt::Resources::Load<Card>("Cards/CARD_FIREBALL");
        ASSERT_NE(card, nullptr);
        // A hand slot: the tagged object, its card widget below it.
        auto* slot = rt::GameObject::Create("HandSlot");
        slot->AddComponent<rt::RectTransform>();
        slot->SetTag("Tutorial/Card2");
        auto* widget = rt::GameObject::Create("Card");
        widget->AddComponent<rt::RectTransform>()->SetParent(slot->GetTransform(), false);
        widget->AddComponent<CardDraggable>()->SetCard(card);

        hint = rt::GameObject::Create("TutorialCardDrag")->AddComponent<TutorialCardDrag>();
        auto* ghost = rt::GameObject::Create("Ghost");
        hint->m_objectToMove = ghost->AddComponent<rt::RectTransform>();
        ghost->SetActive(false);
        auto* ghostSlot = rt::GameObject::Create("GhostSlot");
        ghostSlot->AddComponent<rt::RectTransform>()->SetParent(ghost->GetTransform(), false);
        auto* ghostCard = rt::GameObject::Create("GhostCard");
        ghostCard->AddComponent<rt::RectTransform>()->SetParent(ghostSlot->GetTransform(), false);
        hint->m_card = ghostCard->AddComponent<CardDraggable>();
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
        rt::Resources::UnloadAll();
    }

    std::unique_ptr<rt::Application> app;
    Card* card = nullptr;
    TutorialCardDrag* hint = nullptr;
};

TEST_F(CardDragHintTest, TheGhostShowsTheTaggedCardAsAPowerCardWhenAsked) {
    for (const bool power : {true, false}) {
        SCOPED_TRACE(power);
        hint->StartAnimation("Tutorial/Card2", 7, power, false, 0);
        EXPECT_EQ(hint->m_card->GetCard(), card);
        EXPECT_EQ(hint->m_card->IsPowerCard(), power);
        EXPECT_FALSE(hint->m_objectToMove->GetGameObject()->IsActiveSelf()) << "no trigger area 7: hidden";
        EXPECT_FALSE(hint->IsTweening());
    }
}

TEST_F(CardDragHintTest, WithoutTheTaggedObjectTheGhostKeepsWhatItShowed) {
    hint->StartAnimation("Tutorial/NoSuchCard", 7, true, false, 0);
    EXPECT_EQ(hint->m_card->GetCard(), nullptr);
    EXPECT_FALSE(hint->m_card->IsPowerCard());
}

// The shipped hint's ghost is the on-screen objective of playing one particular card: it carries the
// card-objective marker and shows the tagged card.
TEST_F(CardDragHintTest, TheShippedGhostIsMarkedAsTheCardObjectiveAndShowsTheTaggedCard) {
    auto* prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Tutorial/TutorialUI");
    ASSERT_NE(prefab, nullptr);
    rt::GameObject* ui = rt::Instantiate(prefab);
    auto* shipped = ui->GetComponentInChildren<TutorialCardDrag>(true);
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->m_card, nullptr);
    EXPECT_NE(shipped->m_card->GetGameObject()->GetComponent<ProjectVantor::View::CardSpecificPlayObjective>(),
              nullptr);
    shipped->StartAnimation("Tutorial/Card2", 7, false, false, 0);
    EXPECT_EQ(shipped->m_card->GetCard(), card);
}

// A level of one zone with the hint's trigger area (group 1) at (5, 2), in a match shown by an orthographic
// camera of size 5 on a 1280 x 720 screen (72 pixels a unit), with the hand and the ghost on a screen-overlay
// canvas, which places its elements in pixels.

class CardDragHintInAMatchTest : public match_test::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        rt::Screen::SetResolution(1280, 720);
        auto* info = rt::CreateInstance<TextLevelInfo>();
        info->Set(R"({"m_listZones": [{"m_zoneSize": {"x": 20, "y": 10}, "m_listTutorialTriggerAreas": [
            {"m_centerX": 5, "m_centerY": 2, "m_width": 2, "m_height": 2, "m_groupID": 1}]}]})");
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        assets->chapters = {chapter};
        controller->StartCoroutine(controller->InitializeLevel({true, false}, 0, 1, [] {}));
        Frame();
        Frame();
        ASSERT_EQ(controller->TutorialTriggerAreas().size(), 1u);

        auto* eye = rt::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<rt::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        eye->GetTransform()->SetPosition({0, 0, -10});

        auto* canvas = rt::GameObject::Create("Canvas");
        canvas->AddComponent<rt::Canvas>();
        auto* slot = rt::GameObject::Create("Power slot");
        slot->AddComponent<rt::RectTransform>()->SetParent(canvas->GetTransform(), false);
        slot->SetTag("Tutorial/PowerCard");
        auto* widget = rt::GameObject::Create("Power card");
        widget->AddComponent<rt::RectTransform>()->SetParent(slot->GetTransform(), false);
        widget->GetTransform()->SetPosition(kCard);
        widget->AddComponent<CardDraggable>();

        hint = rt::GameObject::Create("TutorialCardDrag")->AddComponent<TutorialCardDrag>();
        auto* ghost = rt::GameObject::Create("Ghost");
        hint->m_objectToMove = ghost->AddComponent<rt::RectTransform>();
        hint->m_objectToMove->SetParent(canvas->GetTransform(), false);
        ghost->SetActive(false);
        hint->m_startDelayTime = 0.2f;
        hint->m_movementTime = 0.5f;
    }
    rt::Vector2 ZoneOnScreen() const {
        const rt::Vector3 p = camera->WorldToScreenPoint({5, 2, 0});
        return {p.x, p.y};
    }
    rt::Vector2 Ghost() const {
        const rt::Vector3 p = hint->m_objectToMove->GetPosition();
        return {p.x, p.y};
    }
    static float Distance(rt::Vector2 a, rt::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // The ghost's nearest approach to the zone's screen point over `seconds` of frames, and whether it was
    // seen back at the card after having come near.
    std::pair<float, bool> Watch(float seconds) {
        float nearest = std::numeric_limits<float>::max();
        bool backAtTheCard = false;
        for (float t = 0; t < seconds; t += 0.02f) {
            Frame(0.02f);
            nearest = std::min(nearest, Distance(Ghost(), ZoneOnScreen()));
            if (nearest < 20 && Distance(Ghost(), {kCard.x, kCard.y}) < 1) backAtTheCard = true;
        }
        return {nearest, backAtTheCard};
    }

    static constexpr rt::Vector3 kCard{60, 60, 0};
    rt::Camera* camera = nullptr;
    TutorialCardDrag* hint = nullptr;
};

TEST_F(CardDragHintInAMatchTest, TheGhostTravelsToWhereTheCameraShowsTheZoneAndStartsAgainFromTheCard) {
    // Steering lands on the zone and jumps back within one frame, so it is seen at most a frame's step
    // (6 x 100 x 0.02 = 12 pixels) away.
    const struct {
        const char* mode;
        bool steering;
        float speed, near;
    } modes[] = {{"tween", false, 0, 2}, {"steering", true, 6, 12.5f}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        camera->GetTransform()->SetPosition({0, 0, -10});
        hint->StartAnimation("Tutorial/PowerCard", 1, true, mode.steering, mode.speed);
        ASSERT_TRUE(hint->m_objectToMove->GetGameObject()->IsActiveSelf());
        auto [nearest, back] = Watch(2.0f);
        EXPECT_LT(nearest, mode.near) << "the ghost never reached the zone at " << ZoneOnScreen().x << ", "
                                 << ZoneOnScreen().y;
        EXPECT_TRUE(back) << "the ghost did not start again from the card";
        // The camera follows the play: the ghost heads for where the zone is shown now.
        camera->GetTransform()->SetPosition({2, -1, -10});
        std::tie(nearest, back) = Watch(2.0f);
        EXPECT_LT(nearest, mode.near) << "the ghost went where the zone was before the camera moved";
        hint->StopAnimation();
        EXPECT_FALSE(hint->m_objectToMove->GetGameObject()->IsActiveSelf());
    }
}

}  // namespace
