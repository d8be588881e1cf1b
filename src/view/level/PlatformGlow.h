// PlatformGlow: one platform's reachability marker and the glow sprites over its art. The glow matches the
// platform to the layout's platform art (and its short walls or wall platforms) by position, and draws over
// the part of the top edge that the last path search reached, tinted by whether the card can be played there.
#pragma once

#include <vector>

#include "GameObject.h"
#include "content/assets/LevelArtSprites.h"
#include "match/level/Platform.h"
#include "rendering/Material.h"
#include "rendering/Shader.h"
#include "view/level/LevelEditorsUtils.h"

namespace ProjectVantor::GameLevels::Editor {
struct Level;
}

namespace ProjectVantor::View {

class PlatformAccessibilityFeedback;

class PlatformGlow final : public Match::IPlatformFeedback {
public:
    // What the level view lends; every member may be missing. The pointers must outlive the construction
    // only.
    struct Setup {
        const GameLevels::Editor::Level* level = nullptr;  // null: a level without art
        const LevelArtSprites* art = nullptr;
        rt::Material* glowMaterial = nullptr;
        rt::Shader* glowShader = nullptr;
        const LevelEditorsUtils::Sections* platformSections = nullptr;
        const LevelEditorsUtils::Sections* wallSections = nullptr;
        rt::GameObject* markerTemplate = nullptr;
    };
    struct WallGlow {
        rt::Ref<rt::GameObject> object;
        rt::Ref<rt::Material> material;
        float minX = 0, width = 0;
    };

    static constexpr float DETECT_PLATFORM_THRESHOLD = Match::Platform::DETECT_PLATFORM_THRESHOLD;
    static constexpr int kGlowOrder = 1001, kWallGlowOrder = 3001;

    PlatformGlow(const Setup& setup, const Match::Platform& platform);

    void Refresh(bool canPlay, bool isAccessible, rt::Vector2 mostLeft, rt::Vector2 mostRight,
                 float platformSizeX) override;
    void Hide() override;
    void HideGlows() override;
    void Destroy() override;

    rt::GameObject* GlowObject() const { return _glowSpriteGO.Get(); }
    rt::Material* GlowMaterial() const { return _glowSpriteMaterial.Get(); }
    const std::vector<WallGlow>& WallGlows() const { return _wallGlows; }
    PlatformAccessibilityFeedback* Marker() const { return _marker.Get(); }
    float PlatformArtMinX() const { return _platformArtMinX; }
    float PlatformArtWidth() const { return _platformArtWidth; }

private:
    void InitializeGlowSprite(const Setup& setup, const Match::Platform& platform);
    void LoadWallGlowSprite(const Setup& setup, size_t index, const std::string& spriteName, float x, float y,
                            float width, float height, int32_t sectionNumber);
    rt::Material* NewGlowMaterial(const Setup& setup);
    bool AnyWallGlow() const;

    rt::Ref<PlatformAccessibilityFeedback> _marker;
    rt::Ref<rt::GameObject> _glowSpriteGO;
    rt::Ref<rt::Material> _glowSpriteMaterial;
    std::vector<WallGlow> _wallGlows;
    rt::Color _glowColor = rt::Color::White(), _cantPlayColor{1, 0, 0, 1};
    float _platformArtMinX = 0, _platformArtWidth = 0, _scaleX = 1;
    bool _hasLevelArt = false, _hasArtSet = false;
};

}  // namespace ProjectVantor::View
