// Offscreen pictures of small fixed scenes, checked by colours at known pixels.
#include <algorithm>

#include "LogCapture.h"
#include "RectTransform.h"
#include "Resources.h"
#include "WindowFixture.h"
#include "rendering/Grid.h"
#include "rendering/PngCodec.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture2D.h"
#include "rendering/Tile.h"
#include "rendering/Tilemap.h"
#include "ui/Canvas.h"
#include "ui/FontFace.h"
#include "ui/GUI.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace {

using rt::Color;
using rt::GameObject;
using rt::RectTransform;
using rt::Vector2;

const Color kSceneBackground{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

class OffscreenSceneTest : public rt_test::WindowTest {
protected:
    // An overlay canvas (world units are screen pixels).
    RectTransform* MakeCanvas() {
        auto* canvas = GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
        return canvas->GetRectTransform();
    }
    RectTransform* MakeRect(const std::string& name, RectTransform* parent, Vector2 size) {
        auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }
    rt::Image* MakeImage(const std::string& name, RectTransform* parent, Vector2 size, Color color) {
        auto* image = MakeRect(name, parent, size)->GetGameObject()->AddComponent<rt::Image>();
        image->SetColor(color);
        return image;
    }
    // Pixels in the rectangle [x0, x1) x [y0, y1) that pass the test.
    template <class F>
    int CountPixels(int x0, int y0, int x1, int y1, F&& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

// A 4 x 2 texture: the left half red, the right half blue.
rt::Texture2D* TwoColourTexture() {
    auto* texture = rt::New<rt::Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? kRed : kBlue);
    texture->Apply();
    return texture;
}

TEST_F(OffscreenSceneTest, ASpriteDrawsFlippedTintedAndInSortingOrder) {
    MakeCamera(7.5f, kSceneBackground);  // 20 pixels per unit, the origin at (200, 150)
    auto* go = GameObject::Create("Sprite");
    auto* sprite = go->AddComponent<rt::SpriteRenderer>();
    // 4 x 2 units: x 160..240, y 130..170.
    sprite->SetSprite(rt::Sprite::Create(TwoColourTexture(), rt::Rect(0, 0, 4, 2), {0.5f, 0.5f}, 1));
    Draw();
    EXPECT_COLOR_AT(170, 150, kRed);
    EXPECT_COLOR_AT(230, 150, kBlue);
    EXPECT_COLOR_AT(150, 150, kSceneBackground);
    EXPECT_COLOR_AT(200, 175, kSceneBackground);

    sprite->SetFlipX(true);
    sprite->SetColor({0.5f, 1, 1, 1});
    Draw();
    EXPECT_COLOR_AT(170, 150, (Color{0, 0, 1, 1}));
    EXPECT_COLOR_AT(230, 150, (Color{0.5f, 0, 0, 1}));

    // A placeholder sprite (no pixels) draws as its tint; the higher order is on top.
    auto* over = GameObject::Create("Over")->AddComponent<rt::SpriteRenderer>();
    over->SetSprite(rt::Sprite::CreatePlaceholder("box", 100, 100));  // 1 unit: x 230..250
    over->SetColor(kGreen);
    over->GetTransform()->SetPosition({2, 0, 0});
    over->SetSortingOrder(1);
    Draw();
    EXPECT_COLOR_AT(235, 150, kGreen);
    over->SetSortingOrder(-1);
    Draw();
    EXPECT_COLOR_AT(235, 150, (Color{0.5f, 0, 0, 1}));
    EXPECT_COLOR_AT(245, 150, kGreen);
}

TEST_F(OffscreenSceneTest, APanelDrawsItsNineLaidOutCellsAndItsTextWhereTheLayoutPutsThem) {
    RectTransform* canvas = MakeCanvas();
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    rt::Image* panel = MakeImage("Panel", canvas, {200, 200}, grey);  // x 100..300, y 50..250
    auto* grid = panel->GetGameObject()->AddComponent<rt::GridLayoutGroup>();
    grid->SetCellSize({40, 40});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    Color colors[9];
    for (int i = 0; i < 9; ++i) {
        colors[i] = {(i % 3) / 2.0f, (i / 3) / 2.0f, i == 4 ? 1.0f : 0.0f, 1};
        MakeImage("Cell" + std::to_string(i), panel->GetRectTransform(), {10, 10}, colors[i]);
    }
    RectTransform* label = MakeRect("Label", canvas, {300, 40});
    label->SetAnchoredPosition({0, -120});  // x 50..350, y 10..50
    auto* text = label->GetGameObject()->AddComponent<rt::Text>();
    text->SetText("Hello");
    text->SetFontSize(20);
    text->SetAlignment(rt::TextAnchor::MiddleCenter);
    text->SetColor({1, 1, 0, 1});
    Draw();

    for (int i = 0; i < 9; ++i) {
        int x = 100 + (i % 3) * 50 + 20, y = 250 - (i / 3) * 50 - 20;
        EXPECT_COLOR_AT(x, y, colors[i]) << " cell " << i;
    }
    EXPECT_COLOR_AT(145, 230, grey);  // the spacing between cells
    EXPECT_COLOR_AT(280, 230, grey);  // beyond the third column

    // The text is drawn only inside the span its layout measured, centred in its rectangle.
    const float width = text->GetPreferredWidth();
    ASSERT_GT(width, 0);
    auto yellow = [](Color c) { return c.r > 0.6f && c.g > 0.6f && c.b < 0.3f; };
    const int left = static_cast<int>(200 - width / 2) - 2, right = static_cast<int>(200 + width / 2) + 2;
    // (Below the panel: its last cell is yellow too.)
    EXPECT_GT(CountPixels(left, 10, right, 50, yellow), 30);
    EXPECT_EQ(CountPixels(0, 0, left, 50, yellow), 0);
    EXPECT_EQ(CountPixels(right, 0, 400, 50, yellow), 0);
}

TEST_F(OffscreenSceneTest, AScrollViewShowsOnlyWhatIsInsideItsViewport) {
    RectTransform* canvas = MakeCanvas();
    MakeImage("Backdrop", canvas, {400, 300}, kWhite);
    rt::Image* viewport = MakeImage("Viewport", canvas, {100, 100}, {0, 0, 0, 1});  // x 150..250, y 100..200
    viewport->GetGameObject()->AddComponent<rt::RectMask2D>();
    RectTransform* content = MakeRect("Content", viewport->GetRectTransform(), {0, 300});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    const Color rows[3] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        rt::Image* row = MakeImage("Row" + std::to_string(i), content, {100, 100}, rows[i]);
        row->GetRectTransform()->SetAnchoredPosition({0, 100.0f - 100.0f * i});
    }
    auto* scroll = viewport->GetGameObject()->AddComponent<rt::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Draw();
    EXPECT_COLOR_AT(200, 150, kRed);
    EXPECT_COLOR_AT(200, 50, kWhite);  // the green row is below the viewport: clipped
    EXPECT_COLOR_AT(100, 150, kWhite);

    scroll->SetVerticalNormalizedPosition(0);  // to the bottom: the blue row shows
    Draw();
    EXPECT_COLOR_AT(200, 150, kBlue);
    EXPECT_COLOR_AT(200, 250, kWhite);  // the rows above are clipped
    EXPECT_COLOR_AT(200, 205, kWhite);
}

TEST_F(OffscreenSceneTest, ARadialFillDrawsOnlyItsPie) {
    RectTransform* canvas = MakeCanvas();
    rt::Image* image = MakeImage("Dial", canvas, {100, 100}, kGreen);  // x 150..250, y 100..200
    image->SetImageType(rt::Image::Type::Filled);
    image->SetFillMethod(rt::Image::FillMethod::Radial360);
    image->SetFillOrigin(2);  // from the top
    image->SetFillClockwise(true);
    image->SetFillAmount(0.25f);
    Draw();
    EXPECT_COLOR_AT(230, 180, kGreen);  // upper right: filled
    EXPECT_COLOR_AT(170, 180, (Color{0, 0, 0, 1}));
    EXPECT_COLOR_AT(230, 120, (Color{0, 0, 0, 1}));
    image->SetFillAmount(0.75f);
    Draw();
    EXPECT_COLOR_AT(230, 120, kGreen);
    EXPECT_COLOR_AT(170, 120, kGreen);
    EXPECT_COLOR_AT(170, 180, (Color{0, 0, 0, 1}));
}

TEST_F(OffscreenSceneTest, AGraphicWithTheGreyscaleMaterialDrawsInGreyAndOtherwiseInColour) {
    auto* greyscale = rt::Resources::Load<rt::Material>("Materials/Grayscale");
    auto* glow = rt::Resources::Load<rt::Material>("Materials/PlatformGlow");
    ASSERT_TRUE(greyscale && glow);
    // The world, drawn before the canvas each frame, stays in colour whatever the canvas drew last.
    MakeCamera(7.5f, kSceneBackground);  // 20 pixels per unit, the origin at (200, 150)
    auto* world = GameObject::Create("World")->AddComponent<rt::SpriteRenderer>();
    world->SetSprite(rt::Sprite::CreatePlaceholder("box", 100, 100));  // 1 unit: x 30..50
    world->SetColor(kRed);
    world->GetTransform()->SetPosition({-8, 0, 0});
    RectTransform* canvas = MakeCanvas();
    // At 4 pixels per unit the 4 x 2 sprite spans 100 x 50 pixels: one tile fills the tiled image's width.
    rt::Sprite* sprite = rt::Sprite::Create(TwoColourTexture(), rt::Rect(0, 0, 4, 2), {0.5f, 0.5f}, 4);
    const Color greyRed{0.299f, 0.299f, 0.299f, 1}, greyBlue{0.114f, 0.114f, 0.114f, 1};
    const struct {
        const char* name;
        rt::Image::Type type;
        rt::Image::FillMethod fill;
        bool raw;
    } cases[] = {{"simple", rt::Image::Type::Simple, {}, false},
                 {"sliced", rt::Image::Type::Sliced, {}, false},
                 {"tiled", rt::Image::Type::Tiled, {}, false},
                 {"filled horizontally", rt::Image::Type::Filled, rt::Image::FillMethod::Horizontal, false},
                 {"filled radially", rt::Image::Type::Filled, rt::Image::FillMethod::Radial360, false},
                 {"raw image", {}, {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // x 150..250, y 125..175: red on the left half, blue on the right.
        RectTransform* rect = MakeRect(c.name, canvas, {100, 50});
        rt::Graphic* graphic = nullptr;
        if (c.raw) {
            auto* raw = rect->GetGameObject()->AddComponent<rt::RawImage>();
            raw->SetTexture(sprite->GetTexture());
            graphic = raw;
        } else {
            auto* image = rect->GetGameObject()->AddComponent<rt::Image>();
            image->SetSprite(sprite);
            image->SetImageType(c.type);
            image->SetFillMethod(c.fill);
            graphic = image;
        }
        // A child drawn after the grey graphic keeps its own colour.
        rt::Image* child = MakeImage("Child", rect, {10, 10}, kGreen);  // x 195..205, y 145..155
        graphic->SetMaterial(greyscale);
        Draw();
        EXPECT_COLOR_AT(170, 135, greyRed);
        EXPECT_COLOR_AT(230, 165, greyBlue);
        EXPECT_COLOR_AT(200, 150, kGreen);
        EXPECT_COLOR_AT(140, 150, kSceneBackground);
        EXPECT_COLOR_AT(40, 150, kRed);
        for (rt::Material* other : {glow, static_cast<rt::Material*>(nullptr)}) {
            graphic->SetMaterial(other);
            Draw();
            EXPECT_COLOR_AT(170, 135, kRed) << (other ? "another shader" : "no material");
            EXPECT_COLOR_AT(230, 165, kBlue) << (other ? "another shader" : "no material");
            EXPECT_COLOR_AT(40, 150, kRed);
        }
        // Greyed out once more, then in colour beside it (the tint still counts before the grey).
        graphic->SetMaterial(greyscale);
        child->SetMaterial(greyscale);
        graphic->SetColor({1, 1, 0.5f, 1});
        Draw();
        EXPECT_COLOR_AT(230, 165, (Color{0.057f, 0.057f, 0.057f, 1}));
        EXPECT_COLOR_AT(200, 150, (Color{0.587f, 0.587f, 0.587f, 1}));
        rect->GetGameObject()->SetActive(false);
    }
}

TEST_F(OffscreenSceneTest, ATilemapDrawsEachCellInItsTileColour) {
    MakeCamera(7.5f, kSceneBackground);
    auto* gridGo = GameObject::Create("Grid");
    gridGo->AddComponent<rt::Grid>();
    auto* mapGo = GameObject::Create("Ground");
    mapGo->GetTransform()->SetParent(gridGo->GetTransform());
    auto* map = mapGo->AddComponent<rt::Tilemap>();
    auto tile = [](Color c) {
        auto* t = rt::New<rt::Tile>();
        t->sprite.Reset(rt::Sprite::CreatePlaceholder("cell", 100, 100));
        t->color = c;
        return t;
    };
    map->SetTile({0, 0, 0}, tile(kRed));     // x 200..220, y 150..170
    map->SetTile({-1, 0, 0}, tile(kGreen));  // x 180..200
    map->SetTile({0, -2, 0}, tile(kBlue));   // y 110..130
    Draw();
    EXPECT_COLOR_AT(210, 160, kRed);
    EXPECT_COLOR_AT(190, 160, kGreen);
    EXPECT_COLOR_AT(210, 120, kBlue);
    EXPECT_COLOR_AT(210, 140, kSceneBackground);
    EXPECT_COLOR_AT(230, 160, kSceneBackground);
    map->SetColor({0.5f, 0.5f, 0.5f, 1});
    map->SetTile({-1, 0, 0}, nullptr);
    Draw();
    EXPECT_COLOR_AT(210, 160, (Color{0.5f, 0, 0, 1}));
    EXPECT_COLOR_AT(190, 160, kSceneBackground);
}

// The frame keeps what it found in the scenes between frames: every change to what they hold is drawn.
TEST_F(OffscreenSceneTest, EachFrameDrawsWhatTheScenesHoldAfterObjectsComeGoMoveAndToggle) {
    MakeCamera(7.5f, kSceneBackground);  // 20 pixels per unit, the origin at (200, 150)
    auto makeSprite = [](const char* name, float x, Color color) {
        auto* sprite = GameObject::Create(name)->AddComponent<rt::SpriteRenderer>();
        sprite->SetSprite(rt::Sprite::CreatePlaceholder("box", 100, 100));  // 1 unit: 20 pixels
        sprite->SetColor(color);
        sprite->GetTransform()->SetPosition({x, 0, 0});
        return sprite;
    };
    rt::SpriteRenderer* red = makeSprite("Red", -5, kRed);  // around pixel (100, 150)
    Draw();
    EXPECT_COLOR_AT(100, 150, kRed);

    rt::SpriteRenderer* green = makeSprite("Green", 5, kGreen);  // around pixel (300, 150)
    RectTransform* canvas = MakeCanvas();
    rt::Image* panel = MakeImage("Panel", canvas, {20, 20}, kBlue);  // x 190..210, y 140..160
    Draw();
    EXPECT_COLOR_AT(300, 150, kGreen);
    EXPECT_COLOR_AT(200, 150, kBlue);

    red->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(false);
    Draw();
    EXPECT_COLOR_AT(100, 150, kSceneBackground);
    EXPECT_COLOR_AT(200, 150, kSceneBackground);
    red->GetGameObject()->SetActive(true);
    panel->GetGameObject()->SetActive(true);
    Draw();
    EXPECT_COLOR_AT(100, 150, kRed);
    EXPECT_COLOR_AT(200, 150, kBlue);

    // Under an inactive parent, then back out with its world position kept.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    green->GetTransform()->SetParent(hidden->GetTransform());
    Draw();
    EXPECT_COLOR_AT(300, 150, kSceneBackground);
    green->GetTransform()->SetParent(nullptr);
    Draw();
    EXPECT_COLOR_AT(300, 150, kGreen);

    // A component added to an object already drawn, and destroyed objects, gone at the end of their frame.
    auto* cover = panel->GetGameObject();
    MakeImage("Over", panel->GetRectTransform(), {20, 20}, kWhite);
    Draw();
    EXPECT_COLOR_AT(200, 150, kWhite);
    rt::Destroy(red->GetGameObject());
    rt::Destroy(cover);
    Draw();
    EXPECT_COLOR_AT(100, 150, kSceneBackground);
    EXPECT_COLOR_AT(200, 150, kSceneBackground);
    EXPECT_COLOR_AT(300, 150, kGreen);
    rt::Destroy(green);  // the component alone
    Draw();
    EXPECT_COLOR_AT(300, 150, kSceneBackground);
}

// The window skips frames whose signature did not change: it must change with anything drawn differently.
TEST_F(OffscreenSceneTest, TheFrameSignatureFollowsWhatIsDrawnAndMeasuringDrawsNothing) {
    RectTransform* canvas = MakeCanvas();
    rt::Image* image = MakeImage("Box", canvas, {100, 100}, kRed);
    auto* texture = TwoColourTexture();
    image->SetSprite(rt::Sprite::Create(texture, rt::Rect(0, 0, 4, 2), {0.5f, 0.5f}, 1));
    rt::SoftwareRenderer& renderer = backend_->GetRenderer();
    auto measure = [&] {
        Step();
        renderer.SetMeasuring(true);
        backend_->DrawFrame();
        renderer.SetMeasuring(false);
        return renderer.GetSignature();
    };
    Draw();
    const Color drawn = At(170, 150);
    const uint64_t first = measure();
    EXPECT_EQ(measure(), first);
    EXPECT_COLOR_AT(170, 150, drawn);  // measuring left the picture alone

    image->SetColor(kGreen);
    const uint64_t recoloured = measure();
    EXPECT_NE(recoloured, first);
    image->GetRectTransform()->SetAnchoredPosition({1, 0});
    const uint64_t moved = measure();
    EXPECT_NE(moved, recoloured);
    texture->SetPixel(0, 0, kWhite);
    texture->Apply();  // same size, new pixels
    EXPECT_NE(measure(), moved);
}

TEST_F(OffscreenSceneTest, PngPicturesDecodeOnFirstDrawAndABrokenOneIsReportedOnce) {
    rt::PixelImage picture(3, 2);
    for (int i = 0; i < 6; ++i) picture.pixels[i] = rt::PixelImage::Pack(40 * i, 255 - 40 * i, 7, 255);
    auto bytes = rt::PngCodec::Encode(picture);
    ASSERT_TRUE(bytes);
    auto decoded = rt::PngCodec::Decode(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->pixels, picture.pixels);

    rt::Texture2D* texture = rt::Texture2D::LoadPng(*bytes, "Art/Strip");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->IsReadable());
    ASSERT_NE(texture->GetDrawPixels(), nullptr);
    EXPECT_EQ(texture->GetDrawPixels()->pixels, picture.pixels);

    // A whole header with a cut body: the size loads, the pixels do not.
    std::string cut = bytes->substr(0, 40);
    rt::LogCapture log;
    rt::Texture2D* broken = rt::Texture2D::LoadPng(cut, "Art/Cut");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetWidth(), 3);
    EXPECT_EQ(broken->GetDrawPixels(), nullptr);
    EXPECT_EQ(broken->GetDrawPixels(), nullptr);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    EXPECT_FALSE(rt::PngCodec::Decode("not a png at all"));
}

}  // namespace

TEST_F(OffscreenSceneTest, TheImmediateModeInterfaceDrawsOverTheSceneFromTheTopLeft) {
    MakeCamera(5, kSceneBackground);
    RectTransform* canvas = MakeCanvas();
    MakeImage("Under", canvas, {400, 300}, kRed);
    bool clicked = false;
    rt::Subscription pass = rt::GUI::AddPass([&] {
        rt::GUI::Box({20, 20, 100, 50}, rt::GUIContent{""});
        clicked |= rt::GUI::Button({200, 200, 120, 40}, rt::GUIContent{"Go"});
    });
    Step();
    Draw();
    // Box centre (70, 45) from the top is pixel row 300 - 45 from the bottom: dark over the red canvas.
    const Color box = At(70, 255);
    EXPECT_LT(box.r, 0.3f) << box;
    EXPECT_COLOR_AT(70, 150, kRed);    // outside every control
    const Color button = At(204, 96);  // a corner of the button, clear of its text
    EXPECT_LT(button.r, 0.5f) << button;
    EXPECT_GT(button.b, 0.3f) << button;
    if (rt::FontFace::Shipped()) {
        const int light =
            CountPixels(200, 60, 320, 100, [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; });
        EXPECT_GT(light, 5) << "the button's text is not drawn";
    }
    EXPECT_FALSE(clicked);
}
