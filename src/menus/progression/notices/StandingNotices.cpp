/*
 * Fills each standing notice from the player's record at the moment it appears. The three menus
 * set their texts and images in OnOpen and only then pass the completion callback to
 * DOTweenMenu::OnOpen, so the base opening starts on finished content. The level-up panel carries
 * state further: OnOpen works out _justUnlockedPVE, and the close callback reads it to decide
 * whether to fire an event. ShipPartElement is no menu and picks its state once in Start. The
 * calculations are left to NoticeRules, while this code handles absent records and unassigned
 * references.
 */
#include "menus/progression/notices/StandingNotices.h"

#include <array>

#include "GameObject.h"
#include "cardmodel/Hero.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/UpgradesData.h"
#include "playerrecord/Player.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/TextRules.h"
#include "menus/progression/notices/NoticeRules.h"

using namespace ProgressionScreens;

namespace {
void ShowNotice(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void DemotionMenu::OnOpen(Callback onComplete) {
    // The arena name is localized first because it becomes the argument for the placeholder in the
    // ARENA_CHANGE_KEY sentence.
    const std::string arenaName =
        Trimmed(Localize(NoticeRules::ArenaNameKey(PlayerResources()->GetCurrentArena())));
    if (auto* text = _arenaNameText.Get())
        text->SetText(FillPlaceholders(Trimmed(Localize(ARENA_CHANGE_KEY)), {arenaName}));
    DOTweenMenu::OnOpen(std::move(onComplete));
}

// The step back out of _contextGroup is requested before the shop context; keep that order, as
// both requests go to the same context service.
void DemotionMenu::OpenShop() {
    Contexts()->RequestContextBack(_contextGroup);
    Contexts()->RequestContextChange(_shopContext);
}

void PlayerLevelUpPanel::OnOpen(Callback onComplete) {
    auto* player = PlayerResources();
    // Without a deck, or when its hero hash finds no hero, the image keeps the sprite it already
    // had.
    if (auto* image = _heroImage.Get())
        if (const auto* deck = player->GetCurrentDeck())
            if (auto* hero = Assets()->GetHeroByUniqueIDHash(deck->m_heroIdHashCode))
                image->SetSprite(Assets()->GetIcon(hero->Visual()));

    const PlayerLevelData* current = player->GetCurrentPlayerLevelData();
    const UpgradesData* upgrades = player->GetUpgradesData();
    // A named empty vector gives levels something to refer to when there is no upgrades data. Its
    // size of 0 then makes previous null through the ordinary bounds check.
    const std::vector<PlayerLevelData> none;
    const std::vector<PlayerLevelData>& levels = upgrades ? upgrades->PlayerDataPerLevel() : none;
    // The number can come from the player even when the level record is absent. Level 2 gives
    // index 0 below; level 6 in a table of four entries gives index 4, which fails the size check
    // and leaves previous null.
    const int32_t level = current ? current->m_level : player->GetCurrentPlayerLevel();
    // Level n sits at index n - 1, so the previous level is at n - 2; absent at level 1 or past the table.
    const PlayerLevelData* previous = level >= 2 && static_cast<size_t>(level - 2) < levels.size()
                                          ? &levels[static_cast<size_t>(level - 2)]
                                          : nullptr;

    // A gain needs both levels' multipliers, so level 1 has none and the health line is hidden
    // below.
    const auto gain = current && previous
                          ? NoticeRules::HeroHealthGainPercent(current->m_heroBaseHealthMultiplier,
                                                               previous->m_heroBaseHealthMultiplier)
                          : std::nullopt;
    if (auto* text = _heroesHealth.Get()) {
        text->GetGameObject()->SetActive(gain.has_value());
        if (gain) text->SetText(FillPlaceholders(Localize(HERO_HEALTH), {NoticeRules::OneDecimal(*gain)}));
    }

    // The two branches differ in value category, so the result is a temporary copy whose life the
    // const reference extends to the end of the method.
    const auto& features =
        current ? current->m_unlockableFeatures : std::vector<PlayerLevelUnlockableFeature>{};
    if (features.empty()) {
        ShowNotice(_featuresSection ? _featuresSection->GetGameObject() : nullptr, false);
        ShowNotice(_featuresIcon ? _featuresIcon->GetGameObject() : nullptr, false);
    } else {
        ShowNotice(_featuresSection ? _featuresSection->GetGameObject() : nullptr, true);
        // Slots and features are paired by index: slot 2 shows feature 2 or nothing. Surplus slots
        // are hidden, and features past the last slot are not shown.
        for (size_t i = 0; i < _newFeatures.size(); ++i) {
            NewFeature& slot = _newFeatures[i];
            if (i >= features.size()) {
                ShowNotice(slot.m_object.Get(), false);
                continue;
            }
            const auto& feature = features[i];
            // Shop slots have a section of their own, so this feature skips the name and
            // description texts.
            if (feature.m_feature == PlayerLevelFeature::ShopSlots) {
                ShowNotice(_shopSlotSection.Get(), true);
                continue;
            }
            // A feature that is not new hides its own slot; later features do not move up to fill
            // it.
            if (!NoticeRules::IsNewFeature(feature, level > 1 ? previous : nullptr)) {
                ShowNotice(slot.m_object.Get(), false);
                continue;
            }
            // The enum's number completes both text keys: a feature with value 3 reads
            // "menu_player_levelup_name_feature3". Renumbering the enum would therefore change
            // which texts are shown.
            const std::string number = std::to_string(static_cast<int32_t>(feature.m_feature));
            if (auto* t = slot.m_name.Get()) t->SetText(Localize(std::string(FEATURE_NAME_KEY) + number));
            if (auto* t = slot.m_description.Get())
                t->SetText(Localize(std::string(FEATURE_DESCRIPTION_KEY) + number));
            ShowNotice(slot.m_object.Get(), true);
        }
        // Showing and hiding slots can alter the section's size, so the icon is placed by a
        // delayed action and not here. The panel may be gone by then, hence the check on the
        // reference.
        CobbalEngine::Core::DelayedActionPool::AddFrames(
            [weak = rt::Ref<PlayerLevelUpPanel>(this)] {
                if (auto* panel = weak.Get()) panel->CenterFeaturesIcon();
            },
            1, this);
    }
    // Stored for the close callback, and recomputed on every opening, so a reused panel does not
    // keep an earlier answer.
    _justUnlockedPVE = NoticeRules::JustUnlockedPvE(levels, level);
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PlayerLevelUpPanel::CenterFeaturesIcon() {
    auto* section = _featuresSection.Get();
    auto* icon = _featuresIcon.Get();
    if (section == nullptr || icon == nullptr) return;
    std::array<rt::Vector3, 4> corners;
    section->GetWorldCorners(corners);
    const rt::Vector3 topLeft = corners[1], bottomLeft = corners[0];
    // This is the middle of the section's left edge: with corners at heights 300 and 100 the icon
    // goes to 300 - 200 * 0.5 = 200. It is switched on only after being moved, so it does not
    // appear at its old place.
    icon->SetPosition(topLeft - (topLeft - bottomLeft) * 0.5f);
    icon->GetGameObject()->SetActive(true);
}

// Wraps the caller's callback so that it runs first and the PvE check second. The caller's
// callback may destroy the panel, so the panel is looked up again through the reference.
void PlayerLevelUpPanel::OnClose(Callback onComplete) {
    DOTweenMenu::OnClose([weak = rt::Ref<PlayerLevelUpPanel>(this), onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (auto* panel = weak.Get()) panel->CheckToFirePVEUnlockedEventOnCloseComplete();
    });
}

void PlayerLevelUpPanel::CheckToFirePVEUnlockedEventOnCloseComplete() {
    if (!_justUnlockedPVE) return;
    GameplayEvents()->FireEvent(CobbalEngine::Core::GameplayEvent::OnPlayerLevelUpPanelClosedAndPvEUnlocked,
                                CobbalEngine::Core::GameplayEventData{});
}

void PlayerLevelUpPanel::OpenShop() {
    Contexts()->RequestContextBack(_contextGroup);
    Contexts()->RequestContextChange(_shopContext);
}

void LootCapPopup::OnOpen(Callback onComplete) {
    auto* player = PlayerResources();
    // The remaining time is split into hours and minutes once per opening; the label is not
    // updated again by this class.
    const auto left = NoticeRules::LootCapTimeLeft(player->GetLootCapMaxTime() - UtcNow());
    if (auto* text = _timeLabel.Get())
        text->SetText(FillPlaceholders(Localize(TIME_LABEL_KEY),
                                       {std::to_string(left.hours), std::to_string(left.minutes)}));
    player->SetLootCapNotificationPending(true);
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void LootCapPopup::ClosePopup() {
    Contexts()->RequestContextBack();
}

// With no tutorial assigned the part counts as not found, so one of the two states is chosen in
// every case.
void ShipPartElement::Start() {
    const Tutorial* tutorial = _shipPartTutorial.Get();
    const bool found = tutorial && PlayerResources()->IsTutorialCompleted(tutorial->m_tutorialId);
    ShowNotice(_foundState.Get(), found);
    ShowNotice(_notFoundState.Get(), !found);
    // The location comes from the first trigger only; front() needs the check for an empty list,
    // and without a trigger the text stays as it was.
    if (tutorial && !tutorial->m_tutorialTriggers.empty())
        if (auto* text = _locationText.Get())
            text->SetText(
                Localize(NoticeRules::ShipPartChapterKey(tutorial->m_tutorialTriggers.front().m_numericId)));
}
