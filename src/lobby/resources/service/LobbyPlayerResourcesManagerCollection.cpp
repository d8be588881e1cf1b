// Decks and upgrades: the requests, the local upgrade check and costs, the collection queries and answers.
#include <algorithm>
#include <array>

#include "StringHash.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardInfoNode.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/service/LobbyLink.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "lobby/resources/service/LobbyResourcesCommon.h"

using CobbalEngine::Debug;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using namespace lobby_resources;
using ProjectVantor::CardModel::CardExtension;

namespace {

// Decks, owned entries and messages refer to cards and heroes by this 32-bit hash of their string
// id, so an id has to pass through here before it is compared with any of them.
int32_t Hash(std::string_view id) {
    return rt::StringHash(id);
}

// Text for the log. The table is indexed by the numeric value of the set, so its order must follow
// the enum: 3 gives "AvailableHeroes". A value outside 0 to 9 is printed as a number, so 12 gives
// "12" and the array is not read past its end.
std::string NameOfCardSet(CardSetType set) {
    static constexpr const char* cNames[] = {"CurrentDeckGadgets", "UnlockedGadgetsNotInCurrentDeck",
                                             "AvailableGadgets",   "AvailableHeroes",
                                             "LockedGadgets",      "LockedHeroes",
                                             "UpdatingGadget",     "ArenaGadgets",
                                             "UnlockedGadgets",    "ArenaHeroes"};
    auto value = static_cast<int32_t>(set);
    return value >= 0 && value < 10 ? cNames[value] : std::to_string(value);
}

}  // namespace

// Reports 0 as long as there is no _data.
int32_t LobbyPlayerResourcesManager::GetAvailableHeroesCount() {
    return _data ? static_cast<int32_t>(_data->m_availableHeroIdHashCodes.size()) : 0;
}

// Checks an upgrade against the local record without sending or changing anything. Locked,
// MaxLevelReached and MissingDictionnaryKey each come back alone, while the shortages after them
// are collected with |. An entry with 3 duplicates of 5 and 100 soft currency of 200 gives
// NotEnoughDuplicates and NotEnoughSoftCurrency together, so test single reasons as bits.
StoppedUpgradeReason LobbyPlayerResourcesManager::CanUpgrade(int32_t hash, bool hero) {
    UpgradeRow found = FindUpgradeRow(hash, hero);
    if (!found.owned) return StoppedUpgradeReason::Locked;
    // Tested before the row, so an entry at the top level reports MaxLevelReached even when no row
    // was found for it.
    if (found.owned->m_level == GetGadgetsAndHeroesMaxLevel()) return StoppedUpgradeReason::MaxLevelReached;
    if (!found.row) return StoppedUpgradeReason::MissingDictionnaryKey;
    const Player& p = Record();
    StoppedUpgradeReason reason = StoppedUpgradeReason::None;
    // All cost comparisons are strict: holding exactly the required amount is enough, so 10 of 10
    // passes and 9 of 10 does not.
    if (found.owned->m_duplicateCount < found.row->m_duplicates)
        reason = reason | StoppedUpgradeReason::NotEnoughDuplicates;
    if (GetSoftCurrency() < found.row->m_softCurrency)
        reason = reason | StoppedUpgradeReason::NotEnoughSoftCurrency;
    // Cards and heroes are paid from separate craft resources. The order of the three entries must
    // match the tier comparisons below.
    const int32_t tiers[3] = {hero ? p.m_heroResourceTier1 : p.m_cardResourceTier1,
                              hero ? p.m_heroResourceTier2 : p.m_cardResourceTier2,
                              hero ? p.m_heroResourceTier3 : p.m_cardResourceTier3};
    if (tiers[0] < found.row->m_resourceTier1) reason = reason | StoppedUpgradeReason::NotEnoughResTier1;
    if (tiers[1] < found.row->m_resourceTier2) reason = reason | StoppedUpgradeReason::NotEnoughResTier2;
    if (tiers[2] < found.row->m_resourceTier3) reason = reason | StoppedUpgradeReason::NotEnoughResTier3;
    return reason;
}

StoppedUpgradeReason LobbyPlayerResourcesManager::CanUpgradeGadget(int32_t hash) {
    return CanUpgrade(hash, false);
}
StoppedUpgradeReason LobbyPlayerResourcesManager::CanUpgradeHero(int32_t hash) {
    return CanUpgrade(hash, true);
}

// Sends the wish and leaves the record alone; the index changes in HandleMsgPlayerSetCurrentDeck
// once a success arrives. It travels as a signed byte, so 127 is the highest index that fits.
void LobbyPlayerResourcesManager::SetCurrentDeckIndex(int32_t aDeckIndex) {
    MsgRequestSetCurrentDeck msg;
    msg.deckIndex = static_cast<int8_t>(aDeckIndex);
    SendRequest("RequestSetCurrentDeck", msg);
}

// Asks for a card to be put in a slot of the deck that is current at the time of the call. The
// local deck stays as it is until the answer reaches UpdateDeckCard. A null card sends nothing.
void LobbyPlayerResourcesManager::UpdateCurrentDeckGadget(int32_t aCardIndex, Card* cardToUpdateFrom) {
    if (!cardToUpdateFrom) return;
    MsgRequestUpdateDeck msg;
    msg.deckIndex = static_cast<uint8_t>(Record().m_currentDeckIndex);
    msg.cardIndex = static_cast<uint8_t>(aCardIndex);
    msg.cardId = Hash(cardToUpdateFrom->GetUniqueID());
    SendRequest("RequestUpdateDeck", msg);
}

// Hero counterpart of UpdateCurrentDeckGadget; the local deck gets its new hero when
// HandleMsgPlayerSwappedHero receives SwappedOk.
void LobbyPlayerResourcesManager::UpdateCurrentDeckHero(Hero* heroToUpdateFrom) {
    if (!heroToUpdateFrom) return;
    MsgRequestHeroSwap msg;
    msg.heroId = Hash(heroToUpdateFrom->GetUniqueID());
    msg.deckIndex = static_cast<uint8_t>(Record().m_currentDeckIndex);
    SendRequest("RequestUpdateDeckHero", msg);
}

// Sends the request if GetCardById finds the card. Costs are not compared here, which is what
// CanUpgradeGadget is for, and the new level enters the record with the answer in
// ApplyUpgradeAnswer.
void LobbyPlayerResourcesManager::UpgradeGadget(int32_t hash) {
    if (!GetCardById(hash)) {
        Debug::LogWarning("UpgradeCard - Requested card does not exist! - IdHashCode: " +
                          std::to_string(hash));
        return;
    }
    MsgRequestUpgradeCard msg;
    msg.cardId = hash;
    SendRequest("RequestUpgradeCard", msg);
}

// Same path as UpgradeGadget, with the hero lookup and the hero message; CanUpgradeHero holds the
// cost check.
void LobbyPlayerResourcesManager::UpgradeHero(int32_t hash) {
    if (!GetHeroById(hash)) {
        Debug::LogWarning("RequestHeroUpgrade - Requested hero does not exist! - IdHashCode: " +
                          std::to_string(hash));
        return;
    }
    MsgRequestHeroUpgrade msg;
    msg.heroId = hash;
    SendRequest("RequestHeroUpgrade", msg);
}

// Writes a confirmed card into a deck slot. A deck holds a card at most once through this path:
// with slots {11, 22, 33}, placing 22 in slot 0 changes nothing, while placing an owned 44 there
// gives {44, 22, 33}. Listeners are told just when a slot was really written.
void LobbyPlayerResourcesManager::UpdateDeckCard(int32_t deckIndex, int32_t cardIndex,
                                                 std::string_view cardId) {
    const int32_t hash = Hash(cardId);
    Deck* deck = GetDeck(deckIndex);
    // The sign is tested before the index is cast to size_t further down, where -1 would turn into
    // a huge position.
    if (!deck || cardIndex < 0 || cardIndex >= static_cast<int32_t>(deck->m_cardIdHashCodes.size())) {
        Debug::LogError("UpdateDeckResponse refused: deck " + std::to_string(deckIndex) + " slot " +
                        std::to_string(cardIndex) + " is not in the record");
        return;
    }
    auto& slots = deck->m_cardIdHashCodes;
    if (std::find(slots.begin(), slots.end(), hash) != slots.end()) return;
    // A card that GetCardById does not find is not placed, so the deck keeps its former card.
    if (!GetCardById(hash)) return;
    slots[static_cast<size_t>(cardIndex)] = hash;
    RaiseChanged();
}

// Writes a confirmed hero into a deck. There is no comparison with the present hero, so setting
// the same one again still raises the change.
void LobbyPlayerResourcesManager::UpdateDeckHero(int32_t deckIndex, std::string_view heroId) {
    const int32_t hash = Hash(heroId);
    Deck* deck = GetDeck(deckIndex);
    if (!deck) {
        Debug::LogError("SwapHeroResponse refused: deck " + std::to_string(deckIndex) +
                        " is not in the record");
        return;
    }
    if (!GetHeroById(hash)) return;
    deck->m_heroIdHashCode = hash;
    RaiseChanged();
}

// Takes over the current deck index from the answer. Both ways out without a change raise a
// refusal with the deck index, so whoever waits for the switch learns that it did not happen.
void LobbyPlayerResourcesManager::HandleMsgPlayerSetCurrentDeck(const MsgResponseSetCurrentDeck& m) {
    using Kyr::Ulm::UlmMessageEnums::SetCurrentDeckResult;
    if (m.status != SetCurrentDeckResult::Success) {
        Debug::LogWarning("SetCurrentDeck Failed to set deck index!  Reason=" + NameOf(m.status));
        CobbalEngine::Core::PlayerRequestRefusals::Raise(CobbalEngine::Core::RefusedRequest::SetCurrentDeck,
                                                         m.deckIndex);
        return;
    }
    // A success can still name a deck that the record lacks. It is handled as a refusal, since
    // storing the index would leave GetCurrentDeck without a deck to refer to.
    if (!GetDeck(m.deckIndex)) {
        Debug::LogError("SetCurrentDeck refused: deck " + std::to_string(m.deckIndex) +
                        " is not in the record");
        CobbalEngine::Core::PlayerRequestRefusals::Raise(CobbalEngine::Core::RefusedRequest::SetCurrentDeck,
                                                         m.deckIndex);
        return;
    }
    Record().m_currentDeckIndex = m.deckIndex;
    RaiseChanged();
}

// The answer carries a hash, but UpdateDeckHero takes the string id, so the hash is first resolved
// to a hero asset. Without assets or a matching hero the deck keeps its hero.
void LobbyPlayerResourcesManager::HandleMsgPlayerSwappedHero(const MsgResponseHeroSwap& m) {
    using Kyr::Ulm::UlmMessageEnums::SwapHeroStatus;
    if (m.status != SwapHeroStatus::SwappedOk) {
        Debug::LogWarning("SwapHeroResponse Failed to swap hero!  Reason=" + NameOf(m.status));
        return;
    }
    auto* assets = Assets();
    Hero* hero = assets ? assets->GetHeroByUniqueIDHash(m.heroId) : nullptr;
    if (hero) UpdateDeckHero(m.deckIndex, hero->GetUniqueID());
}

// Resolves the hash to a card asset for its string id, then leaves the slot, duplicate and
// ownership checks to UpdateDeckCard.
void LobbyPlayerResourcesManager::HandleMsgPlayerUpdateDeckCard(const MsgResponseUpdateDeck& m) {
    using Kyr::Ulm::UlmMessageEnums::UpdateDeckResult;
    if (m.status != UpdateDeckResult::Success) {
        Debug::LogWarning("UpdateDeckResponse Failed to update deck!  Reason=" + NameOf(m.status));
        return;
    }
    auto* assets = Assets();
    Card* card = assets ? assets->GetCardByUniqueIDHash(m.cardId) : nullptr;
    if (!card) {
        Debug::LogWarning("HandleMsgPlayerUpdateDeckCard - update request card not found ");
        return;
    }
    UpdateDeckCard(m.deckIndex, m.cardIndex, card->GetUniqueID());
}

// Despite the name this writes nothing: it decides whether a level from a message may be taken
// over, and the caller stores it. An unchanged level passes without a look at the table. With a
// highest level of 30, a new level of 1 to 30 passes, while 0 and 31 are logged and refused.
bool LobbyPlayerResourcesManager::ApplyPlayerLevel(uint32_t playerLevel, std::string_view messageName) {
    if (static_cast<int64_t>(playerLevel) == Record().m_playerLevelData.m_level) return true;
    UpgradesData* upgrades = GetUpgradesData();
    // The lower bound matters because the caller reads the table at playerLevel - 1, and 0 would
    // wrap round to the largest unsigned value.
    if (playerLevel < 1 || !upgrades || playerLevel > static_cast<uint32_t>(upgrades->MaxPlayerLevel())) {
        Debug::LogError(std::string(messageName) + " refused: player level " + std::to_string(playerLevel) +
                        " is not a level of the player-level table");
        return false;
    }
    return true;
}

// An upgrade answer of a card or of a hero: the two differ only in the entry list, the craft resources and
// the words logged. Every check runs before anything changes, so a refused answer leaves the whole record as
// it was.
template <class Answer, class Entries>
void LobbyPlayerResourcesManager::ApplyUpgradeAnswer(const Answer& m, int32_t id, Entries& entries,
                                                     const std::array<int32_t*, 3>& tiers,
                                                     const std::array<int32_t, 3>& tierValues,
                                                     const UpgradeAnswerWords& words) {
    using Kyr::Ulm::UlmMessageEnums::UpgradeCardHeroResult;
    // Each early return below goes through this, so the requester gets one signal with the request
    // kind and the id, whatever the cause.
    auto refuse = [&] { CobbalEngine::Core::PlayerRequestRefusals::Raise(words.request, id); };
    if (m.status != UpgradeCardHeroResult::Success) {
        Debug::LogWarning(std::string(words.failed) + NameOf(m.status));
        refuse();
        return;
    }
    auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.m_idHashCode == id; });
    if (entry == entries.end()) {
        Debug::LogWarning(std::string(words.missing));
        refuse();
        return;
    }
    if (!ApplyPlayerLevel(m.playerLevel, words.messageName)) {
        refuse();
        return;
    }
    Player& p = Record();
    entry->m_level = m.level;
    entry->m_duplicateCount = m.duplicates;
    // The answer holds new totals, not differences: a tier of 40 with 25 in the answer becomes 25.
    // The pointers lead straight into the player record, so the assignment updates it in place.
    for (size_t i = 0; i < tiers.size(); ++i) *tiers[i] = tierValues[i];
    p.m_experience = m.xp;
    // The table starts at level 1, so level 5 is read at index 4. GetUpgradesData() can be
    // dereferenced here because ApplyPlayerLevel has already tested the pointer and the range
    // whenever the level differs.
    if (static_cast<int64_t>(m.playerLevel) != p.m_playerLevelData.m_level)
        p.m_playerLevelData = GetUpgradesData()->PlayerDataPerLevel()[m.playerLevel - 1];
    // No soft currency amount is taken from the answer, so the balance is refreshed through the
    // link after an upgrade.
    LobbyLink::Current().RefreshWalletBalance(cSoftCurrencyType);
    RaiseChanged();
    // Must come after the entry has its new level, because this brings the card objects to the
    // levels of the owned entries. It goes through all of them, not just the upgraded one.
    InitializePlayerCardsAndHeroesValues();
}

// Binds the card side of the shared upgrade path. The pointers and the values are matched by
// position, so tier 1 must be first in both lists; swapping two in one list would credit the wrong
// resource.
void LobbyPlayerResourcesManager::HandleMsgPlayerUpgradeCard(const MsgResponseUpgradeCard& m) {
    Player& p = Record();
    ApplyUpgradeAnswer(m, m.cardId, p.m_unlockedCards,
                       {&p.m_cardResourceTier1, &p.m_cardResourceTier2, &p.m_cardResourceTier3},
                       {m.cardResourceTier1, m.cardResourceTier2, m.cardResourceTier3},
                       {CobbalEngine::Core::RefusedRequest::UpgradeGadget,
                        "UpgradeCardResponse Failed to upgrade card!  Reason=",
                        "HandleMsgUpgradeCardReceived - upgrade received for card that does not exist",
                        "UpgradeCardResponse"});
}

// Binds the hero side: the hero list, the hero resources and the hero words. The same matching by
// position applies as for cards.
void LobbyPlayerResourcesManager::HandleMsgHeroUpgradeReceived(const MsgResponseHeroUpgrade& m) {
    Player& p = Record();
    ApplyUpgradeAnswer(m, m.heroId, p.m_unlockedHeroes,
                       {&p.m_heroResourceTier1, &p.m_heroResourceTier2, &p.m_heroResourceTier3},
                       {m.heroResourceTier1, m.heroResourceTier2, m.heroResourceTier3},
                       {CobbalEngine::Core::RefusedRequest::UpgradeHero,
                        "HeroUpgradeResponse Failed to upgrade hero!  Reason=",
                        "HandleMsgHeroUpgradeReceived - upgrade failed for hero that is not unlocked or doesn't exist",
                        "HeroUpgradeResponse"});
}

// New decks go behind the existing ones, so the positions of earlier decks do not shift. With two
// decks held, the first new one lands at position 2.
void LobbyPlayerResourcesManager::HandleMsgUnlockDecks(const MsgUnlockDecks& m) {
    for (const auto& d : m.decks) Record().m_decks.push_back({d.heroId, d.cardIds});
}

// Brings the card object itself to the owned level. Null is accepted because callers pass on asset
// lookups that may find nothing.
void LobbyPlayerResourcesManager::UpgradeCardToPlayerCurrentLevel(Card* card, bool force) {
    if (!card) return;
    CardExtension::UpdateToLevel(card, GetGadgetLevel(Hash(card->GetUniqueID())), force);
}

// A hero has its level applied through its power card, so a hero without one is logged and left
// alone.
void LobbyPlayerResourcesManager::UpgradeHeroToPlayerCurrentHeroLevel(Hero* hero, bool force) {
    if (!hero) return;
    const int32_t level = GetHeroLevel(Hash(hero->GetUniqueID()));
    if (!hero->PowerCard()) {
        Debug::LogError("Hero " + hero->GetName() + " doesn't have a power card");
        return;
    }
    CardExtension::UpdateToLevel(hero->PowerCard(), level, force);
}

// Brings the card objects of all owned cards and heroes in line with the record.
// _shouldForceUpgrade covers a single pass: it is handed to each update and cleared at the end, so
// later passes are not forced unless it is set again.
void LobbyPlayerResourcesManager::InitializePlayerCardsAndHeroesValues() {
    if (auto* assets = Assets()) {
        for (const auto& card : Record().m_unlockedCards)
            UpgradeCardToPlayerCurrentLevel(assets->GetCardByUniqueIDHash(card.m_idHashCode),
                                            _shouldForceUpgrade);
        for (const auto& hero : Record().m_unlockedHeroes)
            UpgradeHeroToPlayerCurrentHeroLevel(assets->GetHeroByUniqueIDHash(hero.m_idHashCode),
                                                _shouldForceUpgrade);
    }
    _shouldForceUpgrade = false;
}

// Builds the list for one card set. An empty vector means the set has no cards at present, while
// nullopt means the set is not served here, so callers should keep the two apart.
std::optional<std::vector<LobbyPlayerResourcesManager::Card*>> LobbyPlayerResourcesManager::GetGadgets(
    CardSetType set) {
    auto* assets = Assets();
    auto cardOf = [&](int32_t hash) -> Card* {
        return assets ? assets->GetCardByUniqueIDHash(hash) : nullptr;
    };
    std::vector<Card*> out;
    const Player& p = Record();
    const Deck* deck = GetCurrentDeck();
    switch (set) {
        case CardSetType::CurrentDeckGadgets:
            // Cards that cannot be resolved stay in as null, so position i in the result is slot i
            // of the deck. Slots {11, 22, 33} with no asset for 22 give card, null, card. The
            // other sets leave such entries out.
            if (deck)
                for (int32_t hash : deck->m_cardIdHashCodes) out.push_back(cardOf(hash));
            return out;
        case CardSetType::UnlockedGadgetsNotInCurrentDeck: {
            std::vector<std::string> inDeck;
            if (deck)
                for (int32_t hash : deck->m_cardIdHashCodes)
                    if (Card* card = cardOf(hash)) inDeck.push_back(card->GetUniqueID());
            for (const auto& owned : p.m_unlockedCards)
                if (Card* card = cardOf(owned.m_idHashCode))
                    if (std::find(inDeck.begin(), inDeck.end(), card->GetUniqueID()) == inDeck.end())
                        out.push_back(card);
            return out;
        }
        case CardSetType::AvailableGadgets:
        case CardSetType::LockedGadgets:
            // Both sets walk the available cards; LockedGadgets also drops those that GetCardById
            // finds, which leaves the cards not owned yet.
            if (_data)
                for (int32_t hash : _data->m_availableCardIdHashCodes)
                    if (Card* card = cardOf(hash))
                        if (set == CardSetType::AvailableGadgets || !GetCardById(hash)) out.push_back(card);
            return out;
        case CardSetType::UnlockedGadgets:
            for (const auto& owned : p.m_unlockedCards)
                if (Card* card = cardOf(owned.m_idHashCode)) out.push_back(card);
            return out;
        default:
            // Hero sets, the arena sets and unknown values end here. Arena lists come from
            // GetGadgetsOfArena and GetHeroesOfArena, which take the arena number.
            Debug::LogError("Invalid call to function GetGadgets() for CardAvailability " +
                            NameOfCardSet(set));
            return std::nullopt;
    }
}

// Unlocked heroes come from the player record, locked ones from the available heroes minus those
// GetHeroById finds. Missing assets or data give an empty list, not nullopt.
std::optional<std::vector<LobbyPlayerResourcesManager::Hero*>> LobbyPlayerResourcesManager::GetHeroes(
    bool locked) {
    auto* assets = Assets();
    std::vector<Hero*> out;
    if (!assets) return out;
    if (!locked) {
        for (const auto& owned : Record().m_unlockedHeroes)
            if (Hero* hero = assets->GetHeroByUniqueIDHash(owned.m_idHashCode)) out.push_back(hero);
        return out;
    }
    if (_data)
        for (int32_t hash : _data->m_availableHeroIdHashCodes)
            if (Hero* hero = assets->GetHeroByUniqueIDHash(hash))
                if (!GetHeroById(hash)) out.push_back(hero);
    return out;
}

// Lists the available cards of one arena, owned or not. Cards without a CardInfo have no arena to
// compare and are left out.
std::optional<std::vector<LobbyPlayerResourcesManager::Card*>> LobbyPlayerResourcesManager::GetGadgetsOfArena(
    int32_t arena) {
    auto* assets = Assets();
    std::vector<Card*> out;
    if (!assets || !_data) return out;
    for (int32_t hash : _data->m_availableCardIdHashCodes)
        if (Card* card = assets->GetCardByUniqueIDHash(hash))
            if (card->CardInfo() && card->CardInfo()->Arena() == arena) out.push_back(card);
    return out;
}

// A hero's arena is read from its power card, so heroes lacking the power card or its CardInfo are
// skipped.
std::optional<std::vector<LobbyPlayerResourcesManager::Hero*>> LobbyPlayerResourcesManager::GetHeroesOfArena(
    int32_t arena) {
    auto* assets = Assets();
    std::vector<Hero*> out;
    if (!assets || !_data) return out;
    for (int32_t hash : _data->m_availableHeroIdHashCodes)
        if (Hero* hero = assets->GetHeroByUniqueIDHash(hash))
            if (hero->PowerCard() && hero->PowerCard()->CardInfo() &&
                hero->PowerCard()->CardInfo()->Arena() == arena)
                out.push_back(hero);
    return out;
}
