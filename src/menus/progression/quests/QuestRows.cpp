#include "menus/progression/quests/QuestRows.h"

#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/ProgressionScreenServices.h"

namespace ProgressionScreens {

void ClaimQuest(const std::string& questId, const std::string& openChestContext, FreshSubscription& answer) {
    auto* player = PlayerResources();
    answer = player->onRedeemQuestGiveRewards().Subscribe(
        [&answer, openChestContext](const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards) {
            auto* options = GameOptionsManager::Instance();
            options->RewardsStacks = {rewards};
            options->ChestTypeOpened = ChestType::PVP;
            Contexts()->RequestContextChange(openChestContext);
            answer.Reset();
        });
    GameOptionsManager::Instance()->KeepAllUnlockedCardsBeforeChest();
    player->RedeemQuest(questId);
}

}  // namespace ProgressionScreens
