// AnimationEventHandler: turns the named events of the skeleton on its object into actions: "WwiseEvent"
// posts the audio event named by the event's text on this object, "OnChestOpened" raises OnClickEvent;
// other names are ignored. moonwalk_start, called by name from a clip event, starts the local hero's
// end-of-match walk.
#pragma once

#include <string_view>
#include <vector>

#include "Event.h"
#include "MonoBehaviour.h"
#include "skeleton/SkeletonClip.h"

namespace ProjectVantor::View {

class AnimationEventHandler final : public rt::MonoBehaviour {
    RT_OBJECT(AnimationEventHandler, rt::MonoBehaviour, "ProjectVantor.View.AnimationEventHandler")
public:
    AnimationEventHandler() = default;
    // A copy binds its own skeleton when it starts; listeners stay with the original.
    AnimationEventHandler(const AnimationEventHandler& other) : MonoBehaviour(other) {}

    rt::Event<> OnClickEvent;

    void Start() override { BindEventHandler(); }
    // Subscribes to the skeleton animation and the interface skeleton graphic on this object, once each.
    void BindEventHandler();
    void HandleEvent(const rt::SkeletonEvent& event);
    void WwiseEvent(std::string_view name);
    void moonwalk_start();

private:
    std::vector<rt::Subscription> _subscriptions;
};

}  // namespace ProjectVantor::View
