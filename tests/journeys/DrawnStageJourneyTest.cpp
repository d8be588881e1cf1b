// A campaign stage drawn frame after frame as the window draws it (level art, HUD, hand): once warm, the
// drawing allocates nothing in a frame whose words stayed the same (a text with new words is parsed and laid
// out again, and that allocates), and the picture the screen's renderer keeps, drawing again only the rows
// that changed, equals the frame drawn whole. Counts the main thread's heap allocations (support/
// AllocationCount.h). The same with a backend there while the level loads (its art baked) and the camera
// moving.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "match/controller/GameController.h"
#include "Transform.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "rendering/SpriteRenderer.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "support/AllocationCount.h"
#include "view/level/BGRendering.h"
#include "window/DrawingBackend.h"
#include "window/SceneRenderer.h"
#include "window/SoftwareRenderer.h"

namespace Journeys {
namespace {

using ProjectVantor::Match::GameController;

// The words every active text shows, folded together: a frame after which it moved had new words to lay out.
uint64_t WordsShown() {
    uint64_t h = 14695981039346656037ull;
    auto fold = [&h](const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    };
    for (const rt::Text* t : rt::FindObjectsOfType<rt::Text>(false)) fold(t->GetText());
    for (const rt::RichText* t : rt::FindObjectsOfType<rt::RichText>(false)) fold(t->GetText());
    return h;
}

TEST(Journeys, AStagesDrawnFramesAllocateNothingAndShowWhatTheWholeFrameShows) {
    if (!VANTOR_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    JourneyDriver d("drawn-stage");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content", SessionTest::SourceDir() + "/assets/resources", "--match-seconds",
                        "60"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    ASSERT_TRUE(d.WaitFor(
        [] { return GameController::Instance() && GameController::Instance()->SimulationTime() > 1; },
        "the match clock running", 3000));
    // The screen as a window has it: its renderer keeps the last picture.
    rt::OffscreenBackend screen;
    for (int i = 0; i < 60; ++i) {
        d.Frames(1);
        screen.DrawFrame();
    }
    long allocations = 0, redrawn = 0;
    int counted = 0;
    uint64_t words = WordsShown();
    for (int i = 0; i < 180; ++i) {
        d.Frames(1);
        const uint64_t now = WordsShown();
        const long before = TestSupport::ThreadAllocations();
        screen.DrawFrame();
        if (now != words) {
            words = now;
            continue;
        }
        allocations += TestSupport::ThreadAllocations() - before;
        redrawn += screen.GetRenderer().GetRedrawnPixelCount();
        ++counted;
    }
    EXPECT_GT(counted, 120) << "the words changed in most frames";
    EXPECT_EQ(allocations, 0) << "over " << counted << " drawn frames";
    EXPECT_GT(redrawn, 0) << "nothing moved on the stage";
    // The same frame drawn whole by a renderer that keeps nothing.
    const rt::PixelImage& kept = screen.GetRenderer().GetSurface();
    rt::SoftwareRenderer whole(kept.width, kept.height);
    {
        rt::SceneRenderer painter(whole, screen.GetFont());
        painter.RenderFrame();
    }
    const rt::PixelImage& drawn = whole.GetSurface();
    long differing = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) differing += drawn.pixels[i] != kept.pixels[i];
    EXPECT_EQ(differing, 0) << "pixels of " << kept.width << " x " << kept.height;
}

// A window's backend is there while the level loads: the level's static art is photographed into the
// background tiles and the photographed objects are gone. With the camera moving on every frame (a zoom and
// a sway, then the sway alone, as a shake), nothing in the world is where it was, and the kept picture still
// equals the frame drawn whole, the tiles hiding what lies behind them; while it shakes, the drawing
// allocates nothing.
TEST(Journeys, AStageLoadedWithADrawingBackendBakesItsArtAndAMovingCameraShowsWhatTheWholeFrameShows) {
    if (!VANTOR_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    JourneyDriver d("baked-stage");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content", SessionTest::SourceDir() + "/assets/resources", "--match-seconds",
                        "60"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    rt::OffscreenBackend screen;
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    ASSERT_TRUE(d.WaitFor(
        [] { return GameController::Instance() && GameController::Instance()->SimulationTime() > 1; },
        "the match clock running", 3000));
    const auto* bake = rt::FindObjectOfType<ProjectVantor::View::BGRendering>();
    ASSERT_NE(bake, nullptr);
    EXPECT_FALSE(bake->Tiles().empty());
    for (const auto& tile : bake->Tiles()) {
        ASSERT_TRUE(tile);
        EXPECT_NE(tile->GetSprite(), nullptr);
    }
    for (const rt::SpriteRenderer* r : rt::FindObjectsOfType<rt::SpriteRenderer>(false))
        EXPECT_NE(r->GetGameObject()->GetLayer(), ProjectVantor::View::BGRendering::BAKED_LAYER)
            << r->GetGameObject()->GetName() << " was photographed but stays";
    rt::Camera* camera = rt::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const float size = camera->GetOrthographicSize();
    auto move = [&](int frame, bool zoom) {
        const float t = static_cast<float>(frame);
        if (zoom) camera->SetOrthographicSize(size * (1 - (1 - std::cos(t * 0.05f)) / 6));
        camera->GetTransform()->SetLocalPosition({0.3f * std::sin(t * 0.21f), 0.2f * std::cos(t * 0.17f), 0});
    };
    int frame = 0;
    for (int i = 0; i < 60; ++i) {
        d.Frames(1);
        move(frame++, true);
        screen.DrawFrame();
    }
    // Counted while it shakes: a zoom lays the world's texts out again at each new size, and that allocates.
    long allocations = 0;
    int counted = 0;
    uint64_t words = WordsShown();
    for (int i = 0; i < 120; ++i) {
        d.Frames(1);
        move(frame++, false);
        const uint64_t now = WordsShown();
        const long before = TestSupport::ThreadAllocations();
        screen.DrawFrame();
        EXPECT_EQ(screen.GetRenderer().GetRedrawnPixelCount(),
                  static_cast<long>(screen.GetRenderer().GetSurface().pixels.size()));
        if (now != words) {
            words = now;
            continue;
        }
        allocations += TestSupport::ThreadAllocations() - before;
        ++counted;
    }
    EXPECT_GT(counted, 80) << "the words changed in most frames";
    EXPECT_EQ(allocations, 0) << "over " << counted << " drawn frames";
    const rt::PixelImage& kept = screen.GetRenderer().GetSurface();
    rt::SoftwareRenderer whole(kept.width, kept.height);
    {
        rt::SceneRenderer painter(whole, screen.GetFont());
        painter.RenderFrame();
    }
    const rt::PixelImage& drawn = whole.GetSurface();
    long differing = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) differing += drawn.pixels[i] != kept.pixels[i];
    EXPECT_EQ(differing, 0) << "pixels of " << kept.width << " x " << kept.height;
}

}  // namespace
}  // namespace Journeys
