// TutorialDisableTag: greys out (or hides) a tagged element of a menu and makes its extended buttons inert,
// recording it under its tag until the tutorial releases it. Releasing gives every image under the element
// the default material and brings back what was hidden. The menu registers itself as Instance when created.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "GameObject.h"
#include "ui/framework/menus/DOTweenMenu.h"

class TutorialDisableTag : public DOTweenMenu {
    RT_OBJECT(TutorialDisableTag, DOTweenMenu, "ProjectVantor.Tutorial.TutorialDisableTag")
public:
    static TutorialDisableTag* Instance() { return instance_.Get(); }

    // A later start under the same tag replaces the record (the earlier element stays as it is).
    void StartDisablingTaggedObjects(const std::string& tag, rt::GameObject* taggedElement, bool hideElement);
    // Nothing when no element is recorded under the tag.
    void StopDisablingTaggedObjects(const std::string& tag);

    rt::GameObject* Recorded(const std::string& tag) const;

protected:
    void OnAwake() override;
    void OnOnDestroy() override;

private:
    static inline rt::Ref<TutorialDisableTag> instance_;
    std::map<std::string, rt::Ref<rt::GameObject>> _listOfTaggedElements;
};
