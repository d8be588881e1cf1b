// The hero's end-of-match walk to the nearest platform corner and the skeleton events of a view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "audio/AudioEngine.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/GameController.h"
#include "match/level/Platform.h"
#include "view/actors/AnimationEventHandler.h"
#include "view/actors/PlayerController.h"

namespace {

using namespace ProjectVantor;
using View::PlayerController;

// Puts a hero and one ledge into a real controller's level. The fixture owns the ledge and the
// level is handed only a raw pointer, while the controller, config and hero are plain pointers to
// objects that the object table clears away.
class HeroEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        controller = rt::GameObject::Create("Game")->AddComponent<Match::GameController>();
        // A walkable ledge from (-2, 1) to (2, 1).
        ledge = std::make_unique<Match::Platform1D>(rt::Vector2{0, 0.5f}, rt::Vector2{-2, 0.5f},
                                                    rt::Vector2{2, 0.5f}, Layers::Layer::PLATFORM, 0, true);
        controller->Level().AddCreatedWallOrPlatform(ledge.get(), Layers::Layer::PLATFORM);
        config = rt::CreateInstance<PlayerConfig>();
        hero = rt::GameObject::Create("Hero")->AddComponent<PlayerController>();
    }
    // The ledge leaves the level first, while the controller still exists; after DestroyAll the
    // controller pointer could no longer be used. It is null until SetUp has created it, hence the
    // check.
    void TearDown() override {
        if (controller) controller->Level().RemoveCreatedWallOrPlatform(ledge.get(), Layers::Layer::PLATFORM);
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    rt::Vector2 HeroAt() const {
        const rt::Vector3 p = hero->GetTransform()->GetPosition();
        return {p.x, p.y};
    }
    std::unique_ptr<rt::Application> app;
    Match::GameController* controller = nullptr;
    std::unique_ptr<Match::Platform1D> ledge;
    PlayerConfig* config = nullptr;
    PlayerController* hero = nullptr;
};

TEST_F(HeroEventsTest, EndOfMatchWalkGoesToTheNearestLedgeCornerAndStops) {
    hero->Init(config, rt::Color{1, 1, 1, 1}, 2, {0.5f, 1.001f}, false, 1);
    const std::optional<rt::Vector2> target = hero->EndGameWalkTarget(HeroAt());
    // Stops the test here if there is no target, because the lines below dereference it.
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, (rt::Vector2{-2, 1}));
    hero->StartEndGameAnimationMovement();
    // Frames of a third of a second: without a limit the last step would pass the corner and walk on.
    for (int k = 0; k < 30; ++k) app->Step(1.0f / 3);
    const rt::Vector2 end = HeroAt();
    // The walk may end up to 0.1 away from the corner instead of exactly on it; the extra 1e-5
    // allows for float rounding.
    EXPECT_LE((end - *target).Magnitude(), 0.1f + 1e-5f);
    app->Step(1.0f / 3);
    EXPECT_EQ(HeroAt(), end);  // ended: no more movement
}

TEST_F(HeroEventsTest, EndOfMatchWalkWithoutANearbyNodeStays) {
    // Nine units above the ledge's top, so both corners are about 9.2 away, too far to be a
    // target.
    hero->Init(config, rt::Color{1, 1, 1, 1}, 2, {0, 10}, false, 1);
    EXPECT_FALSE(hero->EndGameWalkTarget(HeroAt()));
    // Starting the walk without a target must do nothing: after half a second the position is
    // still exactly the same.
    hero->StartEndGameAnimationMovement();
    for (int k = 0; k < 5; ++k) app->Step(0.1f);
    EXPECT_EQ(HeroAt(), (rt::Vector2{0, 10}));
}

TEST_F(HeroEventsTest, SkeletonEventsPostSoundsAndRaiseTheChestCallback) {
    // The engine's state is static and outlives a test, so it is reset here to start with no
    // posted events and again at the end.
    rt::AudioEngine::Reset();
    rt::AudioEngine::Initialize();
    auto* handler = rt::GameObject::Create("Chest")->AddComponent<View::AnimationEventHandler>();
    int clicks = 0;
    rt::Subscription token = handler->OnClickEvent.Subscribe([&] { ++clicks; });
    // Named locals, because each event keeps only a pointer to its data.
    const rt::SkeletonEventData sound{"WwiseEvent"}, chest{"OnChestOpened"}, other{"Footstep"};
    // The data's name decides what happens and the text matters only for WwiseEvent: Play_Ignored
    // comes with Footstep and must not be posted.
    struct Case {
        const rt::SkeletonEventData* data;
        std::string text;
    } cases[] = {{&sound, "Play_ChestOpen"}, {&chest, ""}, {&other, "Play_Ignored"}, {&sound, "Play_Coins"}};
    for (const Case& c : cases) {
        rt::SkeletonEvent e;
        e.data = c.data;
        e.stringValue = c.text;
        handler->HandleEvent(e);
    }
    // Compares the whole list in order, so the chest event, with its empty text, must not have
    // posted anything either.
    EXPECT_EQ(rt::AudioEngine::GetPostedEvents(), (std::vector<std::string>{"Play_ChestOpen", "Play_Coins"}));
    EXPECT_EQ(clicks, 1);
    rt::AudioEngine::Reset();
}

}  // namespace
