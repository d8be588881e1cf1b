// The match's effects as a player sees them: a stage played on the game server, where a fireball flies
// with its trail and ends in a puff, drawn from the shipped effect templates through the match's view
// pools.
#include <gtest/gtest.h>

#include <string>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "cardmodel/Card.h"
#include "match/controller/GameController.h"
#include "rendering/ParticleSystem.h"
#include "view/input/CardDraggable.h"

namespace Journeys {
namespace {

using ProjectVantor::Match::GameController;

// Live particles of the effects made from the template `name` that a renderer draws.
int DrawnParticles(const std::string& name) {
    int live = 0;
    for (auto* fx : rt::FindObjectsOfType<rt::ParticleSystem>(false)) {
        const std::string& of = fx->GetGameObject()->GetName();
        if (of.rfind(name, 0) != 0 || !fx->GetComponent<rt::ParticleSystemRenderer>()) continue;
        live += fx->GetParticleCount();
    }
    return live;
}

// The hand slot holding the card whose name key holds `key`; -1 when none does.
int HandSlotOf(const std::string& key) {
    for (auto* widget : rt::FindObjectsOfType<ProjectVantor::View::CardDraggable>(false)) {
        const auto* card = widget->GetCard();
        if (widget->_cardIndex < 4 && !widget->IsPowerCard() && card &&
            card->NameKey().find(key) != std::string::npos)
            return widget->_cardIndex;
    }
    return -1;
}

ProjectVantor::View::CardDraggable* HandWidget(int slot) {
    for (auto* widget : rt::FindObjectsOfType<ProjectVantor::View::CardDraggable>(false))
        if (widget->_cardIndex == slot && !widget->IsPowerCard()) return widget;
    return nullptr;
}

TEST(Journeys, AStagesFireballFliesWithItsTrailAndEndsInAPuff) {
    JourneyDriver d("effects");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content", SessionTest::SourceDir() + "/assets/resources", "--match-seconds",
                        "60"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    ASSERT_TRUE(d.WaitFor([] { return GameController::Instance() && GameController::Instance()->SimulationTime() > 0; },
                          "the match clock running", 3000));
    const auto played = [&] { return server.Received("PlayCard"); };

    ASSERT_TRUE(d.WaitFor([&] { return HandSlotOf("CARD_FIREBALL") >= 0; }, "the fireball in hand", 3000));
    const int slot = HandSlotOf("CARD_FIREBALL");
    ASSERT_TRUE(d.WaitFor(
        [&] {
            auto* widget = HandWidget(slot);
            return widget && widget->SelectableOrDraggable() && GameController::Instance()->CurrentMana() >= 5;
        },
        "the mana for it", 3000));
    ASSERT_TRUE(PlayHandCard(d, slot, played));
    // The trail follows the shot while it flies; where it ends, its puff.
    bool trail = false, end = false;
    for (int frame = 0; frame < 1800 && !(trail && end); ++frame) {
        d.Frames(1);
        if (!trail && DrawnParticles("FireballTrail") > 0) {
            trail = true;
            d.Frames(3);
            d.Note("screenshot " + d.Screenshot("fireball-trail"));
        }
        if (!end && DrawnParticles("FireballDeath") > 0) {
            end = true;
            d.Note("screenshot " + d.Screenshot("fireball-end"));
        }
    }
    EXPECT_TRUE(trail) << "no particle of the fireball's trail was drawn";
    EXPECT_TRUE(end) << "no particle of the fireball's end was drawn";
}

}  // namespace
}  // namespace Journeys
