/*
 * Holds one process-wide state for the immediate-mode interface and replays the registered passes
 * over it, once per event. RunFrame gathers the frame's input and sends each event through
 * RunEvent, which makes it current and rewinds the id counters and the layout cursor. Controls
 * then compute the same ids and rectangles in every event, provided the passes make the same calls
 * in the same order. What must outlast an event is kept in hotControl and keyboardControl, which
 * name controls by those ids. Drawing is only recorded during Repaint, and the finished list is
 * swapped in at the end of the frame.
 */
#include "GUI.h"

#include <algorithm>
#include <unordered_map>

#include "StringHash.h"
#include "input/Input.h"
#include "rendering/Screen.h"
#include "ui/RichTextParser.h"

namespace rt {

int GUIUtility::hotControl = 0;
int GUIUtility::keyboardControl = 0;

namespace {

// The left edge that NextRect gives to controls while this column is the innermost open one.
struct Column {
    float x = 0;
    float y = 0;
};

struct State {
    Event<> passes;
    GUIEvent current;
    std::vector<GUIEvent> queued;
    std::unordered_map<int, int> idCounts;  // per hint, the calls of this event
    // Filled during Repaint, while drawn keeps the last finished list. RunFrame swaps them only
    // after the event, so DrawnLastFrame read inside a pass still gives the previous frame.
    std::vector<GUI::Drawn> drawing;
    std::vector<GUI::Drawn> drawn;
    std::vector<Column> columns;
    // Shared by all columns, so it moves down the screen through nested ones and is not restored
    // when a column ends.
    float cursorY = 0;
};

State& S() {
    static auto* state = new State();  // lives to the end: tokens may drop during static teardown
    return *state;
}

bool Repainting() {
    return S().current.type == GUIEventType::Repaint;
}

// Controls call this in every event; the early return keeps one entry per control and frame
// instead of one per event.
void Record(const char* control, Rect position, std::string text, const GUIStyle& style, int selected = -1) {
    if (!Repainting()) return;
    S().drawing.push_back({control, position, std::move(text), style.name, selected});
}

bool IsMouse(GUIEventType type) {
    return type == GUIEventType::MouseDown || type == GUIEventType::MouseUp;
}

void RunEvent(const GUIEvent& event) {
    State& s = S();
    s.current = event;
    // Without these resets the n-th button would get a different id in each event, and a MouseUp
    // would not find the control that its MouseDown made hot.
    s.idCounts.clear();
    s.columns.clear();
    s.cursorY = 0;
    s.passes.Invoke();
}

Rect NextRect(std::initializer_list<GUILayout::Option> options) {
    State& s = S();
    float width = static_cast<float>(Screen::GetWidth());
    float height = GUILayout::kLineHeight;
    // Options apply in order, so a later one of the same kind wins.
    for (const auto& o : options) (o.kind == GUILayout::Option::Width ? width : height) = o.value;
    const float x = s.columns.empty() ? 0 : s.columns.back().x;
    Rect r(x, s.cursorY, width, height);
    // The rectangle takes the cursor before it advances. With the cursor at 20, Height(30) gives y
    // 20 and leaves the next control at 50.
    s.cursorY += height;
    return r;
}

}  // namespace

GUIEventType GUIEvent::GetTypeForControl(int id) const {
    // Only mouse events are withheld. Key, Layout and Repaint events reach every control even
    // while one holds the mouse, and with hotControl 0 nobody is shut out.
    if (IsMouse(type) && GUIUtility::hotControl != 0 && GUIUtility::hotControl != id)
        return GUIEventType::Ignore;
    return type;
}

GUIEvent& GUIEvent::current() {
    return S().current;
}

int GUIUtility::GetControlID(int hint, FocusType) {
    // Counts from 1 for each hint, so adding a button shifts the ids of later buttons but not
    // those of text fields. A control must ask for its id even when it does nothing else in this
    // event.
    const int n = ++S().idCounts[hint];
    // Computed unsigned because the products are expected to wrap, which signed arithmetic does
    // not allow.
    int id = static_cast<int>(static_cast<uint32_t>(hint) * 31u + static_cast<uint32_t>(n) * 2654435761u);
    // 0 means "no control" in hotControl and keyboardControl, so it is never handed out as an id.
    return id == 0 ? 1 : id;
}

Subscription GUI::AddPass(Pass pass) {
    return S().passes.Subscribe(std::move(pass));
}

void GUI::Label(Rect position, const GUIContent& content, const GUIStyle& style) {
    Record("Label", position, content.text, style);
}

void GUI::Box(Rect position, const GUIContent& content, const GUIStyle& style) {
    Record("Box", position, content.text, style);
}

// A click spans two events: MouseDown inside takes the mouse, and MouseUp on the same id releases
// it. Only the MouseUp call can return true; the Repaint call of the same frame returns false, so
// callers must act on the result at once.
bool GUI::Button(Rect position, const GUIContent& content, const GUIStyle& style) {
    static const int hint = StringHash("Button");
    const int id = GUIUtility::GetControlID(hint, FocusType::Passive);
    GUIEvent& e = GUIEvent::current();
    bool clicked = false;
    switch (e.GetTypeForControl(id)) {
        case GUIEventType::MouseDown:
            if (position.Contains(e.mousePosition)) {
                GUIUtility::hotControl = id;
                // Marks the event Used, so controls called later, which may overlap this one, fall
                // through to their default case.
                e.Use();
            }
            break;
        case GUIEventType::MouseUp:
            if (GUIUtility::hotControl == id) {
                // Let go even when the pointer has left the button. Releasing outside cancels the
                // click but must not leave the mouse held.
                GUIUtility::hotControl = 0;
                clicked = position.Contains(e.mousePosition);
                e.Use();
            }
            break;
        default:
            break;
    }
    Record("Button", position, content.text, style);
    return clicked;
}

// The field stores no text of its own: the caller has to keep the returned string and pass it in
// at the next event, or the edit is lost.
std::string GUI::TextField(Rect position, const std::string& text, const GUIStyle& style) {
    static const int hint = StringHash("TextField");
    const int id = GUIUtility::GetControlID(hint, FocusType::Keyboard);
    GUIEvent& e = GUIEvent::current();
    std::string edited = text;
    switch (e.GetTypeForControl(id)) {
        case GUIEventType::MouseDown:
            if (position.Contains(e.mousePosition)) {
                GUIUtility::hotControl = id;
                GUIUtility::keyboardControl = id;
                e.Use();
            } else if (GUIUtility::keyboardControl == id) {
                GUIUtility::keyboardControl = 0;
            }
            break;
        case GUIEventType::MouseUp:
            if (GUIUtility::hotControl == id) {
                GUIUtility::hotControl = 0;
                e.Use();
            }
            break;
        case GUIEventType::KeyDown:
            if (GUIUtility::keyboardControl != id) break;
            if (e.character == U'\b') {
                // Back over one whole UTF-8 sequence.
                size_t end = edited.size();
                while (end > 0 && (static_cast<unsigned char>(edited[end - 1]) & 0xC0) == 0x80) --end;
                // Drops the lead byte as well. For "é" (C3 A9) the loop steps end from 2 to 1 over
                // A9, and the resize to 0 removes both bytes; empty text stays empty.
                edited.resize(end > 0 ? end - 1 : 0);
            } else if (e.character >= 0x20) {
                RichTextParser::AppendUtf8(edited, e.character);
            }
            // Control characters below 0x20 other than backspace change nothing, yet they are
            // consumed too while the field has the keyboard.
            e.Use();
            break;
        default:
            break;
    }
    Record("TextField", position, edited, style);
    return edited;
}

int GUI::SelectionGrid(Rect position, int selected, const std::vector<GUIContent>& contents, int xCount,
                       const GUIStyle& style) {
    static const int hint = StringHash("SelectionGrid");
    const int id = GUIUtility::GetControlID(hint, FocusType::Passive);
    // Comes after GetControlID, so an empty grid still uses up its id and later grids keep theirs.
    if (contents.empty() || xCount <= 0) return selected;
    const int count = static_cast<int>(contents.size());
    // Rounds up so a partly filled last row counts: 7 contents in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows = (count + xCount - 1) / xCount;
    const float cellWidth = position.width / static_cast<float>(xCount);
    const float cellHeight = position.height / static_cast<float>(rows);
    auto cellAt = [&](Vector2 p) {
        if (!position.Contains(p) || cellWidth <= 0 || cellHeight <= 0) return -1;
        // The clamp covers a quotient that reaches xCount at the right edge, which would otherwise
        // name the first cell of the next row.
        const int column = std::min(static_cast<int>((p.x - position.x) / cellWidth), xCount - 1);
        const int row = std::min(static_cast<int>((p.y - position.y) / cellHeight), rows - 1);
        const int cell = row * xCount + column;
        // The last row may have gaps. With 7 contents in 3 columns, row 2 column 1 is cell 7,
        // which does not exist, so it gives -1.
        return cell < count ? cell : -1;
    };
    GUIEvent& e = GUIEvent::current();
    switch (e.GetTypeForControl(id)) {
        case GUIEventType::MouseDown:
            if (cellAt(e.mousePosition) >= 0) {
                GUIUtility::hotControl = id;
                e.Use();
            }
            break;
        case GUIEventType::MouseUp:
            // A release over a cell chooses it, also when the press began on a control that let go.
            if (int cell = cellAt(e.mousePosition); cell >= 0) {
                selected = cell;
                e.Use();
            }
            // Runs whether or not a cell was hit, so a release outside the grid keeps the old
            // choice and still frees the mouse.
            if (GUIUtility::hotControl == id) GUIUtility::hotControl = 0;
            break;
        default:
            break;
    }
    // One entry for the whole grid with the chosen index, then one "Button" entry per cell, in
    // which only the chosen cell has selected set.
    Record("SelectionGrid", position, {}, style, selected);
    for (int i = 0; i < count; ++i) {
        Rect cell(position.x + static_cast<float>(i % xCount) * cellWidth,
                  position.y + static_cast<float>(i / xCount) * cellHeight, cellWidth, cellHeight);
        Record("Button", cell, contents[static_cast<size_t>(i)].text, style, i == selected ? i : -1);
    }
    return selected;
}

const std::vector<GUI::Drawn>& GUI::DrawnLastFrame() {
    return S().drawn;
}

void GUI::InjectMouseDown(Vector2 position) {
    S().queued.push_back({GUIEventType::MouseDown, position, 0});
}

void GUI::InjectMouseUp(Vector2 position) {
    S().queued.push_back({GUIEventType::MouseUp, position, 0});
}

void GUI::InjectCharacter(char32_t character) {
    S().queued.push_back({GUIEventType::KeyDown, {}, character});
}

void GUI::RunFrame() {
    State& s = S();
    // The engine's pointer reaches the interface as events too (its y axis points up, the interface's down).
    const float height = static_cast<float>(Screen::GetHeight());
    const Vector3 mouse = Input::GetMousePosition();
    const Vector2 at(mouse.x, height - mouse.y);
    // The press goes in front of the injected events and the release behind them, so a press and
    // release within one frame still arrive in click order.
    if (Input::GetMouseButtonDown(0)) s.queued.insert(s.queued.begin(), {GUIEventType::MouseDown, at, 0});
    if (Input::GetMouseButtonUp(0)) s.queued.push_back({GUIEventType::MouseUp, at, 0});
    std::vector<GUIEvent> events;
    // Taking the queue first means events injected from inside a pass wait for the next frame and
    // do not disturb the loop below. With no passes, the events taken here are dropped.
    events.swap(s.queued);
    if (s.passes.Empty()) return;
    RunEvent({GUIEventType::Layout, {}, 0});
    for (const GUIEvent& event : events) RunEvent(event);
    s.drawing.clear();
    RunEvent({GUIEventType::Repaint, {}, 0});
    s.drawn.swap(s.drawing);
    // Back to a Layout event, so a control called outside the frame records nothing.
    s.current = GUIEvent{};
}

void GUI::Reset() {
    State& s = S();
    s.passes.Clear();
    s.queued.clear();
    s.drawing.clear();
    s.drawn.clear();
    s.current = GUIEvent{};
    GUIUtility::hotControl = 0;
    GUIUtility::keyboardControl = 0;
}

void GUILayout::BeginVertical() {
    State& s = S();
    // A nested column inherits the x of the one around it and starts at the current cursor.
    s.columns.push_back({s.columns.empty() ? 0 : s.columns.back().x, s.cursorY});
}

void GUILayout::EndVertical() {
    // An unmatched call is ignored. The cursor stays put, so the next control lands below the
    // column's last one.
    if (!S().columns.empty()) S().columns.pop_back();
}

void GUILayout::Label(const std::string& text, std::initializer_list<Option> options) {
    GUI::Label(NextRect(options), text);
}

bool GUILayout::Button(const std::string& text, std::initializer_list<Option> options) {
    return GUI::Button(NextRect(options), text);
}

std::string GUILayout::TextField(const std::string& text, std::initializer_list<Option> options) {
    return GUI::TextField(NextRect(options), text);
}

}  // namespace rt
