/*
 * Keeps a list of options with one chosen value, and shows that value in a caption text and image.
 * Show builds the popup from copies of an inactive template: one item per option, plus a full-size
 * invisible button behind the list that catches clicks elsewhere. Choosing an item goes through
 * OnSelectItem, which sets the value and then hides the popup. The list, the blocker and the item
 * references exist only while it is open, and Hide drops all three together.
 */
#include "Dropdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "Button.h"
#include "Canvas.h"
#include "GraphicRaycaster.h"
#include "Log.h"
#include "Toggle.h"

namespace rt {
namespace {

// Child indexes from `ancestor` down to `node`; empty when node is not below ancestor.
std::vector<int> PathBelow(const Transform* ancestor, const Transform* node) {
    std::vector<int> path;
    for (const Transform* t = node; t && t != ancestor; t = t->GetParent()) {
        // The top was reached without meeting the ancestor.
        if (!t->GetParent()) return {};
        path.push_back(t->GetSiblingIndex());
    }
    // The indexes were gathered from the node upwards; Follow needs them from the top down.
    std::reverse(path.begin(), path.end());
    return path;
}

Transform* Follow(Transform* from, const std::vector<int>& path) {
    for (int i : path) {
        if (!from) return nullptr;
        from = from->GetChild(i);
    }
    return from;
}

}  // namespace

// The open popup (list_, blocker_, items_) is left out, so a copy starts closed and never hides or
// destroys the popup of its source.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      template_(other.template_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      itemText_(other.itemText_),
      itemImage_(other.itemImage_),
      options_(other.options_),
      value_(other.value_) {}

void Dropdown::SetTemplate(RectTransform* t) {
    template_.Reset(t);
    // Before Awake the template is only stored; Awake deactivates it then.
    if (t && IsAwake()) t->GetGameObject()->SetActive(false);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_.Reset(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_.Reset(image);
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Pulls the value into the new range without raising onValueChanged: value 5 with three new
    // options becomes 2.
    Set(value_, false);
    // Needed even after Set, which returns early when the index is unchanged although the option
    // behind it may be a different one.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With no options the count minus one is -1, so the floor makes 0 the only value.
    int max = std::max(0, static_cast<int>(options_.size()) - 1);
    value = std::clamp(value, 0, max);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    // Raised last, so listeners already see the new value and caption.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Value 0 with an empty list gives no option, which clears the caption and turns its image
    // off.
    const OptionData* option = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* caption = captionText_.Get()) caption->SetText(option ? option->text : std::string());
    if (Image* image = captionImage_.Get()) {
        Sprite* sprite = option ? option->image.Get() : nullptr;
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
}

std::vector<Toggle*> Dropdown::GetItems() const {
    std::vector<Toggle*> out;
    for (auto& item : items_)
        if (Toggle* t = item.Get()) out.push_back(t);
    return out;
}

void Dropdown::Show() {
    // A set list_ means the popup is already open, so a second click or submit does not build
    // another.
    if (!IsActive() || !IsInteractable() || list_) return;
    RectTransform* templateRect = template_.Get();
    if (!templateRect) {
        Log::Error(fmt::format("Dropdown '{}': no template is set.", GetGameObject()->GetName()));
        return;
    }
    GameObject* templateObject = templateRect->GetGameObject();
    auto* itemToggle = templateObject->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        Log::Error(fmt::format("Dropdown '{}': the template has no Toggle to serve as the item.",
                               GetGameObject()->GetName()));
        return;
    }
    // References into the template cannot be used in its copies, so positions are recorded as
    // child indexes and followed again in each copy. An item that is the first child of the
    // template's second child has the path {1, 0}.
    std::vector<int> itemPath = PathBelow(templateRect, itemToggle->GetTransform());
    Transform* itemTransform = itemToggle->GetTransform();
    std::vector<int> textPath =
        itemText_ ? PathBelow(itemTransform, itemText_->GetTransform()) : std::vector<int>();
    std::vector<int> imagePath =
        itemImage_ ? PathBelow(itemTransform, itemImage_->GetTransform()) : std::vector<int>();
    // PathBelow is empty both when the text is the item itself and when it lies outside it; these
    // flags tell the two apart.
    bool textIsItem = itemText_ && itemText_->GetTransform() == itemTransform;
    bool imageIsItem = itemImage_ && itemImage_->GetTransform() == itemTransform;

    GameObject* list = Instantiate(templateObject, templateRect->GetParent(), false);
    list->SetName("Dropdown List");
    auto* sorting = list->AddComponent<Canvas>();
    sorting->SetOverrideSorting(true);
    // One above the blocker's 29999, so the list stays clickable in front of it.
    sorting->SetSortingOrder(30000);
    list->AddComponent<GraphicRaycaster>();
    list->SetActive(true);
    list_.Reset(list);

    Transform* itemTemplate = Follow(list->GetTransform(), itemPath);
    if (!itemTemplate) return;
    // The copied item stays in the list, inactive, as the source the options are cloned from; each
    // clone is therefore activated on its own.
    itemTemplate->GetGameObject()->SetActive(false);
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = Instantiate(itemTemplate->GetGameObject(), itemTemplate->GetParent(), false);
        item->SetName(fmt::format("Item {}: {}", i, options_[i].text));
        item->SetActive(true);
        Transform* t = item->GetTransform();
        if (itemText_) {
            // An empty path must not reach Follow, which would return the item itself.
            Transform* textTransform = textIsItem ? t : (textPath.empty() ? nullptr : Follow(t, textPath));
            if (auto* text = textTransform ? textTransform->GetGameObject()->GetComponent<Text>() : nullptr)
                text->SetText(options_[i].text);
        }
        if (itemImage_) {
            Transform* imageTransform =
                imageIsItem ? t : (imagePath.empty() ? nullptr : Follow(t, imagePath));
            if (auto* image =
                    imageTransform ? imageTransform->GetGameObject()->GetComponent<Image>() : nullptr) {
                image->SetSprite(options_[i].image.Get());
                image->SetEnabled(options_[i].image.Get() != nullptr);
            }
        }
        auto* toggle = item->GetComponent<Toggle>();
        // Set silently and before the listener is added, so marking the current option does not
        // count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        // The new state is ignored: clicking the option that is already on switches it off, and
        // that too has to select it and close the list.
        toggle->onValueChanged.AddListener(this, [this, index](bool) { OnSelectItem(index); });
        items_.emplace_back(toggle);
    }

    // Behind the list, over everything else: a click anywhere but on the list closes it.
    if (Canvas* canvas = Canvas::FindFor(GetGameObject())) {
        Canvas* root = canvas->GetRootCanvas();
        auto* blocker = GameObject::Create("Blocker");
        auto* rect = blocker->AddComponent<RectTransform>();
        rect->SetParent(root->GetRectTransform(), false);
        // Anchors at opposite corners with no extra size stretch the blocker over the whole root
        // canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* blockerCanvas = blocker->AddComponent<Canvas>();
        blockerCanvas->SetOverrideSorting(true);
        blockerCanvas->SetSortingOrder(29999);
        blocker->AddComponent<GraphicRaycaster>();
        // Fully transparent, yet it gives the raycaster a graphic to hit.
        blocker->AddComponent<Image>()->SetColor(Color::Clear());
        blocker->AddComponent<Button>()->onClick.AddListener(this, [this] { Hide(); });
        blocker_.Reset(blocker);
    }
}

void Dropdown::Hide() {
    // Deferred: this may run inside an item's own click.
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* go = part->Get()) {
            // Deactivated first, so the part disappears at once even though its destruction comes
            // later.
            go->SetActive(false);
            Destroy(go);
        }
        part->Reset();
    }
    items_.clear();
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
    // The dropdown may have been deactivated by a reaction to the new value, and then must not
    // take the selection.
    if (IsActive()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The template is only a pattern to copy and stays hidden itself.
    if (RectTransform* t = template_.Get()) t->GetGameObject()->SetActive(false);
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under the dropdown, so it would stay behind and
    // keep catching clicks if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace rt
