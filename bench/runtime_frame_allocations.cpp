// Heap allocations per steady-state frame, counted by replacing the global allocator in this program: a UI
// of 500 rows (an image, an icon and a rich-text label each) whose labels and images run 1,000 looping
// colour and alpha tweens, and the same UI idle. The goal is 0 per frame; "allocs/frame" is the figure.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "rendering/Screen.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/UiTweens.h"
#include "ui/VerticalLayoutGroup.h"

#include "CountingAllocator.h"

namespace {

// Builds a canvas of rows under nested layout groups, settles it, then steps the application and
// divides the growth of the shared allocation counter by the number of iterations. The TweenedList
// constructor does all the building and warming up, so Frames must create the list before it takes
// its first reading. Both benchmarks follow this one path and differ only in the flag that adds
// the tweens.
rt::RectTransform* MakeRect(const char* name, rt::RectTransform* parent) {
    auto* rect = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

// The application is declared first, so it exists before the constructor body creates objects and
// is destroyed after the tween handles.
struct TweenedList {
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
    std::vector<rt::Tween> tweens;

    TweenedList(int rows, bool tweened) {
        rt::Screen::SetResolution(1080, 1920);
        auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
        canvas->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
        rt::RectTransform* content = MakeRect("Content", canvas->GetRectTransform());
        content->SetSizeDelta({800, 1400});
        content->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>()->SetSpacing(8);
        rt::Sprite* icon = rt::Sprite::CreatePlaceholder("icon", 96, 96);
        for (int i = 0; i < rows; ++i) {
            rt::RectTransform* row = MakeRect("Row", content);
            row->GetGameObject()->AddComponent<rt::HorizontalLayoutGroup>()->SetSpacing(12);
            auto* back = row->GetGameObject()->AddComponent<rt::Image>();
            MakeRect("Icon", row)->GetGameObject()->AddComponent<rt::Image>()->SetSprite(icon);
            auto* label = MakeRect("Label", row)->GetGameObject()->AddComponent<rt::RichText>();
            label->SetFontSize(32);
            label->SetText("Quest " + std::to_string(i) + ": win <b>3</b> matches <sprite=0>");
            // Idle rows still get the same objects and text; only the tweens are left out, so the
            // two figures can be compared.
            if (!tweened) continue;
            // Endless loops keep the set of tweens fixed however many frames are measured. At 60
            // steps a second one leg lasts 42 frames here and 66 for the fade, so the 120 warm-up
            // steps take both past a turn.
            tweens.push_back(
                rt::DOColor(label, rt::Color(1, 0.5f, 0.2f, 1), 0.7f).SetLoops(-1, rt::LoopType::Yoyo));
            tweens.push_back(rt::DOFade(back, 0.3f, 1.1f).SetLoops(-1, rt::LoopType::Yoyo));
        }
        for (int i = 0; i < 120; ++i) app->Step(1.0f / 60);  // past every first-time cost
    }
};

void Frames(benchmark::State& state, bool tweened) {
    TweenedList list(static_cast<int>(state.range(0)), tweened);
    // Read after construction, so that building the scene is not counted.
    uint64_t before = gAllocations.load();
    for (auto _ : state) list.app->Step(1.0f / 60);
    uint64_t allocations = gAllocations.load() - before;
    // Divided as doubles, so a rare allocation still shows: 3 in 1,000 frames give 0.003.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_FrameOfTweenedList(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_FrameOfTweenedList)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FrameOfIdleList(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_FrameOfIdleList)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
