// MissionsCounter: completed over available missions of the shown chapter, as text and fill.
#pragma once

#include "MonoBehaviour.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

class MissionsCounter : public rt::MonoBehaviour {
    RT_OBJECT(MissionsCounter, rt::MonoBehaviour, "MissionsCounter")
public:
    rt::Ref<rt::Text> m_text;
    rt::Ref<rt::Image> m_fill;

    void Refresh();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_text", m_text);
        v("m_fill", m_fill);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _changed.Reset(); }

private:
    FreshSubscription _changed;
};
