/*
 * Turns the tutorial assets of one chosen collection into run-time copies and keeps two views of
 * them, a list in load order and a map by tutorial id, which have to be filled and cleared
 * together. Loading arms the active tutorials, adds the inactive ones unarmed, then resumes the
 * one named by the player's checkpoint. Completion queries combine the last tutorial id of a type,
 * worked out at load, with the player record. The session id and the closing of the tutorial's
 * screen pieces do not depend on a loaded collection.
 */
#include "TutorialManager.h"

#include <random>

#include "KeyValueStore.h"
#include "Resources.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "ui/TutorialCardDrag.h"
#include "ui/TutorialDialog.h"
#include "ui/TutorialHighlight.h"
#include "ui/TutorialOverlay.h"
#include "ui/TutorialPointer.h"

using namespace CobbalEngine::Core;
using CobbalEngine::Debug;

namespace {
// Looked up on each call and not kept, so a service registered later is found. The result may be
// null, and callers here check for it.
IPlayerResourcesManager* Player() {
    return ServicesManager::Get<IPlayerResourcesManager>();
}
}  // namespace

// A type counts as completed when its last tutorial is, not when each of them is. Types without an
// entry in the map, and calls before a collection is loaded, give false; only Ftue gets an entry.
bool TutorialManager::HasCompletedTutorialOfType(TutorialType type) {
    auto it = _lastTutorialIdsByType.find(type);
    IPlayerResourcesManager* player = Player();
    return it != _lastTutorialIdsByType.end() && player && player->IsTutorialCompleted(it->second);
}

bool TutorialManager::IsLastTutorialOfType(int32_t tutorialId, TutorialType type) {
    auto it = _lastTutorialIdsByType.find(type);
    return it != _lastTutorialIdsByType.end() && it->second == tutorialId;
}

TutorialCollection* TutorialManager::CollectionOfId(int32_t tutorialCollectionId) {
    // Ids start at 1: with three collections, 1 to 3 map to positions 0 to 2, while 0, negative
    // ids and 4 give null.
    if (tutorialCollectionId < 1 || tutorialCollectionId > static_cast<int32_t>(m_tutorialCollections.size()))
        return nullptr;
    const auto index = static_cast<size_t>(tutorialCollectionId - 1);
    // A reference, so a collection loaded below is stored back into the list and the next call
    // finds it there.
    rt::Ref<TutorialCollection>& entry = m_tutorialCollections[index];
    // The names are read into a list of their own that may be shorter than the collections, so the
    // index is checked again.
    if (!entry && index < _collectionNames.names.size() && !_collectionNames.names[index].empty()) {
        entry = rt::Resources::Load<TutorialCollection>(_collectionNames.names[index]);
        if (entry)
            Debug::Log("[TutorialManager] Tutorial collection " + _collectionNames.names[index] +
                       " loaded from the resources");
    }
    return entry.Get();
}

bool TutorialManager::SetCurrentTutorial(int32_t tutorialCollectionId) {
    TutorialCollection* collection = CollectionOfId(tutorialCollectionId);
    if (!collection) {
        Debug::LogError("[TutorialManager.LoadTutorialCollection] No tutorial collection of id " +
                        std::to_string(tutorialCollectionId));
        return false;
    }
    _currentTutorial = collection;
    return true;
}

void TutorialManager::LoadTutorialCollection(int32_t tutorialCollectionId) {
    if (GameOptionsManager* options = GameOptionsManager::Instance())
        options->TutorialCollectionId = static_cast<uint32_t>(tutorialCollectionId);
    if (_loaded) return;
    // An unknown id leaves _loaded false, so a later call with a valid id can still load.
    if (!SetCurrentTutorial(tutorialCollectionId)) return;
    _loaded = true;
    // Must run before the inactive ones are added, because it clears the list and the map. It also
    // hands the list to analytics, which therefore receives the active tutorials only.
    AddTutorialsToRuntime(true);
    AddInactiveTutorialsToRuntime();

    IPlayerResourcesManager* player = Player();
    // No player service gives -1, and both that and 0 mean there is nothing to resume.
    const int32_t c = player ? player->GetLastCheckpointTutorialStep() : -1;
    if (c > 0) {
        // The tutorial's id is the step id rounded down to a hundred by integer division: step
        // 1207 gives 12 * 100 = 1200. Only tutorials whose ids are multiples of 100 can be found
        // this way.
        auto it = _tutorialsByIds.find(c / 100 * 100);
        if (it == _tutorialsByIds.end()) return;
        it->second->StartTutorialAtStep(c);
    }
    FillLastTutorialsByType();
}

void TutorialManager::AddToRuntime(const std::vector<rt::Ref<Tutorial>>& tutorials, bool registerEvent) {
    for (size_t i = 0; i < tutorials.size(); ++i) {
        const Tutorial* asset = tutorials[i].Get();
        if (!asset) {
            Debug::LogWarning("Tutorial Manager: empty tutorial at index " + std::to_string(i));
            continue;
        }
        if (_tutorialsByIds.count(asset->m_tutorialId)) {
            // Ids key the checkpoints and completions; a second tutorial under one id cannot be told apart.
            Debug::LogError("Tutorial Manager: tutorial id " + std::to_string(asset->m_tutorialId) +
                            " is used twice; " + asset->GetName() + " is skipped");
            continue;
        }
        Tutorial* copy = asset->CreateRuntimeCopy();
        if (!copy) continue;
        // The steps and their ids have to be in place before the tutorial is armed or started at a
        // step id.
        copy->CopyStepsAndGenerateStepsIds();
        _runtimeTutorials.push_back(copy);
        _tutorialsByIds[copy->m_tutorialId] = copy;
        // Copies added without listeners wait until ActivateTutorial makes the same two calls.
        if (registerEvent) {
            copy->RegisterEventListeners();
            copy->RegisterTrackingEventListeners();
        }
    }
}

void TutorialManager::AddTutorialsToRuntime(bool registerEvent) {
    _runtimeTutorials.clear();
    _tutorialsByIds.clear();
    TutorialCollection* collection = _currentTutorial.Get();
    if (!collection) return;
    AddToRuntime(collection->m_tutorials, registerEvent);
    if (auto* analytics = ServicesManager::Get<IAnalyticsEventsManager>())
        analytics->RegisterTutorials(collection->GetName(), _runtimeTutorials);
}

void TutorialManager::AddInactiveTutorialsToRuntime() {
    if (TutorialCollection* collection = _currentTutorial.Get())
        AddToRuntime(collection->m_inactiveTutorials, false);
}

// Takes the highest id, not the last position: ids 100, 300, 200 give 300. Inactive tutorials are
// not considered, and -1 marks that none was found, so an id of 0 still counts.
void TutorialManager::FillLastTutorialsByType() {
    _lastTutorialIdsByType.clear();
    int32_t last = -1;
    if (TutorialCollection* collection = _currentTutorial.Get())
        for (const auto& t : collection->m_tutorials)
            if (const Tutorial* tutorial = t.Get();
                tutorial && tutorial->m_tutorialType == TutorialType::Ftue)
                last = std::max(last, tutorial->m_tutorialId);
    if (last >= 0) {
        _lastTutorialIdsByType[TutorialType::Ftue] = last;
        return;
    }
    Debug::LogError("[TutorialManager.LoadTutorialCollection] Couldn't find last tutorial of type Ftue");
}

void TutorialManager::MarkAsDone(int32_t tutorialId) {
    if (Tutorial* tutorial = GetTutorialById(tutorialId)) tutorial->MarkASDone();
}

void TutorialManager::MarkAsDone(TutorialType tutorialType) {
    // Marking one done may reach this again; walk a snapshot of the ids.
    std::vector<int32_t> ids;
    for (Tutorial* t : _runtimeTutorials)
        if (t && t->m_tutorialType == tutorialType) ids.push_back(t->m_tutorialId);
    for (int32_t id : ids) MarkAsDone(id);
}

void TutorialManager::ActivateTutorial(int32_t tutorialId) {
    Tutorial* tutorial = GetTutorialById(tutorialId);
    if (!tutorial) {
        Debug::LogError("[TutorialManager.ActivateTutorial] No tutorial of id " + std::to_string(tutorialId));
        return;
    }
    tutorial->RegisterEventListeners();
    tutorial->RegisterTrackingEventListeners();
}

Tutorial* TutorialManager::GetTutorialById(int32_t tutorialId) {
    auto it = _tutorialsByIds.find(tutorialId);
    return it == _tutorialsByIds.end() ? nullptr : it->second;
}

std::string TutorialManager::GetTutorialSessionId() {
    return rt::KeyValueStore::Default().GetString(TUTORIAL_SESSION, "");
}

// True only when a new id was written, which lets the caller tell a fresh session from a continued
// one.
bool TutorialManager::CreateIfNotExistTutorialSessionId() {
    if (!GetTutorialSessionId().empty()) return false;
    rt::KeyValueStore::Default().SetString(TUTORIAL_SESSION, NewSessionId());
    return true;
}

void TutorialManager::DeleteTutorialSessionId() {
    rt::KeyValueStore::Default().DeleteKey(TUTORIAL_SESSION);
}

std::string TutorialManager::NewSessionId() {
    static std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // The counter runs over digits, not characters, so the dashes do not shift it: 32 digits
        // and 4 dashes make 36 characters.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int n = nibble(device);
        if (i == 12) n = 4;            // version 4: random
        // Keeps two random bits and sets the top one, so the digit is 8, 9, a or b: 14 gives 8 | 2
        // = 10, written as a.
        if (i == 16) n = 8 | (n & 3);  // the standard variant
        id += digits[n];
    }
    return id;
}

TutorialCollection* TutorialManager::GetCurrentTutorialCollection() {
    // Tests the flag and not the pointer, since SetCurrentTutorial can set a collection without
    // building its run-time copies.
    if (!_loaded) {
        Debug::LogError("[TutorialManager.GetCurrentTutorialCollection] No tutorial has been loaded");
        return nullptr;
    }
    return _currentTutorial.Get();
}

// The copies stay in the list and the map, so ActivateTutorial can arm them again.
void TutorialManager::UnregisterAllEvents() {
    for (Tutorial* t : _runtimeTutorials) {
        if (!t) continue;
        t->UnregisterEventListeners();
        t->UnregisterTrackingEventListeners();
    }
}

// Touches only the pieces on screen, each of which may have no instance. A running tutorial is not
// stopped by this.
void TutorialManager::CloseAllTutorialUI() {
    if (TutorialDialog* dialog = TutorialDialog::Instance()) dialog->Close();
    if (TutorialOverlay* overlay = TutorialOverlay::Instance()) {
        overlay->HideUI();
        overlay->Close();
    }
    if (TutorialPointer* pointer = TutorialPointer::Instance()) pointer->Close();
    if (TutorialHighlight* highlight = TutorialHighlight::Instance()) highlight->StopHighlight("", false);
    if (TutorialCardDrag* drag = TutorialCardDrag::Instance()) drag->StopAnimation();
}
