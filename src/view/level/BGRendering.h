// BGRendering: bakes the level's static art into a grid of background sprites. A dedicated orthographic
// camera photographs the baked layer tile by tile into a render target; each picture is copied into its own
// texture and shown by a plain sprite, after which the photographed objects can go.
#pragma once

#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "Vector3.h"
#include "rendering/Camera.h"
#include "rendering/RenderTexture.h"
#include "rendering/SpriteRenderer.h"

namespace ProjectVantor::View {

// The centres of the photographed tiles for the corners and the camera's orthographic size s: integers from
// the bottom-left corner (truncated) while below the top-right corner + s, in steps of 2s (truncated).
std::vector<rt::Vector2Int> BackgroundTileCenters(rt::Vector2 bottomLeft, rt::Vector2 topRight, float size);
// The sprite scale of one axis for a target of `pixels`: (s / 5) x (1024 / pixels, whole) x 0.977.
float BackgroundSpriteScale(int pixels, float size);

class BGRendering final : public rt::MonoBehaviour {
    RT_OBJECT(BGRendering, rt::MonoBehaviour, "BGRendering")
public:
    static constexpr int BAKED_LAYER = 8;

    rt::Ref<rt::Camera> backgroundCamera;
    rt::Ref<rt::RenderTexture> m_renderTexture;
    rt::Ref<rt::SpriteRenderer> _2dPrefab;
    rt::Vector2 m_bottomLeftCorner{-50, -50}, m_topRightCorner{50, 50};
    rt::Ref<rt::Transform> m_bGParent;
    rt::Vector3 m_offset;
    bool m_compress = true;

    void Setup();
    void Generate(float size);

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("backgroundCamera", backgroundCamera);
        v("m_renderTexture", m_renderTexture);
        v("_2dPrefab", _2dPrefab);
        v("m_bottomLeftCorner", m_bottomLeftCorner);
        v("m_topRightCorner", m_topRightCorner);
        v("m_bGParent", m_bGParent);
        v("m_offset", m_offset);
        v("m_compress", m_compress);
    }
    // The background sprites made by the last Generate.
    const std::vector<rt::Ref<rt::SpriteRenderer>>& Tiles() const { return _tiles; }

private:
    std::vector<rt::Ref<rt::SpriteRenderer>> _tiles;
};

}  // namespace ProjectVantor::View
