/*
 * Builds small control hierarchies in code and checks how they react to state changes, a respawn
 * and activation. The fixture's Rect helper makes the objects, and two of the tests keep the
 * control inactive while they fill its fields, then activate it so that it starts with them in
 * place. The slider test also needs a driver component, which asks for the respawn from within a
 * frame and records what the slider reports right afterwards.
 */
#include "FrameworkFixture.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "ui/Image.h"
#include "ui/framework/widgets/LocalizeSelectableOnPlatform.h"
#include "ui/framework/widgets/SelectableVisual.h"
#include "ui/framework/widgets/XButton.h"

namespace framework_test {
namespace {

// Respawns a control from inside a frame, as scene code does.
class RespawnOnce : public rt::MonoBehaviour {
    RT_OBJECT(RespawnOnce, rt::MonoBehaviour, "Tests.RespawnOnce")
public:
    XSlider* slider = nullptr;
    rt::RectTransform* handleDuringFrame = nullptr;

protected:
    // Acts once: clearing slider at the end makes later frames return early, so a second respawn
    // cannot replace the handle the test is about to compare.
    void Update() override {
        if (!slider) return;
        slider->Respawn();
        handleDuringFrame = slider->GetHandleRect();
        slider = nullptr;
    }
};
RT_OBJECT_JSON(RespawnOnce)

class XSelectableTest : public FrameworkTest {
protected:
    // A null parent leaves the object at the root. Passing false to SetParent keeps the local
    // values rather than the world position.
    rt::RectTransform* Rect(const std::string& name, rt::Transform* parent) {
        auto* r = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
        if (parent) r->SetParent(parent, false);
        return r;
    }
};

TEST_F(XSelectableTest, TheVisualShowsTheControlsStateAndIgnoresARepeatedOne) {
    auto* buttonRect = Rect("Button", nullptr);
    auto* visualRect = Rect("Visual", buttonRect);
    auto* image = visualRect->GetGameObject()->AddComponent<rt::Image>();
    auto* visual = visualRect->GetGameObject()->AddComponent<SelectableVisual>();
    SelectableGraphic graphic;
    graphic.m_Transition = Transition::SpriteSwap;
    graphic.m_TargetGraphic = image;
    auto* highlighted = rt::Sprite::CreatePlaceholder("Highlighted", 4, 4);
    graphic.m_SpriteState.highlightedSprite = highlighted;
    visual->m_TargetGraphics.push_back(graphic);
    auto* button = buttonRect->GetGameObject()->AddComponent<XButton>();
    // Nobody assigned the visual: the button found it on its child when it was added, so the child
    // has to exist first.
    EXPECT_EQ(button->GetXSelectable().m_visual.Get(), visual);
    visual->DoStateTransition(SelectionState::Highlighted, true);
    EXPECT_EQ(image->GetOverrideSprite(), highlighted);
    // The override is wiped by hand so that a second application of the same state would show up
    // as a sprite again.
    image->SetOverrideSprite(nullptr);
    visual->DoStateTransition(SelectionState::Highlighted, true);  // already shown: nothing
    EXPECT_EQ(image->GetOverrideSprite(), nullptr);
    visual->DoStateTransition(SelectionState::Normal, true);
    EXPECT_EQ(visual->CurrentState(), SelectionState::Normal);
}

TEST_F(XSelectableTest, ARespawnedSliderDrivesTheNewHandleFromTheNextFrame) {
    auto* templateRect = Rect("SliderLook", nullptr);
    templateRect->GetGameObject()->AddComponent<SelectableVisual>();
    auto* templateFill = Rect("Fill", templateRect);
    auto* templateHandle = Rect("Handle", templateRect);
    (void)templateFill;
    (void)templateHandle;

    auto* sliderRect = Rect("Slider", nullptr);
    auto* oldLook = Rect("OldLook", sliderRect);
    auto* oldFill = Rect("Fill", oldLook);
    auto* oldHandle = Rect("Handle", oldLook);
    // Inactive while the rects and the visual prefab are set, so the slider first becomes active
    // with its old look complete.
    sliderRect->GetGameObject()->SetActive(false);
    auto* slider = sliderRect->GetGameObject()->AddComponent<XSlider>();
    slider->SetFillRect(oldFill);
    slider->SetHandleRect(oldHandle);
    slider->GetXSelectable().m_visualPrefab = templateRect->GetGameObject()->GetComponent<SelectableVisual>();
    sliderRect->GetGameObject()->SetActive(true);

    auto* driver = rt::GameObject::Create("Driver")->AddComponent<RespawnOnce>();
    driver->slider = slider;
    Frames(1);
    EXPECT_EQ(driver->handleDuringFrame, oldHandle);  // still the old one during the respawn frame
    // The second frame is what brings the new look; the driver has already cleared its slider and
    // does nothing in it.
    Frames(1);
    ASSERT_NE(slider->GetHandleRect(), nullptr);
    EXPECT_NE(slider->GetHandleRect(), oldHandle);
    // The new handle hangs under the spawned visual, as Handle hangs under SliderLook in the
    // template.
    EXPECT_EQ(slider->GetHandleRect()->GetParent(), slider->GetXSelectable().m_visual->GetTransform());
    EXPECT_EQ(slider->GetFillRect()->GetGameObject()->GetName(), "Fill");
}

TEST_F(XSelectableTest, APlatformOverrideWithAnotherKeyCountIsLoggedAndChangesNothing) {
    auto* go = Rect("Play", nullptr)->GetGameObject();
    go->SetActive(false);
    auto* button = go->AddComponent<XButton>();
    button->GetXSelectable().m_localizations.localizations(
        {LocalizationData(LocalizationKey(std::string("play"))),
         LocalizationData(LocalizationKey(std::string("sub")))});
    // Three override keys stand against the two localizations above, which is the mismatch the
    // test needs.
    auto* override_ = go->AddComponent<LocalizeSelectableOnPlatform>();
    override_->m_Platform = CobbalEngine::Core::Platforms::Android;
    override_->m_localizationKeys = {LocalizationKey(std::string("a")), LocalizationKey(std::string("b")),
                                     LocalizationKey(std::string("c"))};
    // Capturing starts before the activation, because the message is logged while the object
    // becomes active.
    rt::LogCapture log;
    go->SetActive(true);
    EXPECT_TRUE(
        log.Has("The number of override localizations on the LocalizeSelectableOnPlatform script does not "
                "match the number of localizations on its selectable. Play"));
    EXPECT_EQ(button->GetXSelectable().m_localizations.localizations()[0].key().ToString(), "play");
}

}  // namespace
}  // namespace framework_test
