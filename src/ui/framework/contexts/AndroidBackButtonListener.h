// The back key (Escape) outside focus groups. AndroidBackButtonListener, persistent and single, normally
// asks for a back, with per-context exceptions; AndroidBackButtonOverride fires a screen's own event
// instead: while one is enabled, neither the listener nor the focus groups answer the key, and one press is
// one back (BackKeyPress). During the first-time tutorial both open the exit-tutorial popup. ExitGamePopup
// and ExitTutorialPopup are the confirmation popups that quit the application.
#pragma once

#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "Object.h"
#include "engine/core/MonoSingleton.h"
#include "ui/SerializedEvent.h"

class DOTweenMenu;

struct ContextPair {
    std::string m_currentContext;
    std::string m_contextToRequest;
    RT_FIELDS(m_currentContext, m_contextToRequest)
};

class AndroidBackButtonListener : public rt::MonoBehaviour {
    RT_OBJECT(AndroidBackButtonListener, rt::MonoBehaviour, "AndroidBackButtonListener")
public:
    std::vector<ContextPair> m_backButtonExceptions;

    static AndroidBackButtonListener* Instance() { return instance_.Get(); }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_backButtonExceptions", m_backButtonExceptions);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static inline rt::Ref<AndroidBackButtonListener> instance_;
};

class AndroidBackButtonOverride : public rt::MonoBehaviour {
    RT_OBJECT(AndroidBackButtonOverride, rt::MonoBehaviour, "AndroidBackButtonOverride")
public:
    rt::SerializedEvent<> _onBackButtonPressed;

    // True while an override is enabled: the key is that screen's.
    static bool AnyEnabled();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_onBackButtonPressed", _onBackButtonPressed);
    }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The enabled overrides; one destroyed without being disabled tests absent.
    static inline std::vector<rt::Ref<AndroidBackButtonOverride>> enabled_;
};

class ExitGamePopup : public rt::MonoBehaviour {
    RT_OBJECT(ExitGamePopup, rt::MonoBehaviour, "ExitGamePopup")
public:
    // Ends the process: the device's own exit, then the engine's quit.
    static void CloseGame();
    void CloseGameFromButton() { CloseGame(); }
    void ClosePopup();
    static void RegisterMethods();
};

class ExitTutorialPopup : public CobbalEngine::Core::MonoSingleton<ExitTutorialPopup> {
    RT_OBJECT(ExitTutorialPopup, CobbalEngine::Core::MonoSingleton<ExitTutorialPopup>, "ExitTutorialPopup")
public:
    void Open();
    void ClosePopup();
    void CloseGame() { ExitGamePopup::CloseGame(); }
    DOTweenMenu* Menu() const;
    static void RegisterMethods();

protected:
    void Awake() override;

private:
    rt::Ref<DOTweenMenu> _menu;
};

// True while the first-time tutorial runs (the player's chapter below 0).
bool IsFirstTimeTutorial();
