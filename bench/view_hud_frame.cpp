// A busy match frame with this client's presentation: the HUD (mana bar, timer, countdown, hand widget),
// a card being dragged over the level by an injected pointer, the camera rig following the hero, and the
// controller playing a prediction of 1,000 events on 100 objects. Heap allocations are counted by
// replacing the global operator new; "allocs/frame" is the figure once warm (the goal is 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/ObjectConfigKinds.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "match/controller/GameController.h"
#include "net/NetRegistration.h"
#include "rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/camera/CameraManager.h"
#include "view/hud/UIViewManager.h"
#include "view/hud/ViewHudRegistration.h"
#include "view/input/CardDraggable.h"
#include "view/input/CardsContainer.h"

#include "CountingAllocator.h"
#include "Reflection.h"

namespace {

using namespace ProjectVantor::Match;
using namespace ProjectVantor::View;
namespace Ev = ProjectVantor::Messages;
namespace Records = Kyr::Mobile::Messaging::ClientGameServer;

// Minimal views, pools, assets and game context let a real GameController, UIViewManager and
// CardDraggable run together on one Application. BusyMatch builds that scene in its constructor,
// hands the controller its prediction and ends with the mouse button still held on the hand card.
// The benchmark first runs untimed frames through the same mana, timer and pointer values, then
// repeats the frame under the timer. In each frame the HUD is updated first, then the application
// steps and the controller simulates. Pointer injection falls inside the measured time but outside
// the allocation count.
class BenchView final : public IObjectView {
public:
    rt::Vector2 p;
    rt::Vector2 Position() const override { return p; }
    void SetPosition(rt::Vector2 v) override { p = v; }
    void ReturnToPool() override {}
};
class BenchPools final : public IMatchViewPools {
public:
    std::shared_ptr<IObjectView> GetFromPool(Ev::ObjectType) override {
        // The object type is ignored and nothing is recycled, so a request made during a counted
        // frame would show up in the allocation figure.
        return std::make_shared<BenchView>();
    }
};
class BenchAssets final : public ResourcesAssetManager {
    RT_OBJECT(BenchAssets, ResourcesAssetManager, "Bench.HudAssets")
public:
    ObjectConfig* config = nullptr;
    // Every hash gets the same config, so no object in the prediction needs asset data of its own.
    // The result is null until config has been assigned.
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t) override { return config; }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BenchAssets)
class GameContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT(GameContexts, NullContextManager, "Bench.HudGameContexts")
public:
    // The one answer that differs from NullContextManager: whoever asks the registered context
    // manager is told that it is in a game.
    bool IsGameContext() const override { return true; }
    template <class V>
    void Reflect(V& v) {
        NullContextManager::Reflect(v);
    }
};
RT_OBJECT_JSON(GameContexts)

rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vector2 position, rt::Vector2 size) {
    auto* rect = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    // With both anchors and the pivot at {0, 0}, position is an offset from the parent's origin
    // corner and size is the full size. The slot at {500, 50} with size {100, 150} thus spans x
    // 500 to 600 and y 50 to 200, which the injected pointer positions rely on.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Records::SimulationEventFields Fields(uint32_t index, float start, float end) {
    Records::SimulationEventFields f;
    // Events built from the same index share a target, which ties a trajectory to its object:
    // index 100 gives 100 + 4096 = 4196 in both.
    f.target = index + (1u << 12);
    f.startTimestamp = start, f.endTimestamp = end;
    return f;
}

struct BusyMatch {
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
    BenchPools pools;
    // These three are borrowed: the objects belong to the runtime and are gone after DestroyAll in
    // the destructor.
    GameController* controller = nullptr;
    UIViewManager* hud = nullptr;
    CardDraggable* card = nullptr;
    // Owns the card whose raw pointer goes to the widget, so it has to outlive the widget.
    std::unique_ptr<ProjectVantor::CardModel::Card> shown;

    BusyMatch() {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        Kyr::Mobile::RegisterNetTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        RegisterViewHudTypes();
        // Google Benchmark may call the benchmark function several times while it settles the
        // iteration count, so input state from an earlier run is cleared first.
        rt::Input::Reset();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        auto* assets = rt::CreateInstance<BenchAssets>();
        assets->config = rt::CreateInstance<DefaultConfig>();
        // Both services are registered before the controller exists, so a lookup made while it
        // initializes can find them.
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        services->RegisterService<CobbalEngine::Core::IContextManager>(rt::CreateInstance<GameContexts>());
        controller = rt::GameObject::Create("Game controller")->AddComponent<GameController>();
        // The controller receives a pointer to pools, not ownership. The other members of
        // MatchViews keep their defaults.
        controller->SetViews(MatchViews{.pools = &pools});
        controller->Initialize();

        auto* rig = rt::GameObject::Create("Camera rig");
        auto* lens = rt::GameObject::Create("Main Camera");
        lens->SetTag("MainCamera");
        lens->GetTransform()->SetParent(rig->GetTransform(), false);
        lens->AddComponent<rt::Camera>()->SetOrthographicSize(6);
        // Added last, when the rig already has its tagged camera as a child, so a search made as
        // the component starts can succeed.
        rig->AddComponent<CameraManager>();

        rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
        auto* canvas = rt::GameObject::Create("Match canvas")->AddComponent<rt::Canvas>();
        canvas->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        auto* strip = Rect("Cards container", canvas->GetRectTransform(), {0, 0}, {1080, 400});
        strip->GetGameObject()->AddComponent<CardsContainer>();
        auto* slot = Rect("Slot 0", strip, {500, 50}, {100, 150});
        auto* widget = Rect("Card 0", slot, {0, 0}, {100, 150});
        // The widget stays inactive until _cardImage is assigned, so code that runs on activation
        // finds the field set. The HUD object below is switched off and on around its own wiring
        // for the same reason.
        widget->GetGameObject()->SetActive(false);
        card = widget->GetGameObject()->AddComponent<CardDraggable>();
        card->_cardImage = widget->GetGameObject()->AddComponent<rt::Image>();
        widget->GetGameObject()->SetActive(true);

        auto* hudObject = rt::GameObject::Create("HUD");
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<UIViewManager>();
        auto* bar = Rect("Mana bar", canvas->GetRectTransform(), {0, 500}, {400, 40})
                        ->GetGameObject()
                        ->AddComponent<ManaBar>();
        bar->_manaText = Rect("Mana text", canvas->GetRectTransform(), {0, 560}, {80, 40})
                             ->GetGameObject()
                             ->AddComponent<rt::Text>();
        // Ten units, 40 apart and 36 wide, fit the 400-wide bar with gaps of 4: the last one
        // starts at 360 and ends at 396.
        for (int i = 0; i < 10; ++i)
            bar->_manaUnits.emplace_back(Rect("Unit", canvas->GetRectTransform(), {40.0f * i, 500}, {36, 36})
                                             ->GetGameObject()
                                             ->AddComponent<rt::Image>());
        hud->_manaBar = bar;
        hud->_pveTimerText = Rect("Timer", canvas->GetRectTransform(), {0, 1000}, {200, 60})
                                 ->GetGameObject()
                                 ->AddComponent<rt::Text>();
        hud->_cards.emplace_back(card);
        hudObject->SetActive(true);
        shown = ProjectVantor::CardModel::CardModelAssets::ReadCard(
            R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "Shot", "nodes": [
                {"kind": "CardInfoNode", "name": "Card info", "m_name": "Shot", "m_cardType": 1, "m_cost": 3},
                {"kind": "PlayAnywhereInteractionNode", "name": "Interaction"}]})",
            "Shot");
        card->SetCard(shown.get());
        app->Step(1.0f / 60);

        // The local hero, then 100 objects with 900 moves: 1,000 pending events.
        EventList prediction;
        Records::ObjectLifetimeEventFields hero;
        hero.objectType = "Player";
        hero.cardEventFields.simulationEventFields = Fields(2, 0, -1);
        for (uint32_t i = 0; i < 100; ++i) {
            Records::ObjectLifetimeEventFields f;
            f.objectType = "ObjectGeneric";
            f.cardEventFields.simulationEventFields = Fields(100 + i, 0, -1);
            prediction.push_back(std::make_shared<const Ev::ObjectLifetimeEvent>(f));
        }
        // Each of the 100 objects gets nine moves, listed after all the spawns so that a target is
        // introduced before it is moved. The object with index 100 takes k = 0, 100, 200 and so
        // on, with start x 0, 10, 20, then 0 again.
        for (uint32_t k = 0; k < 900; ++k) {
            Records::LinearTrajectoryEventFields f;
            f.velocity = {1, 0.5f};
            f.trajectoryEventFields.startPosition = {float(k % 30), 1};
            f.trajectoryEventFields.cardEventFields.simulationEventFields = Fields(100 + k % 100, 0, -1);
            prediction.push_back(std::make_shared<const Ev::LinearTrajectoryEvent>(f));
        }
        controller->OnPredictionReceived(prediction);
        controller->SimulationUpdate();
        controller->Simulate(0.01f);

        // A drag from the hand out over the level, held.
        rt::Input::InjectMousePosition({550, 120});
        // The press gets a frame of its own at {550, 120}, inside the card's rectangle, so it
        // lands on the card before the pointer starts to move.
        rt::Input::InjectMouseButton(0, true);
        app->Step(1.0f / 60);
        // The pointer climbs over three frames and ends at y 600, above the 400-high container
        // strip. No release is injected, so the button stays down for the whole benchmark.
        for (float y : {200.0f, 400.0f, 600.0f}) {
            rt::Input::InjectMousePosition({550, y});
            app->Step(1.0f / 60);
        }
    }
    // The body runs before the members are destroyed, so the runtime objects go while pools and
    // shown, which they point to, still exist.
    ~BusyMatch() {
        rt::Input::Reset();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
};

void BM_BusyMatchFrameWithHudAndDrag(benchmark::State& state) {
    BusyMatch match;
    // Starts after the 0.01 already simulated in the setup and carries on from the warm-up into
    // the timed loop, so simulated time only moves forward. The 120 warm frames add about 1.99.
    float t = 0.02f;
    int frame = 0;
    // Warm: every value the loop below shows once.
    for (int i = 0; i < 120; ++i) {
        // Switching between x 550 and 560 makes every frame a real pointer move instead of a
        // repeated position.
        rt::Input::InjectMousePosition({550.0f + static_cast<float>(i % 2) * 10, 600});
        // Mana repeats every 10 frames and the timer every 60, running from 100 down to 41, so 120
        // frames show each value at least twice. Changing either cycle here means changing it in
        // the timed loop too, or first-time values would be counted there.
        match.hud->SetMana(static_cast<float>(i % 10), false);
        match.hud->UpdateGameTimer(100 - i % 60);
        match.app->Step(1.0f / 60);
        match.controller->Simulate(t += 0.0166f);
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        ++frame;
        // Injection queues the pointer move (a runtime stand-in cost, outside the client's frame).
        rt::Input::InjectMousePosition({550.0f + static_cast<float>(frame % 2) * 10, 600});
        const uint64_t before = gAllocations.load();
        match.hud->SetMana(static_cast<float>(frame % 10), false);
        match.hud->UpdateGameTimer(100 - frame % 60);
        match.app->Step(1.0f / 60);
        match.controller->Simulate(t += 0.0166f);
        allocations += gAllocations.load() - before;
    }
    // Expected to read 1. With 0 the drag was lost and the frames measured less work than
    // intended.
    state.counters["dragging"] = CardDraggable::CurrentlyDraggedCard() ? 1 : 0;
    state.counters["events"] = static_cast<double>(match.controller->PlaybackCount());
    // An average over all timed frames, so rare allocations show as a fraction: 60 over 600 frames
    // reads 0.1.
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusyMatchFrameWithHudAndDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
