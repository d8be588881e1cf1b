/*
 * Runs the upgrade part of a details panel for both cards and heroes, with the item-specific
 * questions and redraws left to the concrete panel. A refresh asks whether the item can be
 * upgraded and draws button, costs and badge from the answer. A press either starts the failure
 * animation or subscribes to the answer and sends the request; the item's level rising in the
 * player record then starts the success timeline. Each frame advances the running timeline and
 * turns its steps into flights, tweens, sounds and redraws. Disabling the panel resets the
 * animation and drops the pending answer.
 */
#include "menus/collection/UpgradeDetailsPanel.h"

#include <algorithm>
#include <array>

#include "GameObject.h"
#include "Log.h"
#include "RectTransform.h"
#include "Time.h"
#include "TransformTweens.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "input/Input.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/StatusBarManager.h"
#include "menus/collection/TileUpgradeState.h"
#include "menus/collection/WidgetSetters.h"
#include "session/devtools/DeveloperBuild.h"
#include "tween/Tweens.h"
#include "ui/UiTweens.h"

using namespace Collection;

namespace {

void Tint(const rt::Ref<rt::Text>& text, bool red) {
    if (auto* t = text.Get()) t->SetColor(red ? rt::Color(1, 0, 0, 1) : rt::Color(1, 1, 1, 1));
}
CobbalEngine::Core::ISoundsManager* Sounds() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ISoundsManager>();
}

// Reasons are bit flags and several may be set at once; bit n is named by entry n. A value of 5
// has bits 0 and 2 and gives "Locked, MaxLevelReached". The result goes to the log.
std::string ReasonText(StoppedUpgradeReason reason) {
    static constexpr const char* kNames[] = {"Locked",
                                             "ValuesMaxLevelNull",
                                             "MaxLevelReached",
                                             "MissingDictionnaryKey",
                                             "NotEnoughDuplicates",
                                             "NotEnoughSoftCurrency",
                                             "NotEnoughResTier1",
                                             "NotEnoughResTier2",
                                             "NotEnoughResTier3"};
    std::string out;
    for (int bit = 0; bit < 9; ++bit)
        if (static_cast<int32_t>(reason) & (1 << bit))
            out += (out.empty() ? "" : ", ") + std::string(kNames[bit]);
    return out.empty() ? "None" : out;
}

// A rectangle's world middle and diagonal (top-right minus bottom-left corner); a plain transform is a point.
void WorldArea(const rt::Transform* t, rt::Vector2& middle, rt::Vector2& diagonal) {
    // Both results are cleared first, so a null transform counts as a point at the world origin.
    middle = {};
    diagonal = {};
    if (!t) return;
    const rt::Vector3 p = t->GetPosition();
    middle = {p.x, p.y};
    if (const auto* rect = dynamic_cast<const rt::RectTransform*>(t)) {
        std::array<rt::Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        diagonal = {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
}

// Flights from a share of one area to a share of another, with the panel's bow and scales.
FlyingResourceAnimInfos Flights(const rt::Transform* from, float fromShare, const rt::Transform* to,
                                float toShare) {
    // Each share is taken on both sides of the middle: 0.25 of an area 200 wide lets flights start
    // from 50 left to 50 right of it. A share of 0 makes them all use the exact middle.
    rt::Vector2 a, da, b, db;
    WorldArea(from, a, da);
    WorldArea(to, b, db);
    return FlyingResourceAnimInfos(a - da * fromShare, a + da * fromShare, b - db * toShare, b + db * toShare,
                                   -1.f, 1.f, 0.45f, 0.66f, 2.f);
}

}  // namespace

// At the top level next equals level, so the values shown for the next level are those of the
// current one: level 10 of 10 gives next 10.
template <class T>
void UpgradeDetailsPanel<T>::ReadLevels(int32_t& level, int32_t& next, int32_t& max) const {
    level = ItemLevel();
    max = PlayerResources()->GetGadgetsAndHeroesMaxLevel();
    next = std::min(level + 1, max);
}

template <class T>
void UpgradeDetailsPanel<T>::RefreshUpgradeArea(int32_t level, int32_t max) {
    // At the top level the item is not asked whether it can be upgraded; button, overlay and badge
    // go off and the costs are hidden.
    if (level >= max) {
        RefreshUpgradeUI(false, false);
        DisplayCostIcons(true, StoppedUpgradeReason::None);
        return;
    }
    const StoppedUpgradeReason reason = CanUpgradeItem();
    RefreshUpgradeUI(true, reason == StoppedUpgradeReason::None);
    DisplayCostIcons(false, reason);
}

// An item that cannot be upgraded yet keeps its button, covered by the disabled overlay, while the
// experience badge goes away. The concrete panel's hook runs last, once the shared widgets are
// set.
template <class T>
void UpgradeDetailsPanel<T>::RefreshUpgradeUI(bool displayUpgrade, bool canUpgrade) {
    Activate(_upgradeButton, displayUpgrade);
    Activate(_upgradeButtonDisabledOverlay, displayUpgrade && !canUpgrade);
    Activate(_xpBadge, displayUpgrade && canUpgrade);
    if (canUpgrade) Write(_xpValue, "+" + std::to_string(ItemXpGain()));
    OnUpgradeUIRefreshed(displayUpgrade, canUpgrade);
}

// Gathers duplicates and costs, lets CostArea decide what is shown and what is red, then copies
// that view to the widgets. A missing cost record leaves the default cost.
template <class T>
void UpgradeDetailsPanel<T>::DisplayCostIcons(bool hide, StoppedUpgradeReason reason) {
    int32_t owned = 0, required = 0;
    ItemDuplicates(owned, required);
    UpgradeCost cost;
    if (auto record = ItemCost())
        cost = {record->SC, record->ResourceTier1, record->ResourceTier2, record->ResourceTier3};
    DrawDuplicateIcon();
    _costView = CostArea(hide, reason, owned, required, cost, HeroResources());
    const CostAreaView& v = _costView;
    // Kept for FlyMaterials, which picks each flying icon's kind from it, so the costs have to be
    // drawn before a success animation plays.
    _resourcesNeeded = v.needs;
    Activate(_duplicateIcon, v.showDuplicates);
    Activate(_scIcon, v.showSc);
    Activate(_ressource1Icon, v.showTier1);
    Activate(_ressource2Icon, v.showTier2);
    Activate(_ressource3Icon, v.showTier3);
    rt::Text* collected = CollectedCountText();
    // When hidden, the texts and their tints keep their last values; the collected count still
    // gets its colour below.
    if (!hide) {
        if (collected) collected->SetText(v.collected);
        if (rt::Text* needed = NeededCountText()) needed->SetText(v.needed);
        Write(_duplicateUpgradeCost, std::to_string(required));
        Write(_scUpgradeCost, std::to_string(cost.sc));
        Write(_ressource1UpgradeCost, std::to_string(cost.tier1));
        Write(_ressource2UpgradeCost, std::to_string(cost.tier2));
        Write(_ressource3UpgradeCost, std::to_string(cost.tier3));
        Tint(_duplicateUpgradeCost, v.redDuplicates);
        Tint(_scUpgradeCost, v.redSc);
        Tint(_ressource1UpgradeCost, v.redTier1);
        Tint(_ressource2UpgradeCost, v.redTier2);
        Tint(_ressource3UpgradeCost, v.redTier3);
    }
    if (collected) collected->SetColor(v.collectedBelowRequirement ? _brownColor : _greenColor);
}

// The local check comes first, so an upgrade known to be impossible plays the failure animation
// and sends nothing. Presses during an animation or without an item do nothing.
template <class T>
void UpgradeDetailsPanel<T>::UpgradeBtn() {
    if (IsAnimating() || !HasItem()) return;
    auto* resources = PlayerResources();
    const StoppedUpgradeReason reason = CanUpgradeItem();
    if (reason != StoppedUpgradeReason::None) {
        rt::Log::Info("Cannot upgrade for now. Reason: " + ReasonText(reason));
        StartFailure(reason);
        return;
    }
    // Both levels are read before the request, since the answer changes them: OnRecordChanged
    // compares the item's level, and the end of the success animation compares the player's.
    _currentPlayerLevel = resources->GetCurrentPlayerLevel();
    _requestedFromLevel = ItemLevel();
    _waitingForAnswer.Reset();
    // The callbacks go through this reference and test it, so a notification that comes after the
    // panel is gone does nothing.
    rt::Ref<T> self(static_cast<T*>(this));
    _waitingForAnswer = resources->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->OnRecordChanged();
    });
    using CobbalEngine::Core::RefusedRequest;
    // The refusal signal reports other kinds of request as well; the callback reacts to this
    // panel's kind alone.
    const RefusedRequest own = HeroResources() ? RefusedRequest::UpgradeHero : RefusedRequest::UpgradeGadget;
    _upgradeRefused.Reset();
    _upgradeRefused = CobbalEngine::Core::PlayerRequestRefusals::onRequestRefused().Subscribe(
        [self, own](RefusedRequest request, int32_t) {
            if (request != own) return;
            if (auto* s = self.Get()) s->OnUpgradeRefused();
        });
    // Sent last, when both subscriptions are in place, so even an answer given during the call is
    // noticed.
    SendUpgrade();
}

// Stops waiting and asks again why the upgrade is impossible, as the record may have changed since
// the press. If the local check still finds no obstacle, no failure animation is played.
template <class T>
void UpgradeDetailsPanel<T>::OnUpgradeRefused() {
    if (!_waitingForAnswer.Active()) return;
    _waitingForAnswer.Reset();
    _upgradeRefused.Reset();
    const StoppedUpgradeReason reason = HasItem() ? CanUpgradeItem() : StoppedUpgradeReason::None;
    if (reason != StoppedUpgradeReason::None && !IsAnimating()) StartFailure(reason);
}

// The upgrade's own answer is the item's level rising; any other record change keeps the panel waiting.
template <class T>
void UpgradeDetailsPanel<T>::OnRecordChanged() {
    // For a request made at level 4, a change that leaves the item at 4 is ignored and one that
    // brings it to 5 is taken as the answer.
    if (!HasItem() || ItemLevel() <= _requestedFromLevel) return;
    _waitingForAnswer.Reset();
    _upgradeRefused.Reset();
    // The answer is used up even if an animation is running; in that case no second one is
    // started.
    if (IsAnimating()) return;
    // A new timeline is built from the current tuning for each run, and it needs the number of
    // gauges to time their stage.
    _success = SuccessTimeline(_tuning);
    _success.Start(static_cast<int32_t>(GaugesInUse()));
}

// Plays the success animation without a request. The player's level is taken now, so the level-up
// screen opens at the end only if the level rises in the meantime.
template <class T>
void UpgradeDetailsPanel<T>::SimulateSuccess() {
    _currentPlayerLevel = PlayerResources()->GetCurrentPlayerLevel();
    _success = SuccessTimeline(_tuning);
    _success.Start(static_cast<int32_t>(GaugesInUse()));
}

template <class T>
void UpgradeDetailsPanel<T>::DoFailureAnimation(StoppedUpgradeReason reason) {
    if (!IsAnimating()) StartFailure(reason);
}

template <class T>
void UpgradeDetailsPanel<T>::StartFailure(StoppedUpgradeReason reason) {
    if (IsAnimating()) return;
    _failure = FailureTimeline(_tuning.failureFlashingDuration);
    _failure.Start(reason);
    // Starts from all graphics, then takes out those listed for resources that are not short. With
    // just soft currency missing, the lists for duplicates and the three tiers are removed, and
    // what is left changes its alpha during the animation. A graphic that is also in a removed
    // list is left alone.
    _failureGraphicsToHide = _failureAllGraphics;
    const std::pair<StoppedUpgradeReason, const std::vector<rt::Ref<rt::Graphic>>*> lists[] = {
        {StoppedUpgradeReason::NotEnoughDuplicates, &_failureShowWhenMissingDuplicates},
        {StoppedUpgradeReason::NotEnoughSoftCurrency, &_failureShowWhenMissingSC},
        {StoppedUpgradeReason::NotEnoughResTier1, &_failureShowWhenMissingResTier1},
        {StoppedUpgradeReason::NotEnoughResTier2, &_failureShowWhenMissingResTier2},
        {StoppedUpgradeReason::NotEnoughResTier3, &_failureShowWhenMissingResTier3},
    };
    for (const auto& entry : lists) {
        if (Has(reason, entry.first)) continue;
        const auto* list = entry.second;  // a plain variable: clang does not capture structured bindings
        std::erase_if(_failureGraphicsToHide, [&](const rt::Ref<rt::Graphic>& g) {
            return std::any_of(list->begin(), list->end(), [&](const auto& o) { return o.Get() == g.Get(); });
        });
    }
    if (auto* image = _upgradeBtnDisabledEffectImage.Get()) {
        // The overlay image is switched on only if the timeline blinks for this reason. It starts
        // with alpha 0, so nothing flashes before the first frame is applied.
        image->SetEnabled(_failure.Blinking());
        rt::Color c = _failureFlashingColor;
        c.a = 0;
        image->SetColor(c);
    }
}

template <class T>
void UpgradeDetailsPanel<T>::ApplyFailureFrame(const FailureFrame& frame) {
    auto* image = _upgradeBtnDisabledEffectImage.Get();
    auto setAlpha = [&](float alpha) {
        for (auto& g : _failureGraphicsToHide) SetAlpha(g.Get(), alpha);
    };
    // The last frame undoes what the others did: the image goes off and back to white, and the
    // graphics become fully opaque again.
    if (frame.finished) {
        if (image) {
            image->SetEnabled(false);
            image->SetColor(rt::Color(1, 1, 1, 1));
        }
        setAlpha(1.f);
        return;
    }
    if (image) {
        rt::Color c = _failureFlashingColor;
        // The weight scales the configured alpha instead of replacing it: 0.8 at a weight of 0.5
        // gives 0.4.
        c.a = _failureFlashingColor.a * frame.buttonWeight;
        image->SetColor(c);
    }
    setAlpha(frame.alpha);
}

// Flashes the button, hides the costs and sends the icons to the item. Icon k starts k delays
// after the first, so with a delay of 0.1 the third leaves at 0.2. The count is limited by both
// the tuning and the icons available.
template <class T>
void UpgradeDetailsPanel<T>::FlyMaterials() {
    const UpgradeTuning& t = _tuning;
    if (auto* image = _upgradeBtnEffectImage.Get()) {
        image->SetEnabled(true);
        image->SetColor(_successBtnFlashingColor);
        rt::DOColor(image, ColorWhiteTransparent, t.successBtnFlashingDuration).SetLink(image);
    }
    // Hidden while its icons fly; the RefreshCosts step shows it again with the new costs.
    Activate(_resourceSection, false);
    for (int32_t k = 0; k < t.matsAnimFlyingCount && k < static_cast<int32_t>(_flyingResources.size()); ++k)
        if (auto* flight = _flyingResources[static_cast<size_t>(k)].Get())
            flight->StartAnimation(FlightKind(k, _resourcesNeeded, HeroResources()), _matsAnimInfos,
                                   t.matsAnimFlyingDuration, static_cast<float>(k) * t.matsAnimFlyingDelay,
                                   true, nullptr);
    rt::Transform* visual = GrowingVisual();
    // Without a visual the flights still run; just the shaking and growing are left out.
    if (!visual) return;
    // One shake per arriving icon, while the item grows under them.
    const float landing = t.MatsFull() - t.matsAnimFlyingDuration;
    // At least 1, because the count divides the landing time and is the number of loops. With 1.0
    // left for landing and 5 icons, each shake lasts 0.2.
    const int32_t count = std::max(t.matsAnimFlyingCount, 1);
    rt::DOPunchRotation(visual, {0, 0, 8}, landing / static_cast<float>(count), 0, 1)
        .SetDelay(t.matsAnimFlyingDuration)
        .SetLoops(count);
    // The tween ends later, when the visual may be gone, so the callback checks a reference
    // instead of keeping the raw pointer. It sets scale and rotation back to neutral, so no tilt
    // or growth remains.
    rt::Ref<rt::Transform> target(visual);
    rt::DOScale(visual, rt::Vector3(_growingFactor, _growingFactor, 1), landing)
        .SetDelay(t.matsAnimFlyingDuration)
        .OnComplete([target] {
            if (auto* v = target.Get()) {
                v->SetLocalScale({1, 1, 1});
                v->SetLocalEulerAngles({0, 0, 0});
            }
        });
}

// Grows and fades the sparkle while it moves up and then falls. The two movements share one getter
// and setter, and the second is delayed by the length of the first so that they do not fight over
// the height.
template <class T>
void UpgradeDetailsPanel<T>::PlaySparkle(float riseDuration) {
    rt::Image* sparkle = _sparkleImageEffect.Get();
    if (!sparkle) return;
    const float d = _flashingSparkleDuration;
    SetAlpha(sparkle, 1);
    rt::Transform* t = sparkle->GetTransform();
    t->SetLocalScale({1.55f, 1.55f, 1});
    rt::DOScale(t, rt::Vector3(5.25f, 5.25f, 1), d);
    rt::DOFade(sparkle, 0, d).SetEase(rt::Ease::InQuint).SetLink(sparkle);
    auto* rect = dynamic_cast<rt::RectTransform*>(t);
    if (!rect) return;
    // The resting height is kept to return to at the end: from 100 the sparkle rises to 125, falls
    // to 25 and is put back at 100. Otherwise each play would start lower than the one before.
    const float start = rect->GetAnchoredPosition().y;
    rt::Ref<rt::RectTransform> ref(rect);
    auto get = [ref] { return ref ? ref->GetAnchoredPosition().y : 0.f; };
    auto set = [ref](float y) {
        if (auto* r = ref.Get()) r->SetAnchoredPosition({r->GetAnchoredPosition().x, y});
    };
    rt::Tweens::To<float>(get, set, start + 25, riseDuration).SetEase(rt::Ease::OutCubic).SetLink(rect);
    rt::Tweens::To<float>(get, set, start - 75, 1.5f * d)
        .SetDelay(riseDuration)
        .SetEase(rt::Ease::OutCubic)
        .SetLink(rect)
        .OnComplete([set, start] { set(start); });
}

// Starts the staged animation on each gauge in use. The levels are read anew because after a real
// upgrade the record already holds the new one, which is the value the gauges move to.
template <class T>
void UpgradeDetailsPanel<T>::UpgradeGauges() {
    const UpgradeTuning& t = _tuning;
    const int32_t n = static_cast<int32_t>(GaugesInUse());
    const float phase1 = t.StatsPhase1(n);
    int32_t level = 0, next = 0, max = 0;
    ReadLevels(level, next, max);
    // Gauge i waits i steps longer than the first: a base delay of 0.1 and a step of 0.2 make the
    // third wait 0.5. The final true makes each gauge pause after its blue pop, until the
    // FinalStats step releases it.
    for (int32_t i = 0; i < n; ++i) {
        // Each gauge pops in turn and holds until the experience has flown.
        const UIStatsGaugeAnimInfos timings(
            t.statsAnimBlueMoveBackDuration, t.statsAnimBlueUpdateDuration, t.statsAnimBluePopDuration,
            t.statsAnimGreenUpdateDuration,
            t.statsAnimBlueDelay + static_cast<float>(i) * t.statsAnimBlueDelayStep,
            t.xpAnimFlyingDelay + t.xpAnimFlyingDuration + t.statsAnimGreenDelay + phase1 -
                t.statsAnimBlueDelay,
            phase1, true);
        UpgradeBarStats(static_cast<size_t>(i), level, next, max, timings);
    }
}

template <class T>
void UpgradeDetailsPanel<T>::FlyExperience() {
    const UpgradeTuning& t = _tuning;
    // The arrival callbacks take this reference and the pop time by value, so they do not depend
    // on the panel still being there.
    rt::Ref<rt::GameObject> badge = _xpBadgeTopMenu;
    // Icons land one flying delay apart, so a pop of that same length has just shrunk back to
    // normal size when the next icon arrives.
    const float pop = t.xpAnimFlyingDelay;
    for (int32_t k = 0; k < t.xpAnimFlyingCount && k < static_cast<int32_t>(_flyingResources.size()); ++k)
        if (auto* flight = _flyingResources[static_cast<size_t>(k)].Get())
            flight->StartAnimation(ResourcesType::PlayerXP, _xpAnimInfos, t.xpAnimFlyingDuration,
                                   static_cast<float>(k) * t.xpAnimFlyingDelay, true, [badge, pop] {
                                       if (auto* b = badge.Get()) {
                                           b->GetTransform()->SetLocalScale({1.33f, 1.33f, 1.33f});
                                           rt::DOScale(b->GetTransform(), 1.f, pop);
                                       }
                                   });
    // A copy of the level badge is laid over the one in the top bar, with the same position and,
    // if both have rectangles, the same size. The copy does the popping and shows the player's
    // current level; the ExperienceDone step hides it.
    if (auto* copy = _xpBadgeTopMenu.Get()) {
        copy->SetActive(true);
        Write(_xpBadgeTopMenuLevelText, std::to_string(PlayerResources()->GetCurrentPlayerLevel()));
        if (auto* real = _xpTopBarBadge.Get()) {
            copy->GetTransform()->SetPosition(real->GetTransform()->GetPosition());
            auto* from = dynamic_cast<rt::RectTransform*>(real->GetTransform());
            auto* to = dynamic_cast<rt::RectTransform*>(copy->GetTransform());
            if (from && to) to->SetSizeDelta(from->GetRect().Size());
        }
    }
    if (auto* sounds = Sounds()) sounds->OnUpgradeMaterialsToProfile();
}

// Carries out one step of the success timeline. Start prepares the flight paths and the item state
// that later steps use, so it has to come before them.
template <class T>
void UpgradeDetailsPanel<T>::ApplySuccessStep(SuccessStep step) {
    auto* resources = PlayerResources();
    switch (step) {
        case SuccessStep::Start: {
            if (auto* sounds = Sounds()) sounds->OnUpgradeMaterialsToCard();
            // The status bar lives in the main menu's own prefab: its level badge is found once.
            if (!_xpTopBarBadge)
                if (auto* bar = rt::FindObjectOfType<StatusBarManager>())
                    if (bar->_levelText) _xpTopBarBadge = bar->_levelText->GetGameObject();
            rt::RectTransform* destination = MaterialDestination();
            // Materials leave from a wide part of the button and land close to the middle of their
            // destination, while experience flies from middle to middle.
            _matsAnimInfos =
                Flights(_upgradeButton ? _upgradeButton->GetTransform() : nullptr, 0.25f, destination, 0.1f);
            _xpAnimInfos = Flights(_xpBadge ? _xpBadge->GetTransform() : nullptr, 0.f,
                                   _xpTopBarBadge ? _xpTopBarBadge->GetTransform() : nullptr, 0.f);
            // Level and upgradability are fixed here: RefreshCosts uses the stored level, and
            // ExperienceDone decides from the stored flag whether the badge returns.
            _currentLevel = ItemLevel();
            _currentCanUpgrade = CanUpgradeItem() == StoppedUpgradeReason::None;
            break;
        }
        case SuccessStep::FlyMaterials:
            FlyMaterials();
            break;
        case SuccessStep::ButtonFlashEnd:
            if (auto* image = _upgradeBtnEffectImage.Get()) image->SetEnabled(false);
            break;
        case SuccessStep::CardFlash:
            PlayFlash();
            break;
        // Undoes the hiding done by FlyMaterials and redraws button and costs for the upgraded
        // item. At the top level the button stays away and the costs are hidden.
        case SuccessStep::RefreshCosts: {
            Activate(_resourceSection, true);
            const int32_t max = resources->GetGadgetsAndHeroesMaxLevel();
            const StoppedUpgradeReason reason = CanUpgradeItem();
            RefreshUpgradeUI(_currentLevel != max, reason == StoppedUpgradeReason::None);
            DisplayCostIcons(_currentLevel == max, reason);
            RedrawAfterUpgrade();
            break;
        }
        case SuccessStep::UpgradeGauges:
            UpgradeGauges();
            break;
        case SuccessStep::FlyExperience:
            FlyExperience();
            break;
        case SuccessStep::ExperienceDone:
            Activate(_xpBadgeTopMenu, false);
            Activate(_xpBadge, _currentCanUpgrade);
            if (_currentCanUpgrade) Write(_xpValue, "+" + std::to_string(ItemXpGain()));
            break;
        // Lets the gauges that paused after their blue pop go on to the green bar. The index is
        // checked against the widget list too, since more gauges may be in use than there are
        // widgets.
        case SuccessStep::FinalStats:
            for (size_t i = 0; i < GaugesInUse() && i < _uiStatsGauge.size(); ++i)
                if (auto* gauge = _uiStatsGauge[i].Get()) gauge->UnpauseAnimation();
            if (auto* sounds = Sounds()) sounds->OnUpgradeFinalStatIncrease();
            break;
        case SuccessStep::Finished:
            // Compared with the level stored at the press: 7 then and 8 now closes this panel's
            // context and asks for the level-up one; an unchanged level leaves the panel open.
            if (resources->GetCurrentPlayerLevel() > _currentPlayerLevel) {
                Contexts()->RequestContextBack();
                Contexts()->RequestContextChange(_playerLevelUpContext);
            }
            break;
    }
}

// At most one timeline advances per frame, with success first. One advance can return several
// steps, which are applied in the order given.
template <class T>
void UpgradeDetailsPanel<T>::Update() {
    const float dt = rt::Time::GetDeltaTime();
    if (_success.Running()) {
        for (SuccessStep step : _success.Advance(dt)) ApplySuccessStep(step);
    } else if (_failure.Running()) {
        ApplyFailureFrame(_failure.Advance(dt));
    }
    // The shortcut that replays the success animation exists in developer builds only.
    if (ProjectVantor::Session::DeveloperBuild::IsDeveloperBuild() &&
        rt::Input::GetKeyDown(T::kSimulateSuccessKey))
        SimulateSuccess();
}

// Stops both timelines without playing their remaining steps, so the effects they may have left on
// are switched off by hand before the concrete panel resets its own visuals.
template <class T>
void UpgradeDetailsPanel<T>::ResetAnimation() {
    _success.Reset();
    _failure = FailureTimeline(_tuning.failureFlashingDuration);
    for (auto* image : {_upgradeBtnEffectImage.Get(), _upgradeBtnDisabledEffectImage.Get()})
        if (image) image->SetEnabled(false);
    SetAlpha(_sparkleImageEffect.Get(), 0);
    ResetVisuals();
}

// With the subscriptions dropped, an answer or refusal that arrives while the panel is closed
// starts no animation.
template <class T>
void UpgradeDetailsPanel<T>::OnDisable() {
    ResetAnimation();
    _waitingForAnswer.Reset();
    _upgradeRefused.Reset();
}

// The method bodies live in this source file, so each concrete panel has to be instantiated here;
// a new one without such a line would fail to link.
template class UpgradeDetailsPanel<CardDetailsPanel>;
template class UpgradeDetailsPanel<HeroDetailsPanel>;
