// The card play alone, over a small match (a hand, mana, a hero) and scripted pointer and previews: what
// taps, drags and the cannon select, where a release plays and where it keeps or puts back the card, the
// cannon shot's wait for its flight, the limited-mana hint and the end of the match.
#include "../MatchTestSupport.h"

#include "cardmodel/targeting/TargetingContext.h"
#include "match/cardplay/CardPlay.h"

namespace match_test {
namespace {

using Kind = PlayPositionRules::Kind;

// Cards aimed in a direction play where the pointer is; the free move finds its way on the level's paths.
constexpr const char* kAimed = "DirectionInteractionNode";
constexpr const char* kThrown = "ThrowInteractionNode";

// A level without zones or no-action areas, whose hero stands where the test puts it.
class SmallMatch final : public CardPlayMatch,
                         public IPlayPositionMatch,
                         public ProjectVantor::CardModel::TargetingContext {
public:
    // The braces set each slot to null, so a slot the test does not fill reads as having no card.
    std::array<Card*, CardPlay::kHandSize> hand{};
    Card* next = nullptr;
    Card* power = nullptr;
    float mana = 10, manaSpent = 10;
    bool limitedMana = false, over = false;
    // Made here directly and not by FakePools. It is the one source for the hero's place: Hero(),
    // LocalHero() and LocalHeroView() read it, so moving it moves all three answers.
    FakeView hero{ProjectVantor::Messages::ObjectType::Player, 2};

    Card* HandCard(int32_t slot) const override { return hand[slot]; }
    Card* NextCard() const override { return next; }
    Card* Power() const override { return power; }
    float CurrentMana() const override { return mana; }
    float ManaSpent() const override { return manaSpent; }
    bool LimitedMana() const override { return limitedMana; }
    // The interface wants a changeable view from a const method. The cast is legal because the
    // match itself is not a const object.
    IObjectView* LocalHeroView() const override { return const_cast<FakeView*>(&hero); }
    bool Over() const override { return over; }

    // Always has a value, so no test here plays without a hero. The offset repeats the half unit
    // FakeView adds: a hero at (2, 0) has its centre at (2, 0.5).
    std::optional<PlayHero> Hero() const override {
        return PlayHero{.center = hero.Center(), .centerOffset = {0, 0.5f}, .position = hero.position};
    }
    std::span<const LevelZone> LevelZones() const override { return {}; }
    std::span<const DataCommon::NoActionArea> NoActionAreas() const override { return {}; }
    // Returns a reference to the member below, whatever the arguments, so the path is empty unless
    // a test fills it.
    const std::vector<PathPoint>& GetShortestPath(rt::Vector2, bool) override { return path; }
    rt::Vector2 PathAccessibilitySize() const override { return {50, 50}; }
    std::vector<PathPoint> path;

    // The same hero as Hero(), in the card model's own vector type. Both must tell the same place,
    // or aiming and playing would work from different positions.
    std::optional<ProjectVantor::CardModel::LocalHeroState> LocalHero() const override {
        const rt::Vector2 c = hero.Center();
        return ProjectVantor::CardModel::LocalHeroState{.center = {c.x, c.y},
                                                        .position = {hero.position.x, hero.position.y}};
    }
    // This and the no-action check below refuse no position, so where a card may be played is not
    // limited by the level in these tests.
    bool IsOutsideLevelZones(ProjectVantor::CardModel::Vector2, const Area&) const override { return false; }
    bool IsTargetInNoActionArea(const ProjectVantor::CardModel::CardInfoNode&,
                                ProjectVantor::CardModel::Vector2, const Area&) const override {
        return false;
    }
    std::optional<ProjectVantor::CardModel::Vector2> GetClosestPathNode(
        ProjectVantor::CardModel::Vector2) const override {
        return std::nullopt;
    }
    void GenerateShortestPaths(const ProjectVantor::CardModel::ShortestPathsRequest&) override {}
};

class ScriptedPointer final : public IMatchInput {
public:
    rt::Vector2 pointer{3, 4};
    // These stay as set until the test changes them. A released flag left on would count as a new
    // release in each following update.
    bool released = false, held = false, overStrip = false;
    rt::Vector2 PointerScreenPosition() const override { return pointer; }
    bool PointerHeld() const override { return held; }
    bool PointerReleasedThisFrame() const override { return released; }
    bool IsMouseInsideCardsContainer(float) const override { return overStrip; }
};

// Keeps only the latest preview shown but a full list of the hides, so a test checks where the
// preview is now and how it was taken away.
class RecordingPreviews final : public IVisualFeedbacks {
public:
    std::vector<std::string> calls;
    rt::Vector2 shownAt;
    bool shownResting = false;
    void ShowInteractionFeedbacks(const PlayPreview& preview, bool, bool) override {
        shownAt = preview.position;
        shownResting = preview.resting;
    }
    void HideInteractionFeedbacks(bool completely) override {
        // Tells the two hides apart: a plain "Hide" leaves the card in hand, which the strip test
        // checks.
        calls.push_back(completely ? "HideCompletely" : "Hide");
    }
};

// fills and calls are separate lists, so the mana hint tests and the cannon tests each compare a
// whole list without entries of the other kind.
class HintHud final : public IMatchHud {
public:
    std::vector<float> fills;
    std::vector<std::string> calls;
    void SetNextCardCountDownFill(float f) override { fills.push_back(f); }
    void EnableFireCannonButton(bool on) override {
        calls.push_back(on ? "CannonButtonOn" : "CannonButtonOff");
    }
    void StartCannonLightsAnimation(float) override { calls.push_back("CannonLights"); }
};

class CardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        session = rt::CreateInstance<RecordingSession>();
        services->RegisterService<CobbalEngine::Core::INetworkingManager>(session);
        events = rt::CreateInstance<RecordingEvents>();
        services->RegisterService<CobbalEngine::Core::IGameplayEventManager>(events);
        assets = rt::CreateInstance<FakeAssets>();
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        // The costs are chosen for the hint test: slots 0 to 3 cost 2, 3, 4 and 6. The cards
        // vector owns them, and the match holds plain pointers to them.
        for (int cost : {2, 3, 4, 6}) cards.push_back(MakeCard(cost, 1, kAimed));
        for (size_t i = 0; i < 4; ++i) match.hand[i] = cards[i].get();
        powerCard = MakeCard(5, 7, kAimed);
        match.power = powerCard.get();
        freeMove = MakeCard(0, 0, kThrown);
        shot = MakeCard(0, 1, kAimed);
        // Set before any test starts cannon mode, so the asset manager has a shot to give.
        assets->cannonFire = shot.get();
        play.SetFreeMove(freeMove.get());
        play.SetViews(MatchViews{.hud = &hud, .input = &pointer, .feedbacks = &previews});
        selections = play.onCardSelected.Subscribe([this](int32_t i) { seen.push_back(i); });
        // Hands over ownership and keeps the context that was registered before. The match
        // reference stays valid, because moving the pointer does not move the object it points to.
        previous = ProjectVantor::CardModel::TargetingContext::Register(std::move(owned));
    }
    void TearDown() override {
        // Puts the earlier context back, so this match does not remain registered for later tests.
        ProjectVantor::CardModel::TargetingContext::Register(std::move(previous));
        // Assigning an empty subscription ends the old one before the application and its objects
        // go.
        selections = {};
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Makes the release visible to exactly one update, as a real pointer does; clearing the flag
    // keeps the next update from seeing a second release.
    void ReleaseAt(rt::Vector2 at) {
        pointer.pointer = at;
        pointer.released = true;
        play.Update();
        pointer.released = false;
    }

    std::unique_ptr<rt::Application> app;
    RecordingSession* session = nullptr;
    RecordingEvents* events = nullptr;
    FakeAssets* assets = nullptr;
    std::vector<std::unique_ptr<Card>> cards;
    std::unique_ptr<Card> powerCard, freeMove, shot;
    // Registered as the match card targeting reads from SetUp to TearDown.
    std::unique_ptr<SmallMatch> owned = std::make_unique<SmallMatch>();
    // Bound when the fixture is built, while owned still holds the object. The member order
    // matters: owned, then this reference, then play, which takes it in its constructor.
    SmallMatch& match = *owned;
    std::unique_ptr<ProjectVantor::CardModel::TargetingContext> previous;
    ScriptedPointer pointer;
    RecordingPreviews previews;
    HintHud hud;
    // The same match fills both roles, the source of hand and mana and the source of positions.
    CardPlay play{match, match};
    std::vector<int32_t> seen;
    rt::Subscription selections;
};

TEST_F(CardPlayTest, TapsToggleDragsKeepAndTheCannonIgnoresBoth) {
    struct Case {
        const char* what;
        bool freeMoveAllowed;
        std::function<void(CardPlay&)> act;
        // The indices the listeners are told, in order: 0 to 3 for hand slots, 4 for the power and
        // -1 for going back to the free move.
        std::vector<int32_t> seen;
        int32_t selected;
        Kind followed;  // the rules the selection left in place
    };
    // The outcomes turn on two things, tap or drag and whether the free move is allowed. A second
    // tap goes back to the free move only if it is; otherwise it changes nothing and tells nobody,
    // so {2} has one entry. A second drag selects again and is told again.
    const Case cases[] = {
        {"tap twice",
         true,
         [](CardPlay& p) { p.SelectCard(1, false), p.SelectCard(1, false); },
         {1, -1},
         -1,
         Kind::Throw},
        {"tap the power twice",
         true,
         [](CardPlay& p) { p.SelectPower(false), p.SelectPower(false); },
         {4, -1},
         -1,
         Kind::Throw},
        {"drag twice",
         true,
         [](CardPlay& p) { p.SelectCard(1, true), p.SelectCard(1, true); },
         {1, 1},
         1,
         Kind::Direction},
        {"tap twice without free move",
         false,
         [](CardPlay& p) { p.SelectCard(2, false), p.SelectCard(2, false); },
         {2},
         2,
         Kind::Direction},
        {"the power's slot is not a hand slot",
         true,
         [](CardPlay& p) { p.SelectCard(4, true); },
         {},
         -1,
         Kind::None},
        {"in cannon mode",
         true,
         [](CardPlay& p) {
             // Started without an objective to aim at. The shot takes the slot after the power,
             // and the selections that follow neither replace it nor reach the listeners.
             p.StartCannonMode(std::nullopt);
             p.SelectCard(0, true), p.SelectPower(true);
         },
         {},
         CardPlay::kHandSize + 1,
         Kind::Direction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new card play for each case, so no selection or cannon mode is carried over. The
        // fixture's own play is not touched.
        CardPlay fresh{match, match};
        fresh.SetFreeMove(freeMove.get());
        fresh.m_canDeselectCard = c.freeMoveAllowed;
        std::vector<int32_t> got;
        // The token must stay in scope while the case acts, since it holds the subscription.
        auto token = fresh.onCardSelected.Subscribe([&](int32_t i) { got.push_back(i); });
        c.act(fresh);
        EXPECT_EQ(got, c.seen);
        // A selection of -1 alone does not tell the free move from no selection at all; the rules
        // in place and the last check separate the two.
        EXPECT_EQ(fresh.SelectedCard(), c.selected);
        EXPECT_EQ(fresh.PlayPosition().CurrentKind(), c.followed);
        // A toggle back selects the free move itself; before any selection nothing is.
        EXPECT_EQ(fresh.IsFreeMoveSelected(), !got.empty() && got.back() == -1);
    }
}

TEST_F(CardPlayTest, AReleaseOverTheStripKeepsTheCardAndOneOutsidePlaysIt) {
    // A drag, so the card is held by the pointer and only a release can decide about it.
    play.SelectCard(1, true);
    pointer.overStrip = true;
    ReleaseAt({3, 4});
    EXPECT_TRUE(session->sent.empty());
    // No EndDrag was called here, so the release over the strip keeps the card selected. With
    // EndDrag before it, the card goes back, as the next test shows.
    EXPECT_EQ(play.SelectedCard(), 1);
    EXPECT_EQ(previews.calls.back(), "Hide");  // not completely: the card is still in hand
    pointer.overStrip = false;
    ReleaseAt({7, 1});
    EXPECT_EQ(session->sent, std::vector<std::string>{"PlayCard 1 (7.0, 1.0)"});
    // Playing a card falls back to the free move, and listeners hear it as -1.
    EXPECT_TRUE(play.IsFreeMoveSelected());
    EXPECT_EQ(seen, (std::vector<int32_t>{1, -1}));
    // The free move rests on the hero while the pointer is idle (a rest its preview shows as no move), and
    // goes where it is released.
    match.hero.position = {2, 0};
    // The pointer is moved but neither held nor released, so the preview must ignore (9, 9) and
    // stay on the hero at (2, 0).
    pointer.pointer = {9, 9};
    play.Update();
    EXPECT_EQ(previews.shownAt, (rt::Vector2{2, 0}));
    EXPECT_TRUE(previews.shownResting);
    pointer.held = true;
    play.Update();
    EXPECT_EQ(previews.shownAt, (rt::Vector2{9, 9}));
    EXPECT_FALSE(previews.shownResting) << "a free move aimed with the pointer shows its path";
    pointer.held = false;
    ReleaseAt({5, 0});
    // The free move travels as an ordinary card play with index -1, at the point of release and
    // not at the hero.
    EXPECT_EQ(session->sent.back(), "PlayCard -1 (5.0, 0.0)");
    EXPECT_TRUE(events->Has(CobbalEngine::Core::GameplayEvent::FreeMovePlayed));
}

TEST_F(CardPlayTest, TheFramesReleaseDecidesADragTheWidgetEnded) {
    struct Case {
        const char* what;
        int32_t dragged;
        bool overStrip, forcedUnselect;
        int32_t selectedAfter;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"a hand card dropped on the strip goes back", 1, true, false, -1, {}},
        {"the power dropped on the strip goes back", CardPlay::kHandSize, true, false, -1, {}},
        {"dropped over the level it is played", 2, false, false, -1, {"PlayCard 2 (7.0, 1.0)"}},
        // A tutorial step that takes the card away ends the drag: its release puts nothing back.
        {"after a forced unselection nothing comes back", 0, true, true, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session and the play are shared by the cases, so the log is emptied and the
        // selection dropped before each one.
        session->sent.clear();
        play.UnSelectCard(true);
        // The power needs its own call, because SelectCard does not accept its slot number.
        if (c.dragged == CardPlay::kHandSize)
            play.SelectPower(true);
        else
            play.SelectCard(c.dragged, true);
        pointer.overStrip = c.overStrip;
        pointer.held = true;
        pointer.pointer = {7, 1};
        // One update with the pointer held comes first, so the drag is under way before it ends.
        play.Update();
        pointer.held = false;
        // The widget reports the end of the drag before the update that sees the release. The play
        // must not decide yet: the card is still selected, and the update inside ReleaseAt settles
        // whether it is played or put back.
        play.EndDrag(c.dragged);
        // Falls between the end of the drag and the release, the moment when a remembered drag
        // could still act on a card that is gone.
        if (c.forcedUnselect) play.UnSelectCard(true);
        ReleaseAt({7, 1});
        EXPECT_EQ(play.SelectedCard(), c.selectedAfter);
        EXPECT_EQ(session->sent, c.sent);
        // Nothing of the drag is left for a later release.
        pointer.overStrip = true;
        // A second release with no new drag. If the play still remembered the first one, it could
        // act on it again here, so the selection must be as before.
        ReleaseAt({7, 1});
        EXPECT_EQ(play.SelectedCard(), c.selectedAfter);
    }
}

TEST_F(CardPlayTest, TheCannonShotWaitsForItsFlightUntilTheCannonStops) {
    // Given an objective this time, which serves as the aim until the pointer takes over.
    play.StartCannonMode(rt::Vector2{8, 2});
    EXPECT_EQ(play.SelectedCard(), CardPlay::kHandSize + 1);
    play.Update();
    EXPECT_EQ(previews.shownAt, (rt::Vector2{8, 2}));  // aimed at the objective until the pointer is pressed
    pointer.held = true;
    pointer.pointer = {6, 3};
    play.Update();
    pointer.held = false;
    ReleaseAt({6, 3});
    // The shot has slot 5 inside the play but is sent as card 0, so the slot number must not reach
    // the session.
    EXPECT_EQ(session->sent, std::vector<std::string>{"PlayCard 0 (6.0, 3.0)"});  // never a power play
    EXPECT_TRUE(play.IsWaitingForCannonFlight());
    EXPECT_EQ(play.SelectedCard(), CardPlay::kHandSize + 1);  // the shot stays selected in cannon mode
    // While the shot flies the pointer is not followed.
    pointer.held = true;
    pointer.pointer = {1, 1};
    play.Update();
    // The preview still shows the point of the shot although the pointer is held at (1, 1), which
    // would move it at any other time.
    EXPECT_EQ(previews.shownAt, (rt::Vector2{6, 3}));
    play.StopCannonMode();
    EXPECT_FALSE(play.IsWaitingForCannonFlight());
    EXPECT_FALSE(play.IsInCannonMode());
    EXPECT_TRUE(play.IsFreeMoveSelected());
    // The whole list is compared: two calls at the start and one at the stop, so the shot and its
    // wait add none of their own.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"CannonButtonOn", "CannonLights", "CannonButtonOff"}));
    play.Update();
    // The pointer was never let go, so the first update after the stop follows it again, now for
    // the free move.
    EXPECT_EQ(previews.shownAt, (rt::Vector2{1, 1}));
}

TEST_F(CardPlayTest, TheNextCardHintAsksWhetherTheReplacementCouldBePaid) {
    // Mana 5, hand costs 2, 3, 4, 6.
    auto nextOf = [&](int cost) { return MakeCard(cost, 1, kAimed); };
    struct Case {
        int nextCost;
        bool limited;
        int32_t selected;
        // Asked without naming a card, so it goes by the cheapest one in hand: 5 - 2 leaves 3,
        // which pays a next card of 3 but not one of 4.
        bool couldAfterNextMove;
        // A fill of 0 means the next card could be paid and 1 that it could not. An empty list
        // means the HUD must not be called at all, which is different from a fill of 0.
        std::vector<float> fills;
    };
    const Case cases[] = {
        {3, true, -1, true, {0}},  // 5 - 2 = 3 pays it
        {3, true, 2, true, {1}},   // after the cost-4 card only 1 is left
        {3, true, 0, true, {0}},
        {4, true, -1, false, {1}},
        {3, true, CardPlay::kHandSize, true, {}},  // the power: no hint
        {3, false, 2, true, {}},                   // unlimited mana: no hint
    };
    match.mana = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nextCost << " " << c.selected);
        // Owned by this pass of the loop. The match keeps only a plain pointer, which the next
        // pass replaces before it is read again.
        auto next = nextOf(c.nextCost);
        match.next = next.get();
        match.limitedMana = c.limited;
        hud.fills.clear();
        EXPECT_EQ(play.NextCardCouldBePlayedAfterNextMove(), c.couldAfterNextMove);
        // The selected slot is an argument and not a real selection. Slot 2 costs 4, so 5 - 4 = 1
        // cannot pay 3; slot 0 costs 2 and leaves the 3 needed.
        play.RefreshNextCardCountDownFillAmount(c.selected);
        EXPECT_EQ(hud.fills, c.fills);
    }
}

TEST_F(CardPlayTest, AtTheEndOfTheMatchNothingIsSelectedHeardOrPlayed) {
    play.SelectCard(0, true);
    play.EndMatch();
    EXPECT_EQ(play.SelectedCard(), -1);
    // Unlike after a played card, -1 here does not mean the free move: the end of the match leaves
    // nothing selected.
    EXPECT_FALSE(play.IsFreeMoveSelected());
    EXPECT_EQ(seen, std::vector<int32_t>{0});  // the listeners were gone before the last unselection
    // Set only after EndMatch, so the checks above depend on that call alone and those below cover
    // a late drag and release once the match reports its end.
    match.over = true;
    play.SelectCard(2, true);
    ReleaseAt({3, 4});
    EXPECT_TRUE(session->sent.empty());
}

}  // namespace
}  // namespace match_test
