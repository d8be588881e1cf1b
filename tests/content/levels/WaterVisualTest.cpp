/*
 * Tests the placeholder sprite that a water area builds for itself: its place, tint and size, the
 * limits on its texture, and who destroys it. CreateVisual returns a game object whose renderer
 * shows a sprite made at run time over a blank texture. An OwnedRenderAssets component on that
 * object ties the sprite and texture to its life. The log is captured in each case, since a normal
 * area must stay silent.
 */
#include <gtest/gtest.h>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/GameAreas.h"
#include "gamedata/OwnedRenderAssets.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "rendering/SpriteRenderer.h"

namespace {

class WaterVisual : public ::testing::Test {
protected:
    void SetUp() override { RegisterContentDataTypes(); }
    // A member, so each test gets a fresh application that exists before SetUp runs.
    rt::Application app;
};

TEST_F(WaterVisual, IsATintedBlankSpriteOfTheAreaAtItsCentre) {
    rt::LogCapture log;
    // The arguments are the centre and the half sizes: 2.25 and 0.75 make an area of 4.5 x 1.5
    // units.
    rt::GameObject* visual = WaterAreaGame(3, -2, 2.25f, 0.75f).CreateVisual();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetName(), "Water temporary visuals");
    EXPECT_TRUE(visual->IsActiveInHierarchy());
    EXPECT_EQ(visual->GetTransform()->GetPosition(), rt::Vector3(3, -2, 0));

    auto* renderer = visual->GetComponent<rt::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetColor(), rt::Color(0, 1, 1, 0.325f));
    EXPECT_EQ(renderer->GetSortingLayerName(), "Water");
    EXPECT_EQ(renderer->GetSortingOrder(), 0);

    // 4.5 x 1.5 units round (halves to even) to a 4 x 2 texture, which the sprite covers at 1 pixel per unit.
    rt::Sprite* sprite = renderer->GetSprite();
    ASSERT_NE(sprite, nullptr);
    rt::Texture2D* texture = sprite->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 4);
    EXPECT_EQ(texture->GetHeight(), 2);
    EXPECT_EQ(sprite->GetRect(), rt::Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->GetNormalizedPivot(), rt::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->GetPixelsPerUnit(), 1);
    const rt::Bounds bounds = renderer->GetBounds();
    EXPECT_EQ(bounds.center, rt::Vector3(3, -2, 0));
    // The bounds follow the rounded texture, 4 x 2, and not the area's exact 4.5 x 1.5.
    EXPECT_EQ(bounds.GetSize(), rt::Vector3(4, 2, 0));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WaterVisual, OversizedAreaGetsTheCappedTextureAndOneWarning) {
    rt::LogCapture log;
    // The width of 2,000,000 units is cut to the cap. The height of 0.4 would round to 0 and is
    // raised to 1, since a texture needs at least one pixel each way.
    rt::GameObject* visual = WaterAreaGame(0, 0, 1e6f, 0.2f).CreateVisual();
    rt::Sprite* sprite = visual->GetComponent<rt::SpriteRenderer>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), WaterAreaGame::kMaxVisualTextureSide);
    EXPECT_EQ(sprite->GetTexture()->GetHeight(), 1);
    EXPECT_EQ(sprite->GetRect(), rt::Rect(0, 0, WaterAreaGame::kMaxVisualTextureSide, 1));
    // Only one line in all: raising the height to 1 is not reported.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 1);
    EXPECT_TRUE(log.HasFragment("[WaterAreaGame.CreateVisual]"));
}

// Levels build their water visuals on every load: the texture and sprite must go with the object.
TEST_F(WaterVisual, TextureAndSpriteAreDestroyedWithTheVisual) {
    rt::LogCapture log;
    // Taken before anything is made, as the mark that the count must return to at the end.
    const size_t before = rt::ObjectTable::Count();
    rt::GameObject* visual = WaterAreaGame(0, 0, 1, 1).CreateVisual();
    // These references turn false once their object is destroyed, which a raw pointer could not
    // show.
    rt::Ref<rt::Sprite> sprite(visual->GetComponent<rt::SpriteRenderer>()->GetSprite());
    rt::Ref<rt::Texture2D> texture(sprite->GetTexture());
    rt::GameObject* copy = rt::Instantiate(visual);
    ASSERT_NE(copy, nullptr);
    // The copy has the owning component too and shows the same sprite, so destroying it could take
    // the original's assets along; the next step shows that it does not.
    EXPECT_NE(copy->GetComponent<OwnedRenderAssets>(), nullptr);
    EXPECT_EQ(copy->GetComponent<rt::SpriteRenderer>()->GetSprite(), sprite.Get());

    rt::Destroy(copy);
    // A step passes before the checks, so that a destruction put off until the frame runs has
    // taken place.
    app.Step(0.02f);
    EXPECT_TRUE(sprite);  // a copy owns none of the original's assets
    EXPECT_TRUE(texture);

    rt::Destroy(visual);
    app.Step(0.02f);
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(texture);
    // Back at the starting count: the visual, its copy, the sprite and the texture have all left
    // the table.
    EXPECT_EQ(rt::ObjectTable::Count(), before);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
