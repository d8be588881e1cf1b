// Card selection, the validation of a release and the messages a play sends.
#include "../MatchTestSupport.h"

#include <algorithm>
#include <utility>

#include "Reflection.h"
#include "content/levels/TestLevels.h"
#include "match/controller/TutorialInputHold.h"
#include "ui/Image.h"

namespace match_test {
namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

using CobbalEngine::Core::GameplayEvent;
// The numbers are plain keys: SetUp files each card or config in assets under one of them, and the
// server messages name it by the same value.
constexpr int32_t kPower = 900, kCheap = 901, kDear = 902, kWatch = 903, kNext = 904, kHero = 800;

// A test writes these fields and the controller reads them at its next update. Nothing in here
// lowers released again, so whoever raises it has to clear it.
class ScriptedInput final : public IMatchInput {
public:
    rt::Vector2 pointer{3, 4};
    bool released = false, inHand = false, held = false;
    rt::Vector2 PointerScreenPosition() const override { return pointer; }
    bool PointerHeld() const override { return held; }
    bool PointerReleasedThisFrame() const override { return released; }
    // The argument is ignored: being over the hand is a flag of its own, which a test can raise
    // without moving the pointer.
    bool IsMouseInsideCardsContainer(float) const override { return inHand; }
};

// Drops the preview and keeps just the latest canPlay, so a test has to read shownPlayable after
// each update it wants to check.
class ScriptedFeedbacks final : public IVisualFeedbacks {
public:
    void ShowInteractionFeedbacks(const ProjectVantor::Match::PlayPreview&, bool, bool canPlay) override {
        shownPlayable = canPlay;
    }
    bool shownPlayable = false;  // what the last shown preview said
};

// Cards thrown from the hero without a range play where the pointer is; the cheap hand card is dropped at a
// position, which the level's zones may refuse.
constexpr const char* kThrow = "ThrowInteractionNode";
constexpr const char* kDrop = "PlayAtPositionInteractionNode";

// Builds a campaign level with a power, a hand of three, a hero and 10 mana by feeding server
// messages instead of setting controller state. The tests select through controller->Cards(),
// release the pointer and compare session->sent, the fired events and the log.
class CardPlayTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        controller->SetViews(
            MatchViews{.pools = &pools, .hud = &hud, .input = &input, .feedbacks = &feedbacks});
        // Each entry is hash, cost, type and interaction. The first spells out std::tuple so that
        // the list's element type can be deduced. The order matters, since tests index the vector:
        // cards[1] is the cheap card.
        for (auto [hash, cost, type, interaction] : {std::tuple{kPower, 4, 7, kThrow},
                                                     {kCheap, 3, 1, kDrop},
                                                     {kDear, 6, 1, kThrow},
                                                     {kWatch, 1, 3, kThrow},
                                                     {kNext, 3, 1, kThrow}}) {
            // The vector owns the card and assets gets a raw pointer. Later push_backs may move
            // the unique_ptrs but not the cards they own, so the pointers stay valid.
            cards.push_back(MakeCard(cost, type, interaction));
            assets->cards[hash] = cards.back().get();
        }
        // Costs nothing and stays out of both the cards vector and the hand; its play goes out as
        // slot -1.
        freeMove = MakeCard(0, 0, kThrow);
        assets->freeMove = freeMove.get();
        heroConfig = rt::CreateInstance<PlayerConfig>();
        assets->configs[kHero] = heroConfig;
        // A campaign level whose layout has one tutorial trigger area at (0, 0) with half extents (2, 1).
        auto* info = rt::CreateInstance<TextLevelInfo>();
        // RestrictCardPlayToArea takes the m_groupID. Group 4 is 4 by 2 around (0, 0); group 7 is
        // 2 by 2 around (5, 0), so its half extents are (1, 1) and it covers x 4 .. 6.
        info->Set(R"({"m_listZones": [{"m_zoneSize": {"x": 20, "y": 10}, "m_listTutorialTriggerAreas": [
            {"m_centerX": 0, "m_centerY": 0, "m_width": 4, "m_height": 2, "m_groupID": 4},
            {"m_centerX": 5, "m_centerY": 0, "m_width": 2, "m_height": 2, "m_groupID": 7}]}]})");
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        assets->chapters = {chapter};
        // The level is initialised by a coroutine, so frames are run before the first server batch
        // is sent.
        controller->StartCoroutine(controller->InitializeLevel({true, false}, 0, 1, [] {}));
        Frame();
        Frame();
        Wire::PlayerPowerEventFields power;
        power.powerGUIDHash = kPower;
        power.simulationEventFields = Server::Fields(2, 1, 0, 0);
        Wire::PlayerHandEventFields hand;
        hand.handSize = 3;
        // The order gives the slots that tests pass to SelectCard: 0 is the cheap card, 1 the dear
        // one, 2 the vigilance card. The next card has no slot.
        hand.cardGUIDHashes = {kCheap, kDear, kWatch};
        hand.nextCardGUIDHash = kNext;
        hand.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power)),
             Server::Frame(Server::Event<Wire::MsgPlayerHandEventMessage>(SimulationType::Instant, hand))},
            *session);
        Frame();
        Wire::ObjectLifetimeEventFields hero;
        hero.objectType = "Player";
        hero.configGUIDHash = kHero;
        hero.cardEventFields.simulationEventFields = Server::Fields(2, 1, 0, -1);
        server.Batch(SimulationType::Prediction, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgObjectLifetimeEventMessage>(
                         SimulationType::Prediction, hero))},
                     *session);
        Frame();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // hero that the lifetime event should have created.
        ASSERT_NE(controller->LocalPlayerController(), nullptr);
        Mana(10, 10);
    }
    // The two amounts are checked for different plays, as the refusal cases show: a hand card's
    // cost is held against current (2.9 refuses a cost of 3), the power's against spent (3 refuses
    // a cost of 4).
    void Mana(float current, float spent) {
        Wire::ManaEventFields mana;
        mana.mana = current;
        mana.manaSpent = spent;
        mana.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(SimulationType::Instant, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgManaEventMessage>(SimulationType::Instant, mana))},
                     *session);
    }
    // Selects, then releases the pointer at the given world position (the camera maps screen = world).
    void Release(rt::Vector2 at) {
        input.pointer = at;
        // Calls the card update directly instead of running a frame, so one update sees the
        // release. The flag is lowered before returning, or the next update would count as another
        // release. A card has to be selected beforehand.
        input.released = true;
        controller->Cards().Update();
        input.released = false;
    }

    ScriptedInput input;
    ScriptedFeedbacks feedbacks;
    std::vector<std::unique_ptr<Card>> cards;
    std::unique_ptr<Card> freeMove;
    PlayerConfig* heroConfig = nullptr;
};

// The HUD's icon effect is stopped by the power's play alone.
struct IconStops final : ProjectVantor::Match::IHudEffects {
    int stops = 0;
    void StopIconActivated() override { ++stops; }
};

TEST_F(CardPlayTest, APlayableReleaseSendsThePlayOfItsKind) {
    // -1 matches neither trigger area's group. The release point (3, 4) lies outside both areas,
    // so the plays below depend on no area being in force.
    controller->Cards().RestrictCardPlayToArea(-1);
    controller->Hand()[0]->CardInfo()->m_uniqueID = "card-in-slot-0";
    IconStops icon;
    // This is a copy, so the change has no effect until it is handed back through SetViews.
    auto views = controller->Views();
    views.hudEffects = &icon;
    controller->SetViews(views);
    struct Case {
        const char* what;
        std::function<void()> select;
        const char* sent;
        int iconStops;
    };
    // A custom card is sent as slot 0. Here cards[1] also happens to be the card in that slot, but
    // the tutorial area test sends the same slot for a card that is not in the hand.
    const Case cases[] = {
        {"hand", [&] { controller->Cards().SelectCard(0, false); }, "PlayCard 0 (3.0, 4.0)", 0},
        {"power", [&] { controller->Cards().SelectPower(false); }, "PlayPower (3.0, 4.0)", 1},
        {"free move", [&] { controller->Cards().UnSelectCard(true); }, "PlayCard -1 (3.0, 4.0)", 0},
        {"cannon shot", [&] { controller->Cards().SelectCustomCard(cards[1].get()); },
         "PlayCard 0 (3.0, 4.0)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the size check counts this release alone. The events are
        // left to pile up, because they are checked once after the loop.
        session->sent.clear();
        icon.stops = 0;
        c.select();
        Release({3, 4});
        ASSERT_EQ(session->sent.size(), 1u);
        EXPECT_EQ(session->sent[0], c.sent);
        EXPECT_EQ(icon.stops, c.iconStops);
    }
    // icon is a local of this test while the controller belongs to the fixture, so the pointer is
    // taken out before icon is destroyed.
    views.hudEffects = nullptr;
    controller->SetViews(views);
    EXPECT_TRUE(events->Has(GameplayEvent::SpecificCardPlayed));
    // A hand card's play names the card (the offline lobby counts the match's cards by it).
    EXPECT_NE(std::find(events->texts.begin(), events->texts.end(),
                        std::pair{GameplayEvent::CardPlayed, std::string("card-in-slot-0")}),
              events->texts.end());
    EXPECT_TRUE(events->Has(GameplayEvent::PowerPlayed));
    EXPECT_TRUE(events->Has(GameplayEvent::FreeMovePlayed));
}

TEST_F(CardPlayTest, RefusedReleasesSendNothingAndSayWhy) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int32_t card;  // -2: the power
        const char* line;
        bool notEnoughMana;
        rt::Vector2 at{3, 4};
    };
    // The cases share one match and their order matters. The second one puts current mana back to
    // 10, so the later hand card releases are not refused for mana, and the stun comes last
    // because nothing here ends it. The power's refusal logs the same line as the hand card's but
    // fires no NotEnoughMana event.
    const Case cases[] = {
        {"mana", [&] { Mana(2.9f, 10); }, 0, "Has enough mana: False", true},
        {"power mana", [&] { Mana(10, 3); }, -2, "Has enough mana: False", false},
        // Beyond the level's zone (0, 0) .. (20, 10).
        {"area", [] {}, 0, "\"Card3\" card cannot be played here.", false, {30, 4}},
        {"stun",
         [&] {
             Wire::SimulationEventFields stun = Server::Fields(2, 1, 0, -1);
             server.Batch(
                 SimulationType::Prediction, 0, 1,
                 {Server::Frame(Server::Event<Wire::MsgStunEventMessage>(SimulationType::Prediction, stun))},
                 *session);
             Frame();
         },
         0, "Local player is stunned!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->sent.clear();
        // Without this, the event fired by the first case would still be found in the later ones,
        // which expect none.
        events->fired.clear();
        c.setUp();
        if (c.card == -2)
            controller->Cards().SelectPower(true);
        else
            controller->Cards().SelectCard(c.card, true);
        // Starts after the selection, so the expected line has to come from the release itself.
        rt::LogCapture log;
        Release(c.at);
        EXPECT_TRUE(session->sent.empty());
        EXPECT_TRUE(log.HasFragment(c.line));
        EXPECT_EQ(events->Has(GameplayEvent::NotEnoughMana), c.notEnoughMana);
        EXPECT_EQ(controller->Cards().SelectedCard(), -1);  // the selection is dropped
    }
}

// The mana of 10 covers both cards tried here, so the card in play is what refuses the first. The
// second passes as the one card made with type 3.
TEST_F(CardPlayTest, OneCardAtATimeExceptVigilance) {
    Wire::CardPlayedEventFields played;
    played.cardGUIDHash = kDear;
    played.displayCardPlayedVisual = true;
    played.playerId = 2;
    played.cardEventFields.cardPlayCount = 1;
    played.cardEventFields.simulationEventFields = Server::Fields(2, 1, 0, 0);
    // The check below follows without a frame in between, so this Instant event has to take effect
    // on delivery. The stun, a Prediction event, is given a frame first.
    server.Batch(
        SimulationType::Instant, 0, 1,
        {Server::Frame(Server::Event<Wire::MsgCardPlayedEventMessage>(SimulationType::Instant, played))},
        *session);
    ASSERT_TRUE(controller->CardIsBeingPlayed());
    controller->Cards().SelectCard(0, true);
    Release({3, 4});
    EXPECT_TRUE(session->sent.empty());
    controller->Cards().SelectCard(2, true);  // the vigilance card
    Release({3, 4});
    EXPECT_EQ(session->sent, std::vector<std::string>{"PlayCard 2 (3.0, 4.0)"});
}

// Unlike a refused release, which resets the selection to -1, this one leaves the card selected.
// Its cost of 6 is covered, so mana plays no part.
TEST_F(CardPlayTest, ReleaseOverTheHandKeepsTheSelectionAndSendsNothing) {
    controller->Cards().SelectCard(1, true);
    input.inHand = true;
    Release({3, 4});
    EXPECT_TRUE(session->sent.empty());
    EXPECT_EQ(controller->Cards().SelectedCard(), 1);
}

TEST_F(CardPlayTest, TheTutorialsAreaTestsTheDropPointAndSnapsNearbyPositions) {
    controller->Cards().RestrictCardPlayToArea(4);
    // The cheap card drops from 1.5 above where it is played.
    auto& drop =
        dynamic_cast<ProjectVantor::CardModel::PlayAtPositionInteractionNode&>(*cards[1]->CardInteraction());
    // cards[1] is the card in hand slot 0, the one selected next.
    drop.m_startYOffset->SetValue(1.5f);
    controller->Cards().SelectCard(0, true);
    // Calls PlayCard directly to read its result, without the pointer or an update.
    EXPECT_TRUE(controller->Cards().PlayCard({1, 2.4f}));   // tested at (1, 0.9): inside
    EXPECT_FALSE(controller->Cards().PlayCard({1, 2.6f}));  // tested at (1, 1.1): outside
    EXPECT_TRUE(events->Has(GameplayEvent::CardPlayedInTargetZone));
    // Snap: area (5, 0) half (1, 1), offset 0, snapping distance 1.5.
    controller->Cards().RestrictCardPlayToArea(7);
    session->sent.clear();
    auto thrown = MakeCard(1, 1, kThrow);  // snaps with its play area's offset (0)
    controller->Cards().SelectCustomCard(thrown.get());
    Release({6.5f, 0});
    // The area ends at x 6, and the snapped point lies 0.1 inside that edge, at 5.9. Distance is
    // measured to that point: 6.5 is 0.6 away, 0.36 squared and below 1.5, while 7.5 is 1.6 away.
    EXPECT_EQ(session->sent, std::vector<std::string>{"PlayCard 0 (5.9, 0.0)"});
    session->sent.clear();
    controller->Cards().SelectCustomCard(thrown.get());
    Release({7.5f, 0});  // 2.56 away squared: not snapped, outside: refused
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(CardPlayTest, ASpotTheTutorialsAreaRefusesIsShownUnplayableAndSaysSoOnRelease) {
    controller->Cards().RestrictCardPlayToArea(7);  // (5, 0), half (1, 1), snapping within 1.5 squared
    controller->Cards().SelectCard(0, true);
    // Measured to the border drawn in by 0.1, (9, 0) is 3.1 away (9.61 squared) and (5, 3) is 2.1
    // away (4.41 squared), both beyond 1.5. Both lie within the level's zone, so the refusal comes
    // from the tutorial's area.
    const struct {
        rt::Vector2 at;
        bool playable;
    } spots[] = {{{5, 0}, true}, {{5.9f, 0.5f}, true}, {{9, 0}, false}, {{5, 3}, false}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(::testing::Message() << "held at (" << spot.at.x << ", " << spot.at.y << ")");
        input.pointer = spot.at;
        // released is down, so this only refreshes the preview: nothing is played and the card
        // stays selected for the next spot.
        controller->Cards().Update();
        EXPECT_EQ(feedbacks.shownPlayable, spot.playable);
    }
    rt::LogCapture log;
    Release({9, 0});
    EXPECT_TRUE(session->sent.empty());
    EXPECT_TRUE(log.HasFragment("\"Card3\" card cannot be played here."));
    EXPECT_FALSE(events->Has(GameplayEvent::NotEnoughMana));
}

TEST_F(CardPlayTest, DisabledInputsWarnOnceAndOnlyHeadToHeadMatchesPauseTheBot) {
    rt::LogCapture log;
    controller->Cards().DisableInputs(true);
    EXPECT_TRUE(log.Has("Disabling input"));
    EXPECT_TRUE(session->sent.empty());  // a campaign level: the bot is not told
    controller->Cards().SelectCard(0, true);
    // Five refused releases have to leave a single warning in the log, not one each.
    for (int k = 0; k < 5; ++k) Release({3, 4});
    EXPECT_EQ(log.Count("Input disabled, can't play card!"), 1);
    // rfind with position 0 matches at the start of the string only, so this tests for the prefix.
    EXPECT_TRUE(std::none_of(session->sent.begin(), session->sent.end(),
                             [](const std::string& s) { return s.rfind("PlayCard", 0) == 0; }));
    // Clearing both flags turns the campaign level into a head-to-head match, where changing the
    // inputs also sends the bot a message; its 0 stands for the false passed below.
    controller->PvE = {false, false};
    controller->Cards().DisableInputs(false);
    EXPECT_EQ(session->sent.back(), "SetAIDisabled 0");
}

TEST_F(CardPlayTest, TappingTheSelectedCardAgainGoesBackToTheFreeMove) {
    std::vector<int32_t> seen;
    auto token = controller->Cards().onCardSelected.Subscribe([&](int32_t i) { seen.push_back(i); });
    controller->Cards().SelectCard(1, false);
    controller->Cards().SelectCard(1, false);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, -1}));
    EXPECT_TRUE(controller->Cards().IsFreeMoveSelected());
    // With deselecting off, the second tap on slot 0 raises no event, so the list grows by one
    // entry instead of two.
    controller->Cards().m_canDeselectCard = false;
    controller->Cards().SelectCard(0, false);
    controller->Cards().SelectCard(0, false);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, -1, 0}));
}

TEST_F(CardPlayTest, TheTutorialDialogsHoldOnInputBlocksPlay) {
    controller->Cards().RestrictCardPlayToArea(-1);
    bool held = false;
    struct Hold final : ProjectVantor::Match::TutorialInputHold {
        explicit Hold(const bool& held) : _held(held) {}
        bool DisablesInputs() const override { return _held; }
        // A reference to the test's own flag: the hold is handed over on registration, yet
        // changing the local still changes what it answers.
        const bool& _held;
    };
    auto installed = ProjectVantor::Match::TutorialInputHold::Register(std::make_unique<Hold>(held));
    struct Case {
        bool held;
        size_t sent;
    };
    // The same card and spot are tried twice, so the hold is the only difference between a refused
    // and a sent play.
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.held);
        held = c.held;
        session->sent.clear();
        controller->Cards().SelectCard(0, false);
        Release({3, 4});
        EXPECT_EQ(session->sent.size(), c.sent);
    }
    // Puts back what Register returned above. Otherwise the hold would stay registered with a
    // reference to a local that is gone once the test ends.
    ProjectVantor::Match::TutorialInputHold::Register(std::move(installed));
}

}  // namespace
}  // namespace match_test
