// HideIfLargerThan: hides the images of its element and descendants while the nearest content fitter above
// it computes a size at or over m_size on an axis (0 or less: no limit on that axis).
#pragma once

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/XContentSizeFitter.h"

class HideIfLargerThan : public rt::MonoBehaviour {
    RT_OBJECT(HideIfLargerThan, rt::MonoBehaviour, "HideIfLargerThan")
public:
    rt::Vector2 m_size;

    void OnFitterSizeChanged();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_size", m_size);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _subscription.Reset(); }

private:
    void Subscribe();
    rt::Ref<XContentSizeFitter> _contentSizeFitter;
    FreshSubscription _subscription;
};
