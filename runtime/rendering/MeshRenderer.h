// MeshRenderer: draws a mesh with its materials. Headless no mesh is modelled; the local bounds stand for
// the mesh's box (a unit cube until set).
#pragma once

#include "Renderer.h"

namespace rt {

class MeshRenderer : public Renderer {
    RT_OBJECT(MeshRenderer, Renderer, "rt.MeshRenderer")
public:
    Bounds GetLocalBounds() const override { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("m_LocalBounds", localBounds_);
    }

private:
    Bounds localBounds_{Vector3(), Vector3::One()};
};

}  // namespace rt
