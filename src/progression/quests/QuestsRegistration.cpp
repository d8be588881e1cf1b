#include "QuestsRegistration.h"

#include "TextAsset.h"
#include "engine/debugging/Debug.h"
#include "lobby/offline/lobby/OfflineLobbyLinks.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "net/staticdata/StaticDataTables.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/SpecialEventsManager.h"
#include "services/notifications/PushNotificationsManager.h"

namespace ProjectVantor::Quests {

namespace {

using MobileLobby::OfflineLobbyLinks;
using MobileLobby::QuestObjectiveReward;
using SpecialEvents::SpecialEventsManager;

DailyQuestManager& Daily() {
    return *DailyQuestManager::Instance();
}
MissionsManager& Missions() {
    return *MissionsManager::Instance();
}
AchievementsManager& Achievements() {
    return *AchievementsManager::Instance();
}
SpecialEventsManager& Events() {
    return *SpecialEventsManager::Instance();
}

// The offline lobby rolls quest and chest rewards through the registry; until something has filled it, it
// holds the loot tables the client ships with the static data.
void EnsureShippedLootTables() {
    if (!InventoryItemLookUpTable::InventoryItems().empty()) return;
    const LobbyData* data = LobbyData::Instance();
    if (!data || !data->m_inventoryLookUpTable) {
        CobbalEngine::Debug::LogError("[Quests] No shipped loot tables: rewards cannot be rolled");
        return;
    }
    std::vector<const rt::TextAsset*> lists;
    for (const auto& list : data->m_leveledLists)
        if (list) lists.push_back(list.Get());
    InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                      data->m_stackDistributors.Get());
}

std::optional<MobileLobby::RewardPairs> RollShippedLoot(std::string_view itemId, int32_t level) {
    EnsureShippedLootTables();
    const InventoryItem* item = InventoryItemLookUpTable::Find(itemId);
    if (!item) return std::nullopt;
    return item->GetItems(level);
}

void LoadQuestTable(std::string_view kind, std::string_view text) {
    if (kind == "missions") return Missions().Initialize(text);
    if (kind == "specialEventMissions") return Missions().InitializeSpecialEvent(text);
    if (kind == "dailyQuests") return Daily().Initialize(text);
    if (kind == "specialEventQuests") return Daily().InitializeSpecialEvent(text);
    if (kind == "achievements") return Achievements().Initialize(text);
    if (kind == "specialEvents") return Events().Initialize(text);
    CobbalEngine::Debug::LogError("[Quests] No quest table of kind " + std::string(kind));
}

std::optional<QuestObjectiveReward> RewardOf(const QuestObjective* objective) {
    if (!objective) return std::nullopt;
    return QuestObjectiveReward{objective->m_rewardId, objective->m_idNumber};
}

void ReceiveStaticTable(Kyr::Mobile::StaticData::TableType type,
                        const Kyr::Mobile::StaticData::StaticDataTables& tables) {
    using T = Kyr::Mobile::StaticData::TableType;
    switch (type) {
        case T::VANTOR_StaticDailyQuestData:
            Daily().RepopulateFromLobby(tables.Rows<T::VANTOR_StaticDailyQuestData>());
            break;
        case T::VANTOR_SpecialEventQuestsData:
            Daily().RepopulateFromLobby(tables.Rows<T::VANTOR_SpecialEventQuestsData>());
            break;
        case T::VANTOR_MissionData:
            Missions().RepopulateFromLobby(tables.Rows<T::VANTOR_MissionData>());
            break;
        case T::VANTOR_SpecialEventMissionsData:
            Missions().RepopulateFromLobby(tables.Rows<T::VANTOR_SpecialEventMissionsData>());
            break;
        case T::VANTOR_AchievementsData:
            Achievements().RepopulateFromLobby(tables.Rows<T::VANTOR_AchievementsData>());
            break;
        case T::VANTOR_SpecialEventsData:
            Events().RepopulateFromLobby(tables.Rows<T::VANTOR_SpecialEventsData>());
            break;
        default:
            break;
    }
}

struct DailyQuestCatalogueAmounts final : Kyr::Mobile::Services::DailyQuestAmounts {
    std::optional<int32_t> AmountOf(const std::string& id) override {
        const DailyDescription* description = Daily().GetDailyDescriptionForId(id);
        return description ? std::optional<int32_t>(description->m_amount) : std::nullopt;
    }
};

// What the online service asks of the catalogues.
struct OnlineQuestCatalogues final : LobbyPlayerResourcesManager::QuestCatalogues {
    std::optional<DailyDescriptionQuestCategory> DailyCategory(std::string_view id) override {
        auto& all = Daily().GetAllDailyDescriptions();
        auto it = all.find(id);
        if (it == all.end()) return std::nullopt;
        return it->second->m_questCategory;
    }
    std::optional<int32_t> QuestObjectiveNumber(std::string_view id) override {
        const QuestObjective* o = Missions().GetQuestObjective(id);
        if (!o) o = Achievements().GetQuestObjective(id);
        if (!o) return std::nullopt;
        return o->m_idNumber;
    }
    void AddProgressedQuest(const QuestProgressEvent& e) override { Daily().AddProgressedQuest(e); }
    void AddProgressedAchievement(const QuestProgressEvent& e) override {
        Achievements().AddProgressedAchievement(e);
    }
    void AddProgressedMission(const QuestProgressEvent& e) override { Missions().AddProgressedMission(e); }
    void StaticTableReceived(Kyr::Mobile::StaticData::TableType type,
                             const Kyr::Mobile::StaticData::StaticDataTables& tables) override {
        ReceiveStaticTable(type, tables);
    }
};

}  // namespace

void ConnectQuestCatalogues() {
    Kyr::Mobile::Services::DailyQuestAmounts::Register<DailyQuestCatalogueAmounts>();
    auto& links = OfflineLobbyLinks::Current();
    links.loadQuestTable = LoadQuestTable;
    links.drawDailyQuests = [](int32_t count) { return Daily().GetNewDailyQuests(count); };
    links.dailyQuestRewardId = [](std::string_view id) { return Daily().GetQuestRewardId(id); };
    links.dailyQuestSpecialEvent = [](std::string_view id) -> std::optional<std::string> {
        const DailyDescription* d = Daily().GetDailyDescriptionForId(id);
        if (!d) return std::nullopt;
        return d->m_specialEvent;
    };
    links.missionSpecialEvent = [](std::string_view id) -> std::optional<std::string> {
        const MissionDescription* d = Missions().GetMissionDescription(id);
        if (!d) return std::nullopt;
        return d->m_specialEvent;
    };
    links.specialEventDailyQuests = [] {
        std::vector<MobileLobby::SpecialEventDailyQuest> out;
        for (const auto& [id, d] : Daily().GetAllDailyDescriptions())
            if (!d->m_specialEvent.empty()) out.push_back({id, d->m_specialEvent});
        return out;
    };
    links.runningSpecialEvents = [] {
        std::vector<MobileLobby::SpecialEventWindow> out;
        for (const auto& name : Events().GetAllNameRunningSpecialEvent()) {
            const auto* e = Events().GetSpecialEventDescriptionForId(name);
            out.push_back({name, Persistence::SerializableDateTime(e->m_startDate),
                           Persistence::SerializableDateTime(e->m_endDate)});
        }
        return out;
    };
    links.missionObjective = [](std::string_view id) { return RewardOf(Missions().GetQuestObjective(id)); };
    links.achievementObjective = [](std::string_view id) {
        return RewardOf(Achievements().GetQuestObjective(id));
    };
    links.loadLootTables = [](std::string_view lookUp, const std::vector<const rt::TextAsset*>& leveledLists,
                              const rt::TextAsset* stackDistributors) {
        InventoryItemLookUpTable::LoadAll(lookUp, leveledLists, stackDistributors);
    };
    if (!links.rollLoot) links.rollLoot = &RollShippedLoot;
    if (!links.lootItemExists)
        links.lootItemExists = [](std::string_view id) {
            EnsureShippedLootTables();
            return InventoryItemLookUpTable::Find(id) != nullptr;
        };

    LobbyPlayerResourcesManager::QuestCatalogues::Register<OnlineQuestCatalogues>();
}

void RegisterProgressionQuestTypes() {
    ConnectQuestCatalogues();
}

}  // namespace ProjectVantor::Quests
