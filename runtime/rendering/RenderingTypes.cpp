/*
 * Connects the rendering classes to the engine's shared services: the type registry, the
 * field-copy mechanism and the resource loader. A second function puts the screen and the active
 * render target back to their defaults without undoing any registration.
 */
#include "FieldCopy.h"
#include "RenderingTypes.h"

#include "Resources.h"
#include "rendering/Camera.h"
#include "rendering/Grid.h"
#include "rendering/LineRenderer.h"
#include "rendering/Material.h"
#include "rendering/MeshRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/RenderTexture.h"
#include "rendering/Screen.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Tilemap.h"

namespace rt {

// A new rendering type needs its line here as well as its RT_OBJECT_JSON entry. Base types are
// listed ahead of the types derived from them, such as Renderer before SpriteRenderer.
void RegisterRenderingTypes() {
    TypeRegistry::Register(Texture::StaticType());
    TypeRegistry::Register(Texture2D::StaticType());
    TypeRegistry::Register(RenderTexture::StaticType());
    TypeRegistry::Register(Sprite::StaticType());
    TypeRegistry::Register(Shader::StaticType());
    TypeRegistry::Register(Material::StaticType());
    TypeRegistry::Register(Renderer::StaticType());
    TypeRegistry::Register(SpriteRenderer::StaticType());
    TypeRegistry::Register(LineRenderer::StaticType());
    TypeRegistry::Register(MeshRenderer::StaticType());
    TypeRegistry::Register(TileBase::StaticType());
    TypeRegistry::Register(Tile::StaticType());
    TypeRegistry::Register(Grid::StaticType());
    TypeRegistry::Register(Tilemap::StaticType());
    TypeRegistry::Register(ParticleSystem::StaticType());
    TypeRegistry::Register(ParticleSystemRenderer::StaticType());
    TypeRegistry::Register(Camera::StaticType());
    // Pooled effects and pictures are copied field by field, not through JSON, when a pool grows.
    RegisterFieldCopy<SpriteRenderer, ParticleSystem, ParticleSystemRenderer>();
    // Resources hands over the file's bytes, and the texture is returned as a plain Object.
    Resources::RegisterFileLoader(".png", [](std::string_view path, const std::string& bytes) -> Object* {
        return Texture2D::LoadPng(bytes, std::string(path));
    });
}

void ResetRenderingState() {
    Screen::Reset();
    // Also lets go of the Ref that the active slot holds. Shared shaders and sorting layers are
    // not touched here.
    RenderTexture::SetActive(nullptr);
}

}  // namespace rt
