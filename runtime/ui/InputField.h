// InputField: an editable single- or multi-line text shown through its text component, with a placeholder
// shown while it is empty.
//
// Selecting or clicking it focuses it (IsFocused); deselecting it ends editing (onEndEdit). While focused,
// keys pressed this frame edit the text: letters (upper case with Shift), digits, space, Backspace; Return
// ends editing on a single line (inserts a line break for MultiLineNewline); Escape restores the text from
// before editing and ends it. The window backend hands typed text to AppendText. Every character is checked
// against the content type (IntegerNumber: digits and a leading '-'; DecimalNumber: also one '.'; Pin:
// digits; Alphanumeric: letters and digits; Name / Email: printable) and the character limit (0: none);
// SetText applies the same checks. Password and Pin show '*' for each character.
#pragma once

#include <cstdint>
#include <string>

#include "Selectable.h"
#include "SerializedEvent.h"
#include "Text.h"

namespace rt {

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
    RT_OBJECT(InputField, Selectable, "rt.InputField")
public:
    enum class ContentType : int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() = default;
    InputField(const InputField& other);

    SerializedEvent<std::string> onValueChanged;
    SerializedEvent<std::string> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    Text* GetTextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* GetPlaceholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    int GetCharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text from the window backend; ignored unless focused and editable.
    void AppendText(std::string_view text);

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v("m_TextComponent", textComponent_);
        v("m_Placeholder", placeholder_);
        v("m_Text", text_);
        v("m_CharacterLimit", characterLimit_);
        v("m_ContentType", contentType_);
        v("m_LineType", lineType_);
        v("m_ReadOnly", readOnly_);
        v("m_OnValueChanged", onValueChanged);
        v("m_OnEndEdit", onEndEdit);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    // The text with every character that may not be added dropped.
    std::string Validate(std::string_view text, std::string_view before) const;
    bool Accepts(char32_t c, std::string_view before) const;
    void UpdateLabel();
    void Insert(std::string_view text);
    void Backspace();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
    std::string original_;
};

}  // namespace rt
