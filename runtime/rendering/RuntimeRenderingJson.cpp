// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "rendering/Camera.h"
#include "rendering/Grid.h"
#include "rendering/LineRenderer.h"
#include "rendering/Material.h"
#include "rendering/MeshRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/RenderTexture.h"
#include "rendering/Renderer.h"
#include "rendering/Shader.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture.h"
#include "rendering/Texture2D.h"
#include "rendering/Tile.h"
#include "rendering/Tilemap.h"

RT_OBJECT_JSON(rt::Camera)
RT_OBJECT_JSON(rt::Grid)
RT_OBJECT_JSON(rt::LineRenderer)
RT_OBJECT_JSON(rt::Material)
RT_OBJECT_JSON(rt::MeshRenderer)
RT_OBJECT_JSON(rt::ParticleSystem)
RT_OBJECT_JSON(rt::ParticleSystemRenderer)
RT_OBJECT_JSON(rt::RenderTexture)
RT_OBJECT_JSON(rt::Renderer)
RT_OBJECT_JSON(rt::Shader)
RT_OBJECT_JSON(rt::Sprite)
RT_OBJECT_JSON(rt::SpriteRenderer)
RT_OBJECT_JSON(rt::Texture)
RT_OBJECT_JSON(rt::Texture2D)
RT_OBJECT_JSON(rt::TileBase)
RT_OBJECT_JSON(rt::Tile)
RT_OBJECT_JSON(rt::Tilemap)
