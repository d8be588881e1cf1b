// MatchVisualFeedbacks: the game scene's play-position previews. When it starts it joins the running match
// controller's views as their previews (keeping the members other views registered) and leaves them when
// destroyed. The previews draw what the controller's card-play rules decided on the local hero's
// CardPlayPreviews, and show the AimFeedback icon while the pointer is over the hand strip.
#pragma once

#include <memory>

#include "MonoBehaviour.h"
#include "view/input/VisualFeedbacksManager.h"

namespace ProjectVantor::View {

class MatchVisualFeedbacks final : public rt::MonoBehaviour {
    RT_OBJECT(MatchVisualFeedbacks, rt::MonoBehaviour, "ProjectVantor.View.MatchVisualFeedbacks")
public:
    MatchVisualFeedbacks();
    ~MatchVisualFeedbacks() override;

    VisualFeedbacksManager& Manager() { return *_manager; }
    // Joins the controller of the game scene; nothing when there is none yet.
    void RegisterWithController();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<IFeedbackContext> _context;
    std::unique_ptr<VisualFeedbacksManager> _manager;
};

}  // namespace ProjectVantor::View
