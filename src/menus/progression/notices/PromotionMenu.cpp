/*
 * Fills the promotion grid from the player's chest list and the current arena's heroes, then
 * serves one shared reward bubble for all chest icons. _currentActiveChest records which chest the
 * bubble belongs to; DisplayBubble sets it and CloseCurrentBubble clears it. The bubble's contents
 * pass through NoticeRules, which sorts the rewards into three optional lines.
 */
#include "menus/progression/notices/PromotionMenu.h"

#include "GameObject.h"
#include "cardmodel/Hero.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/notices/NoticeRules.h"
#include "ui/RichText.h"

using namespace ProgressionScreens;

namespace {
// A line without a value is hidden, so a reused bubble does not keep a line from the previous
// chest.
void Show(ImageTextElement* line, const std::optional<std::string>& text) {
    if (line == nullptr) return;
    line->GetGameObject()->SetActive(text.has_value());
    if (text)
        if (auto* t = line->m_text.Get()) t->SetText(*text);
}
}  // namespace

// Follows the same range rule as the NoticeRules helper that Init relies on, so a change of format
// has to be made in both.
std::string PromotionRewardBubble::FormatQuantityText(const RewardInfo& reward) {
    if (reward.AmountMax != 0 && reward.AmountMax != reward.AmountMin)
        return std::to_string(reward.AmountMin) + " - " + std::to_string(reward.AmountMax);
    return std::to_string(reward.AmountMin);
}

void PromotionRewardBubble::Init(const std::vector<RewardInfo>& rewards) {
    std::vector<NoticeRules::RewardLine> lines;
    // Only the icon name and amounts are copied, which keeps NoticeRules free of the loot types.
    for (const RewardInfo& r : rewards) lines.push_back({r.ItemIcon, r.AmountMin, r.AmountMax});
    const auto shown = NoticeRules::PromotionBubbleFor(lines);
    Show(_softCurrency.Get(), shown.softCurrency);
    Show(_craftMaterial.Get(), shown.craftMaterial);
    Show(_cardHeroes.Get(), shown.cardHeroes);
}

void PromotionMenu::OnOpen(Callback onComplete) {
    // The grid is filled before the base class starts opening, so the menu does not open with old
    // contents.
    PopulateRewardGrid();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PromotionMenu::PopulateRewardGrid() {
    auto* player = PlayerResources();
    // A missing list counts as empty, which hides every chest icon.
    const std::vector<std::string> chests = player->GetChestList().value_or(std::vector<std::string>{});
    const auto heroes = player->GetHeroesOfArena(player->GetCurrentArena())
                            .value_or(std::vector<CobbalEngine::Core::IPlayerResourcesManager::Hero*>{});
    // The counts are those of the lists, not of the available slots.
    const auto cell = NoticeRules::PromotionCellSize(static_cast<int32_t>(heroes.size()),
                                                     static_cast<int32_t>(chests.size()));
    if (auto* grid = _gridLayout.Get()) grid->SetCellSize({cell.x, cell.y});
    for (size_t i = 0; i < _chestIcons.size(); ++i) {
        auto* icon = _chestIcons[i].Get();
        if (icon == nullptr) continue;
        icon->GetGameObject()->SetActive(i < chests.size());
        // Chests beyond the last icon are not shown, and icons beyond the last chest keep their id
        // while hidden.
        if (i < chests.size()) icon->SetProductId(chests[i]);
    }
    for (size_t i = 0; i < _heroCards.size(); ++i) {
        auto* card = _heroCards[i].Get();
        if (card == nullptr) continue;
        // A null hero hides its own slot; later heroes do not move up.
        const bool shown = i < heroes.size() && heroes[i] != nullptr;
        card->GetGameObject()->SetActive(shown);
        if (shown)
            if (auto* image = card->m_image.Get()) image->SetSprite(Assets()->GetIcon(heroes[i]->Visual()));
    }
}

void PromotionMenu::DisplayBubble(ChestIcon* chest) {
    if (chest == nullptr) return;
    // Compared before anything is changed, so a second press on the same chest closes the bubble
    // instead of refilling it.
    if (chest == _currentActiveChest.Get()) {
        CloseCurrentBubble();
        return;
    }
    auto* bubble = _infoBubble.Get();
    if (bubble == nullptr) return;
    bubble->GetGameObject()->SetActive(true);
    bubble->GetTransform()->SetPosition(chest->GetTransform()->GetPosition());
    _currentActiveChest = rt::Ref<ChestIcon>(chest);
    const InventoryItem* item = InventoryItemLookUpTable::Find(chest->ProductId());
    RewardInfos rewards;
    // An unknown chest or one without rewards leaves this empty; the bubble still opens, with all
    // three lines hidden.
    if (item) rewards = item->GetRewardInfos(PlayerResources()->GetCurrentArena());
    bubble->Init(rewards.value_or(std::vector<RewardInfo>{}));
}

void PromotionMenu::CloseCurrentBubble() {
    if (auto* bubble = _infoBubble.Get()) bubble->GetGameObject()->SetActive(false);
    // Without this reset the next press on the same chest would count as a second press and open
    // nothing.
    _currentActiveChest = {};
}

void PromotionMenu::ClosePopup() {
    CloseCurrentBubble();
    // Going back is requested before the rate-app context; in reverse order the back request could
    // take away the context just asked for.
    Contexts()->RequestContextBack();
    if (PlayerResources()->ShouldDisplayRateAppPopup()) Contexts()->RequestContextChange(m_rateAppContextTag);
}
