/*
 * Keeps a list of highlighted elements, each with what is needed to put it back, and moves them
 * between their own parent and the highlight layer. A start fills the record in Lift, stores it,
 * then marks the element; a stop runs Restore on the record and then erases it. Between the two,
 * Update hides a lifted element while its screen is covered or closed. A sibling index of -1 tells
 * Update and Restore that an element was left in place. A context change requested during a game
 * stops everything, while a scene unload only drops the records of elements left in place.
 */
#include "TutorialHighlight.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "RectTransform.h"
#include "SceneManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/framework/widgets/SmallBehaviours.h"

using namespace CobbalEngine::Core;

namespace {

bool Untagged(const std::string& tag) {
    return tag.empty() || tag == "Untagged";
}

// An image with a tag of its own takes part only when the tag matches the highlight's.
bool ImageTakesPart(const rt::Image& image, const std::string& highlightTag, bool multipleGameObjects) {
    const std::string& tag = image.GetTag();
    if (tag == TutorialHighlight::kDontHighlightTag) return false;
    if (Untagged(tag)) return true;
    // With multipleGameObjects the highlight tag may name several tags in one string: an image
    // tagged "B" takes part under "A,B", while without the flag only the exact tag "A,B" would do.
    return multipleGameObjects ? highlightTag.find(tag) != std::string::npos : tag == highlightTag;
}

// Called with false at a start and with true from Restore. Inactive buttons are included, so one
// that is shown while the highlight lasts is disabled as well.
void SetTaggedButtonsEnabled(rt::GameObject* element, bool enabled) {
    std::vector<rt::Button*> buttons;
    element->GetComponentsInChildren(buttons, true);
    for (rt::Button* b : buttons)
        if (b->GetTag() == TutorialHighlight::kDisableButtonTag) b->SetEnabled(enabled);
}

// Leaves out components that are disabled or on inactive objects. An empty result makes Restore
// work on the images instead.
std::vector<GameObjectHighlight*> ActiveHighlights(rt::GameObject* element) {
    std::vector<GameObjectHighlight*> found;
    element->GetComponentsInChildren(found, false);
    found.erase(std::remove_if(found.begin(), found.end(), [](auto* h) { return !h->IsActiveAndEnabled(); }),
                found.end());
    return found;
}

void ScaleBy(rt::Transform* t, float factor) {
    rt::Vector3 s = t->GetLocalScale();
    t->SetLocalScale(rt::Vector3(s.x * factor, s.y * factor, s.z * factor));
}

bool Contains(const std::vector<int32_t>& list, int32_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

void TutorialHighlight::OnAwake() {
    instance_ = this;
    _sceneUnloaded = rt::SceneManager::SceneUnloaded().Subscribe([this](rt::Scene) { OnSceneUnloaded(); });
}

void TutorialHighlight::OnOnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
    // Both subscriptions hold a lambda that captures this, so neither may outlive the menu.
    _sceneUnloaded.Reset();
    _contextChange.Reset();
}

// The pointer leads into the vector, so it must not be kept across a start or a stop, which add
// and erase entries.
TutorialHighlight::HighlightedElement* TutorialHighlight::Find(const std::string& tag) {
    for (auto& [key, entry] : _listOfHighlightedElements)
        if (key == tag) return &entry;
    return nullptr;
}

// Everything is read from the element before it is moved, because its local values, parent and
// sibling index all change meaning under the highlight layer.
void TutorialHighlight::Lift(HighlightedElement& entry, rt::GameObject* element, bool keepOriginalParenting) {
    rt::Transform* t = element->GetTransform();
    entry.m_highlightedElement = element;
    entry.m_highlightedElementOriginalLocalPosition = t->GetLocalPosition();
    entry.m_highlightedElementOriginalLocalScale = t->GetLocalScale();
    entry.m_keepOriginalParenting = keepOriginalParenting;
    // The sibling index stays -1 here, and no parent, screen or size is recorded.
    if (keepOriginalParenting) return;
    entry.m_highlightedElementOriginalParent = t->GetParent();
    entry.m_highlightedElementSiblingIndex = t->GetSiblingIndex();
    // Must be looked up before the move: afterwards the search would climb through the highlight
    // layer and not reach the screen the element came from.
    entry.m_screen = element->GetComponentInParent<AbstractMenu>();
    auto* rect = dynamic_cast<rt::RectTransform*>(t);
    const rt::Rect before = rect ? rect->GetRect() : rt::Rect();
    if (rect) {
        entry.m_hadRect = true;
        // The size delta is kept as well as the size because it depends on the parent. An element
        // stretched over a slot 200 wide has a delta of 0; under a layer 1000 wide it needs -800
        // to stay 200 wide, and must get 0 back on its return.
        entry.m_highlightedElementOriginalSizeDelta = rect->GetSizeDelta();
    }
    t->SetParent(_highlightParent.Get(), true);
    if (rect) {
        // Reparenting keeps the anchors: an element stretched over its slot would stretch over the whole
        // highlight layer. Keep the size it had, and its place on the screen.
        const rt::Vector3 at = t->GetPosition();
        rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, before.width);
        rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, before.height);
        t->SetPosition(at);
    }
    // First in the sibling order means drawn beneath the layer's other children, including
    // elements lifted earlier.
    t->SetAsFirstSibling();
}

void TutorialHighlight::SubscribeToContextChanges() {
    auto* contexts = ServicesManager::Get<IContextManager>();
    // Outside a game context nothing is subscribed, and the highlight lasts until it is stopped by
    // a call.
    if (!contexts || !contexts->IsGameContext()) return;
    _contextChange = contexts->onContextChangeRequested().Subscribe(
        [this](const std::string& c) { StopOnContextChange(c); });
}

void TutorialHighlight::Mark(rt::GameObject* element, const std::string& tagToTest,
                             const std::string& highlightTag, bool multipleGameObjects) {
    bool started = false;
    for (GameObjectHighlight* h : ActiveHighlights(element)) {
        const std::string& own = h->GetTag();
        // The component's own tag must be a prefix of the tested tag: "Shop" matches "Shop/Card"
        // but not "Main/Shop".
        if (Untagged(own) || tagToTest.rfind(own, 0) == 0) {
            h->StartHighlight(_uiHighlight.Get());
            started = true;
        }
    }
    // One started component is enough to leave the images alone; otherwise the element would be
    // marked in both ways.
    if (started) return;
    std::vector<rt::Image*> images;
    element->GetComponentsInChildren(images, true);
    for (rt::Image* image : images) {
        if (!ImageTakesPart(*image, highlightTag, multipleGameObjects)) continue;
        image->SetMaterial(_highlight.Get());
        // The factor is applied to local scales, so it compounds for nested images: one inside
        // another that also takes part appears 1.27 * 1.27, about 1.61 times as large.
        ScaleBy(image->GetTransform(), kScale);
    }
}

void TutorialHighlight::StartHighlight(const std::string& highlightTag, rt::GameObject* highlightedElement,
                                       float highlightFactor, bool keepOriginalParenting,
                                       const std::string& spriteSwapHighlightTag, bool multipleGameObjects) {
    (void)highlightFactor;
    if (!highlightedElement) return;
    if (Find(highlightTag)) {
        CobbalEngine::Debug::LogWarning("[TutorialHighlight.StartHighlight] " + highlightTag +
                                        " is still highlighted; its element is restored first");
        // This has to come before Lift, which would otherwise take the highlight layer for the
        // element's original parent. It also has to come before the subscription below, since
        // stopping resets it.
        StopHighlight(highlightTag, false);
    }
    HighlightedElement entry;
    Lift(entry, highlightedElement, keepOriginalParenting);
    SetTaggedButtonsEnabled(highlightedElement, false);
    // The list stores a copy, so Lift must have filled the entry by now.
    _listOfHighlightedElements.emplace_back(highlightTag, entry);
    SubscribeToContextChanges();
    // The sprite swap tag, when given, is used only to choose highlight components; images are
    // still compared with the highlight tag.
    Mark(highlightedElement, spriteSwapHighlightTag.empty() ? highlightTag : spriteSwapHighlightTag,
         highlightTag, multipleGameObjects);
}

void TutorialHighlight::StartHighlight(const std::string& highlightTag, rt::GameObject* highlightedElement,
                                       float highlightFactor,
                                       const std::vector<int32_t>& highlightedShopElements,
                                       int32_t elementNumber, bool keepOriginalParenting) {
    (void)highlightFactor;
    if (!highlightedElement) return;
    if (Find(highlightTag)) StopHighlight(highlightTag, highlightedShopElements, elementNumber);
    HighlightedElement entry;
    Lift(entry, highlightedElement, keepOriginalParenting);
    _listOfHighlightedElements.emplace_back(highlightTag, entry);
    SubscribeToContextChanges();
    // The element is lifted and recorded either way, but only a listed number is marked: with the
    // list {1, 3}, number 2 is lifted and left plain. The matching stop takes the same list and
    // number, to know whether there is marking to undo.
    if (!Contains(highlightedShopElements, elementNumber)) return;
    SetTaggedButtonsEnabled(highlightedElement, false);
    Mark(highlightedElement, highlightTag, highlightTag, false);
}

// Answers true whenever it cannot tell, so that an element is hidden only on clear evidence that
// its screen is closed or covered.
bool TutorialHighlight::ScreenShownUnder(const HighlightedElement& entry) const {
    const AbstractMenu* screen = entry.m_screen.Get();
    rt::GameObject* element = entry.m_highlightedElement.Get();
    if (!screen || !element) return true;
    if (!screen->GetGameObject()->IsActiveInHierarchy()) return false;
    auto* rect = element->GetComponent<rt::RectTransform>();
    auto* events = rt::EventSystem::GetCurrent();
    if (!rect || !events) return true;
    std::array<rt::Vector3, 4> corners{};
    rect->GetWorldCorners(corners);
    rt::PointerEventData pointer(events);
    // Opposite corners give the centre: (100, 200) and (300, 260) make (200, 230). Only this one
    // point is tested, so a panel covering just an edge of the element does not hide it.
    pointer.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    static std::vector<rt::RaycastResult> hits;  // main thread only; kept to spare a list a frame
    hits.clear();
    events->RaycastAll(pointer, hits);
    // The tutorial's own layer (lifted elements, dialogs, the hand) is looked through.
    const rt::Transform* tutorialLayer = GetTransform()->GetRoot();
    for (const rt::RaycastResult& hit : hits) {
        rt::GameObject* go = hit.gameObject.Get();
        if (!go || go->GetTransform()->IsChildOf(tutorialLayer)) continue;
        // The first hit outside the tutorial's layer decides. The nearest menu above it must be
        // the recorded screen itself, so a menu nested in that screen counts as another one.
        return go->GetComponentInParent<AbstractMenu>() == screen;
    }
    return true;
}

void TutorialHighlight::Update() {
    for (auto& [key, entry] : _listOfHighlightedElements) {
        rt::GameObject* element = entry.m_highlightedElement.Get();
        if (!element || entry.m_highlightedElementSiblingIndex < 0) continue;
        const bool shown = ScreenShownUnder(entry);
        // The flag is set only when this code did the hiding, so an element that something else
        // made inactive is not switched on again here.
        if (!shown && element->IsActiveSelf()) {
            element->SetActive(false);
            entry.m_hiddenWithItsScreen = true;
        } else if (shown && entry.m_hiddenWithItsScreen) {
            element->SetActive(true);
            entry.m_hiddenWithItsScreen = false;
        }
    }
}

void TutorialHighlight::Restore(HighlightedElement& entry, const std::string& highlightTag,
                                bool multipleGameObjects, bool unmark) {
    rt::GameObject* element = entry.m_highlightedElement.Get();
    if (!element) return;
    // Back under its parent, it is shown as its screen is.
    if (std::exchange(entry.m_hiddenWithItsScreen, false)) element->SetActive(true);
    rt::Transform* parent = entry.m_highlightedElementOriginalParent.Get();
    // An element left in place has no parent recorded, so the flag must be tested too, or such an
    // element would be destroyed here.
    if (!entry.m_keepOriginalParenting && !parent) {
        CobbalEngine::Debug::LogWarning("[TutorialHighlight.StopHighlight] Parent of " + element->GetName() +
                                        " doesn't exist anymore, directly destroy the highlighted element");
        rt::DestroyImmediate(element);
        return;
    }
    if (entry.m_highlightedElementSiblingIndex >= 0) {
        rt::Transform* t = element->GetTransform();
        // The parent comes first, because the local position, the scale and the sibling index set
        // below are all relative to it.
        t->SetParent(parent, true);
        if (auto* rect = dynamic_cast<rt::RectTransform*>(t); rect && entry.m_hadRect)
            rect->SetSizeDelta(entry.m_highlightedElementOriginalSizeDelta);
        t->SetLocalPosition(entry.m_highlightedElementOriginalLocalPosition);
        t->SetLocalScale(entry.m_highlightedElementOriginalLocalScale);
        t->SetSiblingIndex(entry.m_highlightedElementSiblingIndex);
    }
    SetTaggedButtonsEnabled(element, true);
    // False for a shop element that was lifted without being marked: resetting and shrinking its
    // images would change ones never touched.
    if (!unmark) return;
    auto highlights = ActiveHighlights(element);
    if (!highlights.empty()) {
        for (GameObjectHighlight* h : highlights) h->StopHighlight();
        return;
    }
    std::vector<rt::Image*> images;
    element->GetComponentsInChildren(images, true);
    for (rt::Image* image : images) {
        if (!ImageTakesPart(*image, highlightTag, multipleGameObjects)) continue;
        image->SetMaterial(nullptr);
        ScaleBy(image->GetTransform(), 1.0f / kScale);
    }
}

void TutorialHighlight::StopHighlight(const std::string& highlightTag, bool multipleGameObjects) {
    _contextChange.Reset();
    const bool all = highlightTag.empty();
    for (auto& [key, entry] : _listOfHighlightedElements) {
        const bool taken =
            all || (multipleGameObjects ? highlightTag.find(key) != std::string::npos : key == highlightTag);
        // When everything is stopped the given tag is empty, so each entry is unmarked by its own
        // key, which the image tags are compared with. Erasing waits until after the loop, as it
        // would invalidate the iteration.
        if (taken) Restore(entry, all ? key : highlightTag, multipleGameObjects, true);
    }
    if (all) {
        _listOfHighlightedElements.clear();
        return;
    }
    std::erase_if(_listOfHighlightedElements, [&](const auto& e) { return e.first == highlightTag; });
}

void TutorialHighlight::StopHighlight(const std::string& highlightTag,
                                      const std::vector<int32_t>& highlightedShopElements,
                                      int32_t elementNumber) {
    _contextChange.Reset();
    if (HighlightedElement* entry = Find(highlightTag))
        Restore(*entry, highlightTag, false, Contains(highlightedShopElements, elementNumber));
    std::erase_if(_listOfHighlightedElements, [&](const auto& e) { return e.first == highlightTag; });
}

// Searches in the order of starting, and the first match wins. With a tag given, a record whose
// element is gone is passed over; without one it still matches, giving true and a null element.
bool TutorialHighlight::TryGetHighlightedElementThatContains(const std::string& str,
                                                             rt::GameObject*& highlightedElement,
                                                             const std::string* tag) const {
    for (const auto& [key, entry] : _listOfHighlightedElements) {
        if (key.find(str) == std::string::npos) continue;
        rt::GameObject* element = entry.m_highlightedElement.Get();
        if (tag && (!element || element->GetTag() != *tag)) continue;
        highlightedElement = element;
        return true;
    }
    highlightedElement = nullptr;
    return false;
}

// The action must not start or stop a highlight, since that would change the list being walked.
void TutorialHighlight::IterateOverHighlightedElements(
    const std::function<void(rt::GameObject*)>& action) const {
    for (const auto& [key, entry] : _listOfHighlightedElements)
        if (rt::GameObject* element = entry.m_highlightedElement.Get()) action(element);
}

void TutorialHighlight::ClearGridLayout() {
    rt::Transform* grid = _highlightParentGridLayout.Get();
    if (!grid) return;
    // The children are collected first because destroying one shifts the rest: with child 0 gone,
    // the old child 1 sits at index 0 and a loop moving on to 1 would miss it.
    std::vector<rt::GameObject*> children;
    for (int i = 0; i < grid->GetChildCount(); ++i) children.push_back(grid->GetChild(i)->GetGameObject());
    for (rt::GameObject* child : children) rt::DestroyImmediate(child);
}

// The requested context does not matter: any change stops all highlights.
void TutorialHighlight::StopOnContextChange(const std::string&) {
    StopHighlight("", false);
}

void TutorialHighlight::OnSceneUnloaded() {
    // Elements left in place belonged to the unloaded scene; lifted ones live under the highlight parent.
    std::erase_if(_listOfHighlightedElements, [](const auto& e) { return e.second.m_keepOriginalParenting; });
}
