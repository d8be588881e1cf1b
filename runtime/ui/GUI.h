// GUI: the engine's immediate-mode interface. A client registers a pass (its OnGUI) and the frame runs every
// pass once per interface event: Layout, then one per mouse or key event of the frame, then Repaint. Controls
// are plain calls that both handle the current event and, in the Repaint pass, record what they draw; the
// recorded list (Drawn) is what a backend paints and what tests read. Coordinates are screen units with the
// origin at the top left. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Event.h"
#include "Rect.h"

namespace rt {

enum class GUIEventType { MouseDown, MouseUp, KeyDown, Repaint, Layout, Ignore, Used };

struct GUIEvent {
    GUIEventType type = GUIEventType::Layout;
    Vector2 mousePosition;
    char32_t character = 0;  // KeyDown: the character typed; '\b' deletes the one before the caret
    // The event as the control `id` sees it: a mouse event while another control holds the mouse is Ignore.
    GUIEventType GetTypeForControl(int id) const;
    void Use() { type = GUIEventType::Used; }
    // The event being handled; a Layout event outside a pass.
    static GUIEvent& current();
};

enum class FocusType { Passive, Keyboard };

struct GUIUtility {
    // A control id for this pass: the n-th call with the same hint in a pass gets the same id every pass.
    static int GetControlID(int hint, FocusType focus);
    static int hotControl;       // the control that holds the mouse (0: none)
    static int keyboardControl;  // the control that takes typed characters (0: none)
};

struct GUIContent {
    std::string text;
    GUIContent() = default;
    GUIContent(std::string t) : text(std::move(t)) {}
    GUIContent(const char* t) : text(t) {}
};

struct GUIStyle {
    std::string name;
    GUIStyle() = default;
    GUIStyle(std::string n) : name(std::move(n)) {}
    GUIStyle(const char* n) : name(n) {}
};

class GUI {
public:
    struct Drawn {
        std::string control;  // "Label", "Box", "Button", "TextField", "SelectionGrid"
        Rect position;
        std::string text;
        std::string style;
        int selected = -1;  // SelectionGrid: the chosen cell
    };

    using Pass = std::function<void()>;
    // Runs `pass` in every interface event from the next frame on, while the token lives.
    [[nodiscard]] static Subscription AddPass(Pass pass);

    static void Label(Rect position, const GUIContent& content, const GUIStyle& style = "label");
    static void Box(Rect position, const GUIContent& content, const GUIStyle& style = "box");
    // True in the event that completes a click (mouse down and up inside).
    static bool Button(Rect position, const GUIContent& content, const GUIStyle& style = "button");
    // The text as edited by this event (a click inside gives the field the keyboard).
    static std::string TextField(Rect position, const std::string& text, const GUIStyle& style = "textfield");
    // A grid of `xCount` columns; a click on a cell chooses it. Returns the chosen cell.
    static int SelectionGrid(Rect position, int selected, const std::vector<GUIContent>& contents, int xCount,
                             const GUIStyle& style = "button");

    // What the last Repaint pass drew, in drawing order.
    static const std::vector<Drawn>& DrawnLastFrame();

    // Queues interface events for the next frame (the window backend, tests).
    static void InjectMouseDown(Vector2 position);
    static void InjectMouseUp(Vector2 position);
    static void InjectCharacter(char32_t character);

    // The frame's passes (the frame driver calls this after the canvas update).
    static void RunFrame();
    static void Reset();
};

// Automatic layout: controls placed one below the other in the current column, each as wide as asked (the
// screen width by default) and as high as asked (kLineHeight by default).
class GUILayout {
public:
    static constexpr float kLineHeight = 20;
    struct Option {
        enum Kind { Width, Height } kind;
        float value;
    };
    static Option Width(float value) { return {Option::Width, value}; }
    static Option Height(float value) { return {Option::Height, value}; }

    static void BeginVertical();
    static void EndVertical();
    static void Label(const std::string& text, std::initializer_list<Option> options = {});
    static bool Button(const std::string& text, std::initializer_list<Option> options = {});
    static std::string TextField(const std::string& text, std::initializer_list<Option> options = {});
};

}  // namespace rt
