// The game lobby's developer requests (0x07, "CliChtVanLob"), which change a player's account or progress
// directly. The client is only ever the sender: the family has writers only, its factory decodes nothing and
// it has no handler registry. Nothing in the client creates these messages. resourceType and the upload's
// type are plain numbers (naturally a ResourceType and a static-table kind); every amount is signed.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/core/KyMessageFactory.h"
#include "net/shared/UlmMessageEnums.h"

namespace Kyr::Mobile::Messaging::ClientCheatsVantorLobby {

namespace Enums = Ulm::UlmMessageEnums;

// clang-format off
#define KY_CLIENT_CHEATS_VANTOR_LOBBY_MESSAGE_TYPE(X) \
    X(MSG_DevWinSpecificStage, 0x700) X(MSG_DevAddPvPChest, 0x701) X(MSG_DevUnlockAllChapters, 0x702) \
    X(MSG_DevUnlockAllFogSection, 0x703) X(MSG_DevUnlockNextFogSectionTimer, 0x704) \
    X(MSG_DevCompleteAllStages, 0x705) X(MSG_DevLockAllChapters, 0x706) X(MSG_DevResetAllStages, 0x707) \
    X(MSG_DevAddOrRemoveResources, 0x708) X(MSG_DevSetCurrentArena, 0x709) X(MSG_DevUseCheatCard, 0x70A) \
    X(MSG_DevUseCheatCode, 0x70B) X(MSG_DevUnlockAllGadgets, 0x70C) X(MSG_DevAddOrRemoveTrophies, 0x70D) \
    X(MSG_DevSetChestTimer, 0x70E) X(MSG_DevChangeLootCap, 0x70F) X(MSG_DevSkipTutorial, 0x710) \
    X(MSG_DevUploadStaticData, 0x711) X(MSG_DevLockAllGadgets, 0x712) X(MSG_DevClearPlayerAccount, 0x713) \
    X(MSG_DevClearTutorialPreferences, 0x714) X(MSG_DevSetCardTypeLevels, 0x715) \
    X(MSG_DevSetPlayerLevel, 0x716) X(MSG_DevSetCardLevel, 0x717) X(MSG_DevCompleteNextQuest, 0x718) \
    X(MSG_DevIncrementQuestsCondition, 0x719) X(MSG_DevResetDailyQuestTimer, 0x71A) \
    X(MSG_DevUnlockAllDailyQuests, 0x71B) X(MSG_DevLockAllQuests, 0x71C)
// The X list above pairs each name with its id and is expanded here into the enum, so a new
// request starts as one more X entry. The ids run without a gap from 0x700 to 0x71C, which makes
// 29 requests, and they count in true hexadecimal: 0x709 is followed by 0x70A. The high byte of an
// id is the family id, for example 0x71C >> 8 is 0x07.
KY_ENUM(MessageType, int32_t, KY_CLIENT_CHEATS_VANTOR_LOBBY_MESSAGE_TYPE)
// clang-format on

struct Family {
    // Has to agree with the high byte of the ids in the X list. Neither is computed from the
    // other, so giving the family another number means editing both.
    static constexpr uint8_t Id = 0x07;
    static constexpr std::string_view Name = "ClientCheatsVantorLobby";
    static constexpr std::string_view Tag = "CliChtVanLob";
};

// Binds Family once, so a message names only itself, its id and its direction. Derived is still an
// incomplete type while the base is instantiated, so the base can use its members inside function
// bodies but not in its own class-level declarations. A struct copied from a neighbour still
// compiles with the neighbour's id, so change the Type argument together with the name.
template <class Derived, MessageType Type, Core::Direction Flow>
using Message = Core::KyMessageOf<Derived, Family, Type, Flow>;
using Core::Direction;

// Shows the pattern the other requests follow: identity and direction go in the base arguments,
// the payload is plain members with defaults, Fields lists those members once, and comparison is
// by value.
struct MsgDevWinSpecificStage final
    : Message<MsgDevWinSpecificStage, MessageType::MSG_DevWinSpecificStage, Direction::ToPeer> {
    int32_t levelId = 0;

    // V is anything callable with a field name and a member. The member is passed as a non-const
    // lvalue, so one list can serve a visitor that fills the message as well as one that only
    // reads it. That is also why Fields is not const, and why a const message cannot be visited
    // directly.
    template <class V>
    void Fields(V& v) {
        v("levelId", levelId);
    }
    // The defaulted comparison covers the base class as well as the members, so the base has to be
    // comparable too; otherwise this operator would be deleted.
    bool operator==(const MsgDevWinSpecificStage&) const = default;
};

struct MsgDevAddPvPChest final
    : Message<MsgDevAddPvPChest, MessageType::MSG_DevAddPvPChest, Direction::ToPeer> {
    // A request without payload still defines Fields, so that generic code can call it on any
    // message of the list. The visitor is left unnamed because there is nothing to hand it; the
    // message type alone carries the request.
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevAddPvPChest&) const = default;
};

// Paired with MsgDevLockAllChapters. The two directions are separate ids with empty bodies, not
// one message with a flag, so picking the wrong type reverses the request.
struct MsgDevUnlockAllChapters final
    : Message<MsgDevUnlockAllChapters, MessageType::MSG_DevUnlockAllChapters, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevUnlockAllChapters&) const = default;
};

// Carries no section id, in contrast to MsgDevUnlockNextFogSectionTimer, which names one section.
struct MsgDevUnlockAllFogSection final
    : Message<MsgDevUnlockAllFogSection, MessageType::MSG_DevUnlockAllFogSection, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevUnlockAllFogSection&) const = default;
};

struct MsgDevUnlockNextFogSectionTimer final
    : Message<MsgDevUnlockNextFogSectionTimer, MessageType::MSG_DevUnlockNextFogSectionTimer,
              Direction::ToPeer> {
    // Unsigned, while levelId above is signed: a -1 assigned here would become 4294967295.
    uint32_t fogSectionId = 0;

    template <class V>
    void Fields(V& v) {
        v("fogSectionId", fogSectionId);
    }
    bool operator==(const MsgDevUnlockNextFogSectionTimer&) const = default;
};

struct MsgDevCompleteAllStages final
    : Message<MsgDevCompleteAllStages, MessageType::MSG_DevCompleteAllStages, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevCompleteAllStages&) const = default;
};

struct MsgDevLockAllChapters final
    : Message<MsgDevLockAllChapters, MessageType::MSG_DevLockAllChapters, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevLockAllChapters&) const = default;
};

// Differs from MsgDevCompleteAllStages only in its id; both bodies are empty, so nothing in the
// payload would reveal a mix-up.
struct MsgDevResetAllStages final
    : Message<MsgDevResetAllStages, MessageType::MSG_DevResetAllStages, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevResetAllStages&) const = default;
};

struct MsgDevAddOrRemoveResources final
    : Message<MsgDevAddOrRemoveResources, MessageType::MSG_DevAddOrRemoveResources, Direction::ToPeer> {
    // Held as a raw number, so the compiler does not check that it names an existing resource. A
    // caller with a scoped enum value has to cast it.
    uint32_t resourceType = 0;
    int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        // The type is visited before the amount. A visitor that works in sequence depends on this
        // order, so swapping the two calls changes its output even though the struct stays the
        // same.
        v("resourceType", resourceType);
        v("amount", amount);
    }
    bool operator==(const MsgDevAddOrRemoveResources&) const = default;
};

struct MsgDevSetCurrentArena final
    : Message<MsgDevSetCurrentArena, MessageType::MSG_DevSetCurrentArena, Direction::ToPeer> {
    uint32_t arenaId = 0;

    template <class V>
    void Fields(V& v) {
        v("arenaId", arenaId);
    }
    bool operator==(const MsgDevSetCurrentArena&) const = default;
};

struct MsgDevUseCheatCard final
    : Message<MsgDevUseCheatCard, MessageType::MSG_DevUseCheatCard, Direction::ToPeer> {
    // Signed, like cardId in MsgDevSetCardLevel, so the same id can be put in either message
    // without a conversion.
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("cardId", cardId);
    }
    bool operator==(const MsgDevUseCheatCard&) const = default;
};

struct MsgDevUseCheatCode final
    : Message<MsgDevUseCheatCode, MessageType::MSG_DevUseCheatCode, Direction::ToPeer> {
    // The default is a real cheat and not a neutral value, so a message whose type was never set
    // still asks for Invincible.
    Enums::CheatCodeType type = Enums::CheatCodeType::Invincible;
    // One float serves whichever cheat is chosen. Whole numbers are exact only up to 16777216;
    // 16777217 would be stored as 16777216.
    float payload = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("payload", payload);
    }
    bool operator==(const MsgDevUseCheatCode&) const = default;
};

struct MsgDevUnlockAllGadgets final
    : Message<MsgDevUnlockAllGadgets, MessageType::MSG_DevUnlockAllGadgets, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevUnlockAllGadgets&) const = default;
};

struct MsgDevAddOrRemoveTrophies final
    : Message<MsgDevAddOrRemoveTrophies, MessageType::MSG_DevAddOrRemoveTrophies, Direction::ToPeer> {
    int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
    }
    bool operator==(const MsgDevAddOrRemoveTrophies&) const = default;
};

struct MsgDevSetChestTimer final
    : Message<MsgDevSetChestTimer, MessageType::MSG_DevSetChestTimer, Direction::ToPeer> {
    // Starts at PVP, an actual chest type, so a forgotten assignment cannot be told from a
    // deliberate one.
    Enums::MSChestType type = Enums::MSChestType::PVP;
    // Unsigned, so a timer in the past cannot be expressed; zero is the smallest value.
    uint32_t seconds = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("seconds", seconds);
    }
    bool operator==(const MsgDevSetChestTimer&) const = default;
};

struct MsgDevChangeLootCap final
    : Message<MsgDevChangeLootCap, MessageType::MSG_DevChangeLootCap, Direction::ToPeer> {
    int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
    }
    bool operator==(const MsgDevChangeLootCap&) const = default;
};

struct MsgDevSkipTutorial final
    : Message<MsgDevSkipTutorial, MessageType::MSG_DevSkipTutorial, Direction::ToPeer> {
    // None is the default here and in MsgDevClearTutorialPreferences, so an unset message does not
    // name a particular tutorial.
    Enums::TutorialType tutorialType = Enums::TutorialType::None;

    template <class V>
    void Fields(V& v) {
        v("tutorialType", tutorialType);
    }
    bool operator==(const MsgDevSkipTutorial&) const = default;
};

struct MsgDevUploadStaticData final
    : Message<MsgDevUploadStaticData, MessageType::MSG_DevUploadStaticData, Direction::ToPeer> {
    // Handed to the visitor beside the vector in Fields. It counts elements, and as an element is
    // one byte it also counts bytes: 1000000, a little under the 1048576 of a mebibyte.
    static constexpr uint32_t cData = 1000000;

    uint32_t type = 0;
    // Opaque bytes: the struct neither parses them nor checks them against type, so whoever fills
    // the message must keep the two in step.
    std::vector<uint8_t> data;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        // Scalars are passed as name and value, while a vector also brings its count constant, so
        // a visitor needs a three-argument form for lists.
        v("data", data, cData);
    }
    bool operator==(const MsgDevUploadStaticData&) const = default;
};

struct MsgDevLockAllGadgets final
    : Message<MsgDevLockAllGadgets, MessageType::MSG_DevLockAllGadgets, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevLockAllGadgets&) const = default;
};

// The body names no account, so nothing in the message itself tells which player it concerns.
struct MsgDevClearPlayerAccount final
    : Message<MsgDevClearPlayerAccount, MessageType::MSG_DevClearPlayerAccount, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevClearPlayerAccount&) const = default;
};

struct MsgDevClearTutorialPreferences final
    : Message<MsgDevClearTutorialPreferences, MessageType::MSG_DevClearTutorialPreferences,
              Direction::ToPeer> {
    Enums::TutorialType tutorialType = Enums::TutorialType::None;

    template <class V>
    void Fields(V& v) {
        v("tutorialType", tutorialType);
    }
    bool operator==(const MsgDevClearTutorialPreferences&) const = default;
};

struct MsgDevSetCardTypeLevels final
    : Message<MsgDevSetCardTypeLevels, MessageType::MSG_DevSetCardTypeLevels, Direction::ToPeer> {
    // Counts entries of cardTypes, not bytes. Review it when the card type enum grows, since a
    // list naming each type once needs as many places as there are types.
    static constexpr uint32_t cCardTypes = 8;

    // One level is shared by the whole list. Setting two card types to different levels takes two
    // messages.
    uint32_t level = 0;
    // Nothing here removes duplicates or sorts. Comparison follows the order too, so the same two
    // types listed the other way round make an unequal message.
    std::vector<Enums::MSCardType> cardTypes;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("cardTypes", cardTypes, cCardTypes);
    }
    bool operator==(const MsgDevSetCardTypeLevels&) const = default;
};

struct MsgDevSetPlayerLevel final
    : Message<MsgDevSetPlayerLevel, MessageType::MSG_DevSetPlayerLevel, Direction::ToPeer> {
    uint32_t level = 0;

    template <class V>
    void Fields(V& v) {
        v("level", level);
    }
    bool operator==(const MsgDevSetPlayerLevel&) const = default;
};

struct MsgDevSetCardLevel final
    : Message<MsgDevSetCardLevel, MessageType::MSG_DevSetCardLevel, Direction::ToPeer> {
    // Selects a single card by id, where MsgDevSetCardTypeLevels selects by card type.
    int32_t cardId = 0;
    uint32_t level = 0;

    template <class V>
    void Fields(V& v) {
        v("cardId", cardId);
        v("level", level);
    }
    bool operator==(const MsgDevSetCardLevel&) const = default;
};

struct MsgDevCompleteNextQuest final
    : Message<MsgDevCompleteNextQuest, MessageType::MSG_DevCompleteNextQuest, Direction::ToPeer> {
    // Uses MSQuestType; MsgDevResetDailyQuestTimer has a field of the same name with a different
    // enum, so the values are not interchangeable.
    Enums::MSQuestType questType = Enums::MSQuestType::None;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
    }
    bool operator==(const MsgDevCompleteNextQuest&) const = default;
};

struct MsgDevIncrementQuestsCondition final
    : Message<MsgDevIncrementQuestsCondition, MessageType::MSG_DevIncrementQuestsCondition,
              Direction::ToPeer> {
    Enums::MSQuestType questType = Enums::MSQuestType::None;
    // Defaults to 0, so an amount has to be set for the message to carry any change.
    int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
        v("amount", amount);
    }
    bool operator==(const MsgDevIncrementQuestsCondition&) const = default;
};

struct MsgDevResetDailyQuestTimer final
    : Message<MsgDevResetDailyQuestTimer, MessageType::MSG_DevResetDailyQuestTimer, Direction::ToPeer> {
    // This is MSQuestUnlockType, whose neutral default is Invalid and not None.
    Enums::MSQuestUnlockType questType = Enums::MSQuestUnlockType::Invalid;
    uint32_t seconds = 0;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
        v("seconds", seconds);
    }
    bool operator==(const MsgDevResetDailyQuestTimer&) const = default;
};

struct MsgDevUnlockAllDailyQuests final
    : Message<MsgDevUnlockAllDailyQuests, MessageType::MSG_DevUnlockAllDailyQuests, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDevUnlockAllDailyQuests&) const = default;
};

struct MsgDevLockAllQuests final
    : Message<MsgDevLockAllQuests, MessageType::MSG_DevLockAllQuests, Direction::ToPeer> {
    // Unlike MsgDevUnlockAllDailyQuests, which has an empty body, the lock request carries a quest
    // type, so the two are not exact opposites.
    Enums::MSQuestType questType = Enums::MSQuestType::None;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
    }
    bool operator==(const MsgDevLockAllQuests&) const = default;
};

using Messages = Core::KyMessageList<
    MsgDevWinSpecificStage, MsgDevAddPvPChest, MsgDevUnlockAllChapters, MsgDevUnlockAllFogSection,
    MsgDevUnlockNextFogSectionTimer, MsgDevCompleteAllStages, MsgDevLockAllChapters, MsgDevResetAllStages,
    MsgDevAddOrRemoveResources, MsgDevSetCurrentArena, MsgDevUseCheatCard, MsgDevUseCheatCode,
    MsgDevUnlockAllGadgets, MsgDevAddOrRemoveTrophies, MsgDevSetChestTimer, MsgDevChangeLootCap,
    MsgDevSkipTutorial, MsgDevUploadStaticData, MsgDevLockAllGadgets, MsgDevClearPlayerAccount,
    MsgDevClearTutorialPreferences, MsgDevSetCardTypeLevels, MsgDevSetPlayerLevel, MsgDevSetCardLevel,
    MsgDevCompleteNextQuest, MsgDevIncrementQuestsCondition, MsgDevResetDailyQuestTimer,
    MsgDevUnlockAllDailyQuests, MsgDevLockAllQuests>;

// Decodes nothing: the lobby sends nothing of this family.
struct ClientCheatsVantorLobbyMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::ClientCheatsVantorLobby
