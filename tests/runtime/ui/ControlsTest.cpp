/*
 * Plays user input through the event system and checks how UI controls respond, in their values,
 * visuals and callbacks. The fixture extends the shared canvas setup with a raycaster and an event
 * system. Tests place controls by screen position, inject touches, mouse or keys, and step frames
 * so that the input is handled. Others build controls from JSON or move their values with tweens.
 * Expected positions are worked out from the sizes given in the test, so changing a layout number
 * means recomputing the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Prefab.h"
#include "Reflection.h"
#include "Time.h"
#include "UiFixture.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutElement.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/UiTweens.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

using rt::GameObject;
using rt::Input;
using rt::RectTransform;
using rt::Vector2;

class ControlsTest : public rt_test::UiTest {
protected:
    void SetUp() override {
        // The base setup has to run first, because the next line uses its root_.
        UiTest::SetUp();
        root_->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        eventSystem_ = GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    }

    // Builds a control centred on a screen point. The image goes on before the control, and tests
    // rely on the control picking it up as its target graphic without being told.
    template <class T>
    T* MakeControl(const std::string& name, Vector2 screenCenter, Vector2 size,
                   RectTransform* parent = nullptr) {
        RectTransform* rect = MakeRect(name, parent, size);
        rect->SetPosition({screenCenter.x, screenCenter.y, 0});
        rect->GetGameObject()->AddComponent<rt::Image>();
        return rect->GetGameObject()->template AddComponent<T>();
    }

    // Press and release fall in separate frames, so the press is handled before the release
    // arrives. A tap therefore costs two frames, which matters to tests that measure fades
    // afterwards.
    void Tap(Vector2 at) {
        Input::InjectTouchBegin(7, at);
        Step();
        Input::InjectTouchEnd(7, at);
        Step();
    }

    rt::EventSystem* eventSystem_ = nullptr;
};

TEST_F(ControlsTest, ColourTintCrossFadesOnUnscaledTime) {
    auto* button = MakeControl<rt::Button>("Button", {200, 200}, {100, 50});
    rt::Graphic* graphic = button->GetTargetGraphic();
    rt::ColorBlock colors;
    colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    colors.fadeDuration = 0.2f;
    button->SetColors(colors);
    // With the game's time scale at 0, the fade can advance only on unscaled time.
    rt::Time::SetTimeScale(0);
    Input::InjectMousePosition({200, 200});
    Step(1, 0.05f);
    // 0.05 s is a quarter of the 0.2 s fade from 1 to 0.5, so the red channel has lost a quarter
    // of 0.5 and stands at 0.875.
    EXPECT_FLOAT_EQ(graphic->GetCanvasRenderer().GetColor().r, 1 - 0.5f * 0.25f);
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(graphic->GetCanvasRenderer().GetColor().r, 0.75f);
    Step(2, 0.05f);
    EXPECT_FLOAT_EQ(graphic->GetCanvasRenderer().GetColor().r, 0.5f);
    // The graphic's own colour is untouched; what is drawn is the product.
    EXPECT_EQ(graphic->GetColor(), rt::Color::White());
    EXPECT_FLOAT_EQ(graphic->GetDrawnColor().g, 0.5f);
    // Disabling is shown at once when it comes from a disabled parent group; alpha included.
    auto* group = button->GetGameObject()->AddComponent<rt::CanvasGroup>();
    group->SetInteractable(false);
    // The step is as long as the fade, so the disabled colour is reached either way.
    Step(1, 0.2f);
    rt::Color drawn = graphic->GetCanvasRenderer().GetColor();
    EXPECT_NEAR(drawn.r, 0.2f, 1e-6);
    EXPECT_NEAR(drawn.a, 0.5f, 1e-6);
    // The effective state takes parent groups and the group beside the button into account; the
    // button's own flag stays true.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->GetInteractable());
}

TEST_F(ControlsTest, SpriteSwapShowsTheStateSprite) {
    auto* button = MakeControl<rt::Button>("Button", {200, 200}, {100, 50});
    rt::Image* image = button->GetImage();
    rt::Sprite* idle = rt::Sprite::CreatePlaceholder("idle", 10, 10);
    image->SetSprite(idle);
    rt::SpriteState sprites;
    sprites.highlightedSprite = rt::Sprite::CreatePlaceholder("over", 10, 10);
    sprites.pressedSprite = rt::Sprite::CreatePlaceholder("down", 10, 10);
    sprites.disabledSprite = rt::Sprite::CreatePlaceholder("off", 10, 10);
    button->SetSpriteState(sprites);
    button->SetTransition(rt::Selectable::Transition::SpriteSwap);
    // With no state sprite in force, the getter answers with the image's own sprite.
    EXPECT_EQ(image->GetOverrideSprite(), idle);
    Input::InjectTouchBegin(1, {200, 200});
    Step();
    EXPECT_EQ(image->GetOverrideSprite(), sprites.pressedSprite.Get());
    Input::InjectTouchEnd(1, {200, 200});
    Step();
    // Still selected after the tap: highlighted.
    EXPECT_EQ(image->GetOverrideSprite(), sprites.highlightedSprite.Get());
    button->SetInteractable(false);
    // No frame is stepped here: changing the flag swaps the sprite at once.
    EXPECT_EQ(image->GetOverrideSprite(), sprites.disabledSprite.Get());
    // Switching the component off takes the state sprite away again, so the image is left showing
    // its own.
    button->SetEnabled(false);
    EXPECT_EQ(image->GetOverrideSprite(), idle);
}

TEST_F(ControlsTest, AnimationTransitionFiresTheStateTriggerOnTheAnimatorBeside) {
    // One state per trigger, entered from any state.
    auto json = rt::ParseJson(R"({
      "parameters": [{"name": "Normal", "type": 3}, {"name": "Highlighted", "type": 3},
                     {"name": "Pressed", "type": 3}, {"name": "Disabled", "type": 3}],
      "layers": [{"name": "Base", "defaultState": "Normal",
        "anyStateTransitions": [
          {"destination": "Normal", "conditions": [{"mode": 0, "parameter": "Normal"}]},
          {"destination": "Highlighted", "conditions": [{"mode": 0, "parameter": "Highlighted"}]},
          {"destination": "Pressed", "conditions": [{"mode": 0, "parameter": "Pressed"}]},
          {"destination": "Disabled", "conditions": [{"mode": 0, "parameter": "Disabled"}]}],
        "states": [{"name": "Normal"}, {"name": "Highlighted"}, {"name": "Pressed"}, {"name": "Disabled"}]}]})");
    auto* controller = rt::New<rt::AnimatorController>();
    // A non-empty result stops the test, since the transitions checked below depend on the
    // controller being loaded completely.
    ASSERT_TRUE(rt::FromJson(*json, *controller).empty());
    auto* button = MakeControl<rt::Button>("Button", {200, 200}, {100, 50});
    auto* animator = button->GetGameObject()->AddComponent<rt::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    button->SetTransition(rt::Selectable::Transition::Animation);
    // The animator was never handed to the button; it is found on the same object.
    EXPECT_EQ(button->GetAnimator(), animator);
    // Reads the state anew on each call, so one lambda serves after every step.
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };

    Input::InjectMousePosition({200, 200});
    Step();
    EXPECT_EQ(state(), "Highlighted");
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(state(), "Pressed");
    Input::InjectMouseButton(0, false);
    // The pointer leaves in the same frame as the release. The press has already selected the
    // button, and selection alone keeps it highlighted.
    Input::InjectMousePosition({900, 900});
    Step();
    Step();
    EXPECT_EQ(state(), "Highlighted");  // still selected
    button->SetInteractable(false);
    Step();
    EXPECT_EQ(state(), "Disabled");
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto* groupGo = MakeRect("Group", nullptr, {10, 10})->GetGameObject();
    auto* group = groupGo->AddComponent<rt::ToggleGroup>();
    std::vector<rt::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles sit at x = 100, 300 and 500 and are 100 wide, so a tap at 300 can hit only
        // the second one.
        auto* t = MakeControl<rt::Toggle>("T" + std::to_string(i), {100.0f + 200 * i, 100}, {100, 100});
        auto* check = MakeRect("Check", t->GetRectTransform())->GetGameObject()->AddComponent<rt::Image>();
        t->SetGraphic(check);
        t->SetGroup(group);
        // The index is copied because the loop variable is gone when the listener runs; the record
        // is shared by reference. An entry such as "0-" means that toggle 0 went off.
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Step();
    // None was on: the group turns the first one on when it starts.
    EXPECT_TRUE(toggles[0]->IsOn());
    // Drops what was recorded while the group chose its first toggle, so the next check sees the
    // tap alone.
    changes.clear();
    Tap({300, 100});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The old toggle reports going off before the new one reports going on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // The check graphic fades over 0.1 s of unscaled time.
    EXPECT_FLOAT_EQ(toggles[0]->GetGraphic()->GetCanvasRenderer().GetAlpha(), 1 - (1.0f / 60) / 0.1f);
    Step(10);
    EXPECT_FLOAT_EQ(toggles[0]->GetGraphic()->GetCanvasRenderer().GetAlpha(), 0);
    EXPECT_FLOAT_EQ(toggles[1]->GetGraphic()->GetCanvasRenderer().GetAlpha(), 1);
    // The one that is on cannot be tapped off, unless the group allows switching off.
    changes.clear();
    Tap({300, 100});
    EXPECT_TRUE(toggles[1]->IsOn());
    // The refused tap still notifies with the value on, so a listener can hear "on" when nothing
    // has changed.
    EXPECT_EQ(changes, (std::vector<std::string>{"1+"}));
    group->SetAllowSwitchOff(true);
    Tap({300, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Turning it on without notifying still counts for the group, which finds it as its active
    // toggle.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndItsFillAndHandleFollowTheValue) {
    auto* slider = MakeControl<rt::Slider>("Slider", {500, 300}, {200, 20});
    RectTransform* fillArea = MakeRect("Fill Area", slider->GetRectTransform());
    // Anchors at the corners with no extra size make the area exactly as large as the slider, so a
    // fraction of the area is the same fraction of the bar.
    fillArea->SetAnchorMin({0, 0});
    fillArea->SetAnchorMax({1, 1});
    fillArea->SetSizeDelta({0, 0});
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0});
    RectTransform* handleArea = MakeRect("Handle Area", slider->GetRectTransform());
    handleArea->SetAnchorMin({0, 0});
    handleArea->SetAnchorMax({1, 1});
    handleArea->SetSizeDelta({0, 0});
    RectTransform* handle = MakeRect("Handle", handleArea, {20, 0});
    handle->GetGameObject()->AddComponent<rt::Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // A press on the bar jumps to the pointer: 3/4 along the 200-unit area.
    Input::InjectTouchBegin(1, {550, 300});
    Step();
    // The bar is 200 wide around x = 500, so it starts at 400: (550 - 400) / 200 = 0.75, or 7.5 on
    // the 0 to 10 range.
    EXPECT_FLOAT_EQ(slider->GetValue(), 7.5f);
    EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(handle->GetAnchorMin().x, 0.75f);
    // Drags follow at once, with no threshold.
    Input::InjectTouchMove(1, {452, 300});
    Step();
    // (452 - 400) / 200 = 0.26, which gives 2.6.
    EXPECT_FLOAT_EQ(slider->GetValue(), 2.6f);
    Input::InjectTouchEnd(1, {452, 300});
    Step();
    // Releasing where the drag ended does not report the value a second time.
    EXPECT_EQ(values, (std::vector<float>{7.5f, 2.6f}));

    // Takes effect on the current value too, rounding 2.6 to 3.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->GetValue(), 3);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10);
    slider->SetDirection(rt::Slider::Direction::RightToLeft);
    slider->SetValueWithoutNotify(2);
    // Running from the right, a value of 2 fills the last fifth of the bar, so the fill starts at
    // 1 - 0.2 = 0.8 and the handle sits there too.
    EXPECT_FLOAT_EQ(fill->GetAnchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->GetAnchorMax().x, 0.8f);
    // The listener last heard the clamped 10; setting 2 without notifying did not reach it.
    EXPECT_EQ(values.back(), 10);
}

TEST_F(ControlsTest, NavigationFollowsExplicitLinksOrTheNearestControlAhead) {
    auto* left = MakeControl<rt::Button>("Left", {100, 500}, {50, 50});
    auto* right = MakeControl<rt::Button>("Right", {400, 500}, {50, 50});
    auto* far = MakeControl<rt::Button>("Far", {900, 510}, {50, 50});
    auto* up = MakeControl<rt::Button>("Up", {110, 800}, {50, 50});
    // The upper button is also slightly to the right, by 10 units against 300 upwards, but it does
    // not count as the neighbour on the right.
    EXPECT_EQ(left->FindSelectableOnRight(), right);
    EXPECT_EQ(left->FindSelectableOnUp(), up);
    EXPECT_EQ(right->FindSelectableOnRight(), far);
    EXPECT_EQ(left->FindSelectableOnLeft(), nullptr);
    // A control that is not interactable is passed over, so the search goes on to the next one in
    // that direction.
    right->SetInteractable(false);
    EXPECT_EQ(left->FindSelectableOnRight(), far);

    rt::Navigation explicitNav;
    explicitNav.mode = rt::Navigation::Mode::Explicit;
    explicitNav.selectOnRight = up;
    left->SetNavigation(explicitNav);
    // Arrow keys move on from the current selection, so one has to be set first.
    eventSystem_->SetSelectedGameObject(left->GetGameObject());
    Input::InjectKey(rt::KeyCode::RightArrow, true);
    Step();
    // The explicit link wins over position: the button it names is above, while another one lies
    // to the right.
    EXPECT_EQ(eventSystem_->GetCurrentSelectedGameObject(), up->GetGameObject());

    // Submit presses the selected button.
    int clicks = 0;
    up->onClick.AddListener([&] { ++clicks; });
    Input::InjectKey(rt::KeyCode::Return, true);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, InputFieldEditsWhileFocusedAndChecksItsContent) {
    auto* field = MakeControl<rt::InputField>("Field", {300, 300}, {200, 40});
    auto* label = MakeRect("Text", field->GetRectTransform())->GetGameObject()->AddComponent<rt::Text>();
    auto* placeholder =
        MakeRect("Placeholder", field->GetRectTransform())->GetGameObject()->AddComponent<rt::Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    EXPECT_TRUE(placeholder->IsEnabled());

    Tap({300, 300});
    // The keys typed below reach the field only while it has focus, so the test stops here without
    // it.
    ASSERT_TRUE(field->IsFocused());
    Input::InjectKey(rt::KeyCode::H, true);
    Input::InjectKey(rt::KeyCode::I, true);
    Step();
    EXPECT_EQ(field->GetText(), "hi");
    EXPECT_EQ(label->GetText(), "hi");
    EXPECT_FALSE(placeholder->IsEnabled());
    field->AppendText("\xC3\xA9t\xC3\xA9!!");  // two accented letters count one each: "hiété" is 5
    EXPECT_EQ(field->GetText(), "hi\xC3\xA9t\xC3\xA9");
    Input::InjectKey(rt::KeyCode::Backspace, true);
    Step();
    // Removes the whole accented letter, which takes two bytes in UTF-8; cutting a single byte
    // would leave broken text.
    EXPECT_EQ(field->GetText(), "hi\xC3\xA9t");
    Input::InjectKey(rt::KeyCode::Return, true);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hi\xC3\xA9t"}));

    field->SetContentType(rt::InputField::ContentType::IntegerNumber);
    // Changing the content type checks the existing text again, and none of its letters is allowed
    // in an integer.
    EXPECT_EQ(field->GetText(), "");
    field->SetText("-12a3-4");
    // A minus sign is kept only at the front, so the letter and the second minus are dropped. The
    // result is exactly at the limit of five characters.
    EXPECT_EQ(field->GetText(), "-1234");
    field->SetContentType(rt::InputField::ContentType::Pin);
    // A pin takes digits only, so the sign goes as well. The field keeps the real digits, and just
    // the label shows the mask.
    EXPECT_EQ(field->GetText(), "1234");
    EXPECT_EQ(label->GetText(), "****");
}

TEST_F(ControlsTest, DropdownOpensAListAndTakesTheChosenItem) {
    auto* dropdown = MakeControl<rt::Dropdown>("Dropdown", {300, 800}, {200, 40});
    auto* caption =
        MakeRect("Label", dropdown->GetRectTransform())->GetGameObject()->AddComponent<rt::Text>();
    RectTransform* templ = MakeRect("Template", dropdown->GetRectTransform(), {200, 300});
    // Puts the list right under the dropdown: its centre is at 800 - 170 = 630 and its top at 780,
    // the lower edge of the 40-high control.
    templ->SetAnchoredPosition({0, -170});
    templ->GetGameObject()->AddComponent<rt::Image>();
    RectTransform* content = MakeRect("Content", templ, {200, 300});
    auto* column = content->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>();
    // Without this the items would stretch to share the column's 300 units, and the positions
    // worked out below would not hold.
    column->SetChildForceExpandHeight(false);
    RectTransform* item = MakeRect("Item", content, {200, 40});
    item->GetGameObject()->AddComponent<rt::LayoutElement>()->SetPreferredHeight(40);
    item->GetGameObject()->AddComponent<rt::Image>();
    // The open list is handed out as toggles, one for each option, so the item template needs one.
    auto* itemToggle = item->GetGameObject()->AddComponent<rt::Toggle>();
    auto* itemLabel = MakeRect("Item Label", item)->GetGameObject()->AddComponent<rt::Text>();
    (void)itemToggle;
    dropdown->SetTemplate(templ);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemLabel);
    dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    std::vector<int> values;
    // Added after the options, so the record holds only what the taps below choose.
    dropdown->onValueChanged.AddListener([&](int v) { values.push_back(v); });
    Step();
    // The template is just a pattern for the list and is hidden once the dropdown has started.
    EXPECT_FALSE(templ->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(caption->GetText(), "Easy");

    Tap({300, 800});
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<rt::Toggle*> items = dropdown->GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsOn());
    EXPECT_EQ(items[2]->GetComponentInChildren<rt::Text>()->GetText(), "Hard");
    // The list lays out below the dropdown: the third item's centre.
    std::array<rt::Vector3, 4> corners;
    items[2]->GetRectTransform()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
    Vector2 third{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // From the list's centre at 630, 150 up is its top at 780. Two items of 40 and half of the
    // third bring that down to 680.
    EXPECT_FLOAT_EQ(third.y, 800 - 170 + 150 - 40 * 2 - 20);
    Tap(third);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_EQ(caption->GetText(), "Hard");
    EXPECT_EQ(values, (std::vector<int>{2}));
    Step();
    // The list object goes away by the frame after the choice, not just out of sight.
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);

    // A tap beside an open list closes it and changes nothing.
    Tap({300, 800});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({1500, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->GetValue(), 2);
}

TEST_F(ControlsTest, PrefabDocumentBuildsAWorkingPanelWithPersistentCalls) {
    // The ids let the button's stored calls point at the message elsewhere in the same document.
    // The second call names a method that does not exist on purpose, to show that a bad call is
    // reported rather than fatal.
    const char* document = R"({
        "name": "Popup", "components": [{"$type": "rt.RectTransform", "m_SizeDelta": {"x": 400, "y": 300}},
                                        {"$type": "rt.VerticalLayoutGroup", "m_Spacing": 10,
                                         "m_Padding": {"m_Left": 0, "m_Right": 0, "m_Top": 20, "m_Bottom": 0},
                                         "m_ChildForceExpandHeight": false}],
        "children": [
            {"name": "Message", "$id": 1, "components": [{"$type": "rt.RectTransform"},
                {"$type": "rt.Text", "m_Text": "Quit?", "m_FontSize": 40}]},
            {"name": "Ok", "components": [{"$type": "rt.RectTransform"},
                {"$type": "rt.LayoutElement", "m_PreferredHeight": 60},
                {"$type": "rt.Image"},
                {"$type": "rt.Button", "m_OnClick": {"m_PersistentCalls": [
                    {"m_Target": {"$ref": 1}, "m_MethodName": "SetActive", "m_Mode": 6,
                     "m_Arguments": {"m_BoolArgument": false}},
                    {"m_Target": {"$ref": 1}, "m_MethodName": "NoSuchMethod", "m_Mode": 1}]}}]}
        ]})";
    auto json = rt::ParseJson(document);
    ASSERT_TRUE(json);
    GameObject* templ = rt::Prefab::FromJson(*json, "popup");
    ASSERT_NE(templ, nullptr);
    // The calls must follow the copy: a click has to hide this popup's message, not the one in the
    // template.
    GameObject* popup = rt::Instantiate(templ, root_, false);
    Step();
    auto* message = popup->GetTransform()->Find("Message")->GetGameObject();
    auto* ok = popup->GetTransform()->Find("Ok")->GetGameObject();
    auto rect = [](GameObject* go) { return go->GetComponent<RectTransform>(); };
    // Stacked from 20 below the top: the message as high as its text (40 x 1.2), then the button.
    EXPECT_RECT(InParent(rect(message)), 0, 300 - 20 - 48, 400, 48);
    EXPECT_RECT(InParent(rect(ok)), 0, 300 - 20 - 48 - 10 - 60, 400, 60);
    auto* button = ok->GetComponent<rt::Button>();
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);

    // Capturing must begin before the tap, since the missing method is reported when the call is
    // made.
    rt::LogCapture log;
    std::array<rt::Vector3, 4> corners;
    rect(ok)->GetWorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_FALSE(message->IsActiveSelf());
    EXPECT_TRUE(log.Has("Event: rt.GameObject 'Message' has no method 'NoSuchMethod' for this call"));
    // The layout closes the gap left by the hidden message.
    Step();
    // Neither the message's 48 units nor the spacing of 10 after it is counted any more, so the
    // button's bottom edge rises from 162 to 220.
    EXPECT_RECT(InParent(rect(ok)), 0, 300 - 20 - 60, 400, 60);
    // Run-time listeners go, persistent calls stay.
    int runtime = 0;
    button->onClick.AddListener([&] { ++runtime; });
    button->onClick.RemoveAllListeners();
    button->Press();
    EXPECT_EQ(runtime, 0);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);
    // The template is an object of its own, apart from the popup made from it, and is destroyed
    // separately.
    rt::DestroyImmediate(templ);
}

}  // namespace

namespace {

TEST_F(ControlsTest, TweenShortcutsDriveUiValuesAndStopWithTheirTarget) {
    // The button is only a way to get a placed object; the image that the helper put on it is what
    // gets tweened.
    auto* image = MakeControl<rt::Button>("Bar", {100, 100}, {100, 20})->GetComponent<rt::Image>();
    image->SetImageType(rt::Image::Type::Filled);
    auto* group = image->GetGameObject()->AddComponent<rt::CanvasGroup>();
    rt::DOFillAmount(image, 0.5f, 0.5f).SetEase(rt::Ease::Linear);
    rt::DOFade(group, 0, 1).SetEase(rt::Ease::Linear);
    rt::DOSizeDelta(image->GetRectTransform(), {300, 20}, 1).SetEase(rt::Ease::Linear);
    // Fifteen frames make 0.25 s. The fill is halfway from 1 to 0.5, the alpha has dropped by a
    // quarter, and the width has gained a quarter of 200.
    Step(15, 1.0f / 60);
    EXPECT_NEAR(image->GetFillAmount(), 0.75f, 1e-5);
    EXPECT_NEAR(group->GetAlpha(), 0.75f, 1e-5);
    EXPECT_NEAR(image->GetRectTransform()->GetSizeDelta().x, 150, 1e-3);
    // The drawn alpha follows the group.
    EXPECT_NEAR(image->GetDrawnColor().a, 0.75f, 1e-5);
    // The fill still has 0.25 s to run and the other two 0.75 s, and what they write to goes away
    // with this object.
    rt::DestroyImmediate(image->GetGameObject());
    Step(60);
    EXPECT_EQ(rt::TweenManager::Main().ActiveCount(), 0);
}

}  // namespace
