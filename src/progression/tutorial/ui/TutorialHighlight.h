// TutorialHighlight: lifts chosen elements above the tutorial overlay and marks them, each recorded under a
// highlight tag until it is stopped. An element is marked by its own highlight components, or else by giving
// its images the highlight material and scaling them by 1.27. Stopping a tag puts the element back where it
// was (parent, local position, sibling order) and undoes the marking. Starting a tag that is still recorded
// first restores the element recorded under it, so no element is ever left lifted and unrecorded. A lifted
// element is drawn only while the screen it came from is the one shown where it lies (a panel opened over
// that screen, or another screen, hides it); one whose screen is gone stays drawn, so that a lesson waiting on
// it can still go on.
// The menu registers itself as Instance when created. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Event.h"
#include "GameObject.h"
#include "Transform.h"
#include "rendering/Material.h"
#include "ui/framework/menus/DOTweenMenu.h"

class TutorialHighlight : public DOTweenMenu {
    RT_OBJECT(TutorialHighlight, DOTweenMenu, "ProjectVantor.Tutorial.TutorialHighlight")
public:
    static constexpr float kScale = 1.27f;
    static constexpr const char* kDisableButtonTag = "Tutorial/HighlightDisableButton";
    static constexpr const char* kDontHighlightTag = "Tutorial/DontHighlight";

    struct HighlightedElement {
        rt::Ref<rt::GameObject> m_highlightedElement;
        rt::Ref<rt::Transform> m_highlightedElementOriginalParent;  // none when not lifted
        rt::Vector3 m_highlightedElementOriginalLocalPosition;
        // Its local scale under its own parent: what it is given back, whatever its lifted self was scaled to
        // meanwhile (a dragged hand card puts its scale back to 1 under the highlight layer).
        rt::Vector3 m_highlightedElementOriginalLocalScale{1, 1, 1};
        int m_highlightedElementSiblingIndex = -1;  // -1 when not lifted
        bool m_keepOriginalParenting = false;
        // A lifted UI element's size as laid out under its own parent, given back when it returns.
        bool m_hadRect = false;
        rt::Vector2 m_highlightedElementOriginalSizeDelta;
        // The screen (menu) a lifted element came from; while another screen is over it, or it is closed, the
        // element is hidden rather than drawn over what the player now looks at.
        rt::Ref<AbstractMenu> m_screen;
        bool m_hiddenWithItsScreen = false;
    };

    rt::Ref<rt::Material> _highlight;
    rt::Ref<rt::Material> _uiHighlight;
    rt::Ref<rt::Transform> _highlightParent;
    rt::Ref<rt::Transform> _highlightParentGridLayout;

    static TutorialHighlight* Instance() { return instance_.Get(); }

    // highlightFactor has no effect: the scale factor is always 1.27.
    void StartHighlight(const std::string& highlightTag, rt::GameObject* highlightedElement,
                        float highlightFactor, bool keepOriginalParenting,
                        const std::string& spriteSwapHighlightTag, bool multipleGameObjects);
    void StartHighlight(const std::string& highlightTag, rt::GameObject* highlightedElement,
                        float highlightFactor, const std::vector<int32_t>& highlightedShopElements,
                        int32_t elementNumber, bool keepOriginalParenting);
    // An empty tag stops every element.
    void StopHighlight(const std::string& highlightTag, bool multipleGameObjects);
    void StopHighlight(const std::string& highlightTag, const std::vector<int32_t>& highlightedShopElements,
                       int32_t elementNumber);
    bool TryGetHighlightedElementThatContains(const std::string& str, rt::GameObject*& highlightedElement,
                                              const std::string* tag = nullptr) const;
    void IterateOverHighlightedElements(const std::function<void(rt::GameObject*)>& action) const;
    void ClearGridLayout();
    void StopOnContextChange(const std::string& context);

    // State a test can read: the tags recorded, in the order they were started.
    const std::vector<std::pair<std::string, HighlightedElement>>& Recorded() const {
        return _listOfHighlightedElements;
    }
    bool IsSubscribedToContextChanges() const { return _contextChange.Active(); }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_highlight", _highlight);
        v("_uiHighlight", _uiHighlight);
        v("_highlightParent", _highlightParent);
        v("_highlightParentGridLayout", _highlightParentGridLayout);
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;
    void Update() override;

private:
    HighlightedElement* Find(const std::string& tag);
    void Lift(HighlightedElement& entry, rt::GameObject* element, bool keepOriginalParenting);
    void Mark(rt::GameObject* element, const std::string& tagToTest, const std::string& highlightTag,
              bool multipleGameObjects);
    void Restore(HighlightedElement& entry, const std::string& highlightTag, bool multipleGameObjects,
                 bool unmark);
    void SubscribeToContextChanges();
    void OnSceneUnloaded();
    // The screen the element came from is shown where the element lies (nothing else of the interface
    // beneath the tutorial's own layer is over that place).
    bool ScreenShownUnder(const HighlightedElement& entry) const;

    static inline rt::Ref<TutorialHighlight> instance_;
    std::vector<std::pair<std::string, HighlightedElement>> _listOfHighlightedElements;
    rt::Subscription _contextChange;
    rt::Subscription _sceneUnloaded;
};
