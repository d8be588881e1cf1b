// One context of the application's navigation tree (a screen, a pop-up, a scene or a game mode), as the
// context manager's data asset authors it, and its node in the tree. A scene object belongs to a context
// when its tag is the context's name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameObject.h"
#include "ScriptableObject.h"
#include "engine/core/Global.h"

enum class ContextType : int32_t { Menu = 0, Game = 1 };

// Flags: which context messages a component reacts to.
enum class ContextMessage : int32_t {
    OnEnter = 1,
    OnLeave = 2,
    OnTransitionBegin = 4,
    OnTransitionEnd = 8,
    OnChildEnter = 16,
    OnBackFromChild = 32
};

struct Context {
    std::string m_contextTag;
    std::string m_parentContext;
    std::string m_contextGroup;
    bool m_isContextGroupEntryPoint = false;
    bool m_isIndependantContext = false;
    bool m_isSequential = false;
    ContextType m_contextType = ContextType::Menu;
    rt::Ref<rt::ScriptableObject> m_inputEventMapping;  // an IInputEventMapping asset, or none
    std::string m_contextScene;
    std::vector<std::string> m_additiveScenes;
    std::vector<std::string> m_prefabsFromAssetBundles;
    std::vector<std::string> m_prefabsFromResources;
    std::vector<std::string> m_localizedAudioGroups;
    std::vector<std::string> m_localizedTextureGroups;
    std::vector<CobbalEngine::Core::GlobalSetting> m_globalOnEnter;
    std::vector<CobbalEngine::Core::GlobalSetting> m_globalOnExit;
    int32_t m_initializationTasksCount = 0;
    bool m_isContextTracked = false;
    // Run time.
    std::vector<rt::Ref<rt::GameObject>> m_instantiatedPrefabs;
    std::vector<std::string> m_extraAdditiveScenes;

    bool HasContextGroup() const { return !m_contextGroup.empty() && m_contextGroup != "Untagged"; }

    template <class V>
    void Reflect(V& v) {
        v("m_contextTag", m_contextTag);
        v("m_parentContext", m_parentContext);
        v("m_contextGroup", m_contextGroup);
        v("m_isContextGroupEntryPoint", m_isContextGroupEntryPoint);
        v("m_isIndependantContext", m_isIndependantContext);
        v("m_isSequential", m_isSequential);
        v("m_contextType", m_contextType);
        v("m_inputEventMapping", m_inputEventMapping);
        v("m_contextScene", m_contextScene);
        v("m_additiveScenes", m_additiveScenes);
        v("m_prefabsFromAssetBundles", m_prefabsFromAssetBundles);
        v("m_prefabsFromResources", m_prefabsFromResources);
        v("m_localizedAudioGroups", m_localizedAudioGroups);
        v("m_localizedTextureGroups", m_localizedTextureGroups);
        v("m_globalOnEnter", m_globalOnEnter);
        v("m_globalOnExit", m_globalOnExit);
        v("m_initializationTasksCount", m_initializationTasksCount);
        v("m_isContextTracked", m_isContextTracked);
    }
};

// A node of the tree; the context it holds lives in the manager's list, which never changes after the
// tree is built.
class ContextNode {
public:
    Context* m_context = nullptr;
    ContextNode* m_parentNode = nullptr;

    const std::string& Name() const { return m_context->m_contextTag; }
};
