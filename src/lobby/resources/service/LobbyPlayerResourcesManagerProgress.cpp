// Map sections, tutorial progress and the player's presentation flags.
#include <algorithm>

#include "engine/core/ITutorialManager.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/service/LobbyLink.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "lobby/resources/service/LobbyResourcesCommon.h"
#include "tutorialdefinitions/Tutorial.h"

using CobbalEngine::Debug;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using namespace lobby_resources;
using namespace ProjectVantor::Persistence;
namespace E = Kyr::Ulm::UlmMessageEnums;

namespace {

// Returns the section with this id and adds a default one if there is none, so an id occurs once
// through this path. The reference points into the vector and is invalid once a later append moves
// the storage; finish with it before calling this again.
MapSection& FindOrAppend(std::vector<MapSection>& sections, int32_t id) {
    for (auto& section : sections)
        if (section.m_sectionId == id) return section;
    sections.push_back({});
    sections.back().m_sectionId = id;
    return sections.back();
}

// Gives null while there is no services manager, so callers must test the result.
CobbalEngine::Core::ITutorialManager* Tutorials() {
    if (!CobbalEngine::Core::ServicesManager::HasInstance()) return nullptr;
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
}

}  // namespace

// Purchase is the one unlock type that leads to a request; for other types the call does nothing.
void LobbyPlayerResourcesManager::UnlockMapSection(int32_t aSectionId, MapSectionUnlockType unlockType) {
    if (unlockType != MapSectionUnlockType::Purchase) return;
    MsgRequestPurchaseUnlockMapSection msg;
    msg.sectionId = aSectionId;
    SendRequest("UnlockMapSection", msg);
}

// Opens a section on success and ends its timer state. Listeners hear of it through
// _onFogUnlocked, which fires after the section has been updated.
void LobbyPlayerResourcesManager::HandleMsgUnlockMapSection(const MsgResponseUnlockMapSection& m) {
    // These two statuses mean that the purchase is still under way. They are neither success nor
    // failure, so nothing is logged or changed.
    if (m.status == E::UnlockMapSectionResult::DebitWalletRequestSent ||
        m.status == E::UnlockMapSectionResult::RequestAlreadyPending)
        return;
    if (m.status != E::UnlockMapSectionResult::Success) {
        Debug::LogWarning("UnlockMapSection Failed to unlock map section!  Reason=" + NameOf(m.status));
        return;
    }
    MapSection& section = FindOrAppend(Record().m_mapSections, m.sectionId);
    section.m_unlocked = true;
    section.m_unlockTime = {};
    section.m_isFogTimerStarted = false;
    _onFogUnlocked.Invoke();
    // The wallet is refreshed just for the currency that was spent, and not at all if the answer
    // names neither soft nor hard currency.
    if (m.currencyType == cSoftCurrencyType || m.currencyType == cHardCurrencyType)
        LobbyLink::Current().RefreshWalletBalance(static_cast<int32_t>(m.currencyType));
}

// Records a running timer: the section stays locked, and its unlock time is converted from the
// Unix seconds of the answer. HandleMsgUnlockMapSection resets these fields when the section
// opens.
void LobbyPlayerResourcesManager::HandleMsgStartMapSectionUnlockTimer(
    const MsgResponseStartMapSectionUnlockTimer& m) {
    if (m.status != E::StartMapSectionUnlockTimerResult::Success) {
        Debug::LogWarning("StartMapSectionUnlockTimer Failed to start map section unlock timer!  Reason=" +
                          NameOf(m.status));
        return;
    }
    MapSection& section = FindOrAppend(Record().m_mapSections, m.sectionId);
    section.m_unlocked = false;
    section.m_unlockTime = FromUnixSeconds(m.unlockTime);
    section.m_isFogTimerStarted = true;
    RaiseChanged();
}

// Looks in the local queue as well as in the record, so a tutorial counts as completed from the
// moment CompleteTutorial is called, before anything has been sent.
bool LobbyPlayerResourcesManager::IsTutorialCompleted(int32_t tutorialId) {
    const auto& done = Record().m_completedTutorials;
    return std::find(_completedTutorialIds.begin(), _completedTutorialIds.end(), tutorialId) !=
               _completedTutorialIds.end() ||
           std::find(done.begin(), done.end(), tutorialId) != done.end();
}

void LobbyPlayerResourcesManager::CompleteTutorial(Tutorial* tutorial) {
    if (tutorial) CompleteTutorial(tutorial->m_tutorialId, tutorial->m_tutorialVersion);
}

// Queues a completion until SendCompletedTutorials. The two lists belong together by index, so
// they must grow and be cleared together.
void LobbyPlayerResourcesManager::CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion) {
    _completedTutorialIds.push_back(tutorialId);
    _completedTutorialVersions.push_back(tutorialVersion);
}

namespace {

// Stores one completion, keeping ids and versions aligned. A known id just gets the new version,
// so applying the same completion twice adds no second entry.
void ApplyCompletion(Player& p, int32_t id, int32_t version) {
    // Evens out lists of different length first: ids {5, 6} with versions {1} become versions {1,
    // 0}. Without this the write by index could miss the end, or an appended version could land
    // beside the wrong id.
    p.m_completedTutorialsVersions.resize(p.m_completedTutorials.size());
    auto it = std::find(p.m_completedTutorials.begin(), p.m_completedTutorials.end(), id);
    if (it != p.m_completedTutorials.end()) {
        p.m_completedTutorialsVersions[static_cast<size_t>(it - p.m_completedTutorials.begin())] = version;
        return;
    }
    p.m_completedTutorials.push_back(id);
    p.m_completedTutorialsVersions.push_back(version);
}

}  // namespace

// Sends the whole queue in one message and enters the completions in the record without waiting
// for the answer.
void LobbyPlayerResourcesManager::SendCompletedTutorials() {
    MsgRequestCompleteTutorials msg;
    msg.ids = _completedTutorialIds;
    msg.versions = _completedTutorialVersions;
    // If sending fails, the queue stays as it is, so a later call can send the same completions.
    if (!SendRequest("CompleteTutorial", msg)) return;
    for (int32_t id : _completedTutorialIds)
        Debug::LogWarning("Send complete tuto request for: " + std::to_string(id));
    for (size_t i = 0; i < _completedTutorialIds.size(); ++i)
        ApplyCompletion(Record(), _completedTutorialIds[i], _completedTutorialVersions[i]);
    // Must follow the loop above, which still reads both lists.
    ResetCompletedTutorials();
}

void LobbyPlayerResourcesManager::ResetCompletedTutorials() {
    _completedTutorialIds.clear();
    _completedTutorialVersions.clear();
}

// Applies the confirmed completions. Those already entered by SendCompletedTutorials merely have
// their version written again. On failure the log shows just the first id and version.
void LobbyPlayerResourcesManager::HandleMsgCompleteTutorials(const MsgResponseCompleteTutorials& m) {
    if (m.status != E::UpdateTutorialResult::Success) {
        std::string text = "CompleteTutorial Failed!  Reason=" + NameOf(m.status);
        if (!m.ids.empty()) text += "  id=" + std::to_string(m.ids.front());
        if (!m.versions.empty()) text += "  version=" + std::to_string(m.versions.front());
        Debug::LogWarning(text);
        return;
    }
    Player& p = Record();
    auto* tutorials = Tutorials();
    // Ids without a version are paired up to the shorter list.
    for (const auto& done : m.CompletedTutorials()) {
        const auto id = static_cast<int32_t>(done.tutorialId);
        ApplyCompletion(p, id, static_cast<int32_t>(done.tutorialVersion));
        // A negative chapter is what HandleMsgSetTutorialCollection leaves behind. Completing the
        // last Ftue tutorial moves it to 1, after which the condition fails for the remaining
        // entries. Without a tutorial manager the chapter stays unchanged.
        if (p.m_currentChapter < 0 && tutorials && tutorials->IsLastTutorialOfType(id, E::TutorialType::Ftue))
            p.m_currentChapter = 1;
    }
    RaiseChanged();
}

// The checkpoint is stored as soon as the request has gone out; if sending fails, the old one
// remains. The step in a successful answer later overwrites it.
void LobbyPlayerResourcesManager::SetCheckpointTutorialStep(int32_t tutorialStep) {
    MsgRequestSetCheckpointTutorial msg;
    msg.step = tutorialStep;
    if (!SendRequest("SetCheckpointTutorialStep", msg)) return;
    Record().m_currentTutorialCheckpoint = tutorialStep;
    RaiseChanged();
}

// On failure the record keeps the step that SetCheckpointTutorialStep already stored.
void LobbyPlayerResourcesManager::HandleMsgSetCheckPointTutorial(const MsgResponseSetCheckpointTutorial& m) {
    if (m.status != E::UpdateTutorialResult::Success) {
        Debug::LogWarning("SetCheckPointTutorial Failed!  Reason=" + NameOf(m.status));
        return;
    }
    Record().m_currentTutorialCheckpoint = m.step;
    RaiseChanged();
}

void LobbyPlayerResourcesManager::SetTutorialCollection(int32_t tutorialCollectionId) {
    MsgRequestSetTutorialCollection msg;
    msg.collectionId = static_cast<uint32_t>(tutorialCollectionId);
    SendRequest("SetTutorialCollection", msg);
}

void LobbyPlayerResourcesManager::HandleMsgSetTutorialCollection(const MsgResponseSetTutorialCollection& m) {
    if (m.status != E::SetTutorialCollectionResult::Success) return;
    Player& p = Record();
    p.m_tutorialCollectionId = static_cast<int32_t>(m.collectionId);
    p.m_tutorialCollectionSet = m.collectionSet;
    // A newly set collection starts with no chapter reached; HandleMsgCompleteTutorials tests for
    // this negative value.
    p.m_currentChapter = -1;
    RaiseChanged();
}

// Flags.

bool LobbyPlayerResourcesManager::HasUnlockedPVE() {
    // The PvE feature belongs to the data of the player's level, so the result can change when an
    // upgrade answer replaces m_playerLevelData.
    const auto& features = Record().m_playerLevelData.m_unlockableFeatures;
    return std::any_of(features.begin(), features.end(),
                       [](const auto& f) { return f.m_feature == PlayerLevelFeature::PvE; });
}

// The popup needs its flag set and the app not yet rated. After a declined rating it waits one day
// longer: a counter of 3 shows it to a player who has not declined, while one who has must reach
// 4.
bool LobbyPlayerResourcesManager::ShouldDisplayRateAppPopup() {
    const Player& p = Record();
    if (!p.m_showRateAppPopup || p.m_hasRatedTheApp) return false;
    if (p.m_hasDeclinedRating) return p.m_rateAppDaysCounter > 3;
    return p.m_rateAppDaysCounter > 2;
}

void LobbyPlayerResourcesManager::SetCardAsNotNew(int32_t hash) {
    MsgRequestSetCardIsNotNew msg;
    msg.cardId = hash;
    SendRequest("RequestSetCardAsNotNew", msg);
}

// Uses the same message type as SetCardAsNotNew; the answer handler works out from the id whether
// a hero or a card is meant.
void LobbyPlayerResourcesManager::SetHeroAsNotNew(int32_t hash) {
    MsgRequestSetCardIsNotNew msg;
    msg.cardId = hash;
    SendRequest("RequestSetHeroAsNotNew", msg);
}

void LobbyPlayerResourcesManager::SetPvEAsNotNew() {
    SendRequest("RequestSetPvEAsNotNew", MsgRequestSetPVEAsNotNew{});
}

// The record follows the value in the answer, not the one passed here. SetDeclinedRating works the
// same way.
void LobbyPlayerResourcesManager::SetHasRatedTheApp(bool value) {
    MsgRequestSetHasRatedTheApp msg;
    msg.hasRatedTheApp = value;
    SendRequest("RequestSetHasRatedTheApp", msg);
}

void LobbyPlayerResourcesManager::SetDeclinedRating(bool value) {
    MsgRequestSetDeclinedRating msg;
    msg.declinedRating = value;
    SendRequest("RequestSetDeclinedRating", msg);
}

// The promote flag stays set until HandleMsgConsumePromote sees a success, so the event can still
// be due for display in between.
void LobbyPlayerResourcesManager::ConsumePromote() {
    SendRequest("RequestConsumePromote", MsgRequestConsumePromote{});
}
void LobbyPlayerResourcesManager::ConsumeDemote() {
    SendRequest("RequestConsumeDemote", MsgRequestConsumeDemote{});
}

// Clears the new mark of an owned card or hero. The answer holds a bare id, so the assets decide
// which list to search: an id known as a hero is looked up among the heroes, anything else among
// the cards, also when there are no assets.
void LobbyPlayerResourcesManager::HandleMsgSetCardIsNotNew(const MsgResponseSetCardIsNotNew& m) {
    if (m.status != E::UpdateCardIsNotNewResult::Success) {
        Debug::LogWarning("Set card newness failed!  Reason=" + NameOf(m.status));
        return;
    }
    auto* assets = Assets();
    const bool hero = assets && assets->GetHeroByUniqueIDHash(m.cardId);
    Player& p = Record();
    // Owned cards and owned heroes share this entry type, so one pointer serves both searches. It
    // points into the record, and no entry is added before it is used.
    OwnedCard* entry = nullptr;
    if (hero) {
        for (auto& h : p.m_unlockedHeroes)
            if (h.m_idHashCode == m.cardId) {
                entry = &h;
                break;
            }
    } else {
        for (auto& c : p.m_unlockedCards)
            if (c.m_idHashCode == m.cardId) {
                entry = &c;
                break;
            }
    }
    if (!entry) {
        Debug::LogWarning("Set card newness failed to find card/hero with hash id: " +
                          std::to_string(m.cardId));
        return;
    }
    entry->m_isNew = false;
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgSetPVEAsNotNew(const MsgResponseSetPVEAsNotNew& m) {
    if (m.status != E::SetPVEAsNotNewResult::Success) {
        Debug::LogWarning("SetPVEAsNotNew failed");
        return;
    }
    Record().m_pveIsNotNew = true;
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgSetHasRatedTheApp(const MsgResponseSetHasRatedTheApp& m) {
    if (m.status != E::SetHasRatedTheAppResult::Success) {
        Debug::LogWarning("SetHasRatedTheApp Failed to set rating flag!  Reason=" + NameOf(m.status));
        return;
    }
    Record().m_hasRatedTheApp = m.hasRatedTheApp;
    // The day count restarts at 1. Should the answer set the flag back to false, the popup has to
    // wait for the counter to pass its limit again.
    Record().m_rateAppDaysCounter = 1;
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgSetDeclinedRating(const MsgResponseSetDeclinedRating& m) {
    if (m.status != E::SetDeclinedRatingResult::Success) {
        Debug::LogWarning("SetDeclinedRating Failed to set rating flag!  Reason=" + NameOf(m.status));
        return;
    }
    Record().m_hasDeclinedRating = m.declinedRating;
    // With the rating declined, the counter has to climb from 1 to 4 before
    // ShouldDisplayRateAppPopup can agree again.
    Record().m_rateAppDaysCounter = 1;
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgConsumePromote(const MsgResponseConsumePromote& m) {
    if (m.status != E::ConsumePromoteResult::Success) {
        Debug::LogWarning("ConsumePromote Failed to set promote event flag!  Reason=" + NameOf(m.status));
        return;
    }
    Record().m_shouldDisplayPromoteEvent = false;
    RaiseChanged();
}

// Clears the demote event on success; a failed answer leaves it set, so it remains due for
// display.
void LobbyPlayerResourcesManager::HandleMsgConsumeDemote(const MsgResponseConsumeDemote& m) {
    if (m.status != E::ConsumeDemoteResult::Success) {
        Debug::LogWarning("ConsumeDemote Failed to set demote event flag!  Reason=" + NameOf(m.status));
        return;
    }
    Record().m_shouldDisplayDemoteEvent = false;
    RaiseChanged();
}
