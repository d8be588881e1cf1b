// Collection and deck requests of the game lobby and their answers: hero swap and upgrade, card upgrade,
// deck slot, current deck and the "new" mark. Answers echo the request's keys, so each can be applied by
// them; their other fields mean something only when status is 0. The deck index travels with a different
// width in each pair, as the lobby expects.
#pragma once

#include <cstdint>

#include "net/messaging/ClientVantorLobbyFamily.h"
#include "net/shared/UlmMessageEnums.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

namespace Enums = Ulm::UlmMessageEnums;

// Puts a hero into a deck. Only the deck and the hero are named; the hero being replaced is not
// sent.
struct MsgRequestHeroSwap final
    : Message<MsgRequestHeroSwap, MessageType::MSG_RequestHeroSwap, Direction::ToPeer> {
    // Unsigned 8 bits here and in the answer, but int32_t in the update-deck pair and int8_t in
    // the current-deck pair. Convert with care between them: 200 held here becomes -56 as an
    // int8_t.
    uint8_t deckIndex = 0;
    // A hash may use all 32 bits, so a negative value is an ordinary id and the sign says nothing
    // about validity.
    int32_t heroId = 0;  // id hash

    // Fields hands each member to the visitor under its name, in message order, so one function
    // serves every visitor. Reordering the calls changes the message, while reordering the member
    // declarations alone does not. It is not const, which lets a visitor fill the members as well
    // as read them.
    template <class V>
    void Fields(V& v) {
        v("deckIndex", deckIndex);
        v("heroId", heroId);
    }
    bool operator==(const MsgRequestHeroSwap&) const = default;
};

struct MsgResponseHeroSwap final
    : Message<MsgResponseHeroSwap, MessageType::MSG_ResponseHeroSwap, Direction::FromPeer> {
    // The default is the success value, so a newly constructed answer already looks successful;
    // only one that was decoded says anything about the swap.
    Enums::SwapHeroStatus status = Enums::SwapHeroStatus::SwappedOk;
    uint8_t deckIndex = 0;
    int32_t heroId = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("deckIndex", deckIndex);
        v("heroId", heroId);
    }
    bool operator==(const MsgResponseHeroSwap&) const = default;
};

// Names only the hero. No expected level or price goes along; the resulting figures come from the
// answer.
struct MsgRequestHeroUpgrade final
    : Message<MsgRequestHeroUpgrade, MessageType::MSG_RequestHeroUpgrade, Direction::ToPeer> {
    int32_t heroId = 0;

    template <class V>
    void Fields(V& v) {
        v("heroId", heroId);
    }
    bool operator==(const MsgRequestHeroUpgrade&) const = default;
};

// The one answer whose status is its last field.
struct MsgResponseHeroUpgrade final
    : Message<MsgResponseHeroUpgrade, MessageType::MSG_ResponseHeroUpgrade, Direction::FromPeer> {
    int32_t heroId = 0;
    int32_t level = 0;
    int32_t duplicates = 0;
    int32_t heroResourceTier1 = 0;
    int32_t heroResourceTier2 = 0;
    int32_t heroResourceTier3 = 0;
    int32_t xp = 0;
    uint32_t rarity = 0;
    uint32_t playerLevel = 0;
    // Declared last to match its place in Fields. Code that handles several answers alike must
    // find the status by name, because the first field here is heroId.
    Enums::UpgradeCardHeroResult status = Enums::UpgradeCardHeroResult::Success;

    template <class V>
    void Fields(V& v) {
        v("heroId", heroId);
        v("level", level);
        v("duplicates", duplicates);
        v("heroResourceTier1", heroResourceTier1);
        v("heroResourceTier2", heroResourceTier2);
        v("heroResourceTier3", heroResourceTier3);
        v("xp", xp);
        v("rarity", rarity);
        v("playerLevel", playerLevel);
        // Moving this call to the top, to look like the other answers, would make a decoder take
        // the hero id for the status and shift each field after it.
        v("status", status);
    }
    bool operator==(const MsgResponseHeroUpgrade&) const = default;
};

struct MsgRequestUpgradeCard final
    : Message<MsgRequestUpgradeCard, MessageType::MSG_RequestUpgradeCard, Direction::ToPeer> {
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("cardId", cardId);
    }
    bool operator==(const MsgRequestUpgradeCard&) const = default;
};

// Carries the same kinds of figures as the hero upgrade and shares its result enum, but puts the
// status first and names its resources cardResource instead of heroResource. The two Fields
// functions are therefore not interchangeable.
struct MsgResponseUpgradeCard final
    : Message<MsgResponseUpgradeCard, MessageType::MSG_ResponseUpgradeCard, Direction::FromPeer> {
    Enums::UpgradeCardHeroResult status = Enums::UpgradeCardHeroResult::Success;
    int32_t cardId = 0;
    int32_t level = 0;
    int32_t duplicates = 0;
    int32_t cardResourceTier1 = 0;
    int32_t cardResourceTier2 = 0;
    int32_t cardResourceTier3 = 0;
    int32_t xp = 0;
    uint32_t rarity = 0;
    uint32_t playerLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("cardId", cardId);
        v("level", level);
        v("duplicates", duplicates);
        v("cardResourceTier1", cardResourceTier1);
        v("cardResourceTier2", cardResourceTier2);
        v("cardResourceTier3", cardResourceTier3);
        v("xp", xp);
        v("rarity", rarity);
        v("playerLevel", playerLevel);
    }
    bool operator==(const MsgResponseUpgradeCard&) const = default;
};

// Changes one slot of one deck, so replacing several cards takes one request per slot. To put a
// card in the third slot, cardIndex is 2.
struct MsgRequestUpdateDeck final
    : Message<MsgRequestUpdateDeck, MessageType::MSG_RequestUpdateDeck, Direction::ToPeer> {
    int32_t deckIndex = 0;
    int32_t cardIndex = 0;  // the slot, 0 to 7
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("deckIndex", deckIndex);
        v("cardIndex", cardIndex);
        v("cardId", cardId);
    }
    bool operator==(const MsgRequestUpdateDeck&) const = default;
};

// Deck, slot and card together identify the change. With requests for slots 2 and 5 both
// outstanding, cardIndex tells which one an answer settles, without relying on the order of
// arrival.
struct MsgResponseUpdateDeck final
    : Message<MsgResponseUpdateDeck, MessageType::MSG_ResponseUpdateDeck, Direction::FromPeer> {
    Enums::UpdateDeckResult status = Enums::UpdateDeckResult::Success;
    int32_t deckIndex = 0;
    int32_t cardIndex = 0;
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("deckIndex", deckIndex);
        v("cardIndex", cardIndex);
        v("cardId", cardId);
    }
    bool operator==(const MsgResponseUpdateDeck&) const = default;
};

struct MsgRequestSetCurrentDeck final
    : Message<MsgRequestSetCurrentDeck, MessageType::MSG_RequestSetCurrentDeck, Direction::ToPeer> {
    // Signed 8 bits, the narrowest range of the three pairs: 127 is the highest index it can hold.
    int8_t deckIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("deckIndex", deckIndex);
    }
    bool operator==(const MsgRequestSetCurrentDeck&) const = default;
};

// With the echoed index, the deck to make current can be taken from the answer itself, with no
// need to remember what was asked.
struct MsgResponseSetCurrentDeck final
    : Message<MsgResponseSetCurrentDeck, MessageType::MSG_ResponseSetCurrentDeck, Direction::FromPeer> {
    Enums::SetCurrentDeckResult status = Enums::SetCurrentDeckResult::Success;
    int8_t deckIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("deckIndex", deckIndex);
    }
    bool operator==(const MsgResponseSetCurrentDeck&) const = default;
};

// Serves cards and heroes alike: cardId is the id hash of either.
struct MsgRequestSetCardIsNotNew final
    : Message<MsgRequestSetCardIsNotNew, MessageType::MSG_RequestSetCardIsNotNew, Direction::ToPeer> {
    // The message does not say which kind of id this is, so whoever applies the answer has to look
    // among both cards and heroes.
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("cardId", cardId);
    }
    bool operator==(const MsgRequestSetCardIsNotNew&) const = default;
};

struct MsgResponseSetCardIsNotNew final
    : Message<MsgResponseSetCardIsNotNew, MessageType::MSG_ResponseSetCardIsNotNew, Direction::FromPeer> {
    Enums::UpdateCardIsNotNewResult status = Enums::UpdateCardIsNotNewResult::Success;
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("cardId", cardId);
    }
    bool operator==(const MsgResponseSetCardIsNotNew&) const = default;
};

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
