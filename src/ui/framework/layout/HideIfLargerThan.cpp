/*
 * Listens to the content fitter above the element and switches the images on or off at each size
 * change it reports. The subscription lasts while the component is enabled.
 */
#include "HideIfLargerThan.h"

#include <vector>

#include "GameObject.h"
#include "ui/Image.h"

void HideIfLargerThan::Start() {
    _contentSizeFitter = GetGameObject()->GetComponentInParent<XContentSizeFitter>();
    Subscribe();
}

void HideIfLargerThan::OnEnable() {
    if (!_contentSizeFitter) _contentSizeFitter = GetGameObject()->GetComponentInParent<XContentSizeFitter>();
    Subscribe();
}

void HideIfLargerThan::Subscribe() {
    // Start and OnEnable both come here, so the old subscription is dropped first.
    _subscription.Reset();
    rt::Ref<HideIfLargerThan> self(this);
    if (auto* fitter = _contentSizeFitter.Get())
        _subscription = fitter->onSizeChanged.Subscribe([self] {
            if (auto* h = self.Get()) h->OnFitterSizeChanged();
        });
}

void HideIfLargerThan::OnFitterSizeChanged() {
    auto* fitter = _contentSizeFitter.Get();
    if (!fitter) return;
    std::vector<rt::Image*> images;
    // Images are gathered again at each change, so children added since are covered too.
    GetGameObject()->GetComponentsInChildren(images, true);
    if (m_size.x > 0)
        for (auto* image : images) image->SetEnabled(fitter->PreferredSize().x < m_size.x);
    if (m_size.y > 0)
        for (auto* image : images) image->SetEnabled(fitter->PreferredSize().y < m_size.y);
}
