#include "menus/progression/quests/QuestRows.h"

#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/ProgressionScreenServices.h"

namespace ProgressionScreens {

void ShowQuestRewards(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards,
                      const std::string& openChestContext) {
    auto* options = GameOptionsManager::Instance();
    options->RewardsStacks = {rewards};
    // Without its own chest id the screen took the ids of an earlier opening (or none, and a chest with no
    // picture that a tap could not find).
    options->ChestsOpened = {QUEST_REWARD_CHEST_ID};
    options->ChestTypeOpened = ChestType::PVP;
    Contexts()->RequestContextChange(openChestContext);
}

void ClaimQuest(const std::string& questId, const std::string& openChestContext, FreshSubscription& answer) {
    auto* player = PlayerResources();
    answer = player->onRedeemQuestGiveRewards().Subscribe(
        [&answer, openChestContext](const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards) {
            ShowQuestRewards(rewards, openChestContext);
            answer.Reset();
        });
    GameOptionsManager::Instance()->KeepAllUnlockedCardsBeforeChest();
    player->RedeemQuest(questId);
}

}  // namespace ProgressionScreens
