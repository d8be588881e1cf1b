// TutorialManager: the tutorial service. It loads one collection per process run into run-time copies of
// its tutorials (active ones armed, inactive ones only loaded), resumes an interrupted tutorial from the
// checkpoint in the player record, and answers which tutorials are done, the last tutorial of a type and
// the tutorial session id (kept in the key-value store under "TUTORIAL_SESSION"). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ITutorialManager.h"
#include "engine/core/ScriptableService.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

class TutorialManager
    : public CobbalEngine::Core::ScriptableService<TutorialManager, CobbalEngine::Core::ITutorialManager> {
    RT_OBJECT(TutorialManager, BaseScriptableService, "ProjectVantor.Tutorial.TutorialManager")
public:
    static constexpr const char* TUTORIAL_SESSION = "TUTORIAL_SESSION";

    // Collection id n is the entry at position n - 1.
    std::vector<rt::Ref<TutorialCollection>> m_tutorialCollections;

    bool HasCompletedTutorialOfType(TutorialType type) override;
    void CloseAllTutorialUI() override;
    bool IsLastTutorialOfType(int32_t tutorialId, TutorialType type) override;
    void LoadTutorialCollection(int32_t tutorialCollectionId) override;
    void MarkAsDone(int32_t tutorialId) override;
    void MarkAsDone(TutorialType tutorialType) override;
    void ActivateTutorial(int32_t tutorialId) override;
    std::string GetTutorialSessionId() override;
    Tutorial* GetTutorialById(int32_t tutorialId) override;
    bool CreateIfNotExistTutorialSessionId() override;
    void DeleteTutorialSessionId() override;
    TutorialCollection* GetCurrentTutorialCollection() override;
    bool HasTutorialBeenLoaded() override { return _loaded; }
    void UnregisterAllEvents() override;

    bool SetCurrentTutorial(int32_t tutorialCollectionId);
    // The collection of an id (position id - 1), or null. An entry its asset's reader could not resolve
    // (a bundle holds no resource paths) is loaded from the resources by the name it was written with.
    TutorialCollection* CollectionOfId(int32_t tutorialCollectionId);
    void AddTutorialsToRuntime(bool registerEvent);
    void AddInactiveTutorialsToRuntime();
    const std::vector<Tutorial*>& GetRuntimeTutorials() const { return _runtimeTutorials; }

    // A new session id: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static std::string NewSessionId();

    // The collections' names as written; read only (the list of collections is what is written).
    struct CollectionNames {
        std::vector<std::string> names;
        static bool ReadJsonValue(const rt::Json& json, CollectionNames& out, rt::JsonReadContext&,
                                  std::string_view) {
            out.names.clear();
            if (!json.is_array()) return true;
            for (const auto& e : json)
                out.names.push_back(e.is_string() ? e.get<std::string>() : std::string());
            return true;
        }
        static rt::Json WriteJsonValue(const CollectionNames&, rt::JsonWriteContext&) { return {}; }
    };

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        // Names first: on writing, the collections then replace them.
        v("m_tutorialCollections", _collectionNames);
        v("m_tutorialCollections", m_tutorialCollections);
    }

private:
    void AddToRuntime(const std::vector<rt::Ref<Tutorial>>& tutorials, bool registerEvent);
    void FillLastTutorialsByType();

    CollectionNames _collectionNames;
    rt::Ref<TutorialCollection> _currentTutorial;
    std::vector<Tutorial*> _runtimeTutorials;  // owned by the object table, alive while the service is
    std::map<int32_t, Tutorial*> _tutorialsByIds;
    std::map<TutorialType, int32_t> _lastTutorialIdsByType;
    bool _loaded = false;
};
