/*
 * Gathers the reward lines of the current chest for the player's arena, lets Collection::ChestOdds
 * turn them into a view, and writes that view to the widgets. Both opening overrides do this
 * before handing over to DOTweenMenu, so the content is in place when the base opening starts.
 * Apply ties view cells to widgets by position alone, so its tables must keep the group and column
 * order of the view's entries and of kOddsKeys.
 */
#include "menus/collection/ChestOddsPanel.h"

#include "GameObject.h"
#include "content/levels/GameOptionsManager.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/collection/CollectionServices.h"
#include "session/devtools/DebugComponents.h"
#include "ui/RichText.h"

namespace {

void ShowObject(const rt::Ref<rt::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A hidden row returns before its text and odds record are written, so both keep their earlier
// values; whoever reads them must check that the row is active.
void SetEntry(const rt::Ref<ImageTextElement>& element, bool shown, const char* key, const std::string& text) {
    if (!element) return;
    element->GetGameObject()->SetActive(shown);
    if (!shown) return;
    if (element->m_text) element->m_text->SetText(text);
    // A row may carry its odds record for whoever reads the list back.
    if (auto* row = element->GetGameObject()->GetComponent<ProjectVantor::Session::OddsElement>()) {
        row->m_itemName = key ? key : "";
        row->m_itemOdds = text;
    }
}

}  // namespace

void ChestOddsPanel::OnOpen(Callback onComplete) {
    // Cleared first because DisplayOddsInfo returns early when there is no chest id, which would
    // otherwise leave the previous opening's answer.
    _hasGuaranteedReward = false;
    DisplayOddsInfo();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void ChestOddsPanel::OnOpenNoTransition(Callback onComplete) {
    _hasGuaranteedReward = false;
    DisplayOddsInfo();
    DOTweenMenu::OnOpenNoTransition(std::move(onComplete));
}

void ChestOddsPanel::ClosePopup() {
    Collection::Contexts()->RequestContextBack();
}

void ChestOddsPanel::DisplayOddsInfo() {
    const GameOptionsManager* options = GameOptionsManager::Instance();
    const std::string& chestId = options->CurrentChestId;
    if (chestId.empty()) return;
    // An unknown chest, or one without reward infos for this arena, leaves the list empty but
    // still goes on to Apply, so the widgets are set from an empty list.
    std::vector<Collection::OddsLine> lines;
    if (const InventoryItem* item = InventoryItemLookUpTable::Find(chestId)) {
        if (const RewardInfos infos =
                item->GetAllRewardInfosWithOdds(Collection::PlayerResources()->GetCurrentArena()))
            for (const RewardInfo& info : *infos)
                lines.push_back({info.ItemIcon, info.AmountMin, info.AmountMax, info.Probability});
    } else {
        rt::Log::Warning("ChestOddsPanel: no loot item for chest " + chestId);
    }
    if (_title) _title->SetText(Collection::Localize(options->CurrentChestNameKey));
    if (_chestImage) _chestImage->SetSprite(Collection::Assets()->GetIcon(chestId));
    Apply(Collection::ChestOdds(std::move(lines)));
}

void ChestOddsPanel::Apply(const Collection::OddsView& view) {
    using Entries = std::array<const rt::Ref<ImageTextElement>*, 4>;
    // Rows are currencies, cards, card materials and hero materials; null marks a column without a
    // widget. For example, entries[2][1] drives _guaranteedCardMat2 here and _chanceCardMat2 in
    // the second table, each by its own flag but with the same text.
    const std::array<Entries, 4> guaranteed = {{
        {&_guaranteedSoftCurrency, &_guaranteedHardCurrency, nullptr, nullptr},
        {&_guaranteedCardRarity1, &_guaranteedCardRarity2, &_guaranteedCardRarity3, &_guaranteedCardRarity4},
        {&_guaranteedCardMat1, &_guaranteedCardMat2, &_guaranteedCardMat3, nullptr},
        {&_guaranteedHeroMat1, &_guaranteedHeroMat2, &_guaranteedHeroMat3, nullptr},
    }};
    const std::array<Entries, 4> chance = {{
        {&_chanceSoftCurrency, &_chanceHardCurrency, nullptr, nullptr},
        {&_chanceCardRarity1, &_chanceCardRarity2, &_chanceCardRarity3, &_chanceCardRarity4},
        {&_chanceCardMat1, &_chanceCardMat2, &_chanceCardMat3, nullptr},
        {&_chanceHeroMat1, &_chanceHeroMat2, &_chanceHeroMat3, nullptr},
    }};
    const std::array<const rt::Ref<rt::GameObject>*, 4> guaranteedGroups = {
        &_guaranteedCurrencySection, &_guaranteedCardsSection, &_guaranteedCardMatSection,
        &_guaranteedHeroMatSection};
    const std::array<const rt::Ref<rt::GameObject>*, 4> chanceGroups = {
        &_chanceCurrencySection, &_chanceCardsSection, &_chanceCardMatSection, &_chanceHeroMatSection};
    // This loop also switches the hard-currency chance row, cell [0][1], from its ordinary flag,
    // so the separate rule for that row has to stay after the loop.
    for (size_t g = 0; g < 4; ++g) {
        for (size_t k = 0; k < 4; ++k) {
            const Collection::OddsEntry& entry = view.entries[g][k];
            const char* key = Collection::kOddsKeys[g][k];
            if (guaranteed[g][k]) SetEntry(*guaranteed[g][k], entry.guaranteed, key, entry.text);
            if (chance[g][k]) SetEntry(*chance[g][k], entry.chance, key, entry.text);
        }
        ShowObject(*guaranteedGroups[g], view.guaranteedGroup[g]);
        ShowObject(*chanceGroups[g], view.chanceGroup[g]);
    }
    // The hard-currency chance entry follows the presence of its line, whatever its probability.
    if (_chanceHardCurrency) _chanceHardCurrency->GetGameObject()->SetActive(view.hardCurrencyChanceShown);
    // The getter's flag and the label come from the same view value, so they agree after each
    // Apply.
    _hasGuaranteedReward = view.guaranteedLabel;
    ShowObject(_guaranteedLabel, view.guaranteedLabel);
}
