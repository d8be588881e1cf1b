// Moves its object on the platforms of its mask: a rectangle to the anchored 3D position m_newPosition, any
// other transform to the local position m_newPosition.
#pragma once

#include "DoOnPlatform.h"
#include "RectTransform.h"
#include "Vector3.h"

namespace CobbalEngine::Core {

class RepositionOnPlatform : public DoOnPlatform {
    RT_OBJECT(RepositionOnPlatform, DoOnPlatform, "CobbalEngine.Core.RepositionOnPlatform")
public:
    rt::Vector3 m_newPosition;

    void DoAction(Platforms) override {
        if (auto* rect = rt::RectTransform::From(GetTransform()))
            rect->SetAnchoredPosition3D(m_newPosition);
        else
            GetTransform()->SetLocalPosition(m_newPosition);
    }

    template <class V>
    void Reflect(V& v) {
        DoOnPlatform::Reflect(v);
        v("m_newPosition", m_newPosition);
    }
};

}  // namespace CobbalEngine::Core
