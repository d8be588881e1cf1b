/*
 * Turns an Escape press into a tutorial popup, a screen's own event, a context change or a back
 * request. Both key handlers poll the key in Update and test for the first-time tutorial before
 * anything else. After that the listener gives way while the static list of enabled overrides has
 * a live entry, and whoever goes on must win BackKeyPress::Claim before acting. The override has
 * no need to ask about the listener, because the list already holds it back.
 */
#include "AndroidBackButtonListener.h"

#include "Application.h"
#include "FocusGroup.h"
#include "GameObject.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "ui/MethodRegistry.h"
#include "ui/framework/menus/DOTweenMenu.h"

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

// Without a GameOptionsManager the answer is false, so the back key keeps its normal behaviour.
bool IsFirstTimeTutorial() {
    GameOptionsManager* options = GameOptionsManager::Instance();
    return options && options->IsFTUETutorial();
}

namespace {
void OpenExitTutorialPopup() {
    // With no popup instance nothing opens, yet both callers still return, so the press causes no
    // back during the tutorial.
    if (auto* popup = ExitTutorialPopup::Instance()) popup->Open();
}
}  // namespace

void AndroidBackButtonListener::Awake() {
    // The first live instance wins and a later one removes itself. The reference tests empty once
    // its object is destroyed, so a new listener can then take the place.
    if (instance_ && instance_.Get() != this) {
        rt::Destroy(this);
        return;
    }
    instance_ = this;
}

void AndroidBackButtonListener::Start() {
    // Only a root object is made persistent here; a child lives and dies with its parent.
    if (!GetTransform()->GetParent()) rt::DontDestroyOnLoad(GetGameObject());
}

void AndroidBackButtonListener::Update() {
    if (!rt::Input::GetKeyDown(rt::KeyCode::Escape)) return;
    if (IsFirstTimeTutorial()) {
        OpenExitTutorialPopup();
        return;
    }
    // A screen with its own back takes the press instead.
    if (AndroidBackButtonOverride::AnyEnabled()) return;
    auto* manager = ServicesManager::Get<IContextManager>();
    // The manager is tested first, so without one the press stays unclaimed and open to another
    // handler.
    if (!manager || !BackKeyPress::Claim()) return;
    const std::string current = manager->CurrentContext();
    // The first pair for the current context decides. With the pair "Shop" to "Home", a press in
    // "Shop" requests "Home" instead of a back; with "Untagged" as the target the press is used up
    // and nothing is requested.
    for (const ContextPair& pair : m_backButtonExceptions) {
        if (pair.m_currentContext != current) continue;
        if (pair.m_contextToRequest != "Untagged") manager->RequestContextChange(pair.m_contextToRequest);
        return;
    }
    manager->RequestContextBack();
}

void AndroidBackButtonOverride::Update() {
    if (!rt::Input::GetKeyDown(rt::KeyCode::Escape)) return;
    if (IsFirstTimeTutorial()) {
        OpenExitTutorialPopup();
        return;
    }
    // The press is this screen's back: the listener and the focus groups must not go back for it too.
    if (!BackKeyPress::Claim()) return;
    _onBackButtonPressed.Invoke();
}

bool AndroidBackButtonOverride::AnyEnabled() {
    // Destroyed overrides are dropped before the test, since a dead entry would otherwise keep the
    // listener silent.
    std::erase_if(enabled_, [](const rt::Ref<AndroidBackButtonOverride>& screen) { return !screen; });
    return !enabled_.empty();
}

void AndroidBackButtonOverride::OnEnable() {
    enabled_.emplace_back(this);
}

void AndroidBackButtonOverride::OnDisable() {
    std::erase_if(enabled_, [this](const rt::Ref<AndroidBackButtonOverride>& screen) {
        return !screen || screen.Get() == this;
    });
}

void ExitGamePopup::CloseGame() {
    // There is no device runtime to ask for a process exit here; the engine's quit ends the client.
    rt::Application::Quit();
}

void ExitGamePopup::ClosePopup() {
    if (auto* manager = ServicesManager::Get<IContextManager>()) manager->RequestContextBack();
}

void ExitGamePopup::RegisterMethods() {
    // CloseGame is static in this class, so the name is bound to the member wrapper that calls it.
    rt::MethodRegistry::Register("CloseGame", &ExitGamePopup::CloseGameFromButton);
    rt::MethodRegistry::Register("ClosePopup", &ExitGamePopup::ClosePopup);
}

void ExitTutorialPopup::Awake() {
    // This override replaces the base Awake, so the singleton's own step has to be called
    // explicitly.
    MonoSingleton<ExitTutorialPopup>::Awake();
    _menu = GetGameObject()->GetComponent<DOTweenMenu>();
}

DOTweenMenu* ExitTutorialPopup::Menu() const {
    return _menu.Get();
}

void ExitTutorialPopup::Open() {
    if (auto* menu = _menu.Get()) menu->Open();
}

void ExitTutorialPopup::ClosePopup() {
    if (auto* menu = _menu.Get()) menu->Close();
}

void ExitTutorialPopup::RegisterMethods() {
    rt::MethodRegistry::Register("Open", &ExitTutorialPopup::Open);
    rt::MethodRegistry::Register("ClosePopup", &ExitTutorialPopup::ClosePopup);
    rt::MethodRegistry::Register("CloseGame", &ExitTutorialPopup::CloseGame);
}
