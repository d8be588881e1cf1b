// The platform components of the layout: RepositionOnIPhoneX moves its element like RepositionOnPlatform;
// the platform actions of ResizeOnIPhoneX and SetMarginsOnIPhoneX do nothing on this platform.
#pragma once

#include "engine/core/RepositionOnPlatform.h"

class RepositionOnIPhoneX : public CobbalEngine::Core::RepositionOnPlatform {
    RT_OBJECT(RepositionOnIPhoneX, CobbalEngine::Core::RepositionOnPlatform, "RepositionOnIPhoneX")
};

class ResizeOnIPhoneX : public CobbalEngine::Core::DoOnPlatform {
    RT_OBJECT(ResizeOnIPhoneX, CobbalEngine::Core::DoOnPlatform, "ResizeOnIPhoneX")
public:
    rt::Vector2 m_newSize;
    void DoAction(CobbalEngine::Core::Platforms) override {}
    template <class V>
    void Reflect(V& v) {
        DoOnPlatform::Reflect(v);
        v("m_newSize", m_newSize);
    }
};

class SetMarginsOnIPhoneX : public CobbalEngine::Core::DoOnPlatform {
    RT_OBJECT(SetMarginsOnIPhoneX, CobbalEngine::Core::DoOnPlatform, "SetMarginsOnIPhoneX")
public:
    float m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    void DoAction(CobbalEngine::Core::Platforms) override {}
    template <class V>
    void Reflect(V& v) {
        DoOnPlatform::Reflect(v);
        v("m_top", m_top);
        v("m_bottom", m_bottom);
        v("m_left", m_left);
        v("m_right", m_right);
    }
};
