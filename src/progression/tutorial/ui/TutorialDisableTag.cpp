/*
 * Switches off the extended buttons under an element and greys or hides what they draw, then keeps
 * the element in a map so that the stop call, which is given only the tag, can find it again. No
 * earlier state is saved: stopping works out from each image whether it was hidden or greyed.
 */
#include "TutorialDisableTag.h"

#include <vector>

#include "menus/progression/MainMenuManager.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/framework/widgets/XButton.h"

namespace {

template <class T>
std::vector<T*> Under(rt::GameObject* go, bool includeInactive) {
    std::vector<T*> found;
    go->GetComponentsInChildren(found, includeInactive);
    return found;
}

// A button with no visual gives an empty list, so the loops over it do nothing. Inactive images
// are included.
std::vector<rt::Image*> VisualImages(XButton* button) {
    SelectableVisual* visual = button->GetXSelectable().m_visual.Get();
    if (!visual) return {};
    return Under<rt::Image>(visual->GetGameObject(), true);
}

}  // namespace

void TutorialDisableTag::OnAwake() {
    instance_ = this;
}

void TutorialDisableTag::OnOnDestroy() {
    // A newer menu may have registered itself since, and its registration must survive this one's
    // end.
    if (instance_.Get() == this) instance_.Reset();
}

void TutorialDisableTag::StartDisablingTaggedObjects(const std::string& tag, rt::GameObject* taggedElement,
                                                     bool hideElement) {
    if (!taggedElement) return;
    rt::Material* grey = MainMenuManager::GrayScaleMaterial();
    for (XButton* button : Under<XButton>(taggedElement, false)) {
        button->SetInteractable(false);
        for (rt::Image* image : VisualImages(button)) {
            if (hideElement)
                image->SetEnabled(false);
            else
                image->SetMaterial(grey);
        }
    }
    if (hideElement) {
        for (rt::Image* image : Under<rt::Image>(taggedElement, false)) image->SetEnabled(false);
        for (rt::Text* text : Under<rt::Text>(taggedElement, false)) text->SetEnabled(false);
        for (rt::RichText* text : Under<rt::RichText>(taggedElement, false)) text->SetEnabled(false);
    }
    _listOfTaggedElements[tag] = taggedElement;
}

void TutorialDisableTag::StopDisablingTaggedObjects(const std::string& tag) {
    auto it = _listOfTaggedElements.find(tag);
    if (it == _listOfTaggedElements.end()) return;
    rt::GameObject* element = it->second.Get();
    // The record goes before the element is tested, so a tag whose element is gone is cleared too.
    _listOfTaggedElements.erase(it);
    if (!element) return;
    // An enabled image is taken as greyed, a disabled one as hidden. An image under a button's
    // visual can come through twice: if hidden, the first pass enables it and the second resets
    // its material.
    auto restore = [](rt::Image* image) {
        if (image->IsEnabled())
            image->SetMaterial(nullptr);
        else
            image->SetEnabled(true);
    };
    for (XButton* button : Under<XButton>(element, false)) {
        button->SetInteractable(true);
        for (rt::Image* image : VisualImages(button)) restore(image);
    }
    for (rt::Image* image : Under<rt::Image>(element, false)) restore(image);
    for (rt::Text* text : Under<rt::Text>(element, false)) text->SetEnabled(true);
    for (rt::RichText* text : Under<rt::RichText>(element, false)) text->SetEnabled(true);
}

rt::GameObject* TutorialDisableTag::Recorded(const std::string& tag) const {
    auto it = _listOfTaggedElements.find(tag);
    return it == _listOfTaggedElements.end() ? nullptr : it->second.Get();
}
