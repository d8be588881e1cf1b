// The UI's per-frame costs on a long list: a layout pass over a 500-element scroll view (rows of an icon and
// a rich text in a vertical group sized by a content size fitter), and a raycast into it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Application.h"
#include "GameObject.h"
#include "rendering/Screen.h"
#include "ui/Canvas.h"
#include "ui/ContentSizeFitter.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectMask2D.h"
#include "ui/RichText.h"
#include "ui/ScrollRect.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

// Builds one masked scroll view of text rows and times two operations on it: a forced layout after
// a spacing change, and a raycast through the event system. The ScrollList constructor creates the
// hierarchy and steps one frame, so both benchmarks start from a list that has been through a
// frame. It also keeps pointers to the parts they drive: the column and content for layout, the
// event system for raycasts.
rt::RectTransform* MakeRect(const char* name, rt::RectTransform* parent) {
    auto* rect = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

// The application is constructed before the body creates any object. The raw pointers are
// borrowed, not owned by this struct.
struct ScrollList {
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
    rt::RectTransform* content = nullptr;
    rt::VerticalLayoutGroup* column = nullptr;
    rt::EventSystem* eventSystem = nullptr;

    explicit ScrollList(int rows) {
        rt::Screen::SetResolution(1080, 1920);
        auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
        canvas->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        eventSystem = rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
        rt::RectTransform* view = MakeRect("Scroll View", canvas->GetRectTransform());
        view->SetSizeDelta({800, 1400});
        auto* scroll = view->GetGameObject()->AddComponent<rt::ScrollRect>();
        rt::RectTransform* viewport = MakeRect("Viewport", view);
        // Anchors at opposite corners with a zero size delta make the viewport exactly as large as
        // the scroll view.
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->SetSizeDelta({0, 0});
        viewport->GetGameObject()->AddComponent<rt::RectMask2D>();
        content = MakeRect("Content", viewport);
        // Anchors and pivot sit on the top edge, so when the fitter changes the height, the
        // content grows downwards and its top stays in place.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        column = content->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>();
        column->SetSpacing(8);
        column->SetChildForceExpandHeight(false);
        content->GetGameObject()->AddComponent<rt::ContentSizeFitter>()->SetVerticalFit(
            rt::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        rt::Sprite* icon = rt::Sprite::CreatePlaceholder("icon", 96, 96);
        for (int i = 0; i < rows; ++i) {
            rt::RectTransform* row = MakeRect("Row", content);
            auto* line = row->GetGameObject()->AddComponent<rt::HorizontalLayoutGroup>();
            line->SetSpacing(12);
            line->SetChildForceExpandWidth(false);
            row->GetGameObject()->AddComponent<rt::Image>();
            MakeRect("Icon", row)->GetGameObject()->AddComponent<rt::Image>()->SetSprite(icon);
            auto* label = MakeRect("Label", row)->GetGameObject()->AddComponent<rt::RichText>();
            label->SetFontSize(32);
            label->SetText("Quest " + std::to_string(i) + ": win <b>3</b> matches <sprite=0>");
        }
        // The raycast benchmark never steps or lays out by itself, so it depends on this frame for
        // the rows' positions.
        app->Step(1.0f / 60);
    }
};

void BM_LayoutScrollView(benchmark::State& state) {
    ScrollList list(static_cast<int>(state.range(0)));
    // Must equal the spacing set by the constructor, so that the first iteration already makes a
    // real change.
    float spacing = 8;
    for (auto _ : state) {
        // A change at the top of the list lays the whole list out again.
        spacing = spacing == 8 ? 9 : 8;
        // The values go 9, 8, 9 and so on, so no pass sets the spacing it already has. With 500
        // rows there are 499 gaps, which moves the last row by 499 units each time.
        list.column->SetSpacing(spacing);
        // No frame is stepped in this loop; the forced update brings the layout work inside the
        // timed iteration.
        rt::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(list.content->GetRect().height);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutScrollView)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RaycastScrollView(benchmark::State& state) {
    ScrollList list(static_cast<int>(state.range(0)));
    rt::PointerEventData data(list.eventSystem);
    // The centre of the 1080 by 1920 screen.
    data.position = {540, 960};
    // Kept outside the loop so its storage can be reused between raycasts.
    std::vector<rt::RaycastResult> hits;
    for (auto _ : state) {
        list.eventSystem->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    // Counts the rows in the list, not the hits, so the rate is per row present.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaycastScrollView)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
