/*
 * Builds one platform's glow objects once, in the constructor, and from then on only switches them
 * on or off and updates their material properties. Construction matches level art by position,
 * creates each glow inactive with its own material, and records the left edge and world width of
 * the art under it. Refresh turns the reached span into fractions of that stored width, so it can
 * only light what construction found. The wall list may hold empty slots, which is why the loops
 * over it test each object first.
 */
#include "view/level/PlatformGlow.h"

#include <algorithm>
#include <string>

#include "Log.h"
#include "Transform.h"
#include "Vector4.h"
#include "match/level/Level.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "view/input/PlatformAccessibilityFeedback.h"

namespace ProjectVantor::View {

namespace Ed = GameLevels::Editor;

namespace {

constexpr float kMarkerDrop = 0.25f;
constexpr float kTilingPerUnit = 15;

// A missing list, an index out of range or an empty section gives null, and PlaceGlow then leaves
// the glow without a parent.
rt::Transform* SectionOf(const LevelEditorsUtils::Sections* sections, int32_t index) {
    if (!sections || index < 0 || index >= static_cast<int32_t>(sections->size()) || !(*sections)[index])
        return nullptr;
    return (*sections)[index]->GetTransform();
}

bool Within(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// Pixels divided by pixels per unit, times scale: 150 pixels at 100 per unit and scale 2 give 3
// units. A non-positive pixels-per-unit value gives 0, which Refresh treats as nothing to draw.
float WorldWidth(const rt::Sprite* sprite, float scale) {
    const float ppu = sprite->GetPixelsPerUnit();
    return ppu > 0 ? sprite->GetRect().width / ppu * scale : 0;
}

// A glow object: the sprite on the environment layer at that order, placed in world space, then parented.
rt::GameObject* PlaceGlow(rt::Sprite* glow, int order, rt::Material* material, rt::Vector3 position,
                          float width, float height, rt::Transform* parent, rt::Color color) {
    auto* go = rt::GameObject::Create(glow->GetName());
    auto* renderer = go->AddComponent<rt::SpriteRenderer>();
    renderer->SetSprite(glow);
    renderer->SetSortingLayerName("Environment");
    renderer->SetSortingOrder(order);
    renderer->SetSharedMaterial(material);
    // The colour is written to the material itself, so the caller must pass one that no other glow
    // uses, or both would change together.
    material->SetColor("_Color", color);
    rt::Transform* t = go->GetTransform();
    // Position and scale are set while the object still has no parent, so both are world values;
    // parenting first would make the scale relative to the section.
    t->SetPosition(position);
    t->SetLocalScale({width, height, t->GetLocalScale().z});
    if (parent) t->SetParent(parent, true);
    // Stays off until Refresh finds a reached span to show.
    go->SetActive(false);
    return go;
}

}  // namespace

PlatformGlow::PlatformGlow(const Setup& setup, const Match::Platform& platform) {
    if (setup.markerTemplate) {
        const rt::Vector2 mid = (platform.TopLeft() + platform.TopRight()) / 2;
        rt::GameObject* marker = rt::Instantiate(setup.markerTemplate, nullptr, false);
        marker->GetTransform()->SetPosition({mid.x, mid.y - kMarkerDrop, 0});
        _marker = marker->GetComponentInChildren<PlatformAccessibilityFeedback>(true);
    }
    InitializeGlowSprite(setup, platform);
}

// Each glow needs its own material because Refresh writes a different span, tiling and colour per
// glow. The template only supplies starting properties and is not modified.
rt::Material* PlatformGlow::NewGlowMaterial(const Setup& setup) {
    auto* material = rt::New<rt::Material>(setup.glowShader);
    if (setup.glowMaterial) material->CopyPropertiesFromMaterial(*setup.glowMaterial);
    return material;
}

void PlatformGlow::InitializeGlowSprite(const Setup& setup, const Match::Platform& platform) {
    // Flags and colours are stored before the early return because Refresh reads them later.
    // Without an art set, the white and red defaults remain.
    _hasLevelArt = setup.level && setup.level->m_containsLevelArt;
    _hasArtSet = setup.art != nullptr;
    if (setup.art)
        _glowColor = setup.art->m_platformGlowColor, _cantPlayColor = setup.art->m_platformGlowCantPlayColor;
    if (!_hasLevelArt || !setup.art) return;
    const Ed::Level& level = *setup.level;
    const rt::Vector2 bl = platform.BottomLeft(), br = platform.BottomRight(), tl = platform.TopLeft();
    // A platform whose top lies exactly at y 0 gets a tolerance of 1.2 instead of the usual
    // threshold.
    const float t = platform.TopLeft().y == 0 ? 1.2f : DETECT_PLATFORM_THRESHOLD;

    const Ed::PlatformArt* art = nullptr;
    // The first art entry near the bottom-left corner wins. Its y is compared after taking off
    // 0.5: with the top at 0 and the bottom at -1, the tolerance is 1.2 and m_posY may lie from
    // -1.7 to 0.7.
    for (const Ed::PlatformArt& a : level.m_listPlatformsArt)
        if (Within(a.m_posX, bl.x - t, bl.x + t) && Within(a.m_posY - 0.5f, bl.y - t, bl.y + t)) {
            art = &a;
            break;
        }
    if (art) {
        if (rt::Sprite* sprite = LevelEditorsUtils::GetPlatformSpriteFromName(art->m_spriteName, setup.art)) {
            const std::string glowName = art->m_spriteName + "_Glow";
            rt::Sprite* glow = LevelEditorsUtils::GetPlatformSpriteGlowFromName(glowName, setup.art);
            // A missing glow sprite ends the whole setup, so no wall glows are looked for either.
            // A missing base sprite only skips this block, and the wall search still runs.
            if (!glow) {
                rt::Log::Warning("Platform glow: couldn't find " + glowName);
                return;
            }
            _glowSpriteMaterial = NewGlowMaterial(setup);
            _glowSpriteGO = PlaceGlow(glow, kGlowOrder, _glowSpriteMaterial.Get(),
                                      {art->m_posX, art->m_posY, 0}, art->m_width, art->m_height,
                                      SectionOf(setup.platformSections, art->m_sectionNumber), _glowColor);
            _scaleX = art->m_width;
            _platformArtMinX = art->m_posX;
            _platformArtWidth = WorldWidth(sprite, art->m_width);
        }
    }

    // Accepts positions along the platform's full width and height, widened by the tolerance. The
    // 0.5 added to both y bounds matches the 0.5 taken off the art's y above.
    auto inWallRange = [&](float x, float y) {
        return Within(x, bl.x - t, br.x + t) && Within(y, bl.y - t + 0.5f, tl.y + t + 0.5f);
    };
    size_t index = 0;
    for (const Ed::Wall& w : level.m_listWalls)
        if (w.m_spriteName.find("Short") != std::string::npos && inWallRange(w.m_posX, w.m_posY))
            LoadWallGlowSprite(setup, index++, w.m_spriteName, w.m_posX, w.m_posY, w.m_width, w.m_height,
                               w.m_sectionNumber);
    // The index counts matching short walls, including those whose sprites failed to load, so wall
    // platforms are tried only when no short wall matched.
    if (index != 0) return;
    for (const Ed::WallPlatform& w : level.m_listWallPlatforms)
        if (inWallRange(w.m_posX, w.m_posY))
            LoadWallGlowSprite(setup, index++, w.m_spriteName, w.m_posX, w.m_posY, w.m_width, w.m_height,
                               w.m_sectionNumber);
}

void PlatformGlow::LoadWallGlowSprite(const Setup& setup, size_t index, const std::string& spriteName,
                                      float x, float y, float width, float height, int32_t sectionNumber) {
    rt::Sprite* sprite = LevelEditorsUtils::GetPlatformSpriteFromName(spriteName, setup.art);
    if (!sprite) {
        rt::Log::Warning("Wall sprite couldn't find " + spriteName);
        return;
    }
    const std::string glowName = spriteName + "_Glow";
    rt::Sprite* glow = LevelEditorsUtils::GetPlatformSpriteGlowFromName(glowName, setup.art);
    if (!glow) {
        rt::Log::Warning("Wall glow couldn't find " + glowName);
        return;
    }
    // The slot follows the match index, not the number of successes. If match 0 fails and match 1
    // loads, slot 0 stays empty.
    if (_wallGlows.size() <= index) _wallGlows.resize(index + 1);
    WallGlow& w = _wallGlows[index];
    w.material = NewGlowMaterial(setup);
    w.object = PlaceGlow(glow, kWallGlowOrder, w.material.Get(), {x, y, 0}, width, height,
                         SectionOf(setup.wallSections, sectionNumber), _glowColor);
    _scaleX = width;
    w.width = WorldWidth(sprite, width);
    // A wall's x is its centre, so the left edge is half a width back, whereas platform art uses
    // its x as the left edge directly.
    w.minX = x - w.width / 2;
}

bool PlatformGlow::AnyWallGlow() const {
    return std::any_of(_wallGlows.begin(), _wallGlows.end(),
                       [](const WallGlow& w) { return bool(w.object); });
}

void PlatformGlow::Refresh(bool canPlay, bool isAccessible, rt::Vector2 mostLeft, rt::Vector2 mostRight,
                           float platformSizeX) {
    if (!isAccessible) {
        if (_hasLevelArt && _glowSpriteGO) {
            _glowSpriteGO->SetActive(false);
        } else if (_hasLevelArt && AnyWallGlow()) {
            HideGlows();
        } else if (_marker) {
            _marker->SetActive(false);
        }
        return;
    }
    if (!_hasArtSet || !_hasLevelArt) return;
    const rt::Color color = canPlay ? _glowColor : _cantPlayColor;
    if (_glowSpriteGO && _glowSpriteMaterial) {
        // A sprite of no width has no reachable fraction to draw.
        const bool sized = _platformArtWidth > 0;
        _glowSpriteGO->SetActive(sized);
        if (sized) {
            // The reached span as fractions of the art's width: art from x 2 with width 4, reached
            // from 3 to 5, gives 0.25 and 0.75. Unlike the wall spans below, these are not clamped
            // to 0..1.
            _glowSpriteMaterial->SetVector("_MinMax",
                                           {(mostLeft.x - _platformArtMinX) / _platformArtWidth,
                                            (mostRight.x - _platformArtMinX) / _platformArtWidth, 0, 0});
            _glowSpriteMaterial->SetFloat("_XExtraTexTiling", platformSizeX * kTilingPerUnit);
            _glowSpriteMaterial->SetColor("_Color", color);
        }
    }
    const float L = mostLeft.x, R = mostRight.x;
    for (WallGlow& w : _wallGlows) {
        if (!w.object || !w.material) continue;
        const float m = w.minX, width = w.width;
        // Equal ends mean nothing to draw, so a wall outside the reached span, or one without
        // width, falls through both cases and is switched off.
        float from = 0, to = 0;
        if (width > 0 && m >= L && R >= m + width) {
            from = 0, to = 1;
        } else if (width > 0 && !(m >= R) && !(L >= m + width)) {
            // Partial overlap, clamped to the wall: a wall from 2 to 6 with a reach of 4 to 9
            // gives 0.5 to 1. Walls that merely touch the reach at an edge are excluded by the
            // condition.
            from = std::max(0.0f, (L - m) / width), to = std::min(1.0f, (R - m) / width);
        }
        const bool active = from != to;
        w.object->SetActive(active);
        if (!active) continue;
        w.material->SetVector("_MinMax", {from, to, 0, 0});
        w.material->SetFloat("_XExtraTexTiling", width * kTilingPerUnit);
        w.material->SetColor("_Color", color);
    }
}

void PlatformGlow::Hide() {
    if (_marker) _marker->SetActive(false);
    if (_glowSpriteGO) {
        _glowSpriteGO->SetActive(false);
    } else {
        for (WallGlow& w : _wallGlows)
            if (w.object) w.object->SetActive(false);
    }
}

// Switches off the platform glow and the wall glows together and leaves the marker as it is.
void PlatformGlow::HideGlows() {
    if (_glowSpriteGO) _glowSpriteGO->SetActive(false);
    for (WallGlow& w : _wallGlows)
        if (w.object) w.object->SetActive(false);
}

void PlatformGlow::Destroy() {
    if (_marker) rt::Destroy(_marker->GetGameObject());
    _marker.Reset();
}

}  // namespace ProjectVantor::View
