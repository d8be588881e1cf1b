// Dropdown: a choice among options. The caption shows the chosen option; a click or submit opens a list
// built from the template (which must hold a Toggle serving as the item): one item per option, the chosen one
// on, drawn above everything (a sorting canvas) with a screen-wide blocker behind it that closes the list.
// Choosing an item sets the value (onValueChanged) and closes the list; cancel closes it too. The template
// stays hidden. Item text and image are the template's item text and image, found again in each copy.
#pragma once

#include <string>
#include <vector>

#include "Image.h"
#include "Selectable.h"
#include "SerializedEvent.h"
#include "Text.h"

namespace rt {

class Toggle;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    RT_OBJECT(Dropdown, Selectable, "rt.Dropdown")
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;

        template <class V>
        void Reflect(V& v) {
            v("m_Text", text);
            v("m_Image", image);
        }
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    SerializedEvent<int> onValueChanged;

    RectTransform* GetTemplate() const { return template_.Get(); }
    // The template is hidden while the dropdown is awake.
    void SetTemplate(RectTransform* t);
    Text* GetCaptionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    Image* GetCaptionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* image);
    Text* GetItemText() const { return itemText_.Get(); }
    void SetItemText(Text* text) { itemText_.Reset(text); }
    Image* GetItemImage() const { return itemImage_.Get(); }
    void SetItemImage(Image* image) { itemImage_.Reset(image); }

    const std::vector<OptionData>& GetOptions() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    // Clamped to the options.
    int GetValue() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The items of the open list, in option order.
    std::vector<Toggle*> GetItems() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v("m_Template", template_);
        v("m_CaptionText", captionText_);
        v("m_CaptionImage", captionImage_);
        v("m_ItemText", itemText_);
        v("m_ItemImage", itemImage_);
        v("m_Value", value_);
        v("m_Options", options_);
        v("m_OnValueChanged", onValueChanged);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);

    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace rt
