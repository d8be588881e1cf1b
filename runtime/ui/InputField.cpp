/*
 * Keeps one string as the edited value and shows it through a separate text component. SetText,
 * option changes and typed input pass through Validate, while Backspace only shortens the text;
 * when the value changes, UpdateLabel runs before onValueChanged, so listeners meet an up-to-date
 * label. Focus gates typing: ActivateInputField stores the text to go back to, OnUpdateSelected
 * turns key presses into edits, and DeactivateInputField reports the result once.
 */
#include "InputField.h"

#include "EventSystem.h"
#include "RichTextParser.h"
#include "input/Input.h"

namespace rt {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Counts code points, not bytes: "né" is 3 bytes in UTF-8 but counts as 2.
size_t CodepointCount(std::string_view s) {
    return RichTextParser::DecodeUtf8(s).size();
}

}  // namespace

// Focus and the text kept for Escape are not copied, so a copy of a field being edited starts
// unfocused.
InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_) {}

void InputField::SetTextComponent(Text* text) {
    textComponent_.Reset(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_.Reset(placeholder);
    UpdateLabel();
}

// A negative limit becomes 0, which means no limit. The present text is then checked again: a
// limit of 3 cuts "hello" to "hel" and fires onValueChanged.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
}

// Decides on one character given the text before it, which is how '-' is kept to the first place
// and '.' to one use. For DecimalNumber, "1-2.3.4" comes out as "12.34".
bool InputField::Accepts(char32_t c, std::string_view before) const {
    // Comes before the control character test, which would otherwise drop line breaks for every
    // line type.
    if (c == '\n') return lineType_ == LineType::MultiLineNewline;
    if (c < 32 || c == 127) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find('.') == std::string_view::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        default:
            return true;
    }
}

// Returns `before` with the accepted characters added; `before` itself is not checked again.
// Rejected characters are skipped without counting towards the limit: IntegerNumber with limit 3
// turns "a12b34" into "123".
std::string InputField::Validate(std::string_view text, std::string_view before) const {
    std::string out(before);
    size_t count = CodepointCount(before);
    for (char32_t c : RichTextParser::DecodeUtf8(text)) {
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (!Accepts(c, out)) continue;
        RichTextParser::AppendUtf8(out, c);
        ++count;
    }
    return out;
}

// Replaces the whole text. The comparison uses the validated text, so input that only differs by
// dropped characters fires no event, though the label is still refreshed.
void InputField::Set(std::string text, bool notify) {
    std::string valid = Validate(text, "");
    if (valid == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(valid);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        // One '*' per code point, so a multi-byte character does not show as several.
        bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        label->SetText(masked ? std::string(CodepointCount(text_), '*') : text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

// Adds at the end of the text; there is no caret position. Nothing fires when every typed
// character was rejected.
void InputField::Insert(std::string_view typed) {
    if (!focused_ || readOnly_) return;
    std::string next = Validate(typed, text_);
    if (next == text_) return;
    text_ = std::move(next);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    // Decoded first so that a whole code point goes, not just the last byte of a multi-byte one.
    std::u32string chars = RichTextParser::DecodeUtf8(text_);
    chars.pop_back();
    std::string next;
    for (char32_t c : chars) RichTextParser::AppendUtf8(next, c);
    text_ = std::move(next);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::AppendText(std::string_view text) {
    Insert(text);
}

// A read-only field can be focused too; Insert and Backspace are what refuse the edit. The early
// return when already focused keeps a second click from overwriting original_ with half-edited
// text.
void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls back into this method returns at once and
    // onEndEdit fires once per edit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) return;
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    std::string typed;
    // Key codes are used directly as characters, so this relies on A to Z having the lower-case
    // ASCII values; 'a' (97) - 32 gives 'A' (65).
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            typed.push_back(static_cast<char>(shift ? k - 32 : k));
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) typed.push_back(static_cast<char>(k));
    if (Input::GetKeyDown(KeyCode::Space)) typed.push_back(' ');
    if (!typed.empty()) Insert(typed);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before focus ends, so that onEndEdit carries the old text and not the abandoned
        // edit.
        Set(original_, true);
        DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType_ == LineType::MultiLineNewline)
            Insert("\n");
        else
            DeactivateInputField();
    }
    // Keys typed into the field do not also navigate or submit.
    e.Use();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit first, so disabling a focused field still fires onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace rt
