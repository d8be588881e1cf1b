/*
 * Checks what renderers own and report: materials and property blocks, sprite and line bounds,
 * colour gradients, tilemap cells, and textures and sprites loaded from a resource folder. The
 * tests build objects directly, change one setting at a time and compare with values worked out by
 * hand. Where bad input is meant to be refused, a LogCapture created just before it counts the
 * errors. The loading test points the global resource root at a temporary folder and restores it
 * when done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "LogCapture.h"
#include "RenderingFixture.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "rendering/Grid.h"
#include "rendering/LineRenderer.h"
#include "rendering/Material.h"
#include "rendering/MaterialPropertyBlock.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Tilemap.h"

namespace {

using rt::Color;
using rt::GameObject;
using rt::Vector3;

class RenderersTest : public rt_test::RenderingTest {};

TEST_F(RenderersTest, RenderersGetTheirOwnMaterialCopyAndKeepPropertyBlocksApart) {
    auto* shared = rt::New<rt::Material>(rt::Shader::Find("Sprites/Default"));
    shared->SetName("Glow");
    shared->SetFloat("_OutlineSize", 0.1f);
    auto* a = GameObject::Create("A")->AddComponent<rt::SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<rt::SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // No colour was set on this material, so white is the default it reports.
    EXPECT_EQ(shared->GetColor(), Color::White());

    // The first GetMaterial makes a private copy and puts it in the renderer's shared slot, which
    // is why later calls and GetSharedMaterial return the same object. The copy starts with the
    // original's values and shader, and changing it leaves B alone.
    rt::Material* own = a->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->GetName(), "Glow (Instance)");
    EXPECT_EQ(a->GetMaterial(), own);
    EXPECT_EQ(a->GetSharedMaterial(), own);
    EXPECT_FLOAT_EQ(own->GetFloat("_OutlineSize"), 0.1f);
    own->SetColor(Color::Red());
    EXPECT_EQ(b->GetSharedMaterial()->GetColor(), Color::White());
    EXPECT_EQ(own->GetShader(), shared->GetShader());
    EXPECT_FALSE(own->HasProperty("_Black"));

    rt::MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Black());
    block.SetColor("_Black", Color::Red());
    a->SetPropertyBlock(block);
    // Changed after it was handed over: the renderer holds its own copy of the block, so it still
    // reads black.
    block.SetColor("_Color", Color::White());
    rt::MaterialPropertyBlock read;
    a->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::Black());
    EXPECT_EQ(read.GetColor("_Black"), Color::Red());
    // B has no block, and reading it empties the target, which still held A's two colours.
    b->GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty());

    // The copy goes with its renderer; the shared material stays.
    rt::Ref<rt::Material> ownRef(own);
    rt::DestroyImmediate(a->GetGameObject());
    EXPECT_FALSE(ownRef);
    EXPECT_TRUE(rt::IsAlive(shared));
}

TEST_F(RenderersTest, SpriteBoundsFollowPivotFlipsAndTransform) {
    auto* texture = rt::New<rt::Texture2D>(256, 256);
    rt::LogCapture log;
    // 200 + 100 reaches x = 300 on a texture 256 wide, so no sprite is made and one error is
    // logged.
    EXPECT_EQ(rt::Sprite::Create(texture, rt::Rect(200, 0, 100, 100), {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    // The pivot is given as a fraction of the rectangle and read back in pixels: (0 x 200, 0.5 x
    // 100). At 100 pixels per unit the sprite is 2 x 1 units.
    rt::Sprite* sprite = rt::Sprite::Create(texture, rt::Rect(0, 0, 200, 100), {0, 0.5f}, 100);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetPivot(), (rt::Vector2{0, 50}));
    auto* go = GameObject::Create("Hero");
    auto* renderer = go->AddComponent<rt::SpriteRenderer>();
    renderer->SetSprite(sprite);
    EXPECT_VEC3_NEAR(renderer->GetLocalBounds().center, Vector3(1, 0, 0), 1e-6);
    // The flip mirrors about the pivot, here the left edge, so the bounds move from x 0..2 to x
    // -2..0.
    renderer->SetFlipX(true);
    EXPECT_VEC3_NEAR(renderer->GetLocalBounds().center, Vector3(-1, 0, 0), 1e-6);
    go->GetTransform()->SetPosition({10, 5, 0});
    go->GetTransform()->SetLocalScale({2, 3, 1});
    // Scaled by (2, 3), the flipped box spans x -4..0 and y -1.5..1.5; moved by (10, 5), that is
    // 6..10 and 3.5..6.5.
    rt::Bounds world = renderer->GetBounds();
    EXPECT_VEC3_NEAR(world.GetMin(), Vector3(6, 3.5f, 0), 1e-5);
    EXPECT_VEC3_NEAR(world.GetMax(), Vector3(10, 6.5f, 0), 1e-5);
}

TEST_F(RenderersTest, LineRendererStepsItsGradientAndGuardsIndexes) {
    auto* line = GameObject::Create("Range")->AddComponent<rt::LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {2, 0, 0});
    line->SetPosition(2, {2, 4, 0});
    rt::LogCapture log;
    // Three positions allow indexes 0 to 2. The write is ignored, the read at 5 gives a zero
    // vector, and each logs an error.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(5), Vector3());
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 2);
    rt::Bounds b = line->GetBounds();
    // The points span (0, 0, 0) to (2, 4, 0), and the bounds add 0.5 on each side of all three
    // axes.
    EXPECT_VEC3_NEAR(b.GetMin(), Vector3(-0.5f, -0.5f, -0.5f), 1e-6);
    EXPECT_VEC3_NEAR(b.GetMax(), Vector3(2.5f, 4.5f, 0.5f), 1e-6);

    // A timer look: the timer colour up to t along the line, the line's colour after, in fixed steps.
    Color lineColor{0, 1, 0, 1}, timer{1, 0, 0, 1};
    line->SetStartColor(lineColor);
    line->SetEndColor(lineColor);
    rt::Gradient g;
    g.SetMode(rt::GradientMode::Fixed);
    // In fixed mode a place takes the colour of the next key, so the key at 0.3 holds the timer
    // colour up to there and the key at 1 covers the rest. GetStartColor is read before the
    // gradient is set and still gives the line's colour.
    g.SetKeys({{timer, 0}, {timer, 0.3f}, {line->GetStartColor(), 1}}, {{1, 0}, {1, 0.3f}, {1, 1}});
    line->SetColorGradient(g);
    EXPECT_EQ(line->GetColorGradient().Evaluate(0.299f), timer);
    EXPECT_EQ(line->GetColorGradient().Evaluate(0.301f), lineColor);
    // The start and end colours are the gradient's two ends, so setting the gradient has changed
    // the start.
    EXPECT_EQ(line->GetStartColor(), timer);
    EXPECT_EQ(line->GetEndColor(), lineColor);
    // Blended, halfway between keys.
    g.SetMode(rt::GradientMode::Blend);
    g.SetKeys({{Color::Black(), 0}, {Color::White(), 1}}, {{0, 0}, {1, 1}});
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // More than eight keys are cut to eight.
    std::vector<rt::GradientColorKey> many(10, {Color::White(), 0.5f});
    // With no alpha keys the gradient is opaque.
    g.SetKeys(many, {});
    EXPECT_EQ(g.GetColorKeys().size(), 8u);
    EXPECT_EQ(g.Evaluate(0.7f).a, 1);
}

TEST_F(RenderersTest, TilemapSetsAndClearsCellsAndConvertsByFloor) {
    auto* gridGo = GameObject::Create("Grid");
    gridGo->AddComponent<rt::Grid>()->SetCellSize({0.5f, 0.5f, 0});
    auto* mapGo = GameObject::Create("Main");
    // The map takes its cell size from the Grid on its parent.
    mapGo->GetTransform()->SetParent(gridGo->GetTransform());
    auto* map = mapGo->AddComponent<rt::Tilemap>();
    auto* wall = rt::New<rt::Tile>();
    map->SetTile({-1, 2, 0}, wall);
    map->SetTile({3, 3, 0}, wall);
    EXPECT_EQ(map->GetTile({-1, 2, 0}), wall);
    EXPECT_FALSE(map->HasTile({0, 2, 0}));
    EXPECT_EQ(map->GetUsedTilesCount(), 2);
    map->SetTile({3, 3, 0}, nullptr);
    EXPECT_EQ(map->GetUsedTilesCount(), 1);
    // -0.25 / 0.5 = -0.5 floors to -1, where truncation would give 0; 1.1 / 0.5 = 2.2 floors to 2.
    EXPECT_EQ(map->WorldToCell({-0.25f, 1.1f, 0}), (rt::Vector3Int{-1, 2, 0}));
    EXPECT_VEC3_NEAR(map->CellToWorld({-1, 2, 0}), Vector3(-0.5f, 1, 0), 1e-6);
    // CellToWorld gives the cell's lower corner; the centre lies half a cell, 0.25, further on
    // both axes.
    EXPECT_VEC3_NEAR(map->GetCellCenterWorld({-1, 2, 0}), Vector3(-0.25f, 1.25f, 0), 1e-6);
    // The cell was never cleared, but a destroyed tile reads as null instead of a dangling
    // pointer.
    rt::DestroyImmediate(wall);
    EXPECT_EQ(map->GetTile({-1, 2, 0}), nullptr);
    map->ClearAllTiles();
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
}

TEST_F(RenderersTest, TexturesAndSpritesLoadFromPngHeadersByResourcePath) {
    // The process id keeps test processes running side by side out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("vantor_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "UI");
    auto oldRoot = rt::ResourceFolder::GetRoot();
    rt::ResourceFolder::SetRoot(folder);
    // Signature, IHDR length and name, width 300, height 120, then the rest of the header.
    const unsigned char png[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                 'R',  0,   0,   0x01, 0x2C, 0,    0,    0,    0x78, 8, 6, 0,  0,   0};
    // The file ends with its header and has no pixel data, so the size must come from the header:
    // 0x012C = 300 and 0x78 = 120. The temporary stream closes at the end of the statement, so the
    // file is complete before it is loaded.
    std::ofstream(folder / "UI/Coin.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(folder / "UI/Broken.png", std::ios::binary) << "not a picture";

    auto* texture = rt::Resources::Load<rt::Texture2D>("UI/Coin");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 300);
    EXPECT_EQ(texture->GetHeight(), 120);
    EXPECT_FALSE(texture->IsReadable());
    auto* sprite = rt::Resources::Load<rt::Sprite>("UI/Coin");
    ASSERT_NE(sprite, nullptr);
    // The sprite is built on the texture already loaded for this path, not on a second one.
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->GetRect(), rt::Rect(0, 0, 300, 120));
    EXPECT_TRUE(rt::Resources::Exists("UI/Coin"));

    rt::LogCapture log;
    EXPECT_EQ(rt::Resources::Load<rt::Texture2D>("UI/Broken"), nullptr);
    EXPECT_TRUE(log.Has("Texture2D: 'UI/Broken' is not a PNG of a usable size"));
    // The height ends at byte 24 (8 signature, 4 length, 4 name, 4 width, 4 height), so 23 bytes
    // are one too few.
    EXPECT_FALSE(rt::Texture2D::ReadPngSize(std::string_view(reinterpret_cast<const char*>(png), 23)));
    // Unloaded before the root changes back, so nothing loaded from the temporary folder stays
    // behind under its path.
    rt::Resources::UnloadAll();
    rt::ResourceFolder::SetRoot(oldRoot);
    std::filesystem::remove_all(folder);
}

}  // namespace
