/*
 * Wires the quest catalogues to the rest of the client. Adapter objects registered here let the
 * online service and both lobbies' loot and quest code query the daily, mission, achievement and
 * special-event managers without knowing them. Table data flows in through LoadQuestTable as text
 * or ReceiveStaticTable as typed rows; amounts, rewards and event windows flow back out through
 * the adapters. RegisterProgressionQuestTypes is the entry point: it connects the adapters, then
 * arms the level-start hook that makes the objectives listen.
 */
#include "QuestsRegistration.h"

#include "TextAsset.h"
#include "engine/debugging/Debug.h"
#include "engine/events/LevelStartEvent.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "net/staticdata/StaticDataTables.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/QuestServices.h"
#include "progression/quests/SpecialEventsManager.h"
#include "services/notifications/PushNotificationsManager.h"

namespace ProjectVantor::Quests {

namespace {

using MobileLobby::OfflineLoot;
using MobileLobby::OfflineQuestCatalogues;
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
    // A registry that already has items is left alone, so tables loaded earlier through LoadTables
    // are not overwritten by the shipped ones. While it stays empty, each call tries again.
    if (!InventoryItemLookUpTable::InventoryItems().empty()) return;
    const LobbyData* data = LobbyData::Instance();
    if (!data || !data->m_inventoryLookUpTable) {
        CobbalEngine::Debug::LogError("[Quests] No shipped loot tables: rewards cannot be rolled");
        return;
    }
    // Unset list entries are dropped here, so LoadAll receives only non-null lists.
    std::vector<const rt::TextAsset*> lists;
    for (const auto& list : data->m_leveledLists)
        if (list) lists.push_back(list.Get());
    InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                      data->m_stackDistributors.Get());
}

// Empty when the registry has no such item, which a caller can tell apart from an item that was
// found and rolled at the given level.
std::optional<MobileLobby::RewardPairs> RollShippedLoot(std::string_view itemId, int32_t level) {
    EnsureShippedLootTables();
    const InventoryItem* item = InventoryItemLookUpTable::Find(itemId);
    if (!item) return std::nullopt;
    return item->GetItems(level);
}

// Routes a table text to its manager by the exact, case-sensitive kind. Special-event quests and
// missions go to the same managers as the regular ones, through separate initializers. An unknown
// kind is logged and its text ignored.
void LoadQuestTable(std::string_view kind, std::string_view text) {
    if (kind == "missions") return Missions().Initialize(text);
    if (kind == "specialEventMissions") return Missions().InitializeSpecialEvent(text);
    if (kind == "dailyQuests") return Daily().Initialize(text);
    if (kind == "specialEventQuests") return Daily().InitializeSpecialEvent(text);
    if (kind == "achievements") return Achievements().Initialize(text);
    if (kind == "specialEvents") return Events().Initialize(text);
    CobbalEngine::Debug::LogError("[Quests] No quest table of kind " + std::string(kind));
}

// Copies the reward id and number out of the objective, so the answer does not depend on how long
// the manager keeps it; a null objective, meaning an unknown id, becomes an empty answer.
std::optional<QuestObjectiveReward> RewardOf(const QuestObjective* objective) {
    if (!objective) return std::nullopt;
    return QuestObjectiveReward{objective->m_rewardId, objective->m_idNumber};
}

// The typed counterpart of LoadQuestTable: the table type picks both the row type and the manager
// that takes the rows. Regular and special-event tables of one family arrive as separate calls to
// the same manager.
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
        // Table types that hold no quest data end here without a log entry, unlike an unknown kind
        // in LoadQuestTable.
        default:
            break;
    }
}

// Gives the amount a daily quest asks for by its id; an id without a description yields an empty
// optional rather than 0, so unknown and zero stay distinct.
struct DailyQuestCatalogueAmounts final : Kyr::Mobile::Services::DailyQuestAmounts {
    std::optional<int32_t> AmountOf(const std::string& id) override {
        const DailyDescription* description = Daily().GetDailyDescriptionForId(id);
        return description ? std::optional<int32_t>(description->m_amount) : std::nullopt;
    }
};

// What the online service asks of the catalogues.
struct OnlineQuestCatalogues final : LobbyPlayerResourcesManager::QuestCatalogues {
    // Looks the id up with find, so asking about an unknown quest adds no entry to the map.
    std::optional<DailyDescriptionQuestCategory> DailyCategory(std::string_view id) override {
        auto& all = Daily().GetAllDailyDescriptions();
        auto it = all.find(id);
        if (it == all.end()) return std::nullopt;
        return it->second->m_questCategory;
    }
    // Missions are asked before achievements, so an id present in both yields the mission's
    // number. Daily quests are not searched.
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

// What the offline lobby asks of the catalogues.
struct OfflineCatalogues final : OfflineQuestCatalogues {
    void LoadTable(std::string_view kind, std::string_view text) override { LoadQuestTable(kind, text); }
    std::optional<std::vector<std::string>> DrawDailyQuests(int32_t count) override {
        return Daily().GetNewDailyQuests(count);
    }
    std::optional<std::string> DailyQuestRewardId(std::string_view id) override {
        return Daily().GetQuestRewardId(id);
    }
    // An empty optional means the quest is unknown; an empty string inside it means the quest is
    // known but belongs to no special event. MissionSpecialEvent answers in the same way.
    std::optional<std::string> DailyQuestSpecialEvent(std::string_view id) override {
        const DailyDescription* d = Daily().GetDailyDescriptionForId(id);
        if (!d) return std::nullopt;
        return d->m_specialEvent;
    }
    std::optional<std::string> MissionSpecialEvent(std::string_view id) override {
        const MissionDescription* d = Missions().GetMissionDescription(id);
        if (!d) return std::nullopt;
        return d->m_specialEvent;
    }
    // Lists only the dailies that name a special event, each paired with that event's name;
    // regular dailies are left out.
    std::vector<MobileLobby::SpecialEventDailyQuest> SpecialEventDailyQuests() override {
        std::vector<MobileLobby::SpecialEventDailyQuest> out;
        for (const auto& [id, d] : Daily().GetAllDailyDescriptions())
            if (!d->m_specialEvent.empty()) out.push_back({id, d->m_specialEvent});
        return out;
    }
    // Builds the list anew on each call from the events running at that moment, converting both
    // dates to the serializable form.
    std::vector<MobileLobby::SpecialEventWindow> RunningSpecialEvents() override {
        std::vector<MobileLobby::SpecialEventWindow> out;
        for (const auto& name : Events().GetAllNameRunningSpecialEvent()) {
            const auto* e = Events().GetSpecialEventDescriptionForId(name);
            out.push_back({name, Persistence::SerializableDateTime(e->m_startDate),
                           Persistence::SerializableDateTime(e->m_endDate)});
        }
        return out;
    }
    std::optional<QuestObjectiveReward> MissionObjective(std::string_view id) override {
        return RewardOf(Missions().GetQuestObjective(id));
    }
    std::optional<QuestObjectiveReward> AchievementObjective(std::string_view id) override {
        return RewardOf(Achievements().GetQuestObjective(id));
    }
};

// The registry the client ships: the tables load into it, and it rolls unless a test scripted the rolls.
class ShippedLoot final : public OfflineLoot {
public:
    // Takes ownership of the scripted rolls; null means that rolls come from the registry.
    explicit ShippedLoot(std::unique_ptr<OfflineLoot> scripted) : _scripted(std::move(scripted)) {}
    void LoadTables(std::string_view lookUp, const std::vector<const rt::TextAsset*>& leveledLists,
                    const rt::TextAsset* stackDistributors) override {
        InventoryItemLookUpTable::LoadAll(lookUp, leveledLists, stackDistributors);
    }
    // With scripted rolls present the registry is not consulted at all: an empty answer from the
    // script is returned as it is, not replaced by a shipped roll.
    std::optional<MobileLobby::RewardPairs> Roll(std::string_view itemId, int32_t level) override {
        return _scripted ? _scripted->Roll(itemId, level) : RollShippedLoot(itemId, level);
    }
    // Asks the same source as Roll, so an item reported as existing is one that Roll would look up
    // in the same place. The registry is filled first, since before that no item would be found.
    bool Exists(std::string_view itemId) override {
        if (_scripted) return _scripted->Exists(itemId);
        EnsureShippedLootTables();
        return InventoryItemLookUpTable::Find(itemId) != nullptr;
    }
    // Leaves this object without its script, so from then on it would roll from the registry;
    // meant for the moment it is being replaced.
    std::unique_ptr<OfflineLoot> TakeScripted() { return std::move(_scripted); }

private:
    std::unique_ptr<OfflineLoot> _scripted;
};

}  // namespace

// May run more than once: each run registers fresh adapters and carries scripted rolls over to the
// new loot object.
void ConnectQuestCatalogues() {
    Kyr::Mobile::Services::DailyQuestAmounts::Register<DailyQuestCatalogueAmounts>();
    OfflineQuestCatalogues::Register<OfflineCatalogues>();
    // A test's scripted rolls stay; the tables still load into the registry.
    std::unique_ptr<OfflineLoot> scripted = OfflineLoot::Register(nullptr);
    // On a repeated run the previous loot is already a ShippedLoot. Its script is taken out, so
    // wrappers do not nest; a wrapper without a script yields null, and the new one rolls from the
    // registry. Wrapping it whole would make it pass for a script.
    if (auto* shipped = dynamic_cast<ShippedLoot*>(scripted.get())) scripted = shipped->TakeScripted();
    OfflineLoot::Register<ShippedLoot>(std::move(scripted));
    // The loot tables ask whether the player owns a card or hero, by the item's localization key, of the
    // offline lobby's record, as the daily quests' prerequisites do; before that lobby exists nothing is owned.
    LootOwnership::Install([](std::string_view itemId) {
        // This test must come first: OfflineLobby() creates the lobby on first use, so a mere
        // ownership question would otherwise bring it into being.
        if (!MobileLobby::FakeMobileLobby::HasInstance()) return false;
        const std::string id = UniqueIdByLocalizationKey(itemId);
        const auto& lobby = OfflineLobby();
        return !id.empty() && (lobby.HasCard(id) || lobby.HasHero(id));
    });

    LobbyPlayerResourcesManager::QuestCatalogues::Register<OnlineQuestCatalogues>();
}

// Every call reconnects the adapters, but the static initializer lets only the first one subscribe
// to level starts. A second subscription would run the removal and registration twice per level.
void RegisterProgressionQuestTypes() {
    ConnectQuestCatalogues();
    // Subscribed once for the life of the process: the catalogues are made on first use, when a match's
    // level starts. Missions count only in the campaign; dailies and achievements in every match. A match
    // left before its result screen kept its listeners: each is dropped before it is added again.
    static const bool armed = [] {
        CobbalEngine::Core::LevelStartEvent::OnLevelStarted()
            .Subscribe([](bool singleOpponent) {
                auto* missions = MissionsManager::Instance();
                // Removal stands outside the condition on purpose of order: if a campaign match
                // was left early and a single-opponent match follows, the mission listeners must
                // still go, or that match would be offered to them.
                missions->RemoveQuestProgressEvent();
                if (!singleOpponent) missions->RegisterQuestProgressEvent();
                DailyQuestManager::Instance()->RemoveQuestProgressEvent();
                DailyQuestManager::Instance()->RegisterQuestProgressEvent();
                AchievementsManager::Instance()->RemoveQuestProgressEvent();
                AchievementsManager::Instance()->RegisterQuestProgressEvent();
            })
            .Release();
        return true;
    }();
    (void)armed;
}

}  // namespace ProjectVantor::Quests
