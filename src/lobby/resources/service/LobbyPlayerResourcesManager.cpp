/*
 * Holds the client's copy of the player record and feeds the static tables the lobby sends into
 * the game data. OnInitialize comes first: it loads the shipped data, subscribes the message
 * handlers and asks for static data on each lobby connection. Requests go out through SendRequest,
 * which can place a named hold on a barrier; a single coroutine keeps the overlay up until the
 * holds are released or time runs out. Replacing the player record raises the changed event, which
 * is how the rest of the client learns of it.
 */
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"

#include "Time.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/service/LobbyLink.h"
#include "lobby/resources/service/LobbyResourcesCommon.h"
#include "ui/framework/widgets/ServerAnswerWait.h"

using CobbalEngine::Debug;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using namespace lobby_resources;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;
using Kyr::Mobile::StaticData::TableType;

// The barrier exists from the start, because WaitForLobby and LobbyResultReceived use it without a
// null check.
LobbyPlayerResourcesManager::LobbyPlayerResourcesManager()
    : _lobbyResponseBarrier(std::make_shared<CobbalEngine::Core::BarrierObject>()) {}

LobbyPlayerResourcesManager::~LobbyPlayerResourcesManager() = default;

// Before the first record arrives this gives a placeholder, so callers need no null check, but
// what they write there does not carry over to the real record. Do not keep the reference:
// OnPlayerObjectChanged replaces the object behind it.
LobbyPlayerResourcesManager::Player& LobbyPlayerResourcesManager::Record() const {
    return _playerObject ? *_playerObject : _noRecord;
}

// The loaded asset decides first, looked up as a hero or a card by the flag. The fallback list is
// keyed by hash alone and serves both kinds.
std::optional<LobbyPlayerResourcesManager::CardRarity> LobbyPlayerResourcesManager::UpgradeRarity(
    int32_t hash, bool hero) const {
    auto* assets = Assets();
    if (hero) {
        if (auto* asset = assets ? assets->GetHeroByUniqueIDHash(hash) : nullptr) return asset->Rarity();
    } else if (auto* asset = assets ? assets->GetCardByUniqueIDHash(hash) : nullptr) {
        return asset->Rarity();
    }
    // Without its asset, the shipped rarity list answers; a card known to neither has no row.
    auto known = _cardsRarity.find(hash);
    if (known == _cardsRarity.end()) return std::nullopt;
    return known->second;
}

void LobbyPlayerResourcesManager::OnInitialize() {
    // Comes before everything that reads _data below: the arena text here and the upgrade tables
    // further down.
    _data = LobbyData::Instance();
    _hasReceivedPlayerData = false;
    const rt::TextAsset* arenas = _data ? _data->m_ArenaTrophyData.Get() : nullptr;
    // Created even with no arena asset, from empty text, since the static data handler uses the
    // manager unchecked. It must therefore exist before the listeners are registered.
    _arenaTrophyDataManager =
        std::make_unique<ArenaTrophyDataManager>(arenas ? arenas->text() : std::string());
    // A record that was already held is announced again for those who listen by now.
    if (_playerObject) RaiseChanged();
    RegisterListeners();
    // The upgrade tables from the shipped data now: the boot screen's LoadPlayer waits for the first-time
    // tutorial, so a new player who finishes it in this session would otherwise see no card upgradable.
    InitUpgradesDictionaries();
    rt::Ref<LobbyPlayerResourcesManager> self(this);
    // Each new connection asks for the static data again. The callback tests its reference first,
    // so it does nothing once the manager is gone.
    _lobbyConnected = LobbyLink::Current().onLobbyConnected().Subscribe([self] {
        if (self) self->RequestStaticData();
    });
}

// The message type is deduced from the handler's parameter, so a handler cannot be tied to the
// wrong event. The subscription is kept in _lobbyHandlers, and the manager is tested before each
// call, as a message may come after it is gone.
template <class Msg>
void LobbyPlayerResourcesManager::Listen(void (LobbyPlayerResourcesManager::*handler)(const Msg&)) {
    rt::Ref<LobbyPlayerResourcesManager> self(this);
    _lobbyHandlers.push_back(
        Kyr::Mobile::Core::ReceivedEvent<Msg>().Subscribe([self, handler](const Msg& msg) {
            if (self) (self.Get()->*handler)(msg);
        }));
}

void LobbyPlayerResourcesManager::RegisterListeners() {
    // A second registration replaces the first: each handler runs once per message.
    _lobbyHandlers.clear();
    // A new message needs both a handler method and a line in this list.
    Listen(&LobbyPlayerResourcesManager::HandleMsgPlayerDataPayload);
    Listen(&LobbyPlayerResourcesManager::HandleMsgGenericStaticDataPayload);
    Listen(&LobbyPlayerResourcesManager::HandleMsgPlayerSetCurrentDeck);
    Listen(&LobbyPlayerResourcesManager::HandleMsgPlayerSwappedHero);
    Listen(&LobbyPlayerResourcesManager::HandleMsgHeroUpgradeReceived);
    Listen(&LobbyPlayerResourcesManager::HandleMsgPlayerUpgradeCard);
    Listen(&LobbyPlayerResourcesManager::HandleMsgPlayerUpdateDeckCard);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetCardIsNotNew);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetPVEAsNotNew);
    Listen(&LobbyPlayerResourcesManager::HandleMsgResponseUnlockAndOpenAllChests);
    Listen(&LobbyPlayerResourcesManager::HandleMsgResponseGiveRewards);
    Listen(&LobbyPlayerResourcesManager::HandleMsgUnlockMapSection);
    Listen(&LobbyPlayerResourcesManager::HandleMsgStartMapSectionUnlockTimer);
    Listen(&LobbyPlayerResourcesManager::HandleMsgGetAllRewardsFromChest);
    Listen(&LobbyPlayerResourcesManager::HandleMsgCompleteTutorials);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetCheckPointTutorial);
    Listen(&LobbyPlayerResourcesManager::HandleMsgMatchResult);
    Listen(&LobbyPlayerResourcesManager::HandleMsgConsumePromote);
    Listen(&LobbyPlayerResourcesManager::HandleMsgConsumeDemote);
    Listen(&LobbyPlayerResourcesManager::HandleMsgCollectedFlagReceived);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetHasRatedTheApp);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetDeclinedRating);
    Listen(&LobbyPlayerResourcesManager::HandleMsgClaimFreeChest);
    Listen(&LobbyPlayerResourcesManager::HandleMsgClaimTutorialChest);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetFreeChestNotifDate);
    Listen(&LobbyPlayerResourcesManager::HandleMsgCreditCurrency);
    Listen(&LobbyPlayerResourcesManager::HandleMsgClaimParticipantChest);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetLootPopupDate);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetLootCapNotificationPending);
    Listen(&LobbyPlayerResourcesManager::HandleUpdatePlayerQuests);
    Listen(&LobbyPlayerResourcesManager::HandleMsgBuyExtraDailyQuests);
    Listen(&LobbyPlayerResourcesManager::HandleMsgUnlockDecks);
    Listen(&LobbyPlayerResourcesManager::HandleMsgSetTutorialCollection);
}

// True means the message was handed to the link, not that it arrived. With an empty
// awaitedResponse nothing is held, no overlay opens and a failed send is not reported to the
// player.
bool LobbyPlayerResourcesManager::SendRequest(std::string_view requestName,
                                              const Kyr::Mobile::Core::KyMessage& message,
                                              std::string_view awaitedResponse) {
    LobbyLink& link = LobbyLink::Current();
    // Tested before any hold is made, so a request without a connection leaves no overlay behind.
    if (!link.IsConnectedToLobby()) {
        Debug::LogError(std::string(requestName) + " - Lobby NOT connected");
        return false;
    }
    std::function<void()> onFailure;
    if (!awaitedResponse.empty()) {
        // Hold first: a send that fails at once must find the hold it releases.
        WaitForLobby(awaitedResponse);
        rt::Ref<LobbyPlayerResourcesManager> self(this);
        // The name is copied into a string because the view may not outlive this call, while the
        // callback may run much later.
        onFailure = [self, name = std::string(awaitedResponse)] {
            if (!self) return;
            // No answer will come after a failed send, so the hold is released here; otherwise the
            // overlay would stay until the time limit.
            self->LobbyResultReceived(name);
            LobbyLink::Current().ShowLobbyConnectionFailedPopup();
        };
    }
    link.SendMessageToLobby(message, std::move(onFailure));
    return true;
}

// Several requests share one overlay and one coroutine: the first starts them, and later ones only
// add a hold. The time limit therefore counts from the first request and is not extended by the
// others.
void LobbyPlayerResourcesManager::WaitForLobby(std::string_view responseName) {
    // The hold must be in place before the coroutine starts, or its first check could find nothing
    // to wait for and close the overlay.
    _lobbyResponseBarrier->CreateBarrier(responseName);
    if (_isWaitingForLobby) return;
    // Set before the coroutine starts, because the coroutine is what clears it.
    _isWaitingForLobby = true;
    LobbyLink::Current().OpenConnectionOverlay();
    CobbalEngine::Core::CoroutineManager::StartCoroutine(WaitForLobbyCo(), this);
}

// With no context manager each reading is the same, so WaitForLobbyCo takes the screen as
// unchanged.
static std::string CurrentScreen() {
    auto* contexts = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>();
    return contexts ? contexts->CurrentContext() : std::string();
}

rt::Routine LobbyPlayerResourcesManager::WaitForLobbyCo() {
    // A lobby that never answers must not hold the player behind the overlay for ever: past the bound the
    // holds are dropped (a late answer is still applied, it only finds no hold to release). The overlay
    // belongs to the screen that asked: when the player leaves that screen it goes with it, and the wait
    // goes on unseen up to the bound.
    const std::string screen = CurrentScreen();
    // True while this wait still owns an open overlay. Once false it stays false, so the wait does
    // not close an overlay it has already given up.
    bool shown = true;
    float waited = 0;
    while (!_lobbyResponseBarrier->CanResume()) {
        // Tested after CanResume, so an answer that arrives in the last frame still counts as an
        // answer.
        if (waited >= ServerAnswerWait::Seconds) {
            // The names must be logged before the next step, which discards them.
            _lobbyResponseBarrier->LogBarriers();
            // A fresh barrier drops all the holds at once, whatever their names.
            _lobbyResponseBarrier = std::make_shared<CobbalEngine::Core::BarrierObject>();
            if (shown) LobbyLink::Current().CloseConnectionOverlay();
            // Lets the next request open the overlay and start a wait of its own.
            _isWaitingForLobby = false;
            ServerAnswerWait::TellThePlayer("the lobby request");
            co_return;
        }
        // Returning to the first screen does not bring the overlay back.
        if (shown && CurrentScreen() != screen) {
            LobbyLink::Current().CloseConnectionOverlay();
            shown = false;
        }
        co_yield nullptr;
        // Unscaled time, so a paused or slowed game does not stretch the limit.
        waited += rt::Time::GetUnscaledDeltaTime();
    }
    if (shown) LobbyLink::Current().CloseConnectionOverlay();
    _isWaitingForLobby = false;
}

// The name must be the one given to SendRequest as awaitedResponse, or the hold stays until the
// time limit.
void LobbyPlayerResourcesManager::LobbyResultReceived(std::string_view responseName) {
    _lobbyResponseBarrier->DisableBarrier(responseName);
}

// Names no awaited response, so it runs in the background without an overlay.
void LobbyPlayerResourcesManager::RequestStaticData() {
    SendRequest("RequestStaticData", MsgRequestStaticData{});
}

// Takes a full copy and swaps it in whole, with no merging of the old record. The event comes
// last, so that listeners already read the new record.
void LobbyPlayerResourcesManager::OnPlayerObjectChanged(const Player& player) {
    _playerObject = std::make_unique<Player>(player);
    RaiseChanged();
}

// Sends nothing to the lobby; it announces the record already held, and does nothing before there
// is one.
void LobbyPlayerResourcesManager::FetchPlayerObject() {
    if (_playerObject) RaiseChanged();
}

// Null until OnInitialize has found the shipped data, so callers must check.
UpgradesData* LobbyPlayerResourcesManager::GetUpgradesData() {
    return _data ? &_data->Upgrades() : nullptr;
}

// Read from the platform wallet, not from the player record. A missing wallet reads as 0, so
// callers cannot tell it from an empty one.
int32_t LobbyPlayerResourcesManager::GetSoftCurrency() {
    return LobbyLink::Current().TryGetWalletBalance(cSoftCurrencyType).value_or(0);
}

int32_t LobbyPlayerResourcesManager::GetHardCurrency() {
    return LobbyLink::Current().TryGetWalletBalance(cHardCurrencyType).value_or(0);
}

// An empty optional means the data is not loaded, which differs from a loaded list with no chests.
// The caller gets a copy.
std::optional<std::vector<std::string>> LobbyPlayerResourcesManager::GetChestList() {
    if (!_data) return std::nullopt;
    return _data->ChestList;
}

// The counterpart of RemoveIncomingTask, which the static data handler calls once for each
// payload.
void LobbyPlayerResourcesManager::AddLobbyDataPayloadTasks() {
    if (CobbalEngine::Core::ServicesManager::HasInstance())
        CobbalEngine::Core::ServicesManager::Instance()->m_mainTasksManager.AddIncomingTasks(
            cLobbyDataPayloadTasks);
    // Set even when there is no services manager and no tasks were added.
    _hasAddedLobbyDataPayloadTasks = true;
}

// A result of 0 also stands for a record that has not arrived, a case that is logged.
uint32_t LobbyPlayerResourcesManager::GetEulaVersionAccepted() {
    if (!_playerObject) {
        Debug::LogError("Too early to ask the accepted Eula version. Player object is null");
        return 0;
    }
    return _playerObject->m_eulaVersionAccepted;
}

void LobbyPlayerResourcesManager::SetEulaVersionAccepted(uint32_t version) {
    // Tested first, so the local record does not change when nothing can be sent.
    if (!LobbyLink::Current().IsConnectedToLobby()) {
        Debug::LogError("SetEulaVersionAccepted - Lobby NOT connected");
        return;
    }
    // The local record takes the version at once, without waiting for an answer and without
    // raising the changed event.
    Record().m_eulaVersionAccepted = version;
    MsgAcceptEULAVersion msg;
    msg.version = version;
    LobbyLink::Current().SendMessageToLobby(msg, nullptr);
}

// Holds nothing and drops the result, so without a connection the log entry is the only sign.
void LobbyPlayerResourcesManager::RefreshTimers() {
    SendRequest("RefreshTimers", MsgRequestRefreshDailyQuestTimers{});
}

// Decodes one table and hands its rows to whoever uses them. An unknown type is logged and goes no
// further, and every path through the handler ends in one RemoveIncomingTask.
void LobbyPlayerResourcesManager::HandleMsgGenericStaticDataPayload(const MsgGenericStaticDataPayload& msg) {
    const auto value = static_cast<int32_t>(msg.type);
    Debug::Log("Received data for type " + NameOf(msg.type) + " with length " +
               std::to_string(msg.data.size()));
    // Both ends of the range are themselves valid table types.
    if (value < Kyr::Mobile::StaticData::cFirstStaticTable ||
        value > Kyr::Mobile::StaticData::cLastStaticTable) {
        Debug::LogError("New unhandled static data type: " + NameOf(msg.type));
        RemoveIncomingTask();
        return;
    }
    // These types are known but not used here: they are not even decoded, yet still count as
    // received.
    const bool ignored = msg.type == TableType::VANTOR_TutorialListData ||
                         msg.type == TableType::VANTOR_FogInfo ||
                         msg.type == TableType::VANTOR_TutorialExtraLevelInfo;
    // A payload that does not decode whole is refused by the tables and changes nothing here.
    if (!ignored && _staticTables.Apply(msg)) {
        const auto& t = _staticTables;
        switch (msg.type) {
            case TableType::VANTOR_ArenaTrophyData: {
                const auto& rows = t.Rows<TableType::VANTOR_ArenaTrophyData>();
                // An empty table leaves the arenas as they were, such as those from the shipped
                // text.
                if (rows.empty()) {
                    Debug::LogWarning("No arena trophy data sent from lobby");
                    break;
                }
                std::vector<ArenaTrophyData> arenas;
                // The values are matched by position, so their order must follow the fields of
                // ArenaTrophyData; swapping two of one type would still compile.
                for (const auto& r : rows)
                    arenas.push_back({static_cast<int32_t>(r.arenaId), r.winBase, r.lossBase, r.winMultiplier,
                                      r.lossMultiplier, r.minTrophies, r.demoteTrophies, r.minWin, r.maxWin,
                                      r.minLoss, r.maxLoss});
                _arenaTrophyDataManager->SetArenas(std::move(arenas));
                break;
            }
            case TableType::VANTOR_PVPChestRewards:
                // Without the shipped data there is nothing to repopulate; the decoded rows then
                // stay in _staticTables only. The other cases that test _data work alike.
                if (_data)
                    _data->RepopulatePVPChestRewardsFromLobby(t.Rows<TableType::VANTOR_PVPChestRewards>());
                break;
            case TableType::VANTOR_ChestList:
                if (_data) _data->RepopulateChestListFromLobby(t.Rows<TableType::VANTOR_ChestList>());
                break;
            case TableType::VANTOR_LootRewardValue:
                if (_data)
                    _data->RepopulateLootRewardValuesFromLobby(t.Rows<TableType::VANTOR_LootRewardValue>());
                break;
            // The loot tables go to a static registry, so these four cases do not depend on _data.
            case TableType::VANTOR_StackDistributors:
                InventoryItemLookUpTable::RepopulateFromLobby(t.Rows<TableType::VANTOR_StackDistributors>());
                break;
            case TableType::VANTOR_LeveledLists:
                InventoryItemLookUpTable::RepopulateFromLobby(t.Rows<TableType::VANTOR_LeveledLists>());
                break;
            case TableType::VANTOR_Rewards:
                InventoryItemLookUpTable::RepopulateFromLobby(t.Rows<TableType::VANTOR_Rewards>());
                break;
            case TableType::VANTOR_InventoryItemLookup:
                InventoryItemLookUpTable::RepopulateFromLobby(
                    t.Rows<TableType::VANTOR_InventoryItemLookup>());
                break;
            // The flag picks the hero or the card set of upgrade tables; both messages carry the
            // same row type.
            case TableType::VANTOR_HeroUpgradesData:
                PopulateUpgradesDataFromLobby(t.Rows<TableType::VANTOR_HeroUpgradesData>(), true);
                break;
            case TableType::VANTOR_CardUpgradesData:
                PopulateUpgradesDataFromLobby(t.Rows<TableType::VANTOR_CardUpgradesData>(), false);
                break;
            case TableType::VANTOR_CardDefinitionData:
                if (_data)
                    _data->RepopulateCardDefinitionsFromLobby(t.Rows<TableType::VANTOR_CardDefinitionData>());
                break;
            case TableType::VANTOR_PlayerLevelData:
                if (_data)
                    _data->RepopulatePlayerLevelDataFromLobby(t.Rows<TableType::VANTOR_PlayerLevelData>());
                break;
            case TableType::VANTOR_UnlockableFeatures:
                if (_data)
                    _data->RepopulateUnlockableFeaturesFromLobby(
                        t.Rows<TableType::VANTOR_UnlockableFeatures>());
                break;
            case TableType::VANTOR_LootCapsPerChapter:
                if (_data)
                    _data->RepopulateLootCapsPerChapterFromLobby(
                        t.Rows<TableType::VANTOR_LootCapsPerChapter>());
                break;
            // For products, entitlements and requirements only the number of rows is passed on.
            case TableType::VANTOR_ProductDefinition:
                if (_data)
                    _data->RepopulateProductDefinitionFromLobby(
                        t.Rows<TableType::VANTOR_ProductDefinition>().size());
                break;
            case TableType::VANTOR_EntitlementDefinition:
                if (_data)
                    _data->RepopulateEntitlementDefinitionFromLobby(
                        t.Rows<TableType::VANTOR_EntitlementDefinition>().size());
                break;
            case TableType::VANTOR_RequirementDefinition:
                if (_data)
                    _data->RepopulateRequirementDefinitionFromLobby(
                        t.Rows<TableType::VANTOR_RequirementDefinition>().size());
                break;
            case TableType::VANTOR_PurchasableValues:
                if (_data)
                    _data->RepopulatePurchasableValuesFromLobby(
                        t.Rows<TableType::VANTOR_PurchasableValues>());
                break;
            default:
                // Quests, missions, achievements and special events go to their catalogues.
                QuestCatalogues::Get().StaticTableReceived(msg.type, t);
                break;
        }
    }
    // Reached by applied, ignored and refused payloads alike, so a payload that fails to decode
    // still takes off its task.
    RemoveIncomingTask();
}

// Rebuilds the hero or the card tables from the rows, one table for each of the four rarities,
// keyed by level.
void LobbyPlayerResourcesManager::PopulateUpgradesDataFromLobby(const std::vector<S::MSUpgradeData>& rows,
                                                                bool heroes) {
    // An empty message keeps the tables there were, shipped or sent earlier.
    if (rows.empty()) {
        Debug::LogWarning(heroes ? "Missing hero upgrades, will default to fake data"
                                 : "Missing card upgrades, will default to fake data");
        return;
    }
    std::optional<CardLevelsTable>* tables[4];
    // All four tables are emptied and marked as set, even those that get no row. If only rarities
    // 0 and 2 are sent, 1 and 3 end up empty, and InitUpgradesDictionaries will not fill them from
    // the shipped steps.
    for (int r = 0; r < 4; ++r)
        (tables[r] = _upgradeTables.Slot(heroes, static_cast<CardRarity>(r)))->emplace();
    for (const S::MSUpgradeData& row : rows) {
        // The rarity indexes the array of four, so 4 would already read past its end. Only this
        // row is skipped; the others still count.
        if (row.rarity > 3) {
            Debug::LogError("Unexpected card upgrade rarity found in MsgUpgradesPayload, check the data");
            continue;
        }
        UpgradesData::CardLevels step;
        step.m_level = static_cast<int32_t>(row.level);
        step.m_duplicates = static_cast<int32_t>(row.duplicates);
        step.m_softCurrency = static_cast<int32_t>(row.softCurrency);
        step.m_xpGained = static_cast<int32_t>(row.xpGained);
        step.m_resourceTier1 = static_cast<int32_t>(row.resourceTier1);
        step.m_resourceTier2 = static_cast<int32_t>(row.resourceTier2);
        step.m_resourceTier3 = static_cast<int32_t>(row.resourceTier3);
        // Of two steps of one level the first counts.
        (*tables[row.rarity])->emplace(step.m_level, step);
    }
}

// May run more than once, as OnInitialize and LoadPlayer both call it: the rarity and type maps
// are rebuilt from nothing each time.
void LobbyPlayerResourcesManager::InitUpgradesDictionaries() {
    // Tables the lobby sent stay: the shipped steps only fill the kinds the lobby has not sent.
    if (const UpgradesData* upgrades = GetUpgradesData()) _upgradeTables.FillUnset(upgrades);
    // Cleared before the null test, so without shipped data both maps are empty rather than stale.
    _cardsRarity.clear();
    _cardTypes.clear();
    if (!_data) return;
    // The three lists are parallel, and the shortest sets the limit: lengths 120, 118 and 120 give
    // 118 entries, and no index runs past an end.
    const size_t n =
        std::min({_data->m_cardIdHashCodes.size(), _data->m_rarityValues.size(), _data->m_typeValues.size()});
    for (size_t i = 0; i < n; ++i) {
        // When a hash occurs twice the first entry stays, here and in the type map, so the two
        // remain in step.
        _cardsRarity.emplace(_data->m_cardIdHashCodes[i], _data->m_rarityValues[i]);
        _cardTypes.emplace(_data->m_cardIdHashCodes[i], _data->m_typeValues[i]);
    }
}

// Tables that the lobby sent since OnInitialize survive this second pass, because only unset ones
// are filled. The dictionaries are ready before the player's card and hero values are set up.
void LobbyPlayerResourcesManager::LoadPlayer() {
    InitUpgradesDictionaries();
    InitializePlayerCardsAndHeroesValues();
}
