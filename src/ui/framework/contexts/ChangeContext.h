// ChangeContext: lets buttons, animations and panels ask the context manager for a change without code.
// The change methods are guarded by the current context (m_onlyRunForContext, "Untagged" for any; and
// m_ignoreForContexts) and, like the back methods, optionally by a running transition.
#pragma once

#include <string>
#include <vector>

#include "MonoBehaviour.h"

class ChangeContext : public rt::MonoBehaviour {
    RT_OBJECT(ChangeContext, rt::MonoBehaviour, "ChangeContext")
public:
    std::string m_context;
    std::string m_onlyRunForContext = "Untagged";
    std::vector<std::string> m_ignoreForContexts;
    bool m_denyRequestIfInTransition = false;
    std::string m_scene;
    std::vector<std::string> m_scenes;

    void RequestContextChange();
    void RequestCrossFadeContextChange();
    void RequestContextChangeWithScenes();
    void RequestImmediateContextChange();
    void RequestImmediateContextChangeWithScenes();
    void RequestContextBack();
    void RequestContextGroupBack();
    void RequestCrossFadeContextBack();
    void RequestCrossFadeContextGroupBack();
    void RequestClearContextHistory();
    void ToogleContext();
    void SetSceneForContext();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_context", m_context);
        v("m_onlyRunForContext", m_onlyRunForContext);
        v("m_ignoreForContexts", m_ignoreForContexts);
        v("m_denyRequestIfInTransition", m_denyRequestIfInTransition);
        v("m_scene", m_scene);
        v("m_scenes", m_scenes);
    }

    // Binds the methods for events configured in data; once, at registration.
    static void RegisterMethods();

protected:
    void Awake() override { _scenes = m_scenes; }

private:
    bool TransitionGuard() const;
    bool ChangeGuard() const;

    std::vector<std::string> _scenes;
};

// ClearContextHistoryOnStart: empties the context history when its scene starts.
class ClearContextHistoryOnStart : public rt::MonoBehaviour {
    RT_OBJECT(ClearContextHistoryOnStart, rt::MonoBehaviour, "ClearContextHistoryOnStart")
protected:
    void Start() override;
};

// EditorContextSelector: a persistent component that requests one configured context.
class EditorContextSelector : public rt::MonoBehaviour {
    RT_OBJECT(EditorContextSelector, rt::MonoBehaviour, "EditorContextSelector")
public:
    std::string m_runtimeContext;
    std::string m_editorContext;

    void ChangeContext();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_runtimeContext", m_runtimeContext);
        v("m_editorContext", m_editorContext);
    }

protected:
    void Awake() override;
};
