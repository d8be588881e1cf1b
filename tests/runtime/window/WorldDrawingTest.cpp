// Offscreen pictures of particles, skeletons (boxes and the images their attachments name), meshes, render
// textures and tiled images, checked by colours at known pixels.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "RectTransform.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "TextAsset.h"
#include "WindowFixture.h"
#include "rendering/DebugLines.h"
#include "rendering/Gradient.h"
#include "rendering/Material.h"
#include "rendering/MeshRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/PngCodec.h"
#include "rendering/RenderTexture.h"
#include "rendering/Shader.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture2D.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RawImage.h"

namespace {

using rt::Color;
using rt::GameObject;
using rt::Vector3;

const Color kBackground{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The camera of every case: 20 pixels per world unit, the origin at pixel (200, 150).
class WorldDrawingTest : public rt_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakeCamera(7.5f, kBackground);
    }
    rt::Material* MaterialOf(Color color) {
        auto* m = rt::New<rt::Material>(rt::Shader::Find("Sprites/Default"));
        m->SetColor(color);
        return m;
    }
    // A system that bursts `count` particles of `size` at once, from a point, with no emission after.
    rt::ParticleSystem* MakeParticles(GameObject* go, int count, float size, Color color) {
        go->SetActive(false);
        auto* ps = go->AddComponent<rt::ParticleSystem>();
        ps->main.startLifetime = 1;
        ps->main.startSize = size;
        ps->main.startSpeed = 0;
        ps->main.startColor = color;
        ps->main.loop = false;
        ps->emission.rateOverTime = 0;
        ps->emission.bursts.push_back({0, rt::MinMaxCurve(static_cast<float>(count)), 1, 0.01f, 1});
        ps->shape.enabled = false;
        go->AddComponent<rt::ParticleSystemRenderer>();
        go->SetActive(true);
        return ps;
    }
};

TEST_F(WorldDrawingTest, ParticlesDrawAsBillboardsOfTheirSizeAndColourUntilTheyDie) {
    auto* go = GameObject::Create("Sparks");
    go->GetTransform()->SetPosition({-5, 0, 0});  // pixel (100, 150)
    MakeParticles(go, 1, 2, kRed);
    auto* renderer = go->GetComponent<rt::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(MaterialOf({1, 1, 1, 0.5f}));
    Draw();
    ASSERT_EQ(go->GetComponent<rt::ParticleSystem>()->GetParticleCount(), 1);
    // 2 units wide: x 80..120; half transparent over the background.
    EXPECT_COLOR_AT(100, 150, (Color{0.55f, 0.1f, 0.15f, 1}));
    EXPECT_COLOR_AT(82, 168, (Color{0.55f, 0.1f, 0.15f, 1}));
    EXPECT_COLOR_AT(77, 150, kBackground);
    EXPECT_COLOR_AT(100, 173, kBackground);

    renderer->SetRenderMode(rt::ParticleSystemRenderMode::None);
    Draw();
    EXPECT_COLOR_AT(100, 150, kBackground);
    renderer->SetRenderMode(rt::ParticleSystemRenderMode::Billboard);
    Step(60);  // a lifetime of one second
    Draw();
    EXPECT_EQ(go->GetComponent<rt::ParticleSystem>()->GetParticleCount(), 0);
    EXPECT_COLOR_AT(100, 150, kBackground);
}

// A particle shows its material's texture, its colour going from white to black over its life.
TEST_F(WorldDrawingTest, ParticlesShowTheirTextureInTheirColourOverLifetime) {
    auto* texture = rt::New<rt::Texture2D>(2, 2);
    texture->SetFilterMode(rt::FilterMode::Point);
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel(0, y, kRed);
        texture->SetPixel(1, y, kBlue);
    }
    texture->Apply();
    auto* go = GameObject::Create("Sparks");
    go->GetTransform()->SetPosition({-5, 0, 0});  // 2 units wide: x 80..120, y 130..170
    rt::ParticleSystem* ps = MakeParticles(go, 1, 2, Color::White());
    rt::Gradient fade;
    fade.SetKeys({{Color::White(), 0}, {Color::Black(), 1}}, {{1, 0}, {1, 1}});
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = rt::MinMaxGradient(fade);
    rt::Material* material = MaterialOf(Color::White());
    material->SetMainTexture(texture);
    go->GetComponent<rt::ParticleSystemRenderer>()->SetSharedMaterial(material);
    auto near = [&](int x, int y, Color want) {
        const Color got = At(x, y);
        return std::abs(got.r - want.r) < 0.06f && std::abs(got.g - want.g) < 0.06f &&
               std::abs(got.b - want.b) < 0.06f;
    };
    Draw();
    ASSERT_EQ(ps->GetParticleCount(), 1);
    EXPECT_TRUE(near(90, 150, kRed)) << At(90, 150);  // the texture's left half
    EXPECT_TRUE(near(110, 150, kBlue)) << At(110, 150);
    Step(29);  // half its life: half as bright
    Draw();
    EXPECT_TRUE(near(90, 150, {0.5f, 0, 0, 1})) << At(90, 150);
    EXPECT_TRUE(near(110, 150, {0, 0, 0.5f, 1})) << At(110, 150);
}

// Particles fly up from an edge at 5 units a second; where they are after half a second.
TEST_F(WorldDrawingTest, ParticlesMoveWithTheirSpeedGravityAndSimulationSpace) {
    struct Case {
        const char* name;
        rt::ParticleSystemSimulationSpace space;
        float gravity;
        float moveSystemBy;  // along x, after the burst
        int x, y;            // where the particle is drawn
        int emptyX, emptyY;  // where it is not
    };
    const Case cases[] = {
        // 0.5 s at 5 units/s: 2.5 units up (50 pixels).
        {"local", rt::ParticleSystemSimulationSpace::Local, 0, 0, 200, 200, 200, 150},
        // A local system carries its particles along; a world one leaves them where they were born.
        {"local moved", rt::ParticleSystemSimulationSpace::Local, 0, 4, 280, 200, 200, 200},
        {"world moved", rt::ParticleSystemSimulationSpace::World, 0, 4, 200, 200, 280, 200},
        // Gravity 1: about 1.2 units less climb after half a second.
        {"gravity", rt::ParticleSystemSimulationSpace::World, 1, 0, 200, 176, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create(c.name);
        rt::ParticleSystem* ps = MakeParticles(go, 1, 0.5f, kGreen);
        go->SetActive(false);
        ps->shape.enabled = true;
        ps->shape.shapeType = rt::ParticleSystemShapeType::Edge;
        ps->shape.radius = 0;
        ps->main.startSpeed = 5;
        ps->main.simulationSpace = c.space;
        ps->main.gravityModifier = c.gravity;
        go->SetActive(true);
        Step();
        go->GetTransform()->SetPosition({c.moveSystemBy, 0, 0});
        Step(29);
        backend_->DrawFrame();
        EXPECT_COLOR_AT(c.x, c.y, kGreen);
        EXPECT_COLOR_AT(c.emptyX, c.emptyY, kBackground);
        rt::DestroyImmediate(go);
    }
}

// One bone 4 units long along x, a region slot on it and a point slot that draws nothing.
rt::SkeletonDataAsset* ArmSkeleton() {
    auto* json = rt::New<rt::TextAsset>(std::string(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 4}],
        "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
                  {"name": "tip", "bone": "root", "attachment": "tip"}],
        "skins": [{"name": "default", "attachments": [
            {"slot": "arm", "name": "arm"},
            {"slot": "tip", "name": "tip", "type": "point", "x": -3}]}]
    })"));
    auto* asset = rt::New<rt::SkeletonDataAsset>();
    asset->SetSkeletonJson(json);
    return asset;
}

TEST_F(WorldDrawingTest, SkeletonSlotsDrawAlongTheirBonesThroughTheirMeshRendererOrAlone) {
    struct Case {
        const char* name;
        bool meshRenderer;
        float turn;      // degrees about z of the object
        Color expected;  // slot colour times the material's
        int inX, inY, outX, outY;
        bool overridden = false;  // the skeleton draws the mesh's material as another, of colour (0.25, 1, 1)
    };
    // The box: from the bone's origin, 4 units long and 2 high (x 200..280, y 130..170 unturned).
    const Case cases[] = {
        {"alone", false, 0, kRed, 260, 160, 200, 200},
        {"mesh renderer", true, 0, Color{0.5f, 0, 0, 1}, 260, 160, 200, 200},
        {"turned", false, 90, kRed, 200, 200, 260, 160},
        {"material override", true, 0, Color{0.25f, 0, 0, 1}, 260, 160, 200, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create(c.name);
        go->SetActive(false);
        auto* skeleton = go->AddComponent<rt::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(ArmSkeleton());
        rt::Material* own = MaterialOf({0.5f, 1, 1, 1});
        if (c.meshRenderer) go->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(own);
        go->GetTransform()->SetEulerAngles({0, 0, c.turn});
        go->SetActive(true);
        if (c.overridden) skeleton->SetCustomMaterialOverride(own, MaterialOf({0.25f, 1, 1, 1}));
        ASSERT_NE(skeleton->GetSkeleton(), nullptr);
        skeleton->GetSkeleton()->FindSlot("arm")->color = kRed;
        Draw();
        EXPECT_COLOR_AT(c.inX, c.inY, c.expected);
        EXPECT_COLOR_AT(c.outX, c.outY, kBackground);
        EXPECT_COLOR_AT(140, 150, kBackground);  // the point slot, 3 units left
        rt::DestroyImmediate(go);
    }
}

// Region attachments that name an image draw it: over the stand-in box when they give no size, centred on
// their place when they do; an attachment whose image is missing keeps its box.
TEST_F(WorldDrawingTest, SkeletonRegionsDrawTheImagesTheyName) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantor_skeleton_art_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Art/Tiny");
    const auto oldRoot = rt::ResourceFolder::GetRoot();
    rt::ResourceFolder::SetRoot(folder);
    // 2 x 1 texels: green then blue.
    rt::PixelImage art(2, 1);
    art.pixels = {rt::PixelImage::Pack(kGreen), rt::PixelImage::Pack(kBlue)};
    ASSERT_TRUE(rt::PngCodec::WriteFile(art, (folder / "Art/Tiny/arm.png").string()));
    ASSERT_TRUE(rt::PngCodec::WriteFile(art, (folder / "Art/Tiny/badge.png").string()));
    auto* json = rt::New<rt::TextAsset>(std::string(R"({
        "images": "Art/Tiny",
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 4}],
        "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
                  {"name": "badge", "bone": "root", "attachment": "badge"},
                  {"name": "leg", "bone": "root", "attachment": "leg"}],
        "skins": [{"name": "default", "attachments": [
            {"slot": "arm", "name": "arm"},
            {"slot": "badge", "name": "badge", "x": -4, "y": 3, "width": 2, "height": 1},
            {"slot": "leg", "name": "leg", "x": -6, "y": -4}]}]
    })"));
    auto* asset = rt::New<rt::SkeletonDataAsset>();
    asset->SetSkeletonJson(json);
    auto* go = GameObject::Create("Figure");
    go->SetActive(false);
    auto* skeleton = go->AddComponent<rt::SkeletonAnimation>();
    skeleton->SetSkeletonDataAsset(asset);
    go->SetActive(true);
    ASSERT_NE(skeleton->GetSkeleton(), nullptr);
    skeleton->GetSkeleton()->FindSlot("leg")->color = kRed;
    Draw();
    // The arm's image over its box, x 200..280, y 130..170: green on the left half, blue on the right.
    EXPECT_COLOR_AT(210, 150, kGreen);
    EXPECT_COLOR_AT(270, 150, kBlue);
    EXPECT_COLOR_AT(285, 150, kBackground);
    // The badge: 2 x 1 units centred at (-4, 3), pixels x 100..140, y 200..220.
    EXPECT_COLOR_AT(105, 210, kGreen);
    EXPECT_COLOR_AT(135, 210, kBlue);
    EXPECT_COLOR_AT(120, 225, kBackground);
    EXPECT_COLOR_AT(95, 210, kBackground);
    // The leg has no image: its red box, from (-6, -4) 2 units long and 1 high: x 80..120, y 60..80.
    EXPECT_COLOR_AT(100, 70, kRed);

    // The slot's colour tints the image.
    skeleton->GetSkeleton()->FindSlot("arm")->color = Color{1, 1, 1, 0.5f};
    Draw();
    EXPECT_COLOR_AT(210, 150, (Color{0.05f, 0.6f, 0.15f, 1}));
    rt::DestroyImmediate(go);
    rt::Resources::UnloadAll();
    rt::ResourceFolder::SetRoot(oldRoot);
    std::filesystem::remove_all(folder);
}

TEST_F(WorldDrawingTest, ASkeletonGraphicDrawsOnItsCanvasTintedByItsColour) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    auto* go = GameObject::Create("Portrait");
    go->SetActive(false);
    auto* rect = go->AddComponent<rt::RectTransform>();
    rect->SetParent(canvas->GetRectTransform(), false);
    rect->SetLocalScale({10, 10, 1});  // the box: 40 x 20 pixels from the centre (200, 150)
    auto* graphic = go->AddComponent<rt::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(ArmSkeleton());
    go->SetActive(true);
    graphic->SetColor(kBlue);
    Draw();
    EXPECT_COLOR_AT(230, 155, kBlue);
    EXPECT_COLOR_AT(245, 150, kBackground);
    EXPECT_COLOR_AT(230, 165, kBackground);
}

TEST_F(WorldDrawingTest, AMeshRendererDrawsTheFaceOfItsBoxWithItsMaterial) {
    auto* go = GameObject::Create("Quad");
    auto* mesh = go->AddComponent<rt::MeshRenderer>();
    mesh->SetLocalBounds(rt::Bounds({2, 0, 0}, {2, 2, 0}));  // x 1..3, y -1..1: pixels 220..260, 130..170
    auto* texture = rt::New<rt::Texture2D>(2, 1);
    texture->SetPixel(0, 0, kGreen);
    texture->SetPixel(1, 0, kBlue);
    texture->Apply();
    rt::Material* material = MaterialOf({1, 1, 1, 1});
    mesh->SetSharedMaterial(material);
    Draw();
    EXPECT_COLOR_AT(230, 150, Color::White());
    EXPECT_COLOR_AT(215, 150, kBackground);
    material->SetMainTexture(texture);
    material->SetColor({1, 1, 1, 1});
    Draw();
    // Sampled bilinearly (the texture's default filter): each texel's own colour outside the texel centres
    // (x 230 and 250), the two mixed between them (pixel 240's centre is 0.525 of the way).
    EXPECT_COLOR_AT(225, 150, kGreen);
    EXPECT_COLOR_AT(255, 150, kBlue);
    EXPECT_COLOR_AT(240, 150, (Color{0, 0.475f, 0.525f, 1}));
    EXPECT_COLOR_AT(265, 150, kBackground);
    texture->SetFilterMode(rt::FilterMode::Point);
    Draw();
    EXPECT_COLOR_AT(238, 150, kGreen);
    EXPECT_COLOR_AT(242, 150, kBlue);
}

TEST_F(WorldDrawingTest, ACameraPaintsItsRenderTextureWhichImagesShowAndReadPixelsCopies) {
    // A second camera far to the right looks at a red square and paints a 40 x 30 texture.
    auto* texture = rt::New<rt::RenderTexture>(40, 30);
    auto* eye = GameObject::Create("Eye");
    eye->GetTransform()->SetPosition({100, 0, -10});
    auto* camera = eye->AddComponent<rt::Camera>();
    camera->SetOrthographicSize(1.5f);  // 10 pixels per unit in the texture
    camera->SetBackgroundColor(kGreen);
    camera->SetTargetTexture(texture);
    auto* square = GameObject::Create("Square")->AddComponent<rt::SpriteRenderer>();
    square->SetSprite(rt::Sprite::CreatePlaceholder("box", 100, 100));  // 1 unit
    square->SetColor(kRed);
    square->GetTransform()->SetPosition({100, 0, 0});

    // The screen shows the texture on a raw image 80 x 60 at its centre.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    auto* rect = GameObject::Create("View")->AddComponent<rt::RectTransform>();
    rect->SetParent(canvas->GetRectTransform(), false);
    rect->SetSizeDelta({80, 60});  // x 160..240, y 120..180
    rect->GetGameObject()->AddComponent<rt::RawImage>()->SetTexture(texture);
    Draw();
    EXPECT_COLOR_AT(200, 150, kRed);    // the square: 10 texels, 20 pixels on screen
    EXPECT_COLOR_AT(165, 125, kGreen);  // the camera's background
    EXPECT_COLOR_AT(150, 150, kBackground);
    EXPECT_COLOR_AT(300, 150, kBackground);  // the main camera does not see the square there

    // An explicit render paints at once; ReadPixels copies what it painted.
    square->SetColor(kBlue);
    camera->Render();
    auto* copy = rt::New<rt::Texture2D>(40, 30);
    rt::RenderTexture::SetActive(texture);
    copy->ReadPixels(rt::Rect(0, 0, 40, 30), 0, 0);
    rt::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(rt_test::Near(copy->GetPixel(20, 15), kBlue)) << copy->GetPixel(20, 15);
    EXPECT_TRUE(rt_test::Near(copy->GetPixel(2, 2), kGreen)) << copy->GetPixel(2, 2);

    // A camera that clears nothing draws over the picture the texture already holds.
    camera->SetClearFlags(rt::CameraClearFlags::Nothing);
    square->GetTransform()->SetPosition({101, 0, 0});  // 10 texels to the right
    camera->Render();
    rt::RenderTexture::SetActive(texture);
    copy->ReadPixels(rt::Rect(0, 0, 40, 30), 0, 0);
    rt::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(rt_test::Near(copy->GetPixel(20, 15), kBlue)) << copy->GetPixel(20, 15);  // the old square
    EXPECT_TRUE(rt_test::Near(copy->GetPixel(30, 15), kBlue)) << copy->GetPixel(30, 15);  // the new one
    EXPECT_TRUE(rt_test::Near(copy->GetPixel(2, 2), kGreen)) << copy->GetPixel(2, 2);
}

TEST_F(WorldDrawingTest, ATiledImageRepeatsItsSpriteAtItsOwnSize) {
    // A 4 x 2 sprite, red then blue, at 100 pixels per unit on a canvas of 1000 reference pixels per unit:
    // one tile is 40 x 20 pixels.
    auto* canvasObject = GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<rt::Canvas>();
    canvas->SetReferencePixelsPerUnit(1000);
    auto* texture = rt::New<rt::Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? kRed : kBlue);
    texture->Apply();
    auto* rect = GameObject::Create("Floor")->AddComponent<rt::RectTransform>();
    rect->SetParent(canvas->GetRectTransform(), false);
    rect->SetSizeDelta({100, 40});  // x 150..250, y 130..170: two and a half tiles across, two up
    auto* image = rect->GetGameObject()->AddComponent<rt::Image>();
    image->SetSprite(rt::Sprite::Create(texture, rt::Rect(0, 0, 4, 2), {0.5f, 0.5f}, 100));
    image->SetImageType(rt::Image::Type::Tiled);
    Draw();
    const struct {
        int x, y;
        Color expected;
    } probes[] = {
        {155, 140, kRed},        {185, 140, kBlue}, {195, 140, kRed}, {225, 140, kBlue},  // two whole tiles
        {235, 140, kRed},        {245, 140, kRed},   // the cut half: red only
        {155, 165, kRed},        {185, 165, kBlue},  // the second row
        {255, 140, kBackground},
    };
    for (const auto& p : probes) EXPECT_COLOR_AT(p.x, p.y, p.expected);
}

TEST_F(WorldDrawingTest, ASpriteRendererOfATiledOrSlicedSpriteRepeatsItOrKeepsItsBorders) {
    // Tiled: a 4 x 2 sprite, red then blue, at 2 pixels per unit (40 x 20 pixels a tile) over 5 x 2 units:
    // x 150..250, y 130..170, two and a half tiles across; flipped, the tiles are mirrored inside it.
    auto* strip = rt::New<rt::Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) strip->SetPixel(x, y, x < 2 ? kRed : kBlue);
    strip->SetFilterMode(rt::FilterMode::Point);
    strip->Apply();
    // Sliced: a 6 x 6 sprite, green with a red middle, borders of 2 texels (a unit, 20 pixels), over 6 x 4
    // units: x 140..260, y 110..190 at 300 pixels along.
    auto* framed = rt::New<rt::Texture2D>(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) framed->SetPixel(x, y, x < 2 || x > 3 || y < 2 || y > 3 ? kGreen : kRed);
    framed->SetFilterMode(rt::FilterMode::Point);
    framed->Apply();
    auto place = [](rt::Texture2D* texture, Vector3 at, rt::SpriteDrawMode mode, rt::Vector2 size, bool flip) {
        auto* r = GameObject::Create("Tiles")->AddComponent<rt::SpriteRenderer>();
        rt::Sprite* sprite = rt::Sprite::Create(texture, rt::Rect(0, 0, static_cast<float>(texture->GetWidth()),
                                                                  static_cast<float>(texture->GetHeight())),
                                                {0.5f, 0.5f}, 2);
        if (mode == rt::SpriteDrawMode::Sliced) sprite->SetBorder({2, 2, 2, 2});
        r->SetSprite(sprite);
        r->SetDrawMode(mode);
        r->SetSize(size);
        r->SetFlipX(flip);
        r->GetTransform()->SetPosition(at);
    };
    place(strip, {0, 0, 0}, rt::SpriteDrawMode::Tiled, {5, 2}, false);
    place(strip, {0, 4, 0}, rt::SpriteDrawMode::Tiled, {5, 2}, true);  // y 210..250
    place(framed, {0, -5, 0}, rt::SpriteDrawMode::Sliced, {6, 4}, false);  // y 10..90
    Draw();
    const struct {
        int x, y;
        Color expected;
    } probes[] = {
        {155, 140, kRed},  {185, 140, kBlue}, {195, 140, kRed},  {225, 140, kBlue},  // two whole tiles
        {235, 140, kRed},  {245, 140, kRed},  {255, 140, kBackground},               // the cut half
        {245, 230, kRed},  {225, 230, kBlue}, {205, 230, kRed},  {185, 230, kBlue},  // flipped
        {165, 230, kRed},  {155, 230, kRed},
        {145, 50, kGreen}, {255, 50, kGreen}, {200, 15, kGreen}, {200, 85, kGreen},  // borders a unit wide
        {165, 50, kRed},   {200, 50, kRed},   {235, 50, kRed},   {200, 35, kRed},    // the middle stretched
    };
    for (const auto& p : probes) EXPECT_COLOR_AT(p.x, p.y, p.expected);
}

}  // namespace

namespace {

TEST_F(WorldDrawingTest, DebugLinesDrawOverTheWorldForTheirFrameOrTheirDuration) {
    // Across the middle (pixel row 150) for this frame only, and down x = -5 (column 100) for half a second.
    rt::DebugLines::DrawLine({-10, 0.01f, 0}, {10, 0.01f, 0}, kRed);
    rt::DebugLines::DrawRay({-4.99f, -5, 0}, {0, 10, 0}, kGreen, 0.5f);
    // DrawLine before the frame belongs to the frame about to run: settle it with the frame it is drawn in.
    backend_->DrawFrame();
    EXPECT_COLOR_AT(300, 150, kRed);
    EXPECT_COLOR_AT(100, 200, kGreen);
    EXPECT_COLOR_AT(300, 152, kBackground);  // one pixel thin
    EXPECT_COLOR_AT(102, 200, kBackground);
    Step(10);  // 1/6 s
    backend_->DrawFrame();
    EXPECT_COLOR_AT(300, 150, kBackground);
    EXPECT_COLOR_AT(100, 200, kGreen);
    Step(30);  // past half a second
    backend_->DrawFrame();
    EXPECT_COLOR_AT(100, 200, kBackground);
    EXPECT_TRUE(rt::DebugLines::Due().empty());
}

}  // namespace
