// The screen framework's costs: one full context transition between two sibling menu contexts, the entered
// one instantiating a 20-object template from the resources and the left one destroying its copy; and one
// frame of an idle main menu holding 200 UI elements (buttons with labels, images, texts) with its menu,
// focus group and back-key listener.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Log.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/XButton.h"

namespace {

namespace fs = std::filesystem;

// The subscription holds an empty sink for the object's lifetime. Both benchmarks declare it
// before Framework, so it is still there while the framework is torn down.
struct Quiet {
    rt::Subscription sink = rt::Log::AddSink([](rt::LogType, std::string_view) {});
};

// A null parent leaves the new object at the root, as the canvas needs. The rect is returned so
// that it can be the parent of the next call.
rt::RectTransform* MakeRect(const std::string& name, rt::Transform* parent) {
    auto* rect = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

// Sets up and tears down the process-wide state a benchmark needs. The order of use is construct,
// Install, then request a context and Settle.
struct Framework {
    // Held by pointer so that the destructor can end the application before it unloads resources
    // and destroys the remaining objects.
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
    // Null until Install, and Settle dereferences it without a check, so Install has to come
    // first.
    ContextManager* manager = nullptr;

    Framework() {
        ProjectVantor::RegisterClientTypes();
        // No localized groups here: the null service, not a per-transition search for a missing asset.
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ILocalizationManager>(nullptr);
    }
    // The focus stack, resources and object table are reached through static calls and would
    // outlive this object, so they are emptied here and the next benchmark does not inherit them.
    // The application goes before the resources and objects it may still use.
    ~Framework() {
        FocusGroup::ClearFocusStack();
        app.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
    }
    // The contexts are in place before the manager is registered as a service, so whoever looks it
    // up finds the full list.
    void Install(std::vector<Context> contexts) {
        manager = rt::CreateInstance<ContextManager>();
        manager->m_contexts = std::move(contexts);
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IContextManager>(manager);
    }
    // Steps frames until no transition runs and no request is queued; testing the queue covers a
    // request that has not started yet. The limit of 100 frames, about 1.7 s of game time, ends
    // the wait without reporting it.
    void Settle() {
        for (int i = 0; i < 100 && (manager->InContextTransition() || manager->QueuedRequestCount() > 0); ++i)
            app->Step(1.0f / 60);
    }
};

Context Make(const char* tag, const char* parent = "") {
    Context c;
    c.m_contextTag = tag;
    c.m_parentContext = parent;
    return c;
}

// Only B has the template, so entering B creates the copy and going back to A destroys it. The
// reported time is a mean over both directions.
void BM_ContextTransitionWithTemplate(benchmark::State& state) {
    Quiet quiet;
    // The process id keeps the folders of parallel runs apart.
    const fs::path root = fs::temp_directory_path() / ("bench-ui-framework-" + std::to_string(::getpid()));
    fs::create_directories(root / "Panels");
    {
        // The enclosing block closes the stream, so the template is fully on disk before anything
        // loads it.
        std::ofstream prefab(root / "Panels" / "Offer.json");
        prefab << R"({"$type": "rt.GameObject", "name": "Offer", "components": [{"$type": "rt.RectTransform"}], "children": [)";
        // 19 children and the root make the 20 objects. The comma is left out for k = 0, which
        // keeps the JSON array valid.
        for (int k = 0; k < 19; ++k)
            prefab << (k ? "," : "") << R"({"name": "Part", "components": [{"$type": "rt.RectTransform"}, {"$type": "rt.Image"}]})";
        prefab << "]}";
    }
    // The resource root is global, so the old one is kept and put back at the end.
    const fs::path saved = rt::ResourceFolder::GetRoot();
    rt::ResourceFolder::SetRoot(root);
    {
        // The inner block destroys the framework, and with it the loaded resources, before the
        // root is restored and the folder deleted.
        Framework f;
        Context b = Make("B", "Root");
        b.m_prefabsFromResources = {"Panels/Offer"};
        f.Install({Make("Root"), Make("A", "Root"), b});
        // Each menu object carries the tag of one of the contexts installed above; the two sets of
        // names have to stay the same.
        for (const char* tag : {"Root", "A", "B"}) {
            auto* go = rt::GameObject::Create(std::string(tag) + "Menu");
            go->SetTag(tag);
            go->AddComponent<DOTweenMenu>();
            go->AddComponent<FocusGroup>();
        }
        // Entering A untimed means the first timed request, to B, is already a move between
        // siblings.
        f.manager->RequestContextChange("A");
        f.Settle();
        // Flipped after every iteration, so each request names the context that is not current and
        // causes a real transition.
        bool toB = true;
        for (auto _ : state) {
            f.manager->RequestContextChange(toB ? "B" : "A");
            f.Settle();
            toB = !toB;
        }
        // An empty name means that no context was ever entered, in which case the loop timed
        // frames without transitions and the result is rejected.
        if (f.manager->CurrentContext().empty()) state.SkipWithError("no context entered");
    }
    rt::ResourceFolder::SetRoot(saved);
    fs::remove_all(root);
}
BENCHMARK(BM_ContextTransitionWithTemplate)->Unit(benchmark::kMicrosecond);

// Builds the whole menu untimed and then times single frames in which no input or request is made.
void BM_IdleMainMenuFrame(benchmark::State& state) {
    Quiet quiet;
    Framework f;
    f.Install({Make("MainMenu")});
    rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    rt::GameObject::Create("BackKey")->AddComponent<AndroidBackButtonListener>();
    auto* canvas = MakeRect("Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<rt::Canvas>();
    canvas->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
    auto* panel = MakeRect("MainMenu", canvas);
    panel->GetGameObject()->SetTag("MainMenu");
    panel->GetGameObject()->AddComponent<DOTweenMenu>();
    panel->GetGameObject()->AddComponent<FocusGroup>();
    int elements = 0;
    // Each pass adds a button, its label and an icon. 66 passes give 198, still below 200, so a
    // 67th runs and the total is 201, the number reported in the "elements" counter.
    for (int k = 0; elements < 200; ++k) {
        auto* button = MakeRect("Button", panel);
        button->GetGameObject()->AddComponent<rt::Image>();
        button->GetGameObject()->AddComponent<XButton>();
        auto* label = MakeRect("Label", button);
        label->GetGameObject()->AddComponent<rt::Text>()->SetText("Button " + std::to_string(k));
        auto* icon = MakeRect("Icon", panel);
        icon->GetGameObject()->AddComponent<rt::Image>();
        elements += 3;
    }
    f.manager->RequestContextChange("MainMenu");
    f.Settle();
    // Ten untimed frames let first-frame work finish, so that the loop sees a menu at rest.
    for (int k = 0; k < 10; ++k) f.app->Step(1.0f / 60);
    for (auto _ : state) f.app->Step(1.0f / 60);
    state.counters["elements"] = elements;
}
BENCHMARK(BM_IdleMainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
