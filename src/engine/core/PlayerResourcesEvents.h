// PlayerResourcesEvents: the events of the player-resources interface, held once for every service that
// serves it: the online and the offline service raise them as their requests are answered, the null service
// never does. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Event.h"
#include "IPlayerResourcesManager.h"

namespace CobbalEngine::Core {

// Stores the events and implements their accessors, leaving the queries and requests of the
// interface to the derived service. Each accessor hands out a reference to a protected member, so
// the subscribers and the service that raises the event work on the same object. The events belong
// to the service instance: a handler added to one service hears nothing from another, and a kept
// reference is valid only while that service lives.
class PlayerResourcesEvents : public IPlayerResourcesManager {
public:
    rt::Event<>& onPlayerObjectChanged() override { return _onPlayerObjectChanged; }
    // The rewards arrive by const reference, so a handler that needs them after it returns has to
    // keep a copy.
    rt::Event<ChestType, const std::vector<Rewards>&>& onOpenChestsGiveRewards() override {
        return _onOpenChestsGiveRewards;
    }
    rt::Event<int32_t, int32_t>& onOpenChestCurrency() override { return _onOpenChestCurrency; }
    rt::Event<>& onBuyExtraDailyQuests() override { return _onBuyExtraDailyQuests; }
    rt::Event<>& onProgressedQuests() override { return _onProgressedQuests; }
    rt::Event<>& onFogUnlocked() override { return _onFogUnlocked; }
    rt::Event<const Rewards&>& onOpenFreeChest() override { return _onOpenFreeChest; }
    rt::Event<const Rewards&>& onOpenParticipantChest() override { return _onOpenParticipantChest; }
    rt::Event<const Rewards&>& onOpenTutorialChest() override { return _onOpenTutorialChest; }
    rt::Event<const std::string&, const Rewards&>& onOpenStoreChest() override { return _onOpenStoreChest; }
    rt::Event<const std::vector<std::string>&, const std::vector<Rewards>&>& onOpenPVPChests() override {
        return _onOpenPVPChests;
    }
    rt::Event<const Rewards&>& onRedeemQuestGiveRewards() override { return _onRedeemQuestGiveRewards; }
    rt::Event<>& onMatchResultEventReceived() override { return _onMatchResultEventReceived; }

protected:
    rt::Event<> _onPlayerObjectChanged;
    rt::Event<ChestType, const std::vector<Rewards>&> _onOpenChestsGiveRewards;
    // Both arguments are int32_t, so the compiler accepts them swapped: Invoke(5, 100) reports 5
    // hard and 100 soft.
    rt::Event<int32_t, int32_t> _onOpenChestCurrency;  // hard, soft
    rt::Event<> _onBuyExtraDailyQuests;
    rt::Event<> _onProgressedQuests;
    rt::Event<> _onFogUnlocked;
    rt::Event<const Rewards&> _onOpenFreeChest;
    rt::Event<const Rewards&> _onOpenParticipantChest;
    rt::Event<const Rewards&> _onOpenTutorialChest;
    rt::Event<const std::string&, const Rewards&> _onOpenStoreChest;
    rt::Event<const std::vector<std::string>&, const std::vector<Rewards>&> _onOpenPVPChests;
    rt::Event<const Rewards&> _onRedeemQuestGiveRewards;
    rt::Event<> _onMatchResultEventReceived;
};

}  // namespace CobbalEngine::Core
