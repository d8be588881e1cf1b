// The immediate-mode interface: passes per event, clicks, text editing, the selection grid, layout, and the
// engine pointer reaching it.
#include "UiFixture.h"

#include "input/Input.h"
#include "ui/GUI.h"

namespace rt_test {
namespace {

// Shares the frame stepping of the base fixture. Mouse and character events are queued first and
// delivered when the next frame runs.
class GUITest : public UiTest {
protected:
    // Runs `pass` as the interface pass for the next frame, with the queued events.
    template <class F>
    void Frame(F&& pass) {
        // The token keeps the pass registered for this one frame; leaving the function drops it,
        // so passes from successive calls never overlap.
        auto token = rt::GUI::AddPass(pass);
        Step();
    }
    // Only queues the two events; a frame has to follow for a control to see them.
    void Click(rt::Vector2 down, rt::Vector2 up) {
        rt::GUI::InjectMouseDown(down);
        rt::GUI::InjectMouseUp(up);
    }
    // Returns the first entry of that kind, or null. The pointer leads into the last frame's list,
    // so use it before running another frame.
    const rt::GUI::Drawn* FindDrawn(const std::string& control) const {
        for (const auto& d : rt::GUI::DrawnLastFrame())
            if (d.control == control) return &d;
        return nullptr;
    }
};

TEST_F(GUITest, APassRunsOncePerEventAndStopsWithItsToken) {
    std::vector<rt::GUIEventType> seen;
    auto record = [&] { seen.push_back(rt::GUIEvent::current().type); };
    Click({1, 1}, {1, 1});
    {
        auto token = rt::GUI::AddPass(record);
        Step();
        EXPECT_EQ(seen, (std::vector{rt::GUIEventType::Layout, rt::GUIEventType::MouseDown,
                                     rt::GUIEventType::MouseUp, rt::GUIEventType::Repaint}));
        // Four calls in the first frame plus two in this one make six.
        Step();
        EXPECT_EQ(seen.size(), 6u);  // Layout and Repaint only: queued events run in one frame
    }
    // The token went out of scope above, so this frame adds nothing.
    Step();
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(GUITest, AButtonClicksOnlyWhenPressedAndReleasedInside) {
    const rt::Rect button(10, 10, 100, 20);
    struct Case {
        rt::Vector2 down, up;
        bool clicked;
    };
    for (const Case& c : {Case{{20, 15}, {30, 25}, true}, Case{{20, 15}, {300, 15}, false},
                          Case{{300, 15}, {20, 15}, false}}) {
        int clicks = 0;
        Click(c.down, c.up);
        // The pass runs for each event and the button reports true for only one of them, so the
        // results are added up; plain assignment would be overwritten by the repaint.
        Frame([&] { clicks += rt::GUI::Button(button, "OK"); });
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.down.x << "," << c.up.x;
        // The pointer must be given up after every case, even when the release falls outside, or
        // the next case would start with it held.
        EXPECT_EQ(rt::GUIUtility::hotControl, 0);
    }
    Frame([&] { rt::GUI::Button(button, "OK"); });
    const auto* drawn = FindDrawn("Button");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->position, button);
    EXPECT_EQ(drawn->text, "OK");
    EXPECT_EQ(drawn->style, "button");
}

TEST_F(GUITest, AFieldTakesTypedTextOnlyOnceClickedAndDeletesWholeCharacters) {
    std::string text = "ab";
    // The field returns the edited text and the caller stores it, so each event continues from the
    // result of the one before.
    auto field = [&] { text = rt::GUI::TextField({0, 0, 200, 20}, text); };
    rt::GUI::InjectCharacter(U'x');
    Frame(field);
    EXPECT_EQ(text, "ab");  // no keyboard yet
    Click({5, 5}, {5, 5});
    // Goes "abc", "abcé", "abc", "ab", "ab€", and the newline adds nothing. The é takes two bytes
    // in UTF-8, so a backspace removing one byte would leave a broken string.
    for (char32_t c : {U'c', U'\u00e9', U'\b', U'\b', U'\u20ac', U'\n'}) rt::GUI::InjectCharacter(c);
    Frame(field);
    EXPECT_EQ(text, "ab\u20ac");
    Click({5, 500}, {5, 500});  // a click elsewhere takes the keyboard away
    rt::GUI::InjectCharacter(U'z');
    Frame(field);
    EXPECT_EQ(text, "ab\u20ac");
    EXPECT_EQ(FindDrawn("TextField")->text, "ab\u20ac");
}

TEST_F(GUITest, TheGridChoosesTheCellReleasedOverAndIgnoresAPressHeldElsewhere) {
    const std::vector<rt::GUIContent> cells{"a", "b", "c", "d", "e"};
    int chosen = 0;
    auto grid = [&] { chosen = rt::GUI::SelectionGrid({0, 0, 200, 60}, chosen, cells, 2); };
    // Five cells in two columns make three rows of 100 by 20 cells, so this point is cell 1 * 2 +
    // 1 = 3.
    Click({150, 25}, {150, 25});  // row 1, column 1
    Frame(grid);
    EXPECT_EQ(chosen, 3);
    // The point works out as cell 5, past the last index 4, so the choice stays at 3.
    Click({10, 45}, {150, 45});  // row 2 holds one cell: the right half is no cell
    Frame(grid);
    EXPECT_EQ(chosen, 3);
    // A button holding the pointer keeps the grid from seeing the release.
    Click({10, 100}, {10, 5});
    Frame([&] {
        // The press at (10, 100) lands on this button, while the release at (10, 5) is over cell
        // 0, which the grid would otherwise choose.
        rt::GUI::Button({0, 90, 50, 20}, "hold");
        grid();
    });
    EXPECT_EQ(chosen, 3);
    Frame(grid);
    const auto& drawn = rt::GUI::DrawnLastFrame();
    // One entry for the grid and five for its cells, so cell 4, "e", is entry 5.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].selected, 3);
    EXPECT_EQ(drawn[5].text, "e");
    EXPECT_EQ(drawn[5].position, rt::Rect(0, 40, 100, 20));
    EXPECT_EQ(drawn[4].selected, 3);
}

TEST_F(GUITest, LayoutStacksControlsDownAColumn) {
    Frame([] {
        rt::GUILayout::BeginVertical();
        // An empty label still takes its full height, pushing the field down to 100. Without a
        // width option a control fills the 1920 of the screen.
        rt::GUILayout::Label("", {rt::GUILayout::Height(100)});
        rt::GUILayout::TextField("host", {rt::GUILayout::Width(300)});
        rt::GUILayout::Button("Go");
        rt::GUILayout::EndVertical();
    });
    const auto& drawn = rt::GUI::DrawnLastFrame();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].position, rt::Rect(0, 0, 1920, 100));
    EXPECT_EQ(drawn[1].position, rt::Rect(0, 100, 300, rt::GUILayout::kLineHeight));
    EXPECT_EQ(drawn[2].position,
              rt::Rect(0, 100 + rt::GUILayout::kLineHeight, 1920, rt::GUILayout::kLineHeight));
}

TEST_F(GUITest, TheEnginePointerArrivesWithItsYAxisFlipped) {
    int clicks = 0;
    // Kept for the whole test, because the press and the release arrive in separate frames.
    auto token = rt::GUI::AddPass([&] { clicks += rt::GUI::Button({0, 0, 100, 20}, "top"); });
    // On a screen 1080 high this becomes y = 5, inside the button's 0 to 20; unflipped it would
    // miss.
    rt::Input::InjectMousePosition({50, 1075});  // 5 units below the top edge
    rt::Input::InjectMouseButton(0, true);
    Step();
    rt::Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rt_test
