// The desk journeys' player records: the client's player spelled as a lobby record, and the desk scenario's
// player with record files laid over it (kept apart from the window's driver: the record's types and the
// lobby's message codec are heavy to compile).
#include <algorithm>
#include <fstream>

#include "DeskJourney.h"
#include "JsonFields.h"
#include "PeerScript.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "playerrecord/Player.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "net/messaging/ClientVantorLobby.h"
#include "progression/tutorial/TutorialManager.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace DeskJourneys {

using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

std::string RecordPath(const std::string& name) {
    return SourcePath("tools/peers/play/records/" + name);
}

namespace {

// Lists whose order the record does not fix, sorted; the other members as they are.
nlohmann::json Sorted(nlohmann::json record) {
    for (const char* list : {"cards", "heroes", "completedLevels", "completedTutorialsData", "fogSections"})
        if (record.contains(list)) std::sort(record[list].begin(), record[list].end());
    return record;
}

}  // namespace

nlohmann::json PlayerAsARecord() {
    auto* player =
        dynamic_cast<LobbyPlayerResourcesManager*>(ServicesManager::Get<IPlayerResourcesManager>());
    const ProjectVantor::Persistence::Player* p = player ? player->PlayerObject() : nullptr;
    if (!p) return nullptr;
    nlohmann::json r;
    r["eulaVersionAccepted"] = p->m_eulaVersionAccepted;
    r["trophyCount"] = p->m_trophyCount;
    r["topTrophyCount"] = p->m_topTrophyCount;
    r["experience"] = p->m_experience;
    r["playerLevel"] = p->m_playerLevelData.m_level;
    r["currentArena"] = p->m_currentArena;
    r["topArena"] = p->m_topArena;
    r["currentChapter"] = p->m_currentChapter;
    r["cardResourceTier1"] = p->m_cardResourceTier1;
    r["cardResourceTier2"] = p->m_cardResourceTier2;
    r["cardResourceTier3"] = p->m_cardResourceTier3;
    r["heroResourceTier1"] = p->m_heroResourceTier1;
    r["heroResourceTier2"] = p->m_heroResourceTier2;
    r["heroResourceTier3"] = p->m_heroResourceTier3;
    r["currentDeckIndex"] = p->m_currentDeckIndex;
    r["currentPvPChestsCount"] = p->m_currentPvpChestsCount;
    r["totalPvPChestsCount"] = p->m_totalPvpChestsCount;
    r["openedPvPChestsCount"] = p->m_openedPvpChestsCount;
    r["currentTutorialCheckpoint"] = p->m_currentTutorialCheckpoint;
    r["tutorialChestClaimed"] = p->m_tutoChestClaimed;
    r["tutorialCollectionSet"] = p->m_tutorialCollectionSet;
    r["tutorialCollectionId"] = p->m_tutorialCollectionId;
    r["lastTutorialLevelCompleted"] = p->m_lastTutorialLevelBeforeMainMenuCompleted;
    r["pvpMatchesWonCount"] = p->m_pvpMatchesWonCount;
    r["pveIsNotNew"] = p->m_pveIsNotNew;
    r["cards"] = nlohmann::json::array();
    for (const auto& c : p->m_unlockedCards)
        r["cards"].push_back({{"cardId", c.m_idHashCode},
                              {"cardLevel", c.m_level},
                              {"duplicateCount", c.m_duplicateCount},
                              {"isNew", c.m_isNew}});
    r["heroes"] = nlohmann::json::array();
    for (const auto& h : p->m_unlockedHeroes)
        r["heroes"].push_back({{"heroId", h.m_idHashCode},
                               {"heroLevel", h.m_level},
                               {"duplicateCount", h.m_duplicateCount},
                               {"isNew", h.m_isNew}});
    r["decks"] = nlohmann::json::array();
    for (const auto& deck : p->m_decks)
        r["decks"].push_back({{"heroId", deck.m_heroIdHashCode}, {"cardIds", deck.m_cardIdHashCodes}});
    r["fogSections"] = nlohmann::json::array();
    for (const auto& f : p->m_mapSections)
        r["fogSections"].push_back({{"sectionId", f.m_sectionId}, {"unlocked", f.m_unlocked}});
    r["completedLevels"] = p->m_completedLevels;
    // The lessons the client counts as done: those the lobby confirmed, and those it has not been sent yet
    // (a restarted client that forgot them would play them again).
    r["completedTutorialsData"] = nlohmann::json::array();
    for (size_t i = 0; i < p->m_completedTutorials.size(); ++i)
        r["completedTutorialsData"].push_back(
            {{"tutorialId", p->m_completedTutorials[i]},
             {"tutorialVersion",
              i < p->m_completedTutorialsVersions.size() ? p->m_completedTutorialsVersions[i] : 0}});
    auto* tutorials =
        dynamic_cast<TutorialManager*>(ServicesManager::Get<CobbalEngine::Core::ITutorialManager>());
    if (TutorialCollection* collection = tutorials ? tutorials->GetCurrentTutorialCollection() : nullptr)
        for (const auto& t : collection->m_tutorials)
            if (t && player->IsTutorialCompleted(t->m_tutorialId) &&
                std::find(p->m_completedTutorials.begin(), p->m_completedTutorials.end(), t->m_tutorialId) ==
                    p->m_completedTutorials.end())
                r["completedTutorialsData"].push_back(
                    {{"tutorialId", t->m_tutorialId}, {"tutorialVersion", t->m_tutorialVersion}});
    r["currentPvpChests"] = p->m_currentPvpChests;
    return Sorted(r);
}

nlohmann::json DeskPlayerWith(const Records& records) {
    nlohmann::json scenario = ReadJson(SourcePath("tools/peers/play/lobby.json"));
    if (!scenario.is_object()) return nullptr;
    for (const std::string& name : records) {
        const nlohmann::json record = ReadJson(RecordPath(name));
        if (!record.is_object()) return nullptr;
        Peers::LayRecordOver(scenario, record);
    }
    // Every field as the lobby sends it, those the scenario leaves out at their defaults.
    // The one message read and written field by field (not through the family's factory, which would
    // instantiate every message of it here).
    Kyr::Mobile::Messaging::ClientVantorLobby::MsgPlayerData message;
    Peers::JsonFieldReader reader(scenario["answers"]["Register"].at(0)["fields"]);
    message.Fields(reader);
    reader.CheckAllUsed();
    Peers::JsonFieldWriter all;
    message.Fields(all);
    // In the mirror's spelling: a pre-menu level's negative id, the fields the mirror keeps.
    nlohmann::json sent = all.out;
    for (auto& level : sent["completedLevels"]) level = static_cast<int32_t>(level.get<uint32_t>());
    for (auto& fog : sent["fogSections"])
        fog = {{"sectionId", fog["sectionId"]}, {"unlocked", fog["unlocked"]}};
    for (auto& deck : sent["decks"]) deck = {{"heroId", deck["heroId"]}, {"cardIds", deck["cardIds"]}};
    const nlohmann::json kept = PlayerAsARecord();
    nlohmann::json out;
    for (const auto& [field, value] : sent.items())
        if (!kept.is_object() || kept.contains(field)) out[field] = value;
    return Sorted(out);
}

}  // namespace DeskJourneys
