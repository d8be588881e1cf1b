// ReconnectCamera: keeps a canvas drawn through the scene's camera after the camera rig was replaced.
#pragma once

#include "MonoBehaviour.h"
#include "ui/Canvas.h"

namespace ProjectVantor::View {

// Gives a canvas without a world camera the scene's main camera, once per frame.
class ReconnectCamera final : public rt::MonoBehaviour {
    RT_OBJECT(ReconnectCamera, rt::MonoBehaviour, "ReconnectCamera")
public:
    rt::Ref<rt::Canvas> m_canvas;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_canvas", m_canvas);
    }

protected:
    void Update() override;
};

}  // namespace ProjectVantor::View
