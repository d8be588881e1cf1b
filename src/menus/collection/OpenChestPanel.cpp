/*
 * Drives the reward screen as a chain of callbacks. BeginOpening picks the path of chests to tap
 * or of one ready batch, and both meet in OnStackedAllRewards, which fills the carousel. When the
 * carousel completes, the rewards fly to their counters, and the landing chosen as the last calls
 * OnSequenceComplete, which arms the wait that Update counts down before the next chest or the
 * close. _currentRewardIndex ties the steps together: it picks both the chest id and the reward
 * list, and moves on only once a sequence is complete.
 */
#include "menus/collection/OpenChestPanel.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "GameObject.h"
#include "Log.h"
#include "Object.h"
#include "Random.h"
#include "Time.h"
#include "TransformTweens.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/ISoundsManager.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/loot/LeveledList.h"
#include "menus/collection/ChestOpeningRules.h"
#include "menus/collection/CollectionServices.h"
#include "ui/Graphic.h"
#include "ui/UiTweens.h"

using CobbalEngine::Core::ServicesManager;

namespace {

// Looked up anew at each use; callers test the result, so the screen runs without a sounds manager
// too.
CobbalEngine::Core::ISoundsManager* Sounds() {
    return ServicesManager::Get<CobbalEngine::Core::ISoundsManager>();
}

void ShowPart(const rt::Ref<rt::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Switches the component's whole game object, unlike EnableBehaviour, which leaves the object
// active and turns off just the one component.
void ShowPart(rt::Component* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}

void EnableBehaviour(const rt::Ref<rt::Behaviour>& behaviour, bool on) {
    if (behaviour) behaviour->SetEnabled(on);
}

// The link ties the tween to the graphic's object, so that it does not go on coloring one that has
// been destroyed.
void ColorTo(rt::Graphic* graphic, rt::Color color, float seconds) {
    if (graphic) rt::DOColor(graphic, color, seconds).SetLink(graphic->GetGameObject());
}

// The chest takes taps only while it waits to be opened: once open it stays on screen under the rewards,
// whose carousel must get the taps that move them on.
void LetTheChestTakeTaps(rt::Component* chest, bool on) {
    if (!chest) return;
    std::vector<rt::Graphic*> graphics;
    // The true also takes in inactive children, so a part of the chest that is switched on later
    // follows the same setting.
    chest->GetGameObject()->GetComponentsInChildren(graphics, true);
    for (rt::Graphic* graphic : graphics) graphic->SetRaycastTarget(on);
}

// The punch is added to the scale and then falls back: with 2, a counter at scale 1 swells toward
// 3 and returns to 1.
void PunchScale(rt::Transform* t, float by, float seconds) {
    if (t) rt::DOPunchScale(t, {by, by, by}, seconds, 1, 0).SetLink(t->GetGameObject());
}

}  // namespace

// The event data is dropped: the panel only needs to know that a drag began, to take away its
// swipe hint.
void OpenChestDragRelay::OnBeginDrag(rt::PointerEventData&) {
    if (_panel) _panel->OnBeginDrag();
}

void OpenChestPanel::Start() {
    ShowPart(_results, false);
}

// The content is set up before the base class starts its transition, so the screen comes in
// already showing its chest or rewards. OnOpenNoTransition keeps the same order.
void OpenChestPanel::OnOpen(Callback onComplete) {
    BeginOpening();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void OpenChestPanel::OnOpenNoTransition(Callback onComplete) {
    BeginOpening();
    DOTweenMenu::OnOpenNoTransition(std::move(onComplete));
}

// Resets what an earlier opening left behind, as the same panel can be opened again, then starts
// one of the two paths. What it does to the raycasters and the burst subscription is undone in
// ClosePopup.
void OpenChestPanel::BeginOpening() {
    EnableBehaviour(_topRaycaster, false);
    EnableBehaviour(_bottomRaycaster, false);
    if (_isInResultScreen) {
        if (_topRaycaster) _topRaycaster->GetGameObject()->SetActive(true);
        if (_bottomRaycaster) _bottomRaycaster->GetGameObject()->SetActive(true);
    }
    // The swipe hint is shown once per opening, not once per chest, so this is cleared here and
    // not in DisplayChestToOpen.
    _hasDisplayedSwipe = false;
    // The rating prompt answers an epic or legendary reward of this opening only.
    _gotAnEpicOrLegendary = false;
    // A wait left over from an earlier opening would let Update move on or close the screen while
    // the first chest is still waiting.
    _endWait = false;
    _completed = false;
    if (_chestAnimationHandler)
        _burstSubscription =
            _chestAnimationHandler->OnClickEvent.Subscribe([this] { OnChestOpenedAnimation(); });
    const GameOptionsManager* options = GameOptionsManager::Instance();
    // GameOptionsManager must be filled in before the screen opens. A set ChestTypeOpened means
    // chests to tap one after another; without it, the reward list at index 0 is shown at once as
    // a single batch.
    _chestOpened = options->ChestTypeOpened.has_value();
    _currentRewardIndex = 0;
    ShowPart(_rewardName.Get(), true);
    ShowPart(_rewardType.Get(), true);
    if (_chestOpened) {
        if (_background) _background->SetSprite(_chestOpeningBackground.Get());
        PlayAnimatorState("Start");
        DisplayChestToOpen();
    } else {
        if (_background) _background->SetSprite(_otherRewardsBackground.Get());
        if (_blackBackground) _blackBackground->SetColor(rt::Color(0, 0, 0, 0));
        PlayAnimatorState("ChestSkipExplosion");
        // The batch path has no tap, burst or stacking, so it calls the end of the stacking
        // itself. The carousel comes first because its callbacks must be in place before rewards
        // are added and it starts to slide.
        PrepareCaroussel();
        SpawnRewards();
        OnStackedAllRewards();
    }
}

// Layer 0 at time 0: the state restarts from its beginning even if it is the one already playing.
void OpenChestPanel::PlayAnimatorState(const char* state) {
    if (_animator && _animator->HasController()) _animator->Play(state, 0, 0);
}

// Runs for the first chest from BeginOpening and for each later one from Update, so it must also
// put back what the previous chest changed: its animation, its taps, the hidden labels and the
// stacked count.
void OpenChestPanel::DisplayChestToOpen() {
    const GameOptionsManager* options = GameOptionsManager::Instance();
    const int count = static_cast<int>(options->ChestsOpened.size());
    std::string chestId;
    // Chest ids and reward lists are separate lists. If the ids run out first, the chest is still
    // shown and can still be opened, with whatever data the lookup then gives, null included.
    if (_currentRewardIndex < count)
        chestId = options->ChestsOpened[_currentRewardIndex];
    else
        rt::Log::Warning("OpenChestPanel: no chest id for reward list " +
                         std::to_string(_currentRewardIndex));
    _chestOpeningData = Collection::Assets()->GetChestOpeningData(chestId);
    if (rt::SkeletonGraphic* chest = _chestToOpenImage.Get()) {
        chest->Initialize(false);
        if (rt::Skeleton* skeleton = chest->GetSkeleton()) {
            if (_chestOpeningData && !_chestOpeningData->m_skin.empty())
                skeleton->SetSkin(_chestOpeningData->m_skin);
            // Comes after the skin, so that the slots are reset with the parts of this chest's
            // skin and not with those of the previous one.
            skeleton->SetToSetupPose();
        }
        // The previous chest ended in a looping idle; without this it would go on playing on the
        // new, still closed chest.
        if (rt::AnimationState* state = chest->GetAnimationState()) state->ClearTracks();
        chest->GetGameObject()->SetActive(true);
        if (_chestOpeningData) _chestOpeningData->m_chestSwitch.SetValue(chest->GetGameObject());
    }
    _chestTappable = true;
    LetTheChestTakeTaps(_chestToOpenImage.Get(), true);
    // OnCarousselCompleted switched both labels off at the end of the previous chest.
    ShowPart(_rewardName.Get(), true);
    ShowPart(_rewardType.Get(), true);
    _stackedRewardsCount = 0;
    ColorTo(_blackBackground.Get(), rt::Color(0, 0, 0, 0), 0.2f);
    if (_background) _background->SetColor(rt::Color(1, 1, 1, 1));
    ShowPart(_stackBurst, false);
    // No value means that there is no number to show, and the whole badge is hidden.
    if (auto remaining = Collection::ChestsLeftCounter(count, _currentRewardIndex)) {
        if (_chestCountText) _chestCountText->SetText(std::to_string(*remaining));
        ShowPart(_chestNotificationIcon, true);
    } else {
        ShowPart(_chestNotificationIcon, false);
    }
}

void OpenChestPanel::PrepareCaroussel() {
    CarousselScroll* caroussel = _caroussel.Get();
    if (!caroussel) return;
    // The end of the previous chest disabled the carousel, so it has to be enabled again for each
    // new one.
    caroussel->SetEnabled(true);
    caroussel->Initialize();
    caroussel->OnCarousselCompleted = [this] { OnCarousselCompleted(); };
    caroussel->OnCenteredElementChanged = [this] { OnChangeCenteredElement(); };
    caroussel->OnSlideToFirstElementEnd = [this] { OnSlideToFirstElementEnd(); };
}

void OpenChestPanel::OpenChest() {
    // A second tap during the opening would spawn the rewards again. Only DisplayChestToOpen makes
    // the chest tappable once more.
    if (!_chestTappable) return;
    _chestTappable = false;
    LetTheChestTakeTaps(_chestToOpenImage.Get(), false);
    // Lets OnCarousselCompleted run again for this chest; it stays blocked from the end of the
    // previous one until here.
    _completed = false;
    PrepareCaroussel();
    if (rt::SkeletonGraphic* chest = _chestToOpenImage.Get())
        if (rt::AnimationState* state = chest->GetAnimationState()) state->SetAnimation(0, "Open", false);
    // With a controller, this method ends here and the animation's events carry on: the burst
    // arrives through ChestAnimationHandler, to which BeginOpening subscribed.
    if (_animator && _animator->HasController()) {
        _animator->Play("ChestOpening", 0, 0);
        return;
    }
    // Without the animation whose events burst and settle the chest, both happen now.
    OnChestOpenedAnimation();
    // Must follow the burst: SpawnRewards fills the list read here, and with an empty list the
    // chest would go straight to its end without showing a reward.
    OnChestOpenAnimationEnd();
}

void OpenChestPanel::OnChestOpenedAnimation() {
    if (auto* sounds = Sounds()) sounds->OnRewardsStartStacking();
    using Quality = UIEditableDataManagerChestOpeningData::ExplosionQuality;
    // A chest without data gets the smallest burst. The bursts add up: Small plays one effect, Big
    // all three, and any other quality the first two.
    const Quality quality = _chestOpeningData ? _chestOpeningData->m_explosionQuality : Quality::Small;
    if (_smallBurstFx) _smallBurstFx->Play();
    if (quality != Quality::Small && _mediumBurstFx) _mediumBurstFx->Play();
    if (quality == Quality::Big && _largeBurstFx) _largeBurstFx->Play();
    SpawnRewards();
}

// A pooled container counts as free while its own object is inactive, so the caller must activate
// it before asking for another, or it would get the same one twice. If the first chest made five
// and the next needs seven, five are reused and two are made.
ChestRewardContainer* OpenChestPanel::TakeContainer() {
    for (auto& pooled : _pool)
        if (pooled && !pooled->GetGameObject()->IsActiveSelf()) return pooled.Get();
    if (!_rewardContainerTemplate) return nullptr;
    rt::GameObject* made = rt::Instantiate(_rewardContainerTemplate.Get(), _rewardSpawnPoint.Get());
    auto* container = made ? made->GetComponent<ChestRewardContainer>() : nullptr;
    // The faulty copy is destroyed at once and not pooled. The null makes SpawnRewards stop with
    // the containers it has so far.
    if (!container) {
        rt::Log::Error("OpenChestPanel: the reward template has no ChestRewardContainer");
        if (made) rt::Destroy(made);
        return nullptr;
    }
    _pool.emplace_back(container);
    return container;
}

// Deactivating a container is what frees it for TakeContainer. It also goes back under the spawn
// point, because its flight to a counter moved it under the stacking position.
void OpenChestPanel::ReturnContainers() {
    for (auto& pooled : _currentlyDisplayedRewards)
        if (pooled) {
            pooled->GetGameObject()->SetActive(false);
            pooled->GetTransform()->SetParent(_rewardSpawnPoint.Get(), false);
        }
    _currentlyDisplayedRewards.clear();
}

// Fills the screen for the current reward list. Old containers are returned first so that they can
// be reused. An index past the last list gives no rewards, which the later steps handle by going
// straight to the end.
void OpenChestPanel::SpawnRewards() {
    const GameOptionsManager* options = GameOptionsManager::Instance();
    // The cards owned before this opening: OnChangeCenteredElement compares against them to tell a
    // new card from a known one.
    _unlockedCardIdHashCodes = options->AllUnlockedCardsBeforeChest;
    std::vector<RewardsManagerRewardStack> rewards;
    if (_currentRewardIndex < static_cast<int>(options->RewardsStacks.size()))
        rewards = Collection::ChestOpeningOrder(options->RewardsStacks[_currentRewardIndex]);
    ReturnContainers();
    const int count = static_cast<int>(rewards.size());
    for (int k = 0; k < count; ++k) {
        ChestRewardContainer* container = TakeContainer();
        // Fewer containers than rewards still work, since later steps count the displayed
        // containers and not the rewards.
        if (!container) break;
        rt::GameObject* go = container->GetGameObject();
        go->SetActive(true);
        go->GetTransform()->SetParent(_rewardSpawnPoint.Get(), false);
        // A reused container still has the position and rotation its last flight and carousel left
        // it with.
        go->GetTransform()->SetLocalPosition({0, 0, 0});
        go->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
        container->Initialize(rewards[k]);
        if (_chestOpened) {
            // Each reward gets its own direction in the fan plus a random shift, by default up to
            // 5 degrees to either side, and a speed of 900 to 1100.
            const float degrees = Collection::ExplosionDirection(k, count, _explosionAngle) +
                                  rt::Random::Range(-_explosionAngleOffset, _explosionAngleOffset);
            // At 0 degrees the vector below is (0, 1), straight up; at 30 it is about (-0.5,
            // 0.87), up and to the left.
            const float radians = degrees * 3.14159265358979f / 180.f;
            const float speed = rt::Random::Range(0.9f, 1.1f) * _explosionMaxVelocity;
            // Up rotated counter-clockwise.
            container->Explode(rt::Vector2(-std::sin(radians), std::cos(radians)) * speed);
        }
        // OnChangeCenteredElement locks the carousel for a new card, and this callback is what
        // unlocks it.
        container->OnRevealAnimationEndCallback = [this] { OnRevealAnimationEnd(); };
        _currentlyDisplayedRewards.emplace_back(container);
        CheckEpicOrLegendary(rewards[k].m_rewardId);
    }
}

// A reward counts as epic or legendary if its id is in one of the two loot lists. Once set, the
// flag holds for the rest of the opening, so later chests skip the search.
void OpenChestPanel::CheckEpicOrLegendary(const std::string& rewardKey) {
    if (_gotAnEpicOrLegendary) return;
    for (const char* listName : {EPIC_CARD_LIST_NAME, LEGENDARY_CARD_LIST_NAME}) {
        const InventoryItem* item = InventoryItemLookUpTable::Find(listName);
        const std::vector<LeveledItem>* entries = nullptr;
        // The two list types are tried in turn. A name that finds nothing fails both casts, leaves
        // entries null and is skipped.
        if (auto* list = dynamic_cast<const LeveledList*>(item)) entries = &list->LeveledItems;
        if (auto* list = dynamic_cast<const CardLeveledList*>(item)) entries = &list->LeveledItems;
        if (!entries) continue;
        for (const LeveledItem& entry : *entries)
            if (entry.ItemId == rewardKey) {
                _gotAnEpicOrLegendary = true;
                return;
            }
    }
}

void OpenChestPanel::OnChestOpenAnimationEnd() {
    if (rt::SkeletonGraphic* chest = _chestToOpenImage.Get())
        if (rt::AnimationState* state = chest->GetAnimationState())
            state->SetAnimation(0, "Idle_grounded", true);
    // Without a stacking position, the rewards gather around a default-constructed point.
    const rt::Vector3 point = _stackingPosition ? _stackingPosition->GetPosition() : rt::Vector3();
    if (_currentlyDisplayedRewards.empty()) {
        // Nothing to stack: straight on, so the chest still ends.
        OnStackedAllRewards();
        return;
    }
    for (auto& container : _currentlyDisplayedRewards) {
        if (!container) continue;
        const float time = rt::Random::Range(_stackingVelocity - _stackingVelocityOffset,
                                             _stackingVelocity + _stackingVelocityOffset);
        // Random times, delays and offsets on each axis keep the rewards from arriving together on
        // one exact spot.
        const float delay = rt::Random::Range(0.f, _stackingDelay);
        const float o = _stackingPositionOffset;
        const rt::Vector3 at =
            point + rt::Vector3(rt::Random::Range(-o, o), rt::Random::Range(-o, o), rt::Random::Range(-o, o));
        container->StackTo(time, delay, at, [this] { OnRewardStacked(); });
    }
    if (auto* sounds = Sounds()) sounds->OnRewardsStartStacking();
}

// Rewards arrive in whatever order their random delays give, so only their number matters: with
// three on display, the first two calls return and the third moves on.
void OpenChestPanel::OnRewardStacked() {
    ++_stackedRewardsCount;
    if (_stackedRewardsCount < static_cast<int>(_currentlyDisplayedRewards.size())) return;
    _stackedRewardsCount = static_cast<int>(_currentlyDisplayedRewards.size());
    OnStackedAllRewards();
}

void OpenChestPanel::OnStackedAllRewards() {
    ShowPart(_stackBurst, true);
    ShowPart(_results, true);
    CarousselScroll* caroussel = _caroussel.Get();
    if (!caroussel || _currentlyDisplayedRewards.empty()) {
        // No carousel to swipe through: the rewards (if any) go to their counters now.
        OnCarousselCompleted();
        return;
    }
    for (int k = 0; k < static_cast<int>(_currentlyDisplayedRewards.size()); ++k) {
        ChestRewardContainer* container = _currentlyDisplayedRewards[k].Get();
        if (!container) continue;
        container->Rotate(true, k % 2 == 0);
        // Adding in list order keeps a container's place in the carousel equal to its index in the
        // list, which the distances from CurrentIndex rely on here and in OnChangeCenteredElement.
        caroussel->AddObjectToCaroussel(container);
        // The nearer to the current place, the higher: with CurrentIndex at 0, three rewards get
        // 100, 99 and 98.
        container->ChangeSortingOrder(100 - std::abs(caroussel->CurrentIndex() - k));
    }
    caroussel->SlideToFirstElement();
}

void OpenChestPanel::OnSlideToFirstElementEnd() {
    if (_hasDisplayedSwipe) return;
    _hasDisplayedSwipe = true;
    rt::Ref<rt::GameObject> finger = _swipeFinger;
    // The action holds its own reference to the finger and not the panel. The handle is kept so
    // that a drag that begins before the delay is over can stop the hint from ever appearing.
    _swipeDelayedActionHandle = CobbalEngine::Core::DelayedActionPool::Add(
        [finger] {
            if (finger) finger->SetActive(true);
        },
        _swipeFingerDelay, this);
}

// Covers both cases: a hint still pending is cancelled, and one already on screen is hidden.
// _hasDisplayedSwipe keeps it from coming back during this opening.
void OpenChestPanel::OnBeginDrag() {
    _swipeDelayedActionHandle.Cancel();
    ShowPart(_swipeFinger, false);
}

// Gives the centred reward its look, sound and labels, and pushes the others back. Swiping back to
// a reward repeats the look, but not the sound or the reveal, because IsRevealed is then set.
void OpenChestPanel::OnChangeCenteredElement() {
    CarousselScroll* caroussel = _caroussel.Get();
    if (!caroussel) return;
    ChestRewardContainer* centred = caroussel->CenteredElement();
    // Once per chest, for the first reward to be centred; OnSequenceComplete clears the flag
    // again.
    if (centred && !_displayRewardInfos) {
        _displayRewardInfos = true;
        ColorTo(_glowCenter.Get(), rt::Color(1, 1, 1, 1), 0.25f);
        PlayAnimatorState("ChestDisplayContent");
    }
    for (int k = 0; k < static_cast<int>(_currentlyDisplayedRewards.size()); ++k) {
        ChestRewardContainer* container = _currentlyDisplayedRewards[k].Get();
        if (!container || container == centred) continue;
        container->Select(false);
        // Direct neighbours get 94, the next ones 93 and so on, so nearer rewards overlap farther
        // ones and all stay below the centred one at 100.
        container->ChangeSortingOrder(SORTING_ORDER_OTHER_ELEMENT - std::abs(caroussel->CurrentIndex() - k));
    }
    if (centred) {
        const int32_t hash = rt::StringHash(centred->UniqueId);
        // Only cards and heroes can be new. Currencies and resources start out as known, whatever
        // the list holds.
        bool known = !centred->IsCardOrHero;
        for (int32_t owned : _unlockedCardIdHashCodes) known = known || owned == hash;
        const bool firstReveal = !centred->IsRevealed;
        float dim;
        int layer;
        if (known) {
            if (firstReveal)
                if (auto* sounds = Sounds()) sounds->OnRewardRevealed(centred->RewardId);
            ShowPart(_newLabel, false);
            ShowPart(_cardDescription.Get(), false);
            dim = 0.5f;
            layer = SORTING_ORDER_BLACK_NORMAL;
        } else {
            if (firstReveal) {
                // A new card is held in the centre with the carousel off, so that it cannot be
                // swiped away during its reveal. OnRevealAnimationEnd turns the carousel on again.
                caroussel->Center();
                caroussel->SetEnabled(false);
                if (auto* sounds = Sounds()) sounds->OnNewRewardRevealed();
            }
            ShowPart(_newLabel, true);
            if (_cardDescription) {
                _cardDescription->GetGameObject()->SetActive(true);
                _cardDescription->SetText(centred->CardDescription);
            }
            dim = 0.85f;
            layer = SORTING_ORDER_BLACK_NEW;
        }
        centred->IsRevealed = true;
        ColorTo(_blackBackground.Get(), rt::Color(0, 0, 0, dim), 0.2f);
        if (_blackBackground)
            if (auto* canvas = _blackBackground->GetGameObject()->GetComponent<rt::Canvas>())
                canvas->SetSortingOrder(layer);
        // The results canvas sits one layer above the black veil: at 99 for a new reward and at 8
        // for a known one.
        if (_resultsCanvas) _resultsCanvas->SetSortingOrder(layer + 1);
        ShowPart(_burstImage, !known);
        centred->Select(true);
        centred->ChangeSortingOrder(SORTING_ORDER_SELECTED_ELEMENT);
        if (_rewardName) _rewardName->SetText(centred->LocalizedName);
        if (_rewardType) _rewardType->SetText(centred->LocalizedType);
        // Last: with no reveal animation to wait for, this ends the reveal and enables the carousel again.
        if (firstReveal) centred->StartRevealAnimation(!known);
    }
    // With nothing in the centre, both labels fade out.
    FadeTextAlpha(_rewardName.Get(), centred != nullptr);
    FadeTextAlpha(_rewardType.Get(), centred != nullptr);
}

void OpenChestPanel::OnRevealAnimationEnd() {
    // A reveal may end after the carousel has completed; enabling it then would let the player
    // swipe while the rewards fly off.
    if (_caroussel && !_completed) _caroussel->SetEnabled(true);
}

void OpenChestPanel::FadeTextAlpha(rt::Text* text, bool fadeIn) {
    if (text) rt::DOFade(text, fadeIn ? 1.f : 0.f, 0.1f).SetLink(text->GetGameObject());
}

// Cards and heroes share one counter whatever their id; anything else is matched by its key. A new
// resource needs a line here, or it does not fly and is just put away when the sequence ends.
rt::Transform* OpenChestPanel::DestinationFor(const ChestRewardContainer& container) const {
    if (container.IsCardOrHero) return _cardHeroDestination.Get();
    const std::string& key = container.RewardId;
    if (key == "SOFT_CURRENCY") return _softCurrencyDestination.Get();
    if (key == "HARD_CURRENCY") return _hardCurrencyDestination.Get();
    if (key == "RESOURCE_CARD_TIER1") return _cardResourceTier1Destination.Get();
    if (key == "RESOURCE_CARD_TIER2") return _cardResourceTier2Destination.Get();
    if (key == "RESOURCE_CARD_TIER3") return _cardResourceTier3Destination.Get();
    if (key == "RESOURCE_HERO_TIER1") return _heroResourceTier1Destination.Get();
    if (key == "RESOURCE_HERO_TIER2") return _heroResourceTier2Destination.Get();
    if (key == "RESOURCE_HERO_TIER3") return _heroResourceTier3Destination.Get();
    return nullptr;
}

void OpenChestPanel::SetClickOutsideEnabled(bool enabled) {
    if (!_resourcesPanelObject) return;
    if (auto* click = _resourcesPanelObject->GetComponent<OnClickOutside>()) click->SetEnabled(enabled);
}

// Sends the rewards to their counters and makes sure that exactly one event ends the sequence: the
// chosen last landing or, if nothing flies, the direct call at the bottom.
void OpenChestPanel::OnCarousselCompleted() {
    // The carousel reports on every step past its end; the sequence runs once per chest.
    if (_completed) return;
    _completed = true;
    if (auto* sounds = Sounds()) {
        if (_chestOpened)
            sounds->OnFinishedChest();
        else
            sounds->OnFinishedReward();
    }
    ColorTo(_glowCenter.Get(), rt::Color(1, 1, 1, 0), 0.25f);
    CarousselScroll* caroussel = _caroussel.Get();
    // The carousel has stepped past its end, so the last reward is one place back: with four
    // elements and CurrentIndex at 4, it is Element(3). The bounds also cover an empty carousel.
    if (caroussel && caroussel->CurrentIndex() >= 1 && caroussel->CurrentIndex() - 1 < caroussel->Count())
        if (ChestRewardContainer* last = caroussel->Element(caroussel->CurrentIndex() - 1))
            last->Select(false);
    ShowPart(_resourcesPanelObject, true);
    if (_resourcesPanel) {
        _resourcesPanel->SetAlpha(0);
        rt::DOFade(_resourcesPanel.Get(), 1, 0.1f).SetLink(_resourcesPanel->GetGameObject());
    }
    SetClickOutsideEnabled(false);
    ColorTo(_blackBackground.Get(), rt::Color(0, 0, 0, 0), 0.1f);
    ShowPart(_rewardName.Get(), false);
    ShowPart(_rewardType.Get(), false);
    if (caroussel) caroussel->SetEnabled(false);

    // Worked out for all rewards before the first flight starts, since each flight must know at
    // its start whether it is the one that ends the sequence.
    std::vector<bool> flies;
    bool currency = false;
    for (auto& container : _currentlyDisplayedRewards) {
        flies.push_back(container && DestinationFor(*container) != nullptr);
        if (container)
            currency =
                currency || container->RewardId == "SOFT_CURRENCY" || container->RewardId == "HARD_CURRENCY";
    }
    const std::optional<int32_t> ending = Collection::SequenceEndingReward(flies);
    for (int k = 0; k < static_cast<int>(_currentlyDisplayedRewards.size()); ++k) {
        ChestRewardContainer* container = _currentlyDisplayedRewards[k].Get();
        if (!container || !flies[k]) continue;
        // The true keeps the reward where it is on screen while its parent changes, so the flight
        // starts without a jump.
        container->GetTransform()->SetParent(_stackingPosition.Get(), true);
        container->GetTransform()->SetLocalScale({1, 1, 1});
        container->ChangeColor(rt::Color(1, 1, 1, 1));
        // The landing comes later, when the panel or the counter may be gone, so the callback
        // holds references it can test and not bare pointers.
        rt::Ref<rt::Transform> destination(DestinationFor(*container));
        const bool last = ending && *ending == k;
        rt::Ref<OpenChestPanel> self(this);
        // The delay follows the list index: with the defaults, index 0 starts at once and index 3
        // after 0.6 seconds. A reward that does not fly leaves its gap.
        container->StartFlyingResourceAnimation(
            destination.Get(), _flyingResourceDuration, _flyingResourceDelay * static_cast<float>(k),
            [self, destination, last] {
                if (!self) return;
                PunchScale(destination.Get(), self->_resourceScalingFactor, self->_resourceScaleTime);
                if (last) self->OnSequenceComplete();
            });
    }
    // Must run before OnSequenceComplete, which moves _currentRewardIndex on to the next list.
    if (currency) Collection::PlayerResources()->AddChestCurrency(_currentRewardIndex);
    // Without a flight there is no landing to wait for, and the screen would never go on.
    if (!ending) OnSequenceComplete();
}

void OpenChestPanel::OnSequenceComplete() {
    // Moved on before the wait starts: Update compares the new index with the number of lists to
    // choose between the next chest and closing.
    ++_currentRewardIndex;
    ShowPart(_results, false);
    _displayRewardInfos = false;
    _endWait = true;
    _waitProgress = 0;
    if (rt::CanvasGroup* panel = _resourcesPanel.Get()) {
        rt::Ref<rt::CanvasGroup> ref(panel);
        rt::Ref<rt::GameObject> object = _resourcesPanelObject;
        // The alpha goes back to 1 only after the panel is hidden; the other order would flash it
        // at full strength.
        rt::DOFade(panel, 0, 0.1f).SetLink(panel->GetGameObject()).OnComplete([ref, object] {
            if (object) object->SetActive(false);
            if (ref) ref->SetAlpha(1);
        });
    } else {
        ShowPart(_resourcesPanelObject, false);
    }
    ReturnContainers();
    if (_caroussel) _caroussel->Initialize();
}

// Does nothing outside the end wait. With the defaults, the wait of 0.1 seconds is as long as the
// fade of the resources panel.
void OpenChestPanel::Update() {
    if (!_endWait) return;
    _waitProgress += rt::Time::GetDeltaTime();
    if (_waitProgress < _endDelay) return;
    SetClickOutsideEnabled(true);
    // Cleared before moving on, so that the next frame does not take the same step again.
    _endWait = false;
    const int lists = static_cast<int>(GameOptionsManager::Instance()->RewardsStacks.size());
    if (Collection::NextAfterEndWait(_chestOpened, _currentRewardIndex, lists) ==
        Collection::AfterEndWait::ShowNextChest) {
        PlayAnimatorState("ChestReappear");
        DisplayChestToOpen();
    } else {
        ClosePopup();
    }
}

// Undoes BeginOpening: the raycasters work again, and dropping the subscription keeps a late burst
// event from spawning rewards on a closed screen.
void OpenChestPanel::ClosePopup() {
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->ChestsToOpen.clear();
    _burstSubscription = {};
    EnableBehaviour(_topRaycaster, true);
    EnableBehaviour(_bottomRaycaster, true);
    if (_isInResultScreen) {
        if (_topRaycaster) _topRaycaster->GetGameObject()->SetActive(false);
        if (_bottomRaycaster) _bottomRaycaster->GetGameObject()->SetActive(false);
    }
    _chestTappable = false;
    // Going back is requested before the rating prompt; the other way round, the request to go
    // back could apply to the prompt and not to this screen.
    Collection::Contexts()->RequestContextBack();
    if (Collection::ShouldAskForRating(_isInResultScreen, _gotAnEpicOrLegendary,
                                       Collection::PlayerResources()->ShouldDisplayRateAppPopup()))
        Collection::Contexts()->RequestContextChange(m_rateAppContextTag);
}
