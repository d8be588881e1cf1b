/*
 * Drives the tutorial's on-screen pieces, from highlight, bubbles and dialog to trigger areas,
 * overlay and pointer, and checks what a player would see of them. Some tests build small objects
 * and wire the underscore fields directly, while others instantiate the TutorialUI prefab and so
 * also check how that prefab is set up. Time passes only inside Application::Step, so whatever
 * takes effect over frames is checked after a number of steps. Tests that need the engine register
 * the client types before creating the application, and end by resetting it, unloading loaded
 * resources and emptying the object table, which would otherwise leak into the next test.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <utility>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "RectTransform.h"
#include "Resources.h"
#include "input/Input.h"
#include "progression/tutorial/TutorialGuidanceSteps.h"
#include "progression/tutorial/ui/SpeechBubble.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialHighlight.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "progression/tutorial/ui/TutorialTriggerAreaGameUtils.h"
#include "progression/tutorial/ui/UiSkeletonPointingModel.h"
#include "rendering/Camera.h"
#include "rendering/Material.h"
#include "rendering/Screen.h"
#include "rendering/Sprite.h"
#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Canvas.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/Image.h"
#include "ui/RichText.h"

namespace {

// Gives each test a highlight with its material, a layer to lift onto and a screen to lift from.
// The layer and the screen are separate roots, so an element's parent tells at once whether it is
// lifted or at home.
class HighlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        auto* menu = rt::GameObject::Create("TutorialHighlight");
        highlight = menu->AddComponent<TutorialHighlight>();
        lifted = rt::GameObject::Create("HighlightParent")->GetTransform();
        highlight->_highlightParent = lifted;
        highlight->_highlight = rt::New<rt::Material>();
        screen = rt::GameObject::Create("Screen")->GetTransform();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // An element at sibling position 1 of the screen, with one untagged image under it.
    rt::GameObject* Element(const std::string& name) {
        // Siblings on both sides make a wrong restore visible: an element merely appended to the
        // screen would come back after "After". A second call on the same screen puts its element
        // at index 4, behind the three objects of the first call.
        rt::GameObject::Create("Before")->GetTransform()->SetParent(screen);
        auto* go = rt::GameObject::Create(name);
        go->GetTransform()->SetParent(screen);
        // The position is away from the origin so that one lost on the way to the layer and back
        // would show.
        go->GetTransform()->SetLocalPosition(rt::Vector3(3, 4, 0));
        auto* art = rt::GameObject::Create(name + "Art");
        art->GetTransform()->SetParent(go->GetTransform());
        art->AddComponent<rt::Image>();
        rt::GameObject::Create("After")->GetTransform()->SetParent(screen);
        return go;
    }
    // Passing true also finds an image on an inactive object. With several images below the object
    // this yields the first one found, so the tests add the art image before any other.
    static rt::Image* ImageOf(rt::GameObject* go) { return go->GetComponentInChildren<rt::Image>(true); }

    std::unique_ptr<rt::Application> app_;
    TutorialHighlight* highlight = nullptr;
    rt::Transform* lifted = nullptr;
    rt::Transform* screen = nullptr;
};

TEST_F(HighlightTest, StartThenStopRestoresPlaceOrderScaleAndMaterial) {
    rt::GameObject* element = Element("PvPButton");
    const int index = element->GetTransform()->GetSiblingIndex();
    // This material is not handed back later. While highlighted the image shows the highlight's
    // material, and after the stop it has no assigned material at all, which is what the null
    // check below expects.
    ImageOf(element)->SetMaterial(rt::New<rt::Material>());

    highlight->StartHighlight("Tutorial/PvPButton", element, 5.0f, false, "", false);
    EXPECT_EQ(element->GetTransform()->GetParent(), lifted);
    EXPECT_EQ(element->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(ImageOf(element)->GetTransform()->GetLocalScale().x, 1.27f)
        << "the factor argument has no effect";
    EXPECT_EQ(ImageOf(element)->GetMaterial(), highlight->_highlight.Get());
    ASSERT_EQ(highlight->Recorded().size(), 1u);

    // Place, order, position and scale are checked separately because reparenting can lose any one
    // of them alone. An element that is back under the screen could still sit at the wrong index
    // or keep the scale of 1.27.
    highlight->StopHighlight("Tutorial/PvPButton", false);
    EXPECT_EQ(element->GetTransform()->GetParent(), screen);
    EXPECT_EQ(element->GetTransform()->GetSiblingIndex(), index);
    EXPECT_EQ(element->GetTransform()->GetLocalPosition(), rt::Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(ImageOf(element)->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_EQ(ImageOf(element)->GetAssignedMaterial(), nullptr);
    EXPECT_TRUE(highlight->Recorded().empty());
}

// A card stretched over its small hand slot, lifted onto the full-screen highlight layer: it keeps its size
// and its place on the screen (only its images grow by the highlight's factor), and goes back stretched over
// its slot.
TEST_F(HighlightTest, ALiftedStretchedElementKeepsItsSizeAndPlace) {
    auto* layer = rt::GameObject::Create("Layer")->AddComponent<rt::RectTransform>();
    // Equal minimum and maximum anchors make the size delta the whole size, so the layer is 1080
    // by 1920 and the slot below 120 by 160, whatever their parents measure.
    layer->SetAnchorMin({0, 0});
    layer->SetAnchorMax({0, 0});
    layer->SetSizeDelta({1080, 1920});
    highlight->_highlightParent = layer;
    auto* slot = rt::GameObject::Create("Power slot")->AddComponent<rt::RectTransform>();
    slot->SetParent(layer, false);
    slot->SetAnchorMin({0, 0});
    slot->SetAnchorMax({0, 0});
    slot->SetSizeDelta({120, 160});
    slot->SetAnchoredPosition({200, 100});
    auto* card = rt::GameObject::Create("Power card")->AddComponent<rt::RectTransform>();
    card->SetParent(slot, false);
    // Anchored from 0 to 1 with no size delta, the card takes the size of its parent: 120 by 160
    // in the slot. Moved to the layer with these values unchanged it would spread to 1080 by 1920,
    // so lifting has to adjust its rectangle and stopping has to undo that.
    card->SetAnchorMin({0, 0});
    card->SetAnchorMax({1, 1});
    card->SetSizeDelta({0, 0});
    auto* art = rt::GameObject::Create("Art");
    art->GetTransform()->SetParent(card, false);
    art->AddComponent<rt::Image>();
    // World corners are compared because they mean the same under both parents, while anchors,
    // size delta and local position are relative to the parent and may rightly change during the
    // lift.
    std::array<rt::Vector3, 4> before, during, after;
    card->GetWorldCorners(before);

    highlight->StartHighlight("Tutorial/PowerCard", card->GetGameObject(), 1.0f, false, "", true);
    ASSERT_EQ(card->GetParent(), layer);
    card->GetWorldCorners(during);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(during[c].x, before[c].x, 1e-3f) << "corner " << c;
        EXPECT_NEAR(during[c].y, before[c].y, 1e-3f) << "corner " << c;
    }
    // The growth is measured on the art's transform. The corners above belong to the card itself,
    // which is why they can stay put while its image is scaled.
    EXPECT_FLOAT_EQ(ImageOf(card->GetGameObject())->GetTransform()->GetLocalScale().x, 1.27f);

    highlight->StopHighlight("Tutorial/PowerCard", true);
    ASSERT_EQ(card->GetParent(), slot);
    EXPECT_EQ(card->GetSizeDelta(), rt::Vector2(0, 0)) << "back in its slot it stretches over it again";
    card->GetWorldCorners(after);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(after[c].x, before[c].x, 1e-3f) << "corner " << c;
        EXPECT_NEAR(after[c].y, before[c].y, 1e-3f) << "corner " << c;
    }
}

// Reusing a tag that is still recorded restores the element recorded under it before the new one is lifted.
// The hand sits on a scaled canvas and the highlight layer on another: a lifted card keeps its size on the
// screen, and a drag of it puts its scale back to 1 under the layer (the card's own reset). Stopped, it goes
// home at the scale it had there, not shrunk by the two canvases' ratio.
TEST_F(HighlightTest, AnElementGoesHomeAtItsOwnScaleWhateverItWasScaledToWhileLifted) {
    rt::GameObject* card = Element("Power card");
    // The screen is scaled after the element was placed, so the card keeps local scale 1 and
    // appears at 2. The layer has scale 1, so the lifted card must carry the factor 2 itself to
    // look the same.
    screen->SetLocalScale({2, 2, 2});
    ASSERT_EQ(card->GetTransform()->GetLossyScale().x, 2.0f);
    highlight->StartHighlight("Tutorial/PowerCard", card, 1, false, "", false);
    ASSERT_EQ(card->GetTransform()->GetParent(), lifted);
    EXPECT_FLOAT_EQ(card->GetTransform()->GetLossyScale().x, 2.0f) << "lifted, it changed size";
    // The card now appears at 1 instead of 2. Going home by keeping its world scale would give it
    // a local scale of 1 / 2 = 0.5 under the screen, so the stop has to use the local scale noted
    // at the start.
    card->GetTransform()->SetLocalScale({1, 1, 1});
    highlight->StopHighlight("Tutorial/PowerCard", false);
    ASSERT_EQ(card->GetTransform()->GetParent(), screen);
    EXPECT_EQ(card->GetTransform()->GetLocalScale(), rt::Vector3(1, 1, 1));
}

TEST_F(HighlightTest, ReusedTagNeverLeavesAnElementLifted) {
    rt::GameObject* first = Element("First");
    rt::GameObject* second = Element("Second");
    highlight->StartHighlight("Tutorial/Hero", first, 1, false, "", false);
    // The first element has to go home during this call. Once its record is replaced by the
    // second's, no later stop with this tag could find it, and it would stay on the layer.
    highlight->StartHighlight("Tutorial/Hero", second, 1, false, "", false);
    EXPECT_EQ(first->GetTransform()->GetParent(), screen);
    EXPECT_FLOAT_EQ(ImageOf(first)->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_EQ(second->GetTransform()->GetParent(), lifted);
    // One tag holds one record, so the single stop below is enough to bring down what is still
    // lifted.
    ASSERT_EQ(highlight->Recorded().size(), 1u);
    highlight->StopHighlight("Tutorial/Hero", false);
    EXPECT_EQ(second->GetTransform()->GetParent(), screen);
}

TEST_F(HighlightTest, MultipleObjectsStopByContainmentAndTheEmptyTagStopsAll) {
    rt::GameObject* bridge1 = Element("Bridge1");
    rt::GameObject* bridge10 = Element("Bridge10");
    rt::GameObject* other = Element("Other");
    // The last argument marks a highlight made of several objects, and the stop takes the same
    // flag to match tags by containment instead of equality.
    highlight->StartHighlight("Bridge1", bridge1, 1, false, "", true);
    highlight->StartHighlight("Bridge10", bridge10, 1, false, "", true);
    // The fourth argument keeps the element under its own parent: its image is still scaled and
    // its tag recorded, but it is not moved to the layer.
    highlight->StartHighlight("Other", other, 1, true, "", false);
    EXPECT_EQ(other->GetTransform()->GetParent(), screen) << "kept in place";

    // The match asks whether the given tag contains a recorded one. "Bridge10" contains "Bridge1",
    // so both bridges go home, but only the record of the tag itself is erased, leaving "Bridge1"
    // and "Other".
    highlight->StopHighlight("Bridge10", true);
    EXPECT_EQ(bridge10->GetTransform()->GetParent(), screen);
    EXPECT_EQ(bridge1->GetTransform()->GetParent(), screen) << "Bridge1 is contained in Bridge10";
    EXPECT_EQ(highlight->Recorded().size(), 2u) << "Bridge1 stays recorded";

    rt::GameObject* found = nullptr;
    // The lookup works the other way round from the stop: here the recorded tag has to contain the
    // text passed in, so "Oth" finds "Other".
    EXPECT_TRUE(highlight->TryGetHighlightedElementThatContains("Oth", found));
    EXPECT_EQ(found, other);
    // This also clears the record of Bridge1, whose element is already home, and resets the image
    // of the element that was kept in place.
    highlight->StopHighlight("", false);
    EXPECT_TRUE(highlight->Recorded().empty());
    EXPECT_FLOAT_EQ(ImageOf(other)->GetTransform()->GetLocalScale().x, 1.0f);
}

TEST_F(HighlightTest, TaggedImagesTakePartOnlyWhenTheirTagMatches) {
    rt::GameObject* element = Element("Card");
    // Both extra images are children of the card and so travel with it to the layer. What their
    // tags keep them out of is the scaling: neither tag is the highlighted "Tutorial/Card", and
    // their scale stays 1.
    auto* skip = rt::GameObject::Create("Skip");
    skip->GetTransform()->SetParent(element->GetTransform());
    skip->SetTag("Tutorial/DontHighlight");
    skip->AddComponent<rt::Image>();
    auto* other = rt::GameObject::Create("OtherTag");
    other->GetTransform()->SetParent(element->GetTransform());
    other->SetTag("Tutorial/Deck/Use");
    other->AddComponent<rt::Image>();
    highlight->StartHighlight("Tutorial/Card", element, 1, false, "", false);
    EXPECT_FLOAT_EQ(skip->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(other->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ImageOf(element)->GetTransform()->GetLocalScale().x, 1.27f);
}

TEST_F(HighlightTest, LiftedElementWhoseParentIsGoneIsDestroyedWithAWarning) {
    auto* holder = rt::GameObject::Create("Holder");
    auto* element = rt::GameObject::Create("Orphan");
    element->GetTransform()->SetParent(holder->GetTransform());
    // The reference turns false once the object is destroyed. The raw pointer gives no such sign
    // and must not be used after the stop.
    rt::Ref<rt::GameObject> watched(element);
    highlight->StartHighlight("Tutorial/Orphan", element, 1, false, "", false);
    // The element survives this because it is a child of the highlight layer by now, no longer of
    // the holder. It is left with no parent to return to, and staying on the layer would keep it
    // on screen for good.
    rt::DestroyImmediate(holder);
    // Capturing starts before the stop, since that call is what logs the warning.
    rt::LogCapture log;
    highlight->StopHighlight("Tutorial/Orphan", false);
    EXPECT_TRUE(
        log.Has("[TutorialHighlight.StopHighlight] Parent of Orphan doesn't exist anymore, directly destroy "
                "the highlighted element"));
    EXPECT_FALSE(watched);
    EXPECT_TRUE(highlight->Recorded().empty());
}

// A lifted element is drawn over the tutorial's dim layer only while its own screen is the one shown where
// it lies: a screen opened over it (a card's details over the deck's lifted "Use" button) or its screen
// closed hides it, and it comes back with its screen; stopped while hidden, it goes home shown. On a screen
// that stands still the check lists nothing new for the pointer's raycast.
TEST(HighlightOverScreensTest, ALiftedElementIsDrawnOnlyWhileItsScreenIsTheOneShownWhereItLies) {
    ProjectVantor::RegisterClientTypes();
    auto app = std::make_unique<rt::Application>();
    rt::Screen::SetResolution(1280, 720);
    rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    // Each canvas gets a raycaster, and the sorting order decides which one lies on top: the
    // tutorial at 10 over the interface at 0.
    auto canvas = [](const char* name, int order) {
        auto* go = rt::GameObject::Create(name);
        go->AddComponent<rt::Canvas>()->SetSortingOrder(order);
        go->AddComponent<rt::GraphicRaycaster>();
        return go;
    };
    auto rect = [](const char* name, rt::GameObject* parent, rt::Vector2 size) {
        auto* go = rt::GameObject::Create(name);
        auto* r = go->AddComponent<rt::RectTransform>();
        r->SetParent(parent->GetTransform(), false);
        r->SetSizeDelta(size);
        return go;
    };
    rt::GameObject* interface = canvas("Interface", 0);
    rt::GameObject* deck = rect("Deck screen", interface, {1280, 720});
    deck->AddComponent<rt::Image>();
    deck->AddComponent<DOTweenMenu>();
    rt::GameObject* use = rect("Use button", deck, {200, 80});
    use->AddComponent<rt::Image>();
    use->AddComponent<rt::Button>();
    // Same size as the deck and added after it under the same parent, so when active it covers the
    // deck and the place where the button lies.
    rt::GameObject* details = rect("Card details screen", interface, {1280, 720});
    details->AddComponent<rt::Image>();
    details->AddComponent<DOTweenMenu>();
    details->SetActive(false);
    // The tutorial's own layer, over everything: the lifted button and the dim image are looked through.
    rt::GameObject* tutorial = canvas("TutorialUI", 10);
    rect("Dim", tutorial, {1280, 720})->AddComponent<rt::Image>();
    rt::GameObject* layer = rect("HighlightParent", tutorial, {1280, 720});
    auto* highlight = rect("TutorialHighlight", tutorial, {1280, 720})->AddComponent<TutorialHighlight>();
    highlight->_highlightParent = layer->GetTransform();
    highlight->_highlight = rt::New<rt::Material>();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app->Step(0.02f);
    };
    // Frames pass before the highlight starts so that the canvases and screens are already running
    // when it first looks at them.
    frames(2);

    highlight->StartHighlight("Tutorial/UseButton", use, 1, false, "", false);
    ASSERT_EQ(use->GetTransform()->GetParent(), layer->GetTransform());
    frames(2);
    EXPECT_TRUE(use->IsActiveInHierarchy()) << "its own screen is shown: it is drawn";
    // The counter is static and keeps running, so its value is noted once things have settled and
    // compared after 30 more frames. The check must add nothing to it while no screen opens or
    // closes.
    const uint64_t listed = rt::GraphicRaycaster::ListedObjects();
    frames(30);
    EXPECT_EQ(rt::GraphicRaycaster::ListedObjects(), listed) << "a steady screen listed again for the check";

    // Each entry pairs a description with an action that hides the button's screen for true and
    // brings it back for false. The two actions set opposite values: details opens when the screen
    // goes away, whereas the deck closes.
    const std::pair<const char*, std::function<void(bool)>> leavings[] = {
        {"a card's details opened over it", [&](bool away) { details->SetActive(away); }},
        {"its screen closed", [&](bool away) { deck->SetActive(!away); }},
    };
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        // The button is a child of the layer now, so closing the deck does not switch it off
        // through the hierarchy. The highlight has to notice and hide it, which is why frames pass
        // before the check.
        leave(true);
        frames(2);
        EXPECT_FALSE(use->IsActiveInHierarchy()) << "drawn over what the player now looks at";
        leave(false);
        frames(2);
        EXPECT_TRUE(use->IsActiveInHierarchy()) << "not back with its screen";
    }
    // Details stays open through the stop, so the button is hidden at the moment it is sent home.
    details->SetActive(true);
    frames(2);
    ASSERT_FALSE(use->IsActiveInHierarchy());
    highlight->StopHighlight("Tutorial/UseButton", false);
    EXPECT_EQ(use->GetTransform()->GetParent(), deck->GetTransform());
    // The button's own flag is what counts here. Left false it would keep the button invisible on
    // the deck for good, since the highlight no longer looks after it once stopped.
    EXPECT_TRUE(use->IsActiveSelf()) << "stopped while hidden, it went home hidden";
    details->SetActive(false);
    frames(2);
    EXPECT_TRUE(use->IsActiveInHierarchy());
    app.reset();
    rt::ObjectTable::DestroyAll();
}

// The first text of a bubble appears at the second runner pass; a newer text set meanwhile is kept.
TEST(SpeechBubbleTest, DelayedFirstTextNeverOverwritesANewerOne) {
    ProjectVantor::RegisterClientTypes();
    auto app = std::make_unique<rt::Application>();
    auto* go = rt::GameObject::Create("Bubble");
    auto* bubble = go->AddComponent<SpeechBubble>();
    bubble->_text = go->AddComponent<rt::RichText>();

    bubble->Initialize("first", false);
    EXPECT_EQ(bubble->ShownText(), "");
    app->Step(1.0f / 60);
    // One step is not enough for the first text. This check between the two steps pins down the
    // pass at which it appears, not just that it appears at some point.
    EXPECT_EQ(bubble->ShownText(), "");
    app->Step(1.0f / 60);
    EXPECT_EQ(bubble->ShownText(), "first");

    auto* go2 = rt::GameObject::Create("Bubble2");
    auto* late = go2->AddComponent<SpeechBubble>();
    late->_text = go2->AddComponent<rt::RichText>();
    late->Initialize("old", false);
    app->Step(1.0f / 60);
    // After a single step "old" is still waiting to be shown. The three steps that follow go past
    // the pass at which it would have appeared, so a pending text that was not dropped would
    // overwrite "new" by then.
    late->Initialize("new", true);
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
    // The two line breaks come from passing true to Initialize; SpeechBubble::Prepare appends
    // them, as TextIsPrepared shows.
    EXPECT_EQ(late->ShownText(), "new\n\n");
    app.reset();
    rt::ObjectTable::DestroyAll();
}

// The shipped dialog's top bubbles hang from their top: a long text grows the bubble's panel downwards,
// its rectangle kept at (0, -height / 2) under its anchor. Its two speakers look different, each with an
// arm that points drawn large enough to be seen and clear of its face.
TEST(SpeechBubbleTest, TheShippedTopBubblesGrowDownwardsAndTheSpeakersAreDrawnLarge) {
    ProjectVantor::RegisterClientTypes();
    auto app = std::make_unique<rt::Application>();
    auto* original = rt::Resources::Load<rt::GameObject>("Prefabs/Tutorial/TutorialUI");
    ASSERT_NE(original, nullptr);
    // The test works on an instance, so activating objects and changing texts leaves the loaded
    // prefab as it was.
    rt::GameObject* ui = rt::Instantiate(original);
    ui->SetActive(true);
    auto* dialog = ui->GetComponentInChildren<TutorialDialog>(true);
    ASSERT_NE(dialog, nullptr);
    // Shown as an open dialog shows them: every object above a bubble or a speaker active.
    auto showUpTo = [](rt::GameObject* go) {
        for (rt::Transform* t = go->GetTransform(); t; t = t->GetParent()) t->GetGameObject()->SetActive(true);
    };
    for (SpeechBubble* bubble : {dialog->_topLeftSpeechBubble.Get(), dialog->_topRightSpeechBubble.Get(),
                                 dialog->_topLeftExtraSpeechBubble.Get(), dialog->_topRightExtraSpeechBubble.Get()}) {
        ASSERT_TRUE(bubble && bubble->_topBubble && bubble->_bubbleRectTransform);
        SCOPED_TRACE(bubble->GetGameObject()->GetName());
        rt::RectTransform* panel = bubble->_bubbleRectTransform.Get();
        showUpTo(bubble->GetGameObject());
        bubble->InitializeImmediate("short", false);
        // The panel takes its size from the text over the following frames, so its height is read
        // only after a few steps.
        for (int i = 0; i < 4; ++i) app->Step(1.0f / 60);
        const float shortHeight = panel->GetRect().height;
        // With the pivot at mid-height this keeps the top edge on the anchor. A panel 100 high
        // sits at -50 and reaches from 0 to -100; grown to 300 it sits at -150 and reaches from 0
        // to -300, so only the lower edge moves.
        EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, -shortHeight / 2);
        std::string lines;
        for (int i = 0; i < 12; ++i) lines += "a line of the guide's long explanation\n";
        bubble->InitializeImmediate(lines, true);
        for (int i = 0; i < 4; ++i) app->Step(1.0f / 60);
        EXPECT_GT(panel->GetRect().height, shortHeight);
        EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, -panel->GetRect().height / 2);
        EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().x, 0);
        bubble->GetGameObject()->SetActive(false);
    }
    // Each guide is a picture of its own with an arm drawn over it from the shoulder: the arm is long enough to
    // be seen, neither its shoulder nor its hand lies over the face, and pointing swings the hand towards
    // what is pointed at.
    std::set<const rt::Sprite*> pictures;
    for (UiSkeletonPointingModel* speaker : {dialog->_tobinBoy.Get(), dialog->_tobieGirl.Get()}) {
        ASSERT_NE(speaker, nullptr);
        SCOPED_TRACE(speaker->GetGameObject()->GetName());
        showUpTo(speaker->GetGameObject());
        app->Step(1.0f / 60);
        auto* picture = speaker->GetGameObject()->GetComponent<rt::Image>();
        ASSERT_TRUE(picture && picture->GetSprite());
        pictures.insert(picture->GetSprite());
        rt::SkeletonGraphic* figure = speaker->m_skeletonAnimator.Get();
        ASSERT_TRUE(figure && figure->GetSkeleton());
        // The bones are looked up by name, so renaming "arm" or "forearm" in the skeleton ends the
        // test here.
        const rt::Bone* arm = figure->GetSkeleton()->FindBone("arm");
        const rt::Bone* forearm = figure->GetSkeleton()->FindBone("forearm");
        ASSERT_TRUE(arm && forearm);
        // In the speaker's own rectangle (its picture fills its width, the face a circle in its upper half).
        auto inSpeaker = [&](rt::Vector2 p) {
            const rt::Vector3 canvas = figure->GetTransform()->TransformPoint({p.x, p.y, 0});
            const rt::Vector3 local = speaker->GetTransform()->InverseTransformPoint(canvas);
            return rt::Vector2{local.x, local.y};
        };
        // The hand is the far end of the forearm, its length along the bone's own x axis. Being a
        // lambda it reads the current pose on each call, so it can be asked before and after
        // pointing.
        auto hand = [&] { return inSpeaker(forearm->LocalToWorld({forearm->GetData().length, 0})); };
        const rt::Vector2 shoulder = inSpeaker(arm->GetWorldPosition());
        const float width =
            static_cast<rt::RectTransform*>(speaker->GetTransform())->GetRect().width;
        // All measures scale with the speaker's width. At a width of 256 the face is centred at
        // (0, 16) with radius 52, the hand must be more than 64 from the shoulder, and pointing up
        // must raise it by more than 32.
        const rt::Vector2 face{0, width * (0.5f - 112.0f / 256)};
        const float faceRadius = width * 52 / 256;
        EXPECT_GT((hand() - shoulder).Magnitude(), width / 4) << "an arm too short to be seen";
        EXPECT_GT((shoulder - face).Magnitude(), faceRadius) << "the shoulder over the face";
        EXPECT_GT((hand() - face).Magnitude(), faceRadius) << "the hand over the face";
        const rt::Vector2 resting = hand();
        const rt::Vector2 from = UiSkeletonPointingModel::ToScreen(
            figure->GetTransform()->TransformPoint({arm->GetWorldPosition().x, arm->GetWorldPosition().y, 0}));
        // The target lies straight above the shoulder on the screen, so the wanted direction is up
        // wherever the speaker stands. The resting hand was noted before this call, and the half
        // second of steps gives the arm time to swing.
        speaker->PointAt(rt::Vector2{from.x, from.y + 1000});
        for (int i = 0; i < 30; ++i) app->Step(1.0f / 60);
        EXPECT_GT(hand().y, resting.y + width / 8) << "pointing up did not raise the hand";
        EXPECT_GT(hand().y, shoulder.y);
        speaker->GetGameObject()->SetActive(false);
    }
    EXPECT_EQ(pictures.size(), 2u) << "the two guides look alike";
    app.reset();
    rt::Resources::UnloadAll();
    rt::ObjectTable::DestroyAll();
}

// The shipped dialog's page waits for a tap: a press dragged across the screen (a player reaching for a card)
// leaves the page up; a tap moves on.
TEST(TutorialDialogTap, ADragOverTheShippedDialogIsNoTap) {
    ProjectVantor::RegisterClientTypes();
    auto app = std::make_unique<rt::Application>();
    rt::Screen::SetResolution(1280, 720);
    rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    auto* original = rt::Resources::Load<rt::GameObject>("Prefabs/Tutorial/TutorialUI");
    ASSERT_NE(original, nullptr);
    rt::GameObject* ui = rt::Instantiate(original);
    ui->SetActive(true);
    auto* dialog = ui->GetComponentInChildren<TutorialDialog>(true);
    ASSERT_NE(dialog, nullptr);
    int taps = 0;
    // The last argument is called when the page is tapped. The counter it captures by reference is
    // declared before it and stays alive until the application is gone.
    dialog->Initialize(DialogPosition::TopLeft, Speaker::Tobin, "Read me", "Idle", "", false,
                       [&] { ++taps; });
    dialog->Open();
    // A second of frames lets the dialog finish opening before it is given input.
    for (int i = 0; i < 60; ++i) app->Step(1.0f / 60);
    ASSERT_TRUE(dialog->DisableInputs());
    // Plays one press from start to end. The pointer first gets a frame at its starting point, so
    // the jump from its former place is not part of the press; then it moves in six steps with a
    // frame each, and the release gets a frame of its own. Dividing by 6.0f matters, as whole
    // numbers would leave it standing until the last step.
    auto press = [&](rt::Vector2 from, rt::Vector2 to) {
        rt::Input::InjectMousePosition(from);
        app->Step(1.0f / 60);
        rt::Input::InjectMouseButton(0, true);
        app->Step(1.0f / 60);
        for (int i = 1; i <= 6; ++i) {
            rt::Input::InjectMousePosition(from + (to - from) * (i / 6.0f));
            app->Step(1.0f / 60);
        }
        rt::Input::InjectMouseButton(0, false);
        app->Step(1.0f / 60);
    };
    // This press travels about 581 pixels, while the one after it moves only about 2. A small
    // shift still has to count as a tap, since a finger or mouse rarely stays perfectly still.
    press({200, 680}, {640, 300});
    EXPECT_EQ(taps, 0) << "a drag dismissed the page";
    EXPECT_TRUE(dialog->DisableInputs());
    press({640, 300}, {642, 301});
    // Exactly one tap also shows that the earlier drag was not counted late.
    EXPECT_EQ(taps, 1) << "a tap did not move on";
    app.reset();
    rt::Resources::UnloadAll();
    rt::ObjectTable::DestroyAll();
}

// The shipped dialog shades the screen while it waits for a tap; a last page that stays on screen while the
// tutorial goes on (the first match's praise, played under for the rest of the match) leaves the match
// unshaded, and a page that waits again shades it again.
TEST(TutorialDialogShade, OnlyAPageThatWaitsForATapShadesTheScreen) {
    ProjectVantor::RegisterClientTypes();
    auto app = std::make_unique<rt::Application>();
    rt::Screen::SetResolution(1280, 720);
    auto* original = rt::Resources::Load<rt::GameObject>("Prefabs/Tutorial/TutorialUI");
    ASSERT_NE(original, nullptr);
    rt::GameObject* ui = rt::Instantiate(original);
    ui->SetActive(true);
    auto* dialog = ui->GetComponentInChildren<TutorialDialog>(true);
    ASSERT_NE(dialog, nullptr);
    // Drawn images of the dialog that cover nine tenths of the screen or more.
    auto shades = [&] {
        std::vector<rt::Image*> images;
        // Passing false leaves out inactive objects. Images that are disabled or fully transparent
        // are skipped in the loop, because they may cover the screen without shading it.
        dialog->GetGameObject()->GetComponentsInChildren(images, false);
        int covering = 0;
        for (rt::Image* image : images) {
            if (!image->IsActiveAndEnabled() || image->GetColor().a <= 0) continue;
            std::array<rt::Vector3, 4> corners{};
            image->GetRectTransform()->GetWorldCorners(corners);
            // Corners 0 and 2 are opposite ones, so their differences give width and height. At
            // 1280 by 720 an image counts from 829440 square pixels upwards.
            const float area = (corners[2].x - corners[0].x) * (corners[2].y - corners[0].y);
            if (area >= 0.9f * 1280 * 720) ++covering;
        }
        return covering;
    };
    const auto show = [&](bool waits) {
        // A callback that does nothing still counts as one, so the page waits for a tap. An empty
        // Action makes it a page that does not wait. Both branches are spelled out as Action
        // because the conditional needs a common type.
        dialog->Initialize(DialogPosition::TopLeft, Speaker::Tobin, "Read me", "Idle", "", false,
                           waits ? TutorialDialog::Action([] {}) : TutorialDialog::Action());
        dialog->Open();
        for (int i = 0; i < 60; ++i) app->Step(1.0f / 60);
    };
    // The waiting page comes first to prove that the count finds the shade at all; otherwise the
    // zero expected for the last page would mean little. The third page then shows that the shade
    // can return on the same dialog.
    show(true);
    ASSERT_TRUE(dialog->DisableInputs());
    EXPECT_GT(shades(), 0) << "a page waiting for a tap does not shade the screen";
    show(false);
    ASSERT_FALSE(dialog->DisableInputs());
    EXPECT_EQ(shades(), 0) << "the last page shades the match played under it";
    show(true);
    EXPECT_GT(shades(), 0);
    app.reset();
    rt::Resources::UnloadAll();
    rt::ObjectTable::DestroyAll();
}

TEST(SpeechBubbleTest, TextIsPrepared) {
    // The input holds a backslash followed by the letter n, two characters that become one line
    // break, and each doubled quotation mark becomes a single one.
    EXPECT_EQ(SpeechBubble::Prepare("Say \"\"hi\"\"\\nnow", false), "Say \"hi\"\nnow");
    EXPECT_EQ(SpeechBubble::Prepare("Tap", true), "Tap\n\n");
}

TEST(TriggerAreaTest, PointsAndBoxesAgainstWidenedAreas) {
    using Utils = ProjectVantor::TutorialTriggerAreaGameUtils;
    using Area = Utils::Area;
    // An area is a group, a centre and half sizes, so the second one reaches from 0.5 to 2.5 in x
    // and overlaps the first, which ends at 1. The first and third share group 1, so a group is
    // not unique in the list.
    const std::vector<Area> areas = {{1, {0, 0}, {1, 1}}, {2, {1.5f, 0}, {1, 1}}, {1, {10, 10}, {1, 1}}};
    struct Case {
        rt::Vector2 point;
        int32_t group;
    };
    // The point (1, 0) lies in the first two areas and yields group 1, because the earlier area
    // wins. Edges are widened a little: 1.00009 still counts as inside an area that ends at 1,
    // while 1.01 does not. A point outside all areas gives -1.
    for (Case c : {Case{{1.0f, 0}, 1}, Case{{-1.00005f, 0}, 1}, Case{{2.4f, 0}, 2}, Case{{-1.01f, 0}, -1},
                   Case{{0, 1.00009f}, 1}, Case{{5, 5}, -1}})
        EXPECT_EQ(Utils::GetTargetInTutorialTriggerAreaId(areas, c.point), c.group)
            << c.point.x << "," << c.point.y;
    EXPECT_EQ(Utils::GetTargetInTutorialTriggerAreaId({}, {0, 0}), -1);

    std::vector<int32_t> hits;
    // The box is given by its centre and full size, so it spans 2 to 9 in x and 1 to 10 in y. It
    // meets the second area on the edge y = 1 and the third on x = 9, so touching is enough; the
    // first area ends at x = 1 and is missed. Groups are reported in list order.
    Utils::DOActionOnTutorialTriggerAreaIntersect(areas, {5.5f, 5.5f}, {7, 9},
                                                  [&](int32_t g) { hits.push_back(g); });
    EXPECT_EQ(hits, (std::vector<int32_t>{2, 1})) << "the box touches the second and third areas";
    hits.clear();
    Utils::DOActionOnTutorialTriggerAreaIntersect({}, {0, 0}, {1, 1}, [&](int32_t g) { hits.push_back(g); });
    EXPECT_TRUE(hits.empty());
}

}  // namespace

namespace {

// Backdrop, mask and hand are roots of their own, not children of the overlay, so positions set on
// them are world positions and each one's active flag has to be switched by the overlay itself.
class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        auto* go = rt::GameObject::Create("TutorialOverlay");
        // As with the dialog, the overlay goes live only after its fields are set and the backdrop
        // has the colour it is later expected to return to.
        go->SetActive(false);
        overlay = go->AddComponent<TutorialOverlay>();
        overlay->_transparentOverlay = rt::GameObject::Create("Backdrop")->AddComponent<rt::Image>();
        overlay->_transparentOverlay->SetColor(rt::Color(0, 0, 0, 0.6f));
        auto* mask = rt::GameObject::Create("Mask");
        mask->AddComponent<rt::RectTransform>();
        overlay->_maskImage = mask->AddComponent<rt::Image>();
        overlay->_pointer = rt::GameObject::Create("Hand")->GetTransform();
        go->SetActive(true);
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app_;
    TutorialOverlay* overlay = nullptr;
};

TEST_F(OverlayTest, FullScreenAndMaskModesShowWhatTheyShould) {
    overlay->Initialize(true);
    EXPECT_EQ(overlay->_transparentOverlay->GetColor().a, 0.0f);
    EXPECT_FALSE(overlay->_maskImage->GetGameObject()->IsActiveSelf());
    // The call before this one made the backdrop fully transparent, so the overlay must have kept
    // the configured alpha of 0.6 somewhere other than in the image.
    overlay->Initialize(false);
    EXPECT_FLOAT_EQ(overlay->_transparentOverlay->GetColor().a, 0.6f) << "the configured colour comes back";

    // The mask's place is the first argument added to the third: (1, 2) + (10, 20) = (11, 22). The
    // pointer's offset is added to that, giving (14, 21), and 1.5 is its scale on all three axes.
    overlay->Initialize({1, 2}, {0.5f, 0.5f}, {10, 20, 0}, {3, -1}, 1.5f, true);
    EXPECT_FALSE(overlay->_transparentOverlay->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(overlay->_maskImage->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(overlay->MaskWorldPosition(), rt::Vector3(11, 22, 0));
    EXPECT_EQ(overlay->_pointer->GetLocalScale(), rt::Vector3(1.5f, 1.5f, 1.5f));
    // The mask is pushed away on purpose. The next step has to put it back, which shows that the
    // position is applied anew as frames pass and not just once in Initialize.
    overlay->_maskImage->GetTransform()->SetPosition({0, 0, 0});
    app_->Step(1.0f / 60);
    EXPECT_EQ(overlay->_maskImage->GetTransform()->GetPosition(), rt::Vector3(11, 22, 0))
        << "held at its world position";
    EXPECT_EQ(overlay->_pointer->GetPosition(), rt::Vector3(14, 21, 0))
        << "the pointer follows with its offset";
    overlay->HideUI();
    EXPECT_FALSE(overlay->_maskImage->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(overlay->_pointer->GetGameObject()->IsActiveSelf());
}

// In a match the mask marks a point of the level while the overlay's canvas draws in screen pixels.
TEST_F(OverlayTest, OnAScreenCanvasTheMaskStandsWhereTheMatchCameraShowsItsPoint) {
    rt::Screen::SetResolution(1280, 720);
    auto* canvasObject = rt::GameObject::Create("TutorialUI");
    canvasObject->AddComponent<rt::RectTransform>();
    canvasObject->AddComponent<rt::Canvas>();
    // The fixture's pieces are moved under a canvas, since the conversion from level to screen
    // position is meant for an overlay drawn on one. The test above has no canvas and expects
    // plain world positions.
    overlay->GetTransform()->SetParent(canvasObject->GetTransform(), false);
    overlay->_maskImage->GetTransform()->SetParent(overlay->GetTransform(), false);
    overlay->_pointer->SetParent(overlay->GetTransform(), false);

    overlay->Initialize({0, 0}, {2, 2}, {5, 1, 0}, {1, 0}, 1, false);
    app_->Step(1.0f / 60);
    EXPECT_EQ(overlay->_maskImage->GetTransform()->GetPosition(), rt::Vector3(5, 1, 0))
        << "no camera shows a level: the position is the screen's";

    auto* cameraObject = rt::GameObject::Create("Main Camera");
    // The tag is what makes this the main camera. It appears only after Initialize, so the overlay
    // has to look for it while running instead of once at the start.
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({12, 2.65f, -10});
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->SetOrthographicSize(6);
    app_->Step(1.0f / 60);
    // 60 pixels a unit on a 720-pixel screen showing 12 units, centred on (12, 2.65).
    const rt::Vector3 mask = overlay->_maskImage->GetTransform()->GetPosition();
    // The mask lands at x = 640 - 420 = 220 and y = 360 - 99 = 261. The pointer's offset of one
    // unit puts the hand 60 pixels further right, at 280.
    EXPECT_NEAR(mask.x, 640 + (5 - 12) * 60, 0.01);
    EXPECT_NEAR(mask.y, 360 + (1 - 2.65f) * 60, 0.01);
    const rt::Vector3 hand = overlay->_pointer->GetPosition();
    EXPECT_NEAR(hand.x, 640 + (6 - 12) * 60, 0.01) << "the pointer's offset is in level units too";
    // The stored position stays in level units even though the mask is drawn in pixels. Were it
    // overwritten by the converted one, the next frame would convert it a second time.
    EXPECT_EQ(overlay->MaskWorldPosition(), rt::Vector3(5, 1, 0));
}

TEST_F(OverlayTest, ATargetZoneStepThatCannotCloseTheOverlayNamesItsState) {
    // The step is handed no overlay, so the one registered as the instance must be this test's. It
    // has not been opened, and a closed overlay is one that refuses to close.
    ASSERT_EQ(TutorialOverlay::Instance(), overlay);
    ASSERT_EQ(overlay->State(), MENU_STATE::Closed);
    auto* step = rt::CreateInstance<TargetZoneStep>();
    rt::LogCapture log;
    step->CompleteTutorialStep();
    // Without this flag the test would pass when no matching line was logged, because the check
    // inside the loop would not run.
    bool named = false;
    for (const auto& line : log.Lines())
        if (line.text.find("won't close") != std::string::npos) {
            EXPECT_NE(line.text.find("currently Closed."), std::string::npos) << line.text;
            named = true;
        }
    EXPECT_TRUE(named);
}

// The fixture's overlay plays no part here; the test only uses its running application.
TEST_F(OverlayTest, PointerFromTheTopRightIsMirrored) {
    auto* go = rt::GameObject::Create("TutorialPointer");
    auto* pointer = go->AddComponent<TutorialPointer>();
    pointer->_pointer = rt::GameObject::Create("Hand2")->GetTransform();
    pointer->Initialize({1, 1, 0}, {1, 0}, 1.5f, PointerOrigin::TopRight);
    // Only the y scale is negated, which flips the hand upside down and leaves its size alone. The
    // offset is not mirrored: (1, 1) + (1, 0) = (2, 1).
    EXPECT_EQ(pointer->_pointer->GetLocalScale(), rt::Vector3(1.5f, -1.5f, 1.5f));
    EXPECT_EQ(pointer->_pointer->GetPosition(), rt::Vector3(2, 1, 0));
}

}  // namespace
