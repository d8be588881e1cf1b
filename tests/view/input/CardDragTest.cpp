// The hand strip and card widgets in a running match: pointer input injected into the runtime, the event
// system driving the widgets, the controller validating and sending the play.
#include "../../match/MatchTestSupport.h"

#include "Application.h"
#include "Reflection.h"
#include "cardmodel/CardModelAssets.h"
#include "content/levels/TestLevels.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullContextManager.h"
#include "input/Input.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/hud/UIViewManager.h"
#include "view/hud/ViewHudRegistration.h"
#include "view/input/CardDraggable.h"
#include "view/input/CardsContainer.h"

namespace match_test {
namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

using ProjectVantor::View::CardDraggable;
using ProjectVantor::View::CardsContainer;
using ProjectVantor::View::UIViewManager;
// Hashes that tie the test cards and the hero's config to the server events in SetUp. Assets are
// registered under the same values the events carry, so a hash used in an event needs its entry in
// assets first.
constexpr int32_t kPower = 900, kCheap = 901, kDear = 902, kNext = 904, kHero = 800;

// Answers IsGameContext with true and leaves everything else to NullContextManager. It adds no
// data of its own, so Reflect just forwards to the base.
class GameContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT(GameContexts, NullContextManager, "Tests.DragGameContexts")
public:
    bool IsGameContext() const override { return true; }
    template <class V>
    void Reflect(V& v) {
        NullContextManager::Reflect(v);
    }
};
RT_OBJECT_JSON(GameContexts)

class RecordingFeedbacks final : public IVisualFeedbacks {
public:
    std::vector<std::string> shown;  // "canPlay" / "cannotPlay" / "inHand"
    void ShowInteractionFeedbacks(const ProjectVantor::Match::PlayPreview&, bool inHand,
                                  bool canPlay) override {
        // inHand is tested before canPlay, so a playable card held over the strip is recorded as
        // "inHand" and not as "canPlay".
        shown.push_back(inHand ? "inHand" : canPlay ? "canPlay" : "cannotPlay");
    }
};

// Creates a rect whose position is the offset of its lower left corner from the parent's lower
// left corner. Anchors and pivot all sit at (0, 0), so the size delta is the plain size and nested
// offsets simply add up: a card at (0, 0) in a slot at (500, 50) starts at pixel (500, 50) when
// the parents are unscaled.
rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vector2 position, rt::Vector2 size) {
    auto* rect = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A match on a 1920 x 1080 screen: the strip is 400 reference units high (pointer y below 225 pixels), the
// first hand slot's card sits at x 500..600, y 50..200.
class CardDragTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Injected input is global state, so it is cleared on the way in as well as in TearDown. A
        // button left down by another test would otherwise count as already pressed.
        rt::Input::Reset();
        ProjectVantor::View::RegisterViewHudTypes();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        services->RegisterService<CobbalEngine::Core::IContextManager>(rt::CreateInstance<GameContexts>());
        // The input view is left unset here. The strip fills it in once it starts, which
        // TheHandInstantPutsTheCardOnItsWidget checks.
        controller->SetViews(MatchViews{.pools = &pools, .feedbacks = &feedbacks});

        rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
        auto* canvas = rt::GameObject::Create("Match canvas")->AddComponent<rt::Canvas>();
        canvas->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        auto* strip = Rect("Cards container", canvas->GetRectTransform(), {0, 0}, {1080, 400});
        strip->GetGameObject()->AddComponent<CardsContainer>();
        auto* slot = Rect("Slot 0", strip, {500, 50}, {100, 150});
        auto* widgetRect = Rect("Card 0", slot, {0, 0}, {100, 150});
        widgetRect->GetGameObject()->SetActive(false);  // wakes once its references are set
        card = widgetRect->GetGameObject()->AddComponent<CardDraggable>();
        card->_cardImage = widgetRect->GetGameObject()->AddComponent<rt::Image>();
        // Index 0 ties this widget to the first entry of the hand event below, kCheap, and is the
        // index that later shows up in "PlayCard 0" and in SelectedCard().
        card->_cardIndex = 0;
        widgetRect->GetGameObject()->SetActive(true);
        auto* hudObject = rt::GameObject::Create("HUD");
        // Same pattern as the card widget: the HUD stays asleep until _cards holds the widget, so
        // it does not wake with an empty list.
        hudObject->SetActive(false);
        auto* hudView = hudObject->AddComponent<UIViewManager>();
        hudView->_cards.emplace_back(card);
        hudObject->SetActive(true);

        // The order fixes the indices the tests use: cards[0] is the power (cost 4, type 7),
        // cards[1] is kCheap (cost 3, type 1), cards[2] is kDear and cards[3] is kNext.
        for (auto [hash, cost, type] :
             {std::tuple{kPower, 4, 7}, {kCheap, 3, 1}, {kDear, 6, 1}, {kNext, 3, 1}}) {
            // Dropped at a position: the level's zone (0, 0) .. (2000, 1200) bounds where it may go.
            cards.push_back(MakeCard(cost, type, "PlayAtPositionInteractionNode"));
            // assets gets a bare pointer while the fixture's vector owns the card, so the cards
            // must stay in the vector for as long as the match can look them up.
            assets->cards[hash] = cards.back().get();
        }
        freeMove = MakeCard(0, 0);
        assets->freeMove = freeMove.get();
        assets->configs[kHero] = rt::CreateInstance<PlayerConfig>();
        auto* info = rt::CreateInstance<TextLevelInfo>();
        info->Set(
            R"({"m_listZones": [{"m_zonePosition": {"x": 0, "y": 0}, "m_zoneSize": {"x": 2000, "y": 1200}}]})");
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        assets->chapters = {chapter};
        // Initialization is a coroutine, so it progresses with the frames that follow. The cards,
        // configs and chapters are put in place before it starts.
        controller->StartCoroutine(controller->InitializeLevel({true, false}, 0, 1, [] {}));
        Frame();
        Frame();  // the HUD and the strip start: they become the controller's
        Wire::PlayerPowerEventFields power;
        power.powerGUIDHash = kPower;
        power.simulationEventFields = Server::Fields(2, 1, 0, 0);
        Wire::PlayerHandEventFields hand;
        hand.handSize = 2;
        // The order is the slot order: kCheap lands on widget 0, while kDear has no widget in this
        // HUD.
        hand.cardGUIDHashes = {kCheap, kDear};
        hand.nextCardGUIDHash = kNext;
        hand.simulationEventFields = Server::Fields(2, 1, 0, 0);
        // Power and hand travel in one batch, and the frame after it lets the controller take them
        // in before the hero arrives.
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
        // The hero is created through a Prediction batch, unlike the power, hand and mana events,
        // which are Instant.
        server.Batch(SimulationType::Prediction, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgObjectLifetimeEventMessage>(
                         SimulationType::Prediction, hero))},
                     *session);
        Frame();
        Wire::ManaEventFields mana;
        // Ten mana covers the cost of 3 of the card on the widget, so in the drop test the
        // position decides whether the play goes out, not the price.
        mana.mana = 10;
        mana.manaSpent = 10;
        mana.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(SimulationType::Instant, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgManaEventMessage>(SimulationType::Instant, mana))},
                     *session);
        Frame();
        controller->Cards().RestrictCardPlayToArea(-1);
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT in the middle of a drag leaves the button down;
        // resetting here keeps that from reaching the next test.
        rt::Input::Reset();
        ControllerTest::TearDown();
    }

    // Press on the card, drag in steps to `to`, release there; one frame per step.
    void Drag(rt::Vector2 to) {
        // The press point lies inside the card's area (x 500..600, y 50..200) and below the
        // strip's edge at 225, so a drag starts in the hand.
        rt::Vector2 at{550, 120};
        rt::Input::InjectMousePosition(at);
        rt::Input::InjectMouseButton(0, true);
        Frame();
        for (int i = 1; i <= 5; ++i) {
            // Five equal steps, the last one exactly on the target. Towards (800, 700) the pointer
            // passes (600, 236), (650, 352), (700, 468) and (750, 584), so it is above the strip's
            // edge from the first step on. Each position gets its own frame because the event
            // system sees the pointer once per frame.
            rt::Input::InjectMousePosition(at + (to - at) * (static_cast<float>(i) / 5));
            Frame();
        }
        // The release gets a frame of its own after the last move, so the drop happens at a
        // position the widget has already handled.
        rt::Input::InjectMouseButton(0, false);
        Frame();
    }

    RecordingFeedbacks feedbacks;
    CardDraggable* card = nullptr;
    // Owns the cards that assets refers to. Running SetUp again appends four more instead of
    // replacing these, so cards[1] remains the first setup's kCheap.
    std::vector<std::unique_ptr<Card>> cards;
    std::unique_ptr<Card> freeMove;
};

TEST_F(CardDragTest, TheHandInstantPutsTheCardOnItsWidget) {
    EXPECT_EQ(controller->Views().input, CardsContainer::Instance());
    // cards[1] is kCheap, the first hash in the hand event, and the widget has index 0.
    EXPECT_EQ(card->GetCard(), cards[1].get());
}

// A widget with a name text writes its card's name in the player's language, and the next card's over it.
TEST_F(CardDragTest, TheWidgetWritesItsCardsNameInThePlayersLanguage) {
    // This widget has just a name text and none of its images, so SetCard also has to cope with
    // the unset references.
    auto* w = rt::GameObject::Create("Widget")->AddComponent<CardDraggable>();
    auto* name = rt::GameObject::Create("Name")->AddComponent<rt::Text>();
    w->_nameText = name;
    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // Falls back to the key itself when no localization service is registered, so the expectations
    // hold with or without one.
    auto localized = [&](const std::string& key) {
        return localization ? localization->GetLocalizedText(key) : key;
    };
    w->SetCard(cards[1].get());
    EXPECT_EQ(name->GetText(), localized(cards[1]->NameKey()));
    auto other = ProjectVantor::CardModel::CardModelAssets::ReadCard(
        R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "CARD_FIREBALL", "nodes": [
        {"kind": "CardInfoNode", "name": "Card info", "m_cardType": 1, "m_cost": 2}]})",
        "Fireball");
    ASSERT_NE(other, nullptr);
    w->SetCard(other.get());
    EXPECT_EQ(name->GetText(), localized("CARD_FIREBALL"));
    // Guards against both keys giving the same text, in which case the check above would pass even
    // if the second SetCard had written nothing.
    EXPECT_NE(name->GetText(), localized(cards[1]->NameKey()));
}

TEST_F(CardDragTest, DropOverTheLevelPlaysOnlyWhereTheCardMayGo) {
    struct Case {
        const char* what;
        rt::Vector2 to;
        const char* lastFeedback;
        bool sent;
    };
    // The level's zone ends at y 1200, so 700 is allowed and 1300 is not. For the third target the
    // pointer's y moves from 120 to 150 and stays below the strip's edge at 225 throughout.
    const std::vector<Case> cases{
        {"valid position", {800, 700}, "canPlay", true},
        {"invalid position", {800, 1300}, "cannotPlay", false},
        {"back over the strip", {800, 150}, "inHand", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh match. The test framework has already run SetUp once before the
        // body, so the loop tears down first, and the framework's own TearDown handles the last
        // case's match.
        TearDown();
        SetUp();
        // Drops whatever the setup sent, so the size check counts just the messages of this drag.
        session->sent.clear();
        Drag(c.to);
        ASSERT_FALSE(feedbacks.shown.empty());
        // The last entry is the one that counts: earlier steps of the drag record their own
        // feedback, and the recorder belongs to the fixture, so it also keeps entries from
        // previous cases.
        EXPECT_EQ(feedbacks.shown.back(), c.lastFeedback);
        if (c.sent) {
            ASSERT_EQ(session->sent.size(), 1u);
            // Card index 0, then the drop point. In this setup a screen pixel and a level unit
            // coincide, so the pointer's (800, 700) arrives unchanged.
            EXPECT_EQ(session->sent[0], "PlayCard 0 (800.0, 700.0)");
        } else {
            EXPECT_TRUE(session->sent.empty());
        }
        // The widget is back in its slot, at full size, not dragged.
        EXPECT_EQ(CardDraggable::CurrentlyDraggedCard(), nullptr);
        EXPECT_EQ(rt::Vector2(card->GetTransform()->GetLocalScale()), rt::Vector2(1, 1));
        // The card sits at (0, 0) in its slot and both have their pivot in the lower left corner,
        // so being back in place means having the slot's own position. Converting to Vector2
        // leaves z out of the comparison.
        EXPECT_EQ(rt::Vector2(card->GetTransform()->GetPosition()),
                  rt::Vector2(card->GetTransform()->GetParent()->GetPosition()));
    }
}

// The tutorial lifts a card onto its own layer over the dim screen, at the same place and size on the screen:
// dragged out over the level and dropped back on the strip, it goes back where and as large as it stood, not
// to the layer's middle at the layer's scale; over the level it shrinks from its own size.
TEST_F(CardDragTest, ALiftedCardDroppedBackOnTheStripReturnsWhereItStood) {
    auto* layer = rt::GameObject::Create("Highlight layer")->AddComponent<rt::RectTransform>();
    layer->SetParent(card->GetTransform()->GetParent()->GetParent()->GetParent(), false);  // the canvas
    layer->SetSizeDelta({1080, 1920});
    layer->SetLocalScale({0.5f, 0.5f, 1});
    // Keeping the world placement makes the card's local scale compensate for the layer: full size
    // under a parent at 0.5 becomes 2, as asserted below.
    card->GetTransform()->SetParent(layer, true);
    const rt::Vector3 stood = card->GetTransform()->GetPosition(), size = card->GetTransform()->GetLocalScale();
    // If the card happened to stand at the layer's own position, returning there would look the
    // same as returning to where it stood, and the final check would prove nothing.
    ASSERT_NE(rt::Vector2(stood), rt::Vector2(layer->GetPosition()));
    ASSERT_EQ(rt::Vector2(size), rt::Vector2(2, 2));

    rt::Input::InjectMousePosition({550, 120});
    rt::Input::InjectMouseButton(0, true);
    Frame();
    // Both heights are above the strip's edge at 225, so the card is outside by the end of the
    // loop.
    for (float y : {300.0f, 500.0f}) {
        rt::Input::InjectMousePosition({550, y});
        Frame();
    }
    ASSERT_TRUE(card->IsOutsideOfContainer());
    // The shrink factor 0.44 applies to the scale the card had when it was picked up: 2 * 0.44 =
    // 0.88. A card in its slot, at scale 1, goes to 0.44 instead.
    EXPECT_EQ(rt::Vector2(card->GetTransform()->GetLocalScale()), rt::Vector2(0.88f, 0.88f));
    // The way back crosses the edge between 300 and 150, so the release below happens over the
    // strip and must not send a play.
    for (float y : {300.0f, 150.0f}) {
        rt::Input::InjectMousePosition({550, y});
        Frame();
    }
    rt::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_TRUE(session->sent.empty());
    EXPECT_EQ(rt::Vector2(card->GetTransform()->GetPosition()), rt::Vector2(stood));
    EXPECT_EQ(rt::Vector2(card->GetTransform()->GetLocalScale()), rt::Vector2(size));
}

TEST_F(CardDragTest, WhileOutsideTheStripTheCardIsShrunkAndLiftedAboveThePointer) {
    // The offset is static and shared by all widgets, so it is set back to zero at the end of the
    // test. The expectations in between do not stop the test when they fail, so that line is still
    // reached.
    CardDraggable::m_cardDraggableScreenOffset = {0, 300};
    rt::Input::InjectMousePosition({550, 120});
    rt::Input::InjectMouseButton(0, true);
    Frame();
    for (float y : {300.0f, 500.0f}) {
        rt::Input::InjectMousePosition({550, y});
        Frame();
    }
    EXPECT_EQ(CardDraggable::CurrentlyDraggedCard(), card);
    EXPECT_TRUE(card->IsOutsideOfContainer());
    EXPECT_EQ(rt::Vector2(card->GetTransform()->GetLocalScale()), rt::Vector2(0.44f, 0.44f));
    // 300 pixels of preview gap plus the card's scaled height (150 x 0.44) above the pointer.
    EXPECT_NEAR(card->GetTransform()->GetPosition().y, 500 + 300 + 150 * 0.44f, 1e-3f);
    // The controller knows the dragged card by its hand index, the widget's _cardIndex.
    EXPECT_EQ(controller->Cards().SelectedCard(), 0);
    rt::Input::InjectMouseButton(0, false);
    Frame();
    CardDraggable::m_cardDraggableScreenOffset = {};
}

TEST_F(CardDragTest, WidgetsTakeTheFrameManaIconAndSilhouetteOfTheirCardTypesLook) {
    auto sprite = [](const char* name) {
        rt::Sprite* s = rt::Sprite::CreatePlaceholder(name, 10, 10);
        s->SetName(name);
        return s;
    };
    // Looks are registered per card type, 1 for a common card and 7 for the power. The mana icon
    // has the same name in both, so the frame and silhouette names tell which look was taken.
    for (int type : {1, 7}) {
        CardVisualElement look;
        look.m_cardBackground = {sprite(type == 1 ? "Frame common" : "Hero frame")};
        look.m_manaIcon = sprite("Mana icon");
        look.m_silhouette = sprite(type == 1 ? "Silhouette" : "Hero silhouette");
        assets->looks[type] = look;
    }
    struct Case {
        bool power;
        const char *frame, *silhouette;
    };
    for (const Case& c :
         {Case{false, "Frame common", "Silhouette"}, Case{true, "Hero frame", "Hero silhouette"}}) {
        SCOPED_TRACE(c.frame);
        auto* go = rt::GameObject::Create("Widget");
        auto* w = go->AddComponent<CardDraggable>();
        auto image = [&](const char* name) {
            return rt::GameObject::Create(name)->AddComponent<rt::Image>();
        };
        w->_cardBorder = image("Frame"), w->_cardBorderFX = image("FX"), w->_cardBorderRipL = image("L"),
        w->_cardBorderRipR = image("R"), w->_manaIcon = image("Mana"), w->_imageBackground = image("Bg"),
        w->_manaCountDown = image("Countdown"), w->_manaMask = image("Mask");
        // The same type-1 card is used in both cases, so the power flag alone must switch the
        // widget to the look of type 7.
        w->SetCard(cards[1].get(), c.power);  // a type-1 card; the power widget shows the hero look
        for (rt::Image* i : {w->_cardBorder.Get(), w->_cardBorderFX.Get(), w->_cardBorderRipL.Get(),
                             w->_cardBorderRipR.Get()}) {
            ASSERT_NE(i->GetSprite(), nullptr) << i->GetName();
            EXPECT_EQ(i->GetSprite()->GetName(), c.frame);
        }
        for (rt::Image* i : {w->_imageBackground.Get(), w->_manaCountDown.Get(), w->_manaMask.Get()}) {
            ASSERT_NE(i->GetSprite(), nullptr) << i->GetName();
            EXPECT_EQ(i->GetSprite()->GetName(), c.silhouette);
        }
        EXPECT_EQ(w->GetCardBorderSprite(), w->_cardBorder->GetSprite());
        EXPECT_EQ(w->GetCardMaskSprite(), w->_manaMask->GetSprite());
        EXPECT_EQ(w->_manaIcon->GetSprite()->GetName(), "Mana icon");
    }
}

TEST_F(CardDragTest, WithLimitedManaTheReadyPowerWidgetPulsesAndStopsWhenSpent) {
    auto* powerObject = rt::GameObject::Create("Power");
    // Kept asleep until the border, the material and the power flag are set, like the widgets in
    // SetUp.
    powerObject->SetActive(false);
    auto* power = powerObject->AddComponent<CardDraggable>();
    power->_cardBorder = powerObject->AddComponent<rt::Image>();
    power->_highlightedOutlineMaterial = rt::New<rt::Material>();
    power->_minHighlightOutlineSize = 0.05f;
    power->_powerCard = true;
    powerObject->SetActive(true);
    // Finds the HUD that SetUp created; the power widget is attached to it after it has started.
    auto* hud = rt::FindObjectOfType<UIViewManager>();
    ASSERT_NE(hud, nullptr);
    hud->_powerCard = power;
    hud->SetPowerCard(assets->cards[kPower]);
    struct Step {
        bool limited;
        float spent;
        bool highlighted;
    };
    // The power costs 4; without limited mana readiness never highlights.
    const Step steps[] = {
        {false, 1, false}, {false, 4, false}, {true, 1, false}, {true, 4, true}, {true, 2, false}};
    for (const Step& st : steps) {
        // Mana stays at 5, above the cost of 4, in all steps, so the outcome depends on the
        // limited flag and the mana spent and not on the mana in hand.
        hud->SetMana(5, st.limited);
        hud->SetManaSpent(st.spent);
        EXPECT_EQ(power->IsHighlighted(), st.highlighted) << st.spent << (st.limited ? " limited" : "");
        EXPECT_EQ(power->_cardBorder->GetAssignedMaterial() == power->_highlightedOutlineMaterial.Get(),
                  st.highlighted);
    }
}

// Tests widgets alone, without a match or a server. The application is a member with an
// initializer, so it exists before a test body creates its first object.
class CardDraggableLooks : public ::testing::Test {
protected:
    void TearDown() override {
        // The application goes first, then the objects left in the global table, so none of them
        // carry over into the next test.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
};

TEST_F(CardDraggableLooks, TheHighlightPulsesFromItsMinimumToItsMaximumAndRestarts) {
    auto* go = rt::GameObject::Create("Card");
    go->SetActive(false);
    auto* card = go->AddComponent<CardDraggable>();
    card->_cardBorder = go->AddComponent<rt::Image>();
    card->_selectedOutlineMaterial = rt::New<rt::Material>();
    card->_highlightedOutlineMaterial = rt::New<rt::Material>();
    card->_minHighlightOutlineSize = 0.1f;
    card->_highlightScale = 1.2f;
    go->SetActive(true);
    // Read after waking and required to be non-null, so the check at the end can tell restoring
    // the border's material from merely clearing it.
    rt::Material* own = card->_cardBorder->GetAssignedMaterial();
    ASSERT_NE(own, nullptr);
    card->SetHighLightState(true);
    rt::Material* pulse = card->_highlightedOutlineMaterial.Get();
    EXPECT_EQ(card->_cardBorder->GetAssignedMaterial(), pulse);
    EXPECT_FLOAT_EQ(pulse->GetFloat("_Scale"), 1.2f);
    EXPECT_FLOAT_EQ(pulse->GetFloat("_OutlineSize"), 0.1f);
    // 0.25 / 100 per frame: 0.1 reaches 0.15 in about 20 frames, stays there one frame, then restarts.
    std::vector<float> sizes{0.1f};
    // 24 frames give 25 samples, indices 0 to 24. With the peak at index 21 at the latest, the
    // restart at top + 1 and the first growth after it at top + 2 are still within the vector.
    for (int i = 0; i < 24; ++i) {
        app->Step(0.02f);
        sizes.push_back(pulse->GetFloat("_OutlineSize"));
    }
    // Searches for exactly 0.15f, which relies on the widget stopping at its maximum instead of
    // overshooting. Twenty steps of 0.0025 cover the 0.05 between the ends, but rounding in the
    // repeated additions can leave the sum just short, so the peak may come one frame later.
    size_t top = 1;
    while (top < sizes.size() && sizes[top] != 0.15f) ++top;
    ASSERT_TRUE(top == 20 || top == 21) << top;
    for (size_t i = 1; i < top; ++i) EXPECT_NEAR(sizes[i] - sizes[i - 1], 0.0025f, 1e-5f) << i;
    EXPECT_FLOAT_EQ(sizes[top + 1], 0.1f);
    EXPECT_NEAR(sizes[top + 2], 0.1025f, 1e-5f);
    EXPECT_TRUE(card->_cardBorder->IsEnabled());
    card->SetHighLightState(false);
    EXPECT_EQ(card->_cardBorder->GetAssignedMaterial(), own);  // the selection outline is kept
    const float atOff = pulse->GetFloat("_OutlineSize");
    app->Step(0.02f);
    EXPECT_EQ(pulse->GetFloat("_OutlineSize"), atOff);  // no pulse while off
}

TEST_F(CardDraggableLooks, GreyscaleCoversEveryImageUnlessTheBackgroundHasACustomLook) {
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        auto* go = rt::GameObject::Create("Card");
        auto* card = go->AddComponent<CardDraggable>();
        auto image = [&](const char* name) {
            return rt::GameObject::Create(name)->AddComponent<rt::Image>();
        };
        card->_imageBackground = image("Background");
        card->_cardBorder = image("Frame");
        card->_manaIcon = image("Mana");
        card->_manaCountDown = image("Countdown");
        card->_manaMask = image("Mask");
        card->_cardImage = image("Art");
        card->_grayscaleMaterial = rt::New<rt::Material>();
        rt::Material* look = rt::New<rt::Material>();
        // A material already on the background is what counts as a custom look, so it has to be
        // assigned before SetGrayscale is called.
        if (custom) card->_imageBackground->SetMaterial(look);
        card->SetGrayscale(true);
        // With a custom background the whole widget is left alone: these images keep no material,
        // and the background keeps its own.
        for (rt::Image* i : {card->_cardBorder.Get(), card->_manaIcon.Get(), card->_manaCountDown.Get(),
                             card->_manaMask.Get(), card->_cardImage.Get()})
            EXPECT_EQ(i->GetAssignedMaterial(), custom ? nullptr : card->_grayscaleMaterial.Get())
                << i->GetName();
        EXPECT_EQ(card->_imageBackground->GetAssignedMaterial(),
                  custom ? look : card->_grayscaleMaterial.Get());
        card->SetGrayscale(false);
        // With a custom look nothing was replaced, so restoring is checked for the plain widget.
        if (!custom) {
            for (rt::Image* i : {card->_imageBackground.Get(), card->_cardImage.Get(), card->_manaMask.Get()})
                EXPECT_EQ(i->GetAssignedMaterial(), nullptr);
        }
    }
}

TEST(CardDraggableRules, CountdownFractionAndStripTest) {
    struct Fill {
        float mana, cost;
        bool limited;
        float expected;
    };
    // Without limited mana the fill is the share still missing: 1 - 2/4 = 0.5. With limited mana
    // it is all or nothing, so 2 of 4 stays at 1. More mana than the cost gives 0, not a negative
    // fill, and a cost of 0 gives 0 without dividing by it.
    for (const Fill& f : std::vector<Fill>{{2, 4, false, 0.5f},
                                           {2, 4, true, 1},
                                           {5, 4, false, 0},
                                           {5, 4, true, 0},
                                           {0, 4, false, 1},
                                           {3, 0, false, 0}}) {
        EXPECT_FLOAT_EQ(CardDraggable::GetCountDownFillAmount(f.mana, f.cost, f.limited), f.expected)
            << f.mana << "/" << f.cost << (f.limited ? " limited" : "");
    }
    // A strip 400 units high on a screen 1080 pixels high ends at 400 * 1080 / 1920 = 225 pixels,
    // so 224 and 226 straddle the edge. With a screen height of 0 nothing is inside, not even a
    // low pointer.
    EXPECT_TRUE(CardsContainer::IsInside(224, 400, 1080));
    EXPECT_FALSE(CardsContainer::IsInside(226, 400, 1080));
    EXPECT_FALSE(CardsContainer::IsInside(10, 400, 0));
    // The result is 300 + 66 = 366: the second and third arguments add up, and the first one's 120
    // does not enter.
    const rt::Vector2 offset = CardDraggable::OutsideDragOffset({0, 120}, {0, 300}, {0, 66});
    EXPECT_FLOAT_EQ(offset.y, 366);
}

}  // namespace
}  // namespace match_test
