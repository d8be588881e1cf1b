/*
 * Answers the game's questions about the player's cards, quests, chests, loot and progress from
 * the offline lobby's record, and passes changes on to that lobby. Starting up subscribes to the
 * lobby's events and fetches the record, whose address is then kept and read by nearly all
 * queries. Changes go through the lobby, and its events are raised again for this service's own
 * listeners. Match ends take a longer path: wins arrive through WinPvp and SetLevelDone, losses
 * and draws from the event bus, and ReportMatchResult merges them into one pending result that a
 * delayed action turns into rewards and a single event.
 */
#include "FakeLobbyPlayerResourcesManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "KeyValueStore.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardInfoNode.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/LevelStartEvent.h"
#include "gamedata/CommonCost.h"
#include "gamedata/GameConstants.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "lobby/offline/rewards/RewardsManager.h"
#include "lobby/offline/service/OfflineMatchResult.h"

namespace ProjectVantor::MobileLobby {

using CobbalEngine::Debug;
using CobbalEngine::Core::IAssetManager;
using CobbalEngine::Core::ServicesManager;
using CardRarity = CardModel::CardRarity;
using namespace std::chrono;

using Refusals = CobbalEngine::Core::PlayerRequestRefusals;
using CobbalEngine::Core::RefusedRequest;

namespace {

// Stored in the key-value store and not in the player record; OpenChests writes it and
// GetOpenedPvPChestsCount reads it.
constexpr std::string_view kPvPChestsOpenedKey = "PvPChestsOpened";

// StoppedUpgradeReason flags.
constexpr int32_t kNone = 0, kLocked = 1, kMaxLevelReached = 4, kMissingDictionnaryKey = 8,
                  kNotEnoughDuplicates = 16, kNotEnoughSoftCurrency = 32, kNotEnoughResTier1 = 64,
                  kNotEnoughResTier2 = 128, kNotEnoughResTier3 = 256;

// CardSetType values.
constexpr int32_t kCurrentDeckGadgets = 0, kUnlockedGadgetsNotInCurrentDeck = 1, kAvailableGadgets = 2,
                  kLockedGadgets = 4, kUnlockedGadgets = 8;

// A set's name as the logs give it; its number outside the enumeration.
std::string CardSetName(int32_t set) {
    // The position in this array is the set's number, so 4 gives LockedGadgets, in step with the
    // constants above. 12 lies outside and is logged as "12".
    static constexpr const char* kNames[] = {"CurrentDeckGadgets", "UnlockedGadgetsNotInCurrentDeck",
                                             "AvailableGadgets",   "AvailableHeroes",
                                             "LockedGadgets",      "LockedHeroes",
                                             "UpdatingGadget",     "ArenaGadgets",
                                             "UnlockedGadgets",    "ArenaHeroes"};
    return set >= 0 && set < 10 ? kNames[set] : std::to_string(set);
}

// Null while no asset manager is registered, so callers check the result before using it.
IAssetManager* Assets() {
    return ServicesManager::Get<IAssetManager>();
}

// Works on owned cards and owned heroes alike. The result points into the list, so it must be
// looked up again after anything that may change that list; null means not owned.
template <class List>
auto* FindOwned(List& list, int32_t hash) {
    auto it =
        std::find_if(list.begin(), list.end(), [hash](const auto& c) { return c.m_idHashCode == hash; });
    return it == list.end() ? nullptr : &*it;
}

// A finished quest still waiting for its reward has a completion time but is ready to redeem, so
// it doesn't count. A slot outside the list counts as not redeemed.
template <class List>
bool SlotRedeemed(const List& quests, int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(quests.size())) return false;
    const auto& q = quests[static_cast<size_t>(slot)];
    return q.m_completedTime.IsValid() && !q.m_readyToRedeem;
}

// Compares calendar days, not a span of 24 hours: 23:59 and 00:01 two minutes later are different
// days. A time that was never set gives false.
bool SameUtcDay(const Persistence::SerializableDateTime& t) {
    auto at = t.ToDateTime();
    return at && floor<days>(*at) == floor<days>(floor<seconds>(FakeMobileLobby::Now()));
}

}  // namespace

// The engine makes the service as a copy of its asset.
static_assert(std::is_copy_constructible_v<FakeLobbyPlayerResourcesManager>);

FakeLobbyPlayerResourcesManager::FakeLobbyPlayerResourcesManager() = default;
FakeLobbyPlayerResourcesManager::~FakeLobbyPlayerResourcesManager() = default;

// Fetched anew at each call, so no pointer to the lobby is kept in the service.
FakeMobileLobby& FakeLobbyPlayerResourcesManager::Lobby() const {
    return FakeMobileLobby::Instance();
}

// Until the lobby has announced a record, the lobby's own player is used, so queries work before
// OnPlayerObjectChanged has run.
Persistence::Player& FakeLobbyPlayerResourcesManager::Record() const {
    return _playerObject ? *_playerObject : Lobby().GetPlayer();
}

void FakeLobbyPlayerResourcesManager::OnInitialize() {
    // Subscribing comes before fetching the record, so an upgrade or chest event raised from then
    // on is heard.
    RegisterListeners();
    FetchPlayerObject();
    // The upgrade maps come from the shipped data alone: built now, the upgrade queries answer before the
    // boot screen's LoadPlayer, which waits for the first-time tutorial (a new player's first session).
    InitUpgradesDictionaries();
}

void FakeLobbyPlayerResourcesManager::OnStart() {
    ListenForMatches(true);
}

void FakeLobbyPlayerResourcesManager::OnDispose() {
    ListenForMatches(false);
}

// Removes the bus listeners and adds them again only when listen is true, so calling it twice with
// true doesn't make one event arrive twice.
void FakeLobbyPlayerResourcesManager::ListenForMatches(bool listen) {
    using CobbalEngine::Core::BlockingEventListener;
    using CobbalEngine::Core::GameplayEvent;
    using CobbalEngine::Core::GameplayEventListener;
    auto* bus = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
    // Without an event bus nothing is subscribed, not even the level start below.
    if (!bus) return;
    // A campaign stage announces its end as a blocking event, a single-opponent match as an ordinary one.
    const GameplayEventListener plain(this, &FakeLobbyPlayerResourcesManager::OnStageNotWon);
    // Must name the same object and method on removal as on registration, which is why both calls
    // share this one value.
    const BlockingEventListener blocking(this, &FakeLobbyPlayerResourcesManager::OnStageNotWonBlocking);
    for (GameplayEvent e : {GameplayEvent::StageLost, GameplayEvent::StageDraw}) {
        bus->UnregisterEventListener(e, plain);
        bus->UnregisterBlockingEventListener(e, blocking);
        if (!listen) continue;
        bus->RegisterEventListener(e, plain);
        bus->RegisterBlockingEventListener(e, blocking);
    }
    // Both kinds of play go to one handler, which tells them apart by the event.
    const GameplayEventListener played(this, &FakeLobbyPlayerResourcesManager::OnPlayed);
    for (GameplayEvent e : {GameplayEvent::CardPlayed, GameplayEvent::PowerPlayed}) {
        bus->UnregisterEventListener(e, played);
        if (listen) bus->RegisterEventListener(e, played);
    }
    // The tallies restart when a level starts, so plays from an abandoned match aren't counted in
    // the next one.
    _run.onLevelStarted = {};
    if (listen)
        _run.onLevelStarted = CobbalEngine::Core::LevelStartEvent::OnLevelStarted().Subscribe(
            [this](bool) { _run.matchPlay = {}; });
}

void FakeLobbyPlayerResourcesManager::OnPlayed(CobbalEngine::Core::GameplayEvent gameplayEvent,
                                               CobbalEngine::Core::GameplayEventData data) {
    MatchPlay& play = _run.matchPlay;
    if (gameplayEvent == CobbalEngine::Core::GameplayEvent::PowerPlayed) {
        // Powers are just counted; they add nothing to the two card lists.
        ++play.powerUses;
        return;
    }
    // A card the content does not know still counts as a card played, of no category.
    const CardModel::Card* card = Assets() ? Assets()->GetCardByUniqueID(data.m_stringData) : nullptr;
    const CardModel::CardInfoNode* info = card ? card->CardInfo() : nullptr;
    // The two lists grow together: entry i of cardTypes is the category of entry i of cards.
    // Pushing to one alone would break that pairing in the match event.
    play.cards.push_back(data.m_stringData);
    play.cardTypes.push_back(info ? info->GetCardType() : CardModel::CardType::Any);
}

void FakeLobbyPlayerResourcesManager::OnStageNotWon(CobbalEngine::Core::GameplayEvent gameplayEvent,
                                                    CobbalEngine::Core::GameplayEventData data) {
    // Takes the mode from the event's text. "Tutorial" with 3 or with -3 both give level -3, since
    // abs comes before the minus; a PvP match is reported with level 0, which stands for no level.
    const bool pvp = data.m_stringData == "PvP";
    // Tutorial levels are reported with their ids negated, as a won one is.
    const int32_t levelId = data.m_stringData == "Tutorial" ? -std::abs(data.m_intData) : data.m_intData;
    ReportMatchResult(pvp, pvp ? 0 : levelId, false,
                      gameplayEvent == CobbalEngine::Core::GameplayEvent::StageDraw);
}

void FakeLobbyPlayerResourcesManager::OnStageNotWonBlocking(CobbalEngine::Core::GameplayEvent gameplayEvent,
                                                            CobbalEngine::Core::GameplayEventData data,
                                                            std::function<void()> done) {
    OnStageNotWon(gameplayEvent, std::move(data));
    // The sender of a blocking event waits for this callback, so it is called once the result has
    // been noted. An empty callback is allowed.
    if (done) done();
}

void FakeLobbyPlayerResourcesManager::RegisterListeners() {
    FakeMobileLobby& lobby = Lobby();
    // Reassigning a token drops the previous subscription: one handler per event, however often called.
    _run.onUpgradeCard = lobby.OnUpgradeCard.Subscribe([this] { InitializePlayerCardsAndHeroesValues(); });
    _run.onUpgradeHero = lobby.OnUpgradeHero.Subscribe([this] { InitializePlayerCardsAndHeroesValues(); });
    // The handlers capture this, so the tokens in _run must not outlive the service.
    _run.onOpenChests = lobby.onOpenChestsGiveRewards.Subscribe(
        [this](const std::vector<std::string>& ids, ChestType type, const std::vector<Rewards>& rewards) {
            OnOpenChestsGiveRewards(ids, type, rewards);
        });
}

void FakeLobbyPlayerResourcesManager::FetchPlayerObject() {
    FakeMobileLobby& lobby = Lobby();
    // The subscription comes first, so a record announced during GetPlayerObject below is not
    // missed.
    _run.onPlayerChanged =
        lobby.onPlayerObjectChanged.Subscribe([this](Persistence::Player& p) { OnPlayerObjectChanged(p); });
    lobby.GetPlayerObject();
}

void FakeLobbyPlayerResourcesManager::OnPlayerObjectChanged(Persistence::Player& player) {
    // Keeps just the address; the lobby owns the record. It is set before listeners are called, so
    // they already read the new record through this service.
    _playerObject = &player;
    _onPlayerObjectChanged.Invoke();
}

// Both steps may be repeated: the tables are rebuilt from empty and the levels are applied again
// from the record.
void FakeLobbyPlayerResourcesManager::LoadPlayer() {
    InitUpgradesDictionaries();
    InitializePlayerCardsAndHeroesValues();
}

void FakeLobbyPlayerResourcesManager::InitUpgradesDictionaries() {
    // Starting from empty tables leaves nothing of an earlier fill behind.
    _upgradeTables = {};
    _upgradeTables.FillUnset(GetUpgradesData());
}

// Brings the shared card assets to the levels the player owns. Runs after upgrades and after
// chests are opened, since both can change what is owned or its level.
void FakeLobbyPlayerResourcesManager::InitializePlayerCardsAndHeroesValues() {
    IAssetManager* assets = Assets();
    // Returns before the force flag is cleared, so a forced pass asked for too early still happens
    // on the next call.
    if (!assets) return;
    for (const auto& owned : Record().m_unlockedCards) {
        CardModel::Card* card = assets->GetCardByUniqueIDHash(owned.m_idHashCode);
        if (!card) continue;  // content without this card: nothing to level
        CardModel::CardExtension::UpdateToLevel(card, GetGadgetLevel(card->GetUniqueIdHashCode()),
                                                _shouldForceUpgrade);
    }
    for (const auto& owned : Record().m_unlockedHeroes) {
        CardModel::Hero* hero = assets->GetHeroByUniqueIDHash(owned.m_idHashCode);
        if (!hero) continue;
        // A hero is levelled through its power card; without one there is nothing to level, and
        // the remaining heroes are still handled.
        if (!hero->PowerCard()) {
            Debug::LogError("Hero " + hero->GetName() + " doesn't have a power card");
            continue;
        }
        CardModel::CardExtension::UpdateToLevel(hero->PowerCard(), GetHeroLevel(owned.m_idHashCode),
                                                _shouldForceUpgrade);
    }
    // The flag holds for one full pass over cards and heroes.
    _shouldForceUpgrade = false;
}

ArenaTrophyDataManager* FakeLobbyPlayerResourcesManager::GetArenaTrophyDataManager() {
    return &Lobby().GetArenaTrophyDataManager();
}

void FakeLobbyPlayerResourcesManager::GiveRewards(std::string_view rewardId, int32_t level, float multiplier,
                                                  Rewards& rewards) {
    // Saves at once. The caller's list is emptied below, so it ends up with this roll alone; pairs
    // of equal id are not merged.
    auto pairs = Lobby().GetRewardsManager().GiveRewards(rewardId, level, multiplier, true);
    rewards.clear();
    for (auto& [id, amount] : pairs) rewards.emplace_back(id, amount);
}

// An empty list means the set has no cards, while an empty optional means the set isn't one of
// gadgets handled here. Entries may be null when a hash can't be resolved, so callers have to
// check each one.
std::optional<std::vector<CardModel::Card*>> FakeLobbyPlayerResourcesManager::GetGadgets(CardSetType set) {
    IAssetManager* assets = Assets();
    FakeLobbyData* data = Lobby().GetData();
    auto lookup = [assets](int32_t hash) { return assets ? assets->GetCardByUniqueIDHash(hash) : nullptr; };
    // Keeps deck order and one entry per slot, null for a card that isn't found. Without a current
    // deck the list is empty.
    auto deckCards = [&] {
        std::vector<CardModel::Card*> cards;
        if (Deck* deck = GetCurrentDeck())
            for (int32_t hash : deck->m_cardIdHashCodes) cards.push_back(lookup(hash));
        return cards;
    };
    std::vector<CardModel::Card*> result;
    switch (static_cast<int32_t>(set)) {
        case kCurrentDeckGadgets:
            return deckCards();
        case kUnlockedGadgetsNotInCurrentDeck: {
            auto deck = deckCards();
            for (const auto& owned : Record().m_unlockedCards) {
                CardModel::Card* card = lookup(owned.m_idHashCode);
                // Compared by unique id and not by pointer, and null deck entries are skipped. An
                // owned card that can't be found is never in the deck, so it is added as null.
                bool inDeck = card && std::any_of(deck.begin(), deck.end(), [&](CardModel::Card* d) {
                                  return d && d->GetUniqueID() == card->GetUniqueID();
                              });
                if (!inDeck) result.push_back(card);
            }
            return result;
        }
        case kAvailableGadgets:
            for (const auto& c : data->m_availableCards) result.push_back(c.Get());
            return result;
        case kLockedGadgets:
            // Locked means offered by the lobby data but absent from the player's unlocked cards;
            // empty references are passed over.
            for (const auto& c : data->m_availableCards)
                if (c && !FindOwned(Record().m_unlockedCards, c->GetUniqueIdHashCode()))
                    result.push_back(c.Get());
            return result;
        case kUnlockedGadgets:
            for (const auto& owned : Record().m_unlockedCards) result.push_back(lookup(owned.m_idHashCode));
            return result;
        // The hero sets end here too, as heroes are served by GetHeroes.
        default:
            Debug::LogError("Invalid call to function GetGadgets() for CardAvailability " +
                            CardSetName(static_cast<int32_t>(set)));
            return std::nullopt;
    }
}

std::optional<std::vector<CardModel::Card*>> FakeLobbyPlayerResourcesManager::GetGadgetsOfArena(
    int32_t arena) {
    return Lobby().GetGadgetsOfArena(arena);
}

std::optional<std::vector<CardModel::Hero*>> FakeLobbyPlayerResourcesManager::GetHeroesOfArena(
    int32_t arena) {
    return Lobby().GetHeroesOfArena(arena);
}

int32_t FakeLobbyPlayerResourcesManager::GetAvailableHeroesCount() {
    return static_cast<int32_t>(Lobby().GetData()->m_availableHeroes.size());
}

// Locked heroes come from the lobby data with empty references skipped. Unlocked ones come from
// the record in its own order, with null for a hero the assets can't resolve.
std::optional<std::vector<CardModel::Hero*>> FakeLobbyPlayerResourcesManager::GetHeroes(bool locked) {
    std::vector<CardModel::Hero*> result;
    if (locked) {
        for (const auto& h : Lobby().GetData()->m_availableHeroes)
            if (h && !FindOwned(Record().m_unlockedHeroes, h->GetUniqueIdHashCode()))
                result.push_back(h.Get());
        return result;
    }
    IAssetManager* assets = Assets();
    for (const auto& owned : Record().m_unlockedHeroes)
        result.push_back(assets ? assets->GetHeroByUniqueIDHash(owned.m_idHashCode) : nullptr);
    return result;
}

UpgradesData* FakeLobbyPlayerResourcesManager::GetUpgradesData() {
    return Lobby().GetData()->m_upgradesData.Get();
}

void FakeLobbyPlayerResourcesManager::UpdateCurrentDeckGadget(int32_t aCardIndex, CardModel::Card* card) {
    // A null card is ignored, so this call can't clear a slot.
    if (!card) return;
    Lobby().UpdateDeckCard(Record().m_currentDeckIndex, aCardIndex, card->GetUniqueID());
}

void FakeLobbyPlayerResourcesManager::UpdateCurrentDeckHero(CardModel::Hero* hero) {
    if (!hero) return;
    Lobby().UpdateDeckHero(Record().m_currentDeckIndex, hero->GetUniqueID());
}

void FakeLobbyPlayerResourcesManager::SetCurrentDeckIndex(int32_t aDeckIndex) {
    Lobby().SetCurrentDeckIndex(aDeckIndex);
    // The lobby's verdict is read from the record: if the index didn't become the requested one,
    // the request was refused. Asking for the deck that is already current raises nothing.
    if (Record().m_currentDeckIndex != aDeckIndex)
        Refusals::Raise(RefusedRequest::SetCurrentDeck, aDeckIndex);
}

void FakeLobbyPlayerResourcesManager::UpgradeGadget(int32_t hash) {
    const auto* owned = FindOwned(Record().m_unlockedCards, hash);
    if (!owned) {
        Debug::LogWarning("UpgradeCard - Requested card does not exist! - IdHashCode: " +
                          std::to_string(hash));
        Refusals::Raise(RefusedRequest::UpgradeGadget, hash);
        return;
    }
    // The level is copied before the call, because the upgrade may change the list that owned
    // points into.
    const auto level = owned->m_level;
    Lobby().UpgradeCardNoConnection(hash);
    owned = FindOwned(Record().m_unlockedCards, hash);
    // An unchanged level is how a refused upgrade shows: level 3 before and 3 after raises the
    // refusal, 3 then 4 does not.
    if (!owned || owned->m_level == level) Refusals::Raise(RefusedRequest::UpgradeGadget, hash);
}

// Follows the same steps as UpgradeGadget on the unlocked heroes: copy the level, ask the lobby,
// look the hero up again, compare.
void FakeLobbyPlayerResourcesManager::UpgradeHero(int32_t hash) {
    const auto* owned = FindOwned(Record().m_unlockedHeroes, hash);
    if (!owned) {
        Debug::LogWarning("RequestHeroUpgrade - Requested hero does not exist! - IdhashCode: " +
                          std::to_string(hash));
        Refusals::Raise(RefusedRequest::UpgradeHero, hash);
        return;
    }
    const auto level = owned->m_level;
    Lobby().UpgradeHeroNoConnection(hash);
    owned = FindOwned(Record().m_unlockedHeroes, hash);
    if (!owned || owned->m_level == level) Refusals::Raise(RefusedRequest::UpgradeHero, hash);
}

std::optional<CardRarity> FakeLobbyPlayerResourcesManager::UpgradeRarity(int32_t hash, bool hero) const {
    const CardModel::Card* card = nullptr;
    if (IAssetManager* assets = Assets()) {
        if (hero) {
            const CardModel::Hero* h = assets->GetHeroByUniqueIDHash(hash);
            // A hero has its rarity from its power card; a hero without one falls through to the
            // lobby's tables.
            card = h ? h->PowerCard() : nullptr;
        } else {
            card = assets->GetCardByUniqueIDHash(hash);
        }
    }
    if (card && card->CardInfo()) return card->CardInfo()->m_cardRarity;
    // Without the asset (content not loaded yet) the offline tables know the rarity too.
    return Lobby().RarityOf(hash);
}

// Returns the first obstacle and not a combination of flags. A card short of both duplicates and
// soft currency reports 16 alone, and 32 once the duplicates suffice.
StoppedUpgradeReason FakeLobbyPlayerResourcesManager::CanUpgrade(int32_t hash, bool hero) {
    auto reason = [](int32_t r) { return static_cast<StoppedUpgradeReason>(r); };
    const UpgradeRow found = FindUpgradeRow(hash, hero);
    if (!found.owned) return reason(kLocked);
    // Tested before the missing row, so an item at the top level is reported as such even when no
    // further upgrade row exists.
    if (found.owned->m_level == GetGadgetsAndHeroesMaxLevel()) return reason(kMaxLevelReached);
    if (!found.row) return reason(kMissingDictionnaryKey);
    const auto& e = *found.row;
    const Persistence::Player& p = Record();
    if (found.owned->m_duplicateCount < e.m_duplicates) return reason(kNotEnoughDuplicates);
    if (p.m_softCurrency < e.m_softCurrency) return reason(kNotEnoughSoftCurrency);
    // Heroes and cards pay from separate resource pools, while soft currency is shared. Having
    // exactly the cost is enough.
    if ((hero ? p.m_heroResourceTier1 : p.m_cardResourceTier1) < e.m_resourceTier1)
        return reason(kNotEnoughResTier1);
    if ((hero ? p.m_heroResourceTier2 : p.m_cardResourceTier2) < e.m_resourceTier2)
        return reason(kNotEnoughResTier2);
    if ((hero ? p.m_heroResourceTier3 : p.m_cardResourceTier3) < e.m_resourceTier3)
        return reason(kNotEnoughResTier3);
    return reason(kNone);
}

StoppedUpgradeReason FakeLobbyPlayerResourcesManager::CanUpgradeGadget(int32_t hash) {
    return CanUpgrade(hash, false);
}

StoppedUpgradeReason FakeLobbyPlayerResourcesManager::CanUpgradeHero(int32_t hash) {
    return CanUpgrade(hash, true);
}

PlayerLevelData* FakeLobbyPlayerResourcesManager::GetCurrentPlayerLevelData() {
    // The lobby returns a value, so it is kept in a member to give the caller a stable address.
    // The next call overwrites it, so the pointer shouldn't be held.
    _currentLevelData = Lobby().GetCurrentPlayerLevelData();
    return _currentLevelData ? &*_currentLevelData : nullptr;
}

bool FakeLobbyPlayerResourcesManager::HasUnlockedPVE() {
    // Reads its own copy, which leaves a pointer handed out by GetCurrentPlayerLevelData
    // undisturbed.
    const std::optional<PlayerLevelData> level = Lobby().GetCurrentPlayerLevelData();
    if (!level) return false;
    const auto& features = level->m_unlockableFeatures;
    return std::any_of(features.begin(), features.end(),
                       [](const auto& f) { return f.m_feature == PlayerLevelFeature::PvE; });
}

void FakeLobbyPlayerResourcesManager::OnQuestRedeemed(const Rewards& rewards) {
    // Answers the one redemption that subscribed it (removal during the lobby's dispatch is safe).
    _run.onQuestRedeemed.Reset();
    _onRedeemQuestGiveRewards.Invoke(rewards);
}

void FakeLobbyPlayerResourcesManager::RedeemQuest(std::string_view missionId) {
    // Subscribes before asking, so an answer given during the call is received. The token is
    // shared with RedeemDailyQuest: a new redemption replaces the subscription of one still
    // waiting.
    _run.onQuestRedeemed =
        Lobby().OnRedeemQuestGiveRewards.Subscribe([this](const Rewards& r) { OnQuestRedeemed(r); });
    Lobby().RedeemQuest(missionId);
}

void FakeLobbyPlayerResourcesManager::RedeemDailyQuest(int32_t questSlot) {
    _run.onQuestRedeemed =
        Lobby().OnRedeemQuestGiveRewards.Subscribe([this](const Rewards& r) { OnQuestRedeemed(r); });
    Lobby().RedeemDailyQuest(questSlot);
}

std::optional<std::vector<std::string>> FakeLobbyPlayerResourcesManager::GetSpecialEventQuests(
    const std::vector<DailyDescriptionQuestCategory>&) {
    std::vector<std::string> ids;
    for (const auto& q : Record().m_specialEventQuests) ids.push_back(q.m_questId);
    return ids;
}

// Category 0 is the current daily quests, 1 the extra ones and 2 the special event ones; another
// value gives an empty optional.
std::optional<std::vector<FakeLobbyPlayerResourcesManager::Rewards>>
FakeLobbyPlayerResourcesManager::GetQuestRewards(QuestCategory questCategory) {
    std::vector<const Persistence::DailyQuestData*> quests;
    switch (static_cast<int32_t>(questCategory)) {
        case 0:
            for (const auto& q : Record().m_currentDailyQuests) quests.push_back(&q);
            break;
        case 1:
            for (const auto& q : Record().m_extraDailyQuests) quests.push_back(&q);
            break;
        case 2:
            for (const auto& q : Record().m_specialEventQuests) quests.push_back(&q);
            break;
        default:
            return std::nullopt;
    }
    OfflineLoot& loot = OfflineLoot::Get();
    // Sized up front so that entry i belongs to quest i; a quest with no reward known to the loot
    // registry keeps an empty list. With no registry, Exists is false and all lists stay empty.
    std::vector<Rewards> result(quests.size());
    for (size_t i = 0; i < quests.size(); ++i)
        for (const auto& value : quests[i]->m_questRewards)
            if (!value.m_key.empty() && loot.Exists(value.m_key))
                result[i].emplace_back(value.m_key, value.m_value);
    return result;
}

bool FakeLobbyPlayerResourcesManager::DailyQuestHasBeenRedeemed(int32_t slot) {
    return SlotRedeemed(Record().m_currentDailyQuests, slot);
}
// Null when no purchase time is set. Otherwise the pointer leads into the record and follows its
// later changes.
const Persistence::SerializableDateTime*
FakeLobbyPlayerResourcesManager::GetTimeLeftBeforeBuyingExtraDailyQuestAgain() {
    const auto& t = Record().m_extraDailyQuestPurchaseTime;
    return t.IsValid() ? &t : nullptr;
}

void FakeLobbyPlayerResourcesManager::StartMapSectionUnlockTimer(int32_t sectionId, float duration) {
    // The duration is in seconds, fractions included: 1.5 becomes 1500 milliseconds. It is
    // converted to the clock's own unit so that it can be added to Now().
    auto offset = duration_cast<system_clock::duration>(std::chrono::duration<double>(duration));
    Lobby().StartMapSectionUnlockTimer(sectionId, FakeMobileLobby::Now() + offset);
}

void FakeLobbyPlayerResourcesManager::UnlockMapSection(int32_t sectionId) {
    Lobby().UnlockMapSection(sectionId);
    // Raised after the lobby call, so listeners that query the record see its result.
    _onFogUnlocked.Invoke();
}

void FakeLobbyPlayerResourcesManager::UnlockMapSection(int32_t sectionId,
                                                       Persistence::MapSectionUnlockType type) {
    Lobby().RequestUnlockMapSection(sectionId, type);
    _onFogUnlocked.Invoke();
}

int32_t FakeLobbyPlayerResourcesManager::GetCurrentChapter() {
    // Until the last level before the main menu is won the player is in the tutorial's chapter, as the
    // lobby's record says online: the match then reports that level as a tutorial level, which marks the
    // tutorial before the menus done (read from the map sections, the first start's match was never
    // recorded and every start played it again).
    if (!Record().m_lastTutorialLevelBeforeMainMenuCompleted &&
        OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(Record().m_tutorialCollectionId))
        return GameConstants::TUTORIAL_CHAPTERID;
    const auto& sections = Record().m_mapSections;
    if (sections.empty()) {
        Debug::LogWarning("GetCurrentChapter: the player has no map section; chapter 1");
        return 1;
    }
    // The last entry is taken as the furthest section. If it is still locked, the one before it
    // decides the chapter.
    const Persistence::MapSection* section = &sections.back();
    if (!section->m_unlocked) {
        if (sections.size() < 2) {
            // A lone locked section: the chapter it opens is not reached yet, so the player is in the one
            // before.
            Debug::LogWarning("GetCurrentChapter: the only map section is locked");
            return std::max(1, section->m_sectionId / GameConstants::SECTIONS_PER_CHAPTER);
        }
        section = &sections[sections.size() - 2];
    }
    // Integer division groups sections: if a chapter had 4 sections, ids 0 to 3 would give chapter
    // 1 and id 4 chapter 2. A lone locked section 4 gives 4 / 4 = 1 above, one chapter less.
    return section->m_sectionId / GameConstants::SECTIONS_PER_CHAPTER + 1;
}

// Looks at tutorials finished but not yet sent as well as those in the record, so one counts as
// done straight after CompleteTutorial.
bool FakeLobbyPlayerResourcesManager::IsTutorialCompleted(int32_t tutorialId) {
    if (std::find(_completedTutorialIds.begin(), _completedTutorialIds.end(), tutorialId) !=
        _completedTutorialIds.end())
        return true;
    const auto& done = Record().m_completedTutorials;
    return std::find(done.begin(), done.end(), tutorialId) != done.end();
}

void FakeLobbyPlayerResourcesManager::CompleteTutorial(Tutorial* tutorial) {
    if (!tutorial) return;
    const auto identity = OfflineTutorialCollections::Get().IdAndVersion(tutorial);
    // With no tutorial collections registered the id is unknown and nothing is noted.
    if (!identity) return;
    CompleteTutorial(identity->first, identity->second);
}

void FakeLobbyPlayerResourcesManager::CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion) {
    // Held back here until SendCompletedTutorials; id and version share a position in the two
    // lists.
    _completedTutorialIds.push_back(tutorialId);
    _completedTutorialVersions.push_back(tutorialVersion);
}

void FakeLobbyPlayerResourcesManager::SendCompletedTutorials() {
    // The lists are emptied before the lobby is called, so a tutorial completed during the loop is
    // kept for the next send. The explicit clear is needed because a moved-from vector has no
    // specified content.
    auto ids = std::move(_completedTutorialIds);
    auto versions = std::move(_completedTutorialVersions);
    _completedTutorialIds.clear();
    _completedTutorialVersions.clear();
    for (size_t i = 0; i < ids.size(); ++i) Lobby().CompleteTutorial(ids[i], versions[i]);
}

// Drops what hasn't been sent; tutorials already in the record stay completed.
void FakeLobbyPlayerResourcesManager::ResetCompletedTutorials() {
    _completedTutorialIds.clear();
    _completedTutorialVersions.clear();
}

bool FakeLobbyPlayerResourcesManager::IsFreeChestLocked() {
    auto& next = Record().m_nextFreeChestTime;
    // The given second itself still counts as locked: for 12:00:00, a clock at 12:00:00.9 is
    // floored and stays locked, and 12:00:01 opens it.
    if (auto at = next.ToDateTime()) return floor<seconds>(FakeMobileLobby::Now()) <= *at;
    // With no time set, the wait starts now, so this query can write to the record.
    next = Persistence::SerializableDateTime(FakeMobileLobby::Now() + hours(GameConstants::FREE_CHEST_TIME));
    return true;
}

std::optional<std::vector<std::string>> FakeLobbyPlayerResourcesManager::GetChestList() {
    return Lobby().GetRewardsManager().ChestList();
}

void FakeLobbyPlayerResourcesManager::BuyExtraDailyQuests() {
    Lobby().RequestBuyExtraDailyQuests();
    _onBuyExtraDailyQuests.Invoke();
}

int32_t FakeLobbyPlayerResourcesManager::GetMaxLootValue() {
    IAssetManager* assets = Assets();
    auto chapters = assets ? assets->GetChaptersInfo() : std::vector<ChapterInfo*>{};
    if (chapters.empty()) return Lobby().GetMaxLootValue();  // no chapter assets: the offline table's caps
    // Chapters count from 1 and the list from 0. With 5 chapters, a recorded 0 is read as 1 and a
    // 7 as 5.
    int32_t n = std::clamp(Record().m_currentChapter, 1, static_cast<int32_t>(chapters.size()));
    const ChapterInfo* chapter = chapters[static_cast<size_t>(n - 1)];
    return chapter ? chapter->ChapterLootCap() : 0;
}

int32_t FakeLobbyPlayerResourcesManager::GetCurrentLootValue() {
    auto& p = Record();
    // Regeneration needs a starting time, so a record without a real date gets the current one.
    // This also guarantees that ToDateTime below has a value to dereference.
    if (!p.m_lastLootCapUpdateTime.IsCalendarDate())
        p.m_lastLootCapUpdateTime = Persistence::SerializableDateTime(FakeMobileLobby::Now());
    int64_t h =
        duration_cast<hours>(floor<seconds>(FakeMobileLobby::Now()) - *p.m_lastLootCapUpdateTime.ToDateTime())
            .count();
    // Counts whole hours since the last update: 10 left, 2 an hour and 3 h 59 min give 10 + 2 x 3
    // = 16. The sum is 64-bit so a long absence can't overflow it before the cap applies. The
    // result isn't written back.
    int64_t value = int64_t{p.m_lootRemaining} + int64_t{GameConstants::LOOT_HOURLY_REGEN_RATE} * h;
    return static_cast<int32_t>(std::min<int64_t>(GetMaxLootValue(), value));
}

FakeLobbyPlayerResourcesManager::Time FakeLobbyPlayerResourcesManager::GetLootCapMaxTime() {
    // Called for its side effect: it makes sure the update time is a real date, which is
    // dereferenced below.
    GetCurrentLootValue();
    const auto& p = Record();
    // Full once the loot left at the last update has regenerated up to the cap: counted from that update,
    // from the loot left then (the hours since are part of the wait, not to be counted twice).
    float hoursToFull = static_cast<float>(GetMaxLootValue() - p.m_lootRemaining) /
                        static_cast<float>(GameConstants::LOOT_HOURLY_REGEN_RATE);
    auto base = system_clock::time_point(*p.m_lastLootCapUpdateTime.ToDateTime());
    // Fractions of an hour are kept. With a cap of 100, 40 left and 20 an hour, the result is 3
    // hours after the last update.
    return base +
           duration_cast<system_clock::duration>(std::chrono::duration<float, std::ratio<3600>>(hoursToFull));
}

bool FakeLobbyPlayerResourcesManager::HasSeenLootCapPopupToday() {
    return SameUtcDay(Record().m_lastTimeLootCapPopupShown);
}
bool FakeLobbyPlayerResourcesManager::HasSentFreeChestNotifToday() {
    return SameUtcDay(Record().m_lastTimeFreeChestNotifSend);
}

int32_t FakeLobbyPlayerResourcesManager::GetOpenedPvPChestsCount() {
    return rt::KeyValueStore::Default().GetInt(kPvPChestsOpenedKey, 0);
}

void FakeLobbyPlayerResourcesManager::OpenChests(const std::vector<std::string>& ids, ChestType type) {
    if (type == ChestType::PVP) {
        auto& store = rt::KeyValueStore::Default();
        // Counted before the chests are opened, so listeners called during the opening read the
        // new number.
        store.SetInt(kPvPChestsOpenedKey, store.GetInt(kPvPChestsOpenedKey, 0) + 1);
    }
    Lobby().OpenChests(ids, type);
    // Rewards may have added cards or heroes, whose assets need to be brought to their level.
    InitializePlayerCardsAndHeroesValues();
}

void FakeLobbyPlayerResourcesManager::OnOpenChestsGiveRewards(const std::vector<std::string>& ids,
                                                              ChestType type,
                                                              const std::vector<Rewards>& rewards) {
    // The general event goes out first, then the one for the chest type. PvP listeners get all
    // reward lists; the other types get the first one.
    _onOpenChestsGiveRewards.Invoke(type, rewards);
    // Static, so the reference below stays valid when there are no rewards.
    static const Rewards kNone;
    const Rewards& first = rewards.empty() ? kNone : rewards.front();
    switch (type) {
        case ChestType::PVP:
            _onOpenPVPChests.Invoke(ids, rewards);
            break;
        case ChestType::Participant:
            _onOpenParticipantChest.Invoke(first);
            break;
        case ChestType::Free:
            _onOpenFreeChest.Invoke(first);
            break;
        case ChestType::Tutorial:
            _onOpenTutorialChest.Invoke(first);
            break;
        case ChestType::Store:
            _onOpenStoreChest.Invoke(ids.empty() ? std::string() : ids.front(), first);
            break;
        default:
            break;
    }
}

bool FakeLobbyPlayerResourcesManager::ShouldDisplayRateAppPopup() {
    const auto& p = Record();
    if (p.m_hasRatedTheApp) return false;
    // A player who declined once is measured against a different number of days than one who was
    // never asked; one who has rated is not asked again.
    int32_t needed = p.m_hasDeclinedRating ? GameConstants::DAYS_FOR_DECLINED_RATE
                                           : GameConstants::DAYS_FOR_FIRST_RATE_APP;
    return p.m_rateAppDaysCounter >= needed;
}

void FakeLobbyPlayerResourcesManager::WinPvp() {
    // The count is taken before the win so a new chest can be recognised. From 2 to 3, the new one
    // is entry 2 of the list; if the count doesn't grow, the name stays empty and no chest is
    // reported.
    const int32_t chestsBefore = Record().m_currentPvpChestsCount;
    Lobby().WinPvp();
    const auto& record = Record();
    std::string chest;
    if (record.m_currentPvpChestsCount > chestsBefore && chestsBefore >= 0 &&
        static_cast<size_t>(chestsBefore) < record.m_currentPvpChests.size())
        chest = record.m_currentPvpChests[static_cast<size_t>(chestsBefore)];
    ReportMatchResult(true, 0, true, false, std::move(chest));
}

void FakeLobbyPlayerResourcesManager::SetLevelDone(int32_t levelId) {
    // The lobby records the level first, so the rewards given later work on the updated record.
    Lobby().SetLevelDone(levelId);
    ReportMatchResult(false, levelId, true);
}

// Several reports before the delayed action runs become one result: flags add up, a non-zero level
// or a named chest replaces the earlier one. Thus a level of 0 from a PvP report doesn't erase a
// known level.
void FakeLobbyPlayerResourcesManager::ReportMatchResult(bool pvp, int32_t levelId, bool success, bool draw,
                                                        std::string newPvpChest) {
    bool scheduled = _run.pendingMatchResult.has_value();
    if (!scheduled) _run.pendingMatchResult = PendingMatchResult{};
    PendingMatchResult& pending = *_run.pendingMatchResult;
    pending.pvp = pending.pvp || pvp;
    if (levelId != 0) pending.levelId = levelId;
    pending.success = pending.success || success;
    pending.draw = pending.draw || draw;
    if (!newPvpChest.empty()) pending.newPvpChest = std::move(newPvpChest);
    // An action is already waiting and will read the merged values; adding another would announce
    // the match twice.
    if (scheduled) return;
    // The action holds a plain this, so the weak pointer tells it whether the service still exists
    // when it runs.
    std::weak_ptr<bool> alive = _run.alive;
    CobbalEngine::Core::DelayedActionPool::AddFrames(
        [this, alive] {
            if (!alive.lock() || !_run.pendingMatchResult) return;
            // Taken out and reset before anything is announced, so a report made by a listener
            // starts a new result with its own action.
            PendingMatchResult result = *_run.pendingMatchResult;
            _run.pendingMatchResult.reset();
            FakeMobileLobby& lobby = Lobby();
            GameplayEvents::MatchResultEvent e;
            e.m_gameMode = result.pvp ? GameplayEvents::GameMode::PvP : GameplayEvents::GameMode::PvE;
            e.m_success = result.success;
            e.m_isTutorial = result.levelId < 0;
            e.m_stageId = result.levelId;
            // Takes the tallies and leaves empty ones, so the same plays can't appear in a second
            // result. The counts are read before the lists are moved into the event.
            MatchPlay play = std::exchange(_run.matchPlay, {});
            e.m_totalCardsPlayed = static_cast<int32_t>(play.cards.size());
            e.m_powerUsed = play.powerUses;
            e.m_cardsPlayed = std::move(play.cards);
            e.m_cardTypesPlayed = std::move(play.cardTypes);
            const int32_t arena = lobby.GetCurrentArena();
            if (result.pvp)
                e.m_trophyDelta = OfflineMatchResult::TrophyDelta(
                    lobby.GetArenaTrophyDataManager().GetArenaData(arena), result.success, result.draw);
            RewardPairs rewards;
            // A won PvP match is paid by arena, a won stage by the level derived from its id. A
            // negative reward level, a loss or a draw leaves the rewards empty.
            if (result.success && result.pvp)
                rewards = lobby.GetRewardsManager().GiveRewards(RewardsManager::LEVELEDLIST_PVP_REWARDS_NAME,
                                                                arena, 1, true);
            else if (const int32_t level = OfflineMatchResult::StageRewardLevel(result.levelId);
                     result.success && level >= 0)
                rewards = lobby.GetRewardsManager().GiveRewards(
                    RewardsManager::LEVELEDLIST_PVE_REWARD_TABLE_NAME, level, 1, true);
            // Set before the event is fired, so its listeners can already read the rewards and the
            // new chest here. An empty result overwrites that of the previous match.
            if (GameOptionsManager* options = GameOptionsManager::Instance()) {
                options->MatchResultRewards.assign(rewards.begin(), rewards.end());
                options->NewPvpChest = result.newPvpChest;
            }
            GameplayEvents::FakeLobbyGameplayEventManager::Instance()->FireEvent(
                GameplayEvents::GameplayEvent::MatchResult, e.ToJson());
            // Comes last, once the rewards are given and saved and the event has been fired.
            _onMatchResultEventReceived.Invoke();
        },
        1);
}

}  // namespace ProjectVantor::MobileLobby
