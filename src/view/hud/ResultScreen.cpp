/*
 * Works out what the result screens show once a match has ended, and applies it to the texts,
 * images and portraits passed in. The functions keep no state between calls: they look services up
 * each time and fall back quietly when one is absent. The shared piece is the quest source, whose
 * callbacks have to be installed before PlaceQuest can leave quests out by goal.
 */
#include "view/hud/ResultScreen.h"

#include <numeric>

#include "AssetReferences.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "input/Input.h"
#include "lobby/offline/rewards/RewardsManager.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "ui/framework/menus/AbstractMenu.h"
#include "view/tools/UiSpineAnimUtils.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;

// Returns -1 both for a missing list and for an absent id. Empty entries never match but still
// count as positions: in {"a", "", "b"} the id "b" is at 2.
int32_t FindId(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if (!(*list)[i].empty() && (*list)[i] == id) return static_cast<int32_t>(i);
    return -1;
}
}  // namespace

void ResultScreen::UnloadMatchAssets() {
    // The environment goes first, since assets it still holds would not count as unused in the
    // sweep below.
    if (auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>()) assets->UnloadEnvironment();
    rt::AssetReferences::UnloadUnusedAssets();
}

void ResultScreen::ShowPortrait(rt::SkeletonGraphic* portrait, const std::string& animation) {
    if (!portrait) return;
    if (UiSpineAnimUtils::DisplayHero(*portrait, animation)) return;
    // No hero to show: the portrait keeps its skeleton and still plays the outcome.
    if (rt::AnimationState* state = portrait->GetAnimationState()) state->SetAnimation(0, animation, true);
}

void ResultScreen::ShowLossReason(rt::Text* line, bool lost, const std::string& lossReasonText) {
    if (!line) return;
    const bool shown = lost && !lossReasonText.empty();
    // The text is cleared as well as hidden, so a line used again cannot show an older reason.
    line->SetText(shown ? lossReasonText : std::string());
    line->GetGameObject()->SetActive(shown);
}

bool ResultScreen::BackPressed(const AbstractMenu& screen) {
    if (!rt::Input::GetKeyDown(rt::KeyCode::Escape) || screen.State() != MENU_STATE::Opened) return false;
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (options && options->IsFTUETutorial()) return false;
    // The claim comes last, so a press declined above is not claimed here.
    return BackKeyPress::Claim();
}

ResultQuestSource& ResultQuestSource::Current() {
    // Created on the first call and shared from then on. Its callbacks may be empty, so test one
    // before calling it.
    static ResultQuestSource source;
    return source;
}

void ResultScreen::RefreshRewards(const std::vector<std::pair<std::string, int32_t>>& rewards,
                                  const std::vector<rt::Ref<ImageTextElement>>& rows) {
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Rows past the last reward are left as they are; a caller that reuses rows has to hide
        // the spare ones itself.
        if (i >= rows.size()) {
            Debug::LogWarning("Not enough reward slot to display all rewards");
            return;
        }
        ImageTextElement* row = rows[i].Get();
        // Reward i belongs to row i, so a null row uses up its reward instead of shifting the
        // others.
        if (!row) continue;
        row->GetGameObject()->SetActive(true);
        if (row->m_text) row->m_text->SetText(std::to_string(rewards[i].second));
        // Every card reward shares one icon, while other rewards use their id as the icon name.
        // Without an icon the row keeps its present picture.
        rt::Sprite* icon = nullptr;
        if (assets)
            icon = assets->GetIcon(MobileLobby::RewardsManager::IsCard(rewards[i].first) ? "CardRarity1"
                                                                                         : rewards[i].first);
        if (icon && row->m_image) row->m_image->SetSprite(icon);
    }
}

std::string ResultScreen::ObjectiveCount(bool won, const std::vector<int32_t>& scoringAmounts,
                                         int32_t localScore) {
    const int32_t total =
        scoringAmounts.empty() ? 1 : std::accumulate(scoringAmounts.begin(), scoringAmounts.end(), 0);
    // A won stage with amounts {1} gives "1/1" even at score 0; amounts {2, 3} with score 4 give
    // "4/5".
    const int32_t shown = won && total == 1 ? 1 : localScore;
    return std::to_string(shown) + "/" + std::to_string(total);
}

ResultScreen::PveContinue ResultScreen::PveContinueTarget(bool ftue, bool won, bool downloadingBundles,
                                                          int32_t previousLevelId,
                                                          bool previousLevelJustCompleted) {
    // A lost tutorial is tested first, so it is replayed even while bundles download.
    if (ftue && !won) return PveContinue::ReplayTutorialStage;
    if (downloadingBundles) return PveContinue::SplashScreen;
    // Story needs a win that has just completed a level whose id divides by 15: 30 leads to Story,
    // 31 to Map, and replaying 30 to Map.
    if (previousLevelId % 15 != 0 || !won || !previousLevelJustCompleted) return PveContinue::Map;
    return PveContinue::Story;
}

int32_t ResultScreen::SpecialEventSlot(const std::string& questId, const std::vector<std::string>& searched,
                                       const std::vector<std::string>& all) {
    if (FindId(searched, questId) < 0) return -1;
    // With all = {a, b, c} and searched = {b, c}, "c" gives 2, not 1.
    return FindId(all, questId);
}

// The first list that holds the quest wins. A quest found nowhere keeps slot -1 with the default
// category, so check the slot before using the category. The name is left for the caller to fill.
ResultListEntry ResultScreen::PlaceQuest(const QuestProgressEvent& progress, bool pveLocked) {
    ResultListEntry entry;
    entry.id = progress.m_questId;
    entry.progress = progress.m_progress;
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    if (!resources) return entry;
    if (int32_t slot = FindId(resources->GetCurrentDailyQuests(), progress.m_questId); slot >= 0) {
        entry.slot = slot, entry.category = QuestCategory::DailyQuest;
        entry.redeemable = resources->IsDailyQuestReadyToRedeem(slot);
        return entry;
    }
    if (int32_t slot = FindId(resources->GetExtraDailyQuests(), progress.m_questId); slot >= 0) {
        entry.slot = slot, entry.category = QuestCategory::ExtraDailyQuest;
        entry.redeemable = resources->IsExtraDailyQuestReadyToRedeem(slot);
        return entry;
    }
    const std::vector<std::string> all =
        resources->GetSpecialEventQuests({}).value_or(std::vector<std::string>{});
    // Filtering works on a copy, because the slot must still be looked up in the full list.
    std::vector<std::string> searched = all;
    if (pveLocked) {
        const auto& goal = ResultQuestSource::Current().questGoalCategory;
        // Without an installed category callback nothing is filtered out.
        std::erase_if(searched, [&](const std::string& id) { return goal && goal(id) == 1; });
    }
    if (int32_t slot = SpecialEventSlot(progress.m_questId, searched, all); slot >= 0) {
        entry.slot = slot, entry.category = QuestCategory::SpecialEventQuest;
        entry.redeemable = resources->IsSpecialEventQuestReadyToRedeem(slot);
    }
    return entry;
}

}  // namespace ProjectVantor::View
