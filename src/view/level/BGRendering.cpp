#include "view/level/BGRendering.h"

#include "Log.h"
#include "Transform.h"
#include "rendering/Sprite.h"
#include "rendering/Texture2D.h"

namespace ProjectVantor::View {

std::vector<rt::Vector2Int> BackgroundTileCenters(rt::Vector2 bl, rt::Vector2 tr, float size) {
    std::vector<rt::Vector2Int> centres;
    const int step = static_cast<int>(2 * size);
    // A step of no length would never leave the range.
    if (step <= 0) return centres;
    for (int x = static_cast<int>(bl.x); static_cast<float>(x) < tr.x + size; x += step)
        for (int y = static_cast<int>(bl.y); static_cast<float>(y) < tr.y + size; y += step)
            centres.push_back({x, y});
    return centres;
}

float BackgroundSpriteScale(int pixels, float size) {
    const int q = pixels > 0 ? 1024 / pixels : 0;
    return size / 5 * static_cast<float>(q) * 0.977f;
}

void BGRendering::Setup() {
    // The stand-in engine has one render format; the target only needs its pixels.
    if (m_renderTexture && !m_renderTexture->IsCreated()) m_renderTexture->Create();
}

void BGRendering::Generate(float size) {
    rt::Camera* camera = backgroundCamera.Get();
    rt::RenderTexture* target = m_renderTexture.Get();
    if (!camera || !target) {
        rt::Log::Error("BGRendering: the background camera or its render target is missing");
        return;
    }
    // Nothing draws a camera's picture without a drawing backend (a test stepping the scene alone): the
    // tiles would be blank and the art they replace lost, so the art stays as it is.
    if (!rt::Camera::GetTargetPainterContext()) return;
    camera->SetOrthographicSize(size);
    camera->SetTargetTexture(target);
    camera->SetCullingMask(1 << BAKED_LAYER);
    const int w = target->GetWidth(), h = target->GetHeight();
    const float kx = BackgroundSpriteScale(w, size), ky = BackgroundSpriteScale(h, size);
    _tiles.clear();
    for (rt::Vector2Int c : BackgroundTileCenters(m_bottomLeftCorner, m_topRightCorner, size)) {
        camera->GetTransform()->SetPosition({static_cast<float>(c.x), static_cast<float>(c.y), -10});
        camera->Render();
        auto* texture = rt::New<rt::Texture2D>(w, h, rt::TextureFormat::RGB24);
        texture->SetWrapMode(rt::TextureWrapMode::Mirror);
        texture->SetFilterMode(rt::FilterMode::Point);
        rt::RenderTexture* previous = rt::RenderTexture::GetActive();
        rt::RenderTexture::SetActive(target);
        texture->ReadPixels(rt::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
        // Only the drawn picture is kept: a readable copy of every tile would cost four times its pixels.
        texture->Apply(false, true);
        rt::RenderTexture::SetActive(previous);
        if (m_compress) texture->Compress(false);
        rt::Sprite* sprite = rt::Sprite::Create(
            texture, rt::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, 100);
        rt::SpriteRenderer* tile =
            _2dPrefab ? rt::Instantiate(_2dPrefab.Get(), m_bGParent.Get(), false)
                      : rt::GameObject::Create("Background")->AddComponent<rt::SpriteRenderer>();
        if (!_2dPrefab && m_bGParent) tile->GetTransform()->SetParent(m_bGParent.Get(), false);
        tile->GetGameObject()->SetActive(true);
        tile->SetSprite(sprite);
        tile->GetTransform()->SetPosition(
            {static_cast<float>(c.x) + m_offset.x, static_cast<float>(c.y) + m_offset.y, m_offset.z});
        tile->GetTransform()->SetLocalScale({kx, ky, 0});
        _tiles.emplace_back(tile);
    }
}

}  // namespace ProjectVantor::View
