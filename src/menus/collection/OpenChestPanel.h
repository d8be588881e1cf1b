// OpenChestPanel: the screen that shows what the player has just received, chest by chest or as one batch of
// rewards. Pure presentation: the rewards are already the player's. Per chest: shown (tappable) -> opening ->
// burst -> stacking -> carousel -> flights to the counters -> end wait -> next chest or close. Every path
// ends, a chest without rewards or whose last reward has no counter included. The rating flag belongs to
// one opening of the screen.
#pragma once

#include <string>
#include <vector>

#include "animation/Animator.h"
#include "engine/core/DelayedActionHandle.h"
#include "menus/collection/CarousselScroll.h"
#include "menus/collection/ChestRewardContainer.h"
#include "rendering/ParticleSystem.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/CanvasGroup.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/OnClickOutside.h"

// Named only, because this header holds no more than a pointer to it; the .cpp reads its fields
// and needs the full type.
struct UIEditableDataManagerChestOpeningData;

// Relays the chest animation's burst event (an animation event named "OnClick") to the screen.
class ChestAnimationHandler : public rt::MonoBehaviour {
    RT_OBJECT(ChestAnimationHandler, rt::MonoBehaviour, "ChestAnimationHandler")
public:
    // The panel subscribes in BeginOpening and lets go in ClosePopup, so a burst event outside an
    // opening reaches no one there.
    rt::Event<> OnClickEvent;
    void OnClick() { OnClickEvent.Invoke(); }
};

class OpenChestPanel;
// Hands the start of a drag on the reward area to the screen beside the carousel that takes the drag.
class OpenChestDragRelay : public rt::MonoBehaviour, public rt::IBeginDragHandler {
    RT_OBJECT(OpenChestDragRelay, rt::MonoBehaviour, "OpenChestDragRelay")
public:
    // With no panel set, the start of a drag is ignored and the swipe hint stays.
    rt::Ref<OpenChestPanel> _panel;
    void OnBeginDrag(rt::PointerEventData& eventData) override;
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_panel", _panel);
    }
};

class OpenChestPanel : public DOTweenMenu {
    RT_OBJECT(OpenChestPanel, DOTweenMenu, "OpenChestPanel")
public:
    // Names of the loot lists that CheckEpicOrLegendary searches. A name that matches no list
    // raises no error: rewards of that kind then simply never set the rating flag.
    static constexpr const char* EPIC_CARD_LIST_NAME = "Epic_CardHero";
    static constexpr const char* LEGENDARY_CARD_LIST_NAME = "Legendary_CardHero";
    // These layers decide what the black veil covers. For a new reward it lies at 98, between the
    // centred element at 100 and the others at 95 or below, so only the new one stands out. For a
    // known reward it drops to 7, beneath the neighbours too.
    static constexpr int SORTING_ORDER_SELECTED_ELEMENT = 100;
    static constexpr int SORTING_ORDER_OTHER_ELEMENT = 95;
    static constexpr int SORTING_ORDER_BLACK_NEW = 98;
    static constexpr int SORTING_ORDER_BLACK_NORMAL = 7;
    // One above the veil's layer in each case, 98 + 1 and 7 + 1, which is what
    // OnChangeCenteredElement works out for the results canvas. Change them together with the
    // veil's layers.
    static constexpr int SORTING_ORDER_FX_NEW = 99;
    static constexpr int SORTING_ORDER_FX_NORMAL = 8;

    // When set, the raycasters' objects are also switched on for the opening and off at the close.
    // It counts in the decision to ask for a rating as well.
    bool _isInResultScreen = false;
    rt::Ref<rt::GameObject> _results, _chestNotificationIcon, _newLabel, _burstImage, _stackBurst,
        _resourcesPanelObject, _swipeFinger, _rewardContainerTemplate;
    rt::Ref<rt::SkeletonGraphic> _chestToOpenImage;
    rt::Ref<rt::Transform> _rewardSpawnPoint, _stackingPosition;
    rt::Ref<rt::Text> _chestCountText, _rewardType, _rewardName, _cardDescription;
    rt::Ref<rt::Animator> _animator;
    rt::Ref<CarousselScroll> _caroussel;
    rt::Ref<rt::Image> _background, _glowCenter, _blackBackground;
    rt::Ref<rt::Sprite> _chestOpeningBackground, _otherRewardsBackground;
    rt::Ref<rt::Behaviour> _topRaycaster, _bottomRaycaster;
    rt::Ref<ChestAnimationHandler> _chestAnimationHandler;
    rt::Ref<rt::CanvasGroup> _resourcesPanel;
    rt::Ref<rt::Canvas> _resultsCanvas;
    rt::Ref<rt::ParticleSystem> _smallBurstFx, _mediumBurstFx, _largeBurstFx;
    // A destination left unassigned makes DestinationFor return null, so rewards of that kind do
    // not fly.
    rt::Ref<rt::Transform> _cardHeroDestination, _cardResourceTier1Destination, _cardResourceTier2Destination,
        _cardResourceTier3Destination, _heroResourceTier1Destination, _heroResourceTier2Destination,
        _heroResourceTier3Destination, _softCurrencyDestination, _hardCurrencyDestination;
    std::string m_rateAppContextTag = "Contexts/RateApp";

    // The angles are in degrees. The offset is the largest random shift to either side, so 5 gives
    // a range of 10 degrees around each reward's direction.
    float _explosionMaxVelocity = 1000, _explosionAngle = 30, _explosionAngleOffset = 5;
    float _stackingVelocity = 1000, _stackingVelocityOffset = 0.1f, _stackingDelay = 0.2f,
          _stackingPositionOffset = 0.1f;
    // The delay is multiplied by the reward's place in the list: with these values, the third
    // reward starts after 0.4 seconds and lands after 1.4.
    float _flyingResourceDuration = 1, _flyingResourceDelay = 0.2f;
    float _resourceScalingFactor = 2, _resourceScaleTime = 0.2f;
    // Both in seconds: the pause between the end of one chest's flights and the next step, and the
    // time before the swipe hint appears.
    float _endDelay = 0.1f, _swipeFingerDelay = 1.6f;

    // Does nothing unless the chest is tappable, so extra taps do no harm.
    void OpenChest();
    void OnChestOpenedAnimation();
    // Expects the rewards to be spawned already; with none on display, it skips the stacking.
    void OnChestOpenAnimationEnd();
    void OnBeginDrag();
    void OnRewardStacked();
    void OnStackedAllRewards();
    void OnSlideToFirstElementEnd();
    void OnChangeCenteredElement();
    void OnRevealAnimationEnd();
    // Can be called more than once per chest; calls after the first have no effect until the next
    // chest or opening.
    void OnCarousselCompleted();
    void OnSequenceComplete();
    void ClosePopup();
    static void FadeTextAlpha(rt::Text* text, bool fadeIn);

    // The reward's counter in the resources panel; null for a reward that does not fly.
    rt::Transform* DestinationFor(const ChestRewardContainer& container) const;
    // The live list and not a copy: it is emptied when a sequence completes and filled again by
    // the next burst, so do not hold on to its elements across those steps.
    const std::vector<rt::Ref<ChestRewardContainer>>& DisplayedRewards() const {
        return _currentlyDisplayedRewards;
    }
    // Already points at the next list during the end wait, and after the last one it equals the
    // number of lists, so check it before using it as an index.
    int CurrentRewardIndex() const { return _currentRewardIndex; }
    bool ChestIsOpened() const { return _chestOpened; }
    bool IsChestTappable() const { return _chestTappable; }
    bool GotAnEpicOrLegendary() const { return _gotAnEpicOrLegendary; }
    bool IsEndWaiting() const { return _endWait; }

    template <class V>
    void Reflect(V& v) {
        // Covers the base class and the fields that are set up from outside. The private running
        // state is left out: it starts from its defaults and is reset as the screen opens.
        DOTweenMenu::Reflect(v);
        v("_isInResultScreen", _isInResultScreen);
        v("_results", _results);
        v("_chestToOpenImage", _chestToOpenImage);
        v("_rewardSpawnPoint", _rewardSpawnPoint);
        v("_chestCountText", _chestCountText);
        v("_chestNotificationIcon", _chestNotificationIcon);
        v("_rewardType", _rewardType);
        v("_rewardName", _rewardName);
        v("_newLabel", _newLabel);
        v("_cardDescription", _cardDescription);
        v("_animator", _animator);
        v("_stackingPosition", _stackingPosition);
        v("_caroussel", _caroussel);
        v("_background", _background);
        v("_glowCenter", _glowCenter);
        v("_burstImage", _burstImage);
        v("_chestOpeningBackground", _chestOpeningBackground);
        v("_otherRewardsBackground", _otherRewardsBackground);
        v("_stackBurst", _stackBurst);
        v("_topRaycaster", _topRaycaster);
        v("_bottomRaycaster", _bottomRaycaster);
        v("_blackBackground", _blackBackground);
        v("_chestAnimationHandler", _chestAnimationHandler);
        v("_resourcesPanel", _resourcesPanel);
        v("_resourcesPanelObject", _resourcesPanelObject);
        v("_resultsCanvas", _resultsCanvas);
        v("_smallBurstFx", _smallBurstFx);
        v("_mediumBurstFx", _mediumBurstFx);
        v("_largeBurstFx", _largeBurstFx);
        v("_swipeFinger", _swipeFinger);
        v("_rewardContainerTemplate", _rewardContainerTemplate);
        v("_cardHeroDestination", _cardHeroDestination);
        v("_cardResourceTier1Destination", _cardResourceTier1Destination);
        v("_cardResourceTier2Destination", _cardResourceTier2Destination);
        v("_cardResourceTier3Destination", _cardResourceTier3Destination);
        v("_heroResourceTier1Destination", _heroResourceTier1Destination);
        v("_heroResourceTier2Destination", _heroResourceTier2Destination);
        v("_heroResourceTier3Destination", _heroResourceTier3Destination);
        v("_softCurrencyDestination", _softCurrencyDestination);
        v("_hardCurrencyDestination", _hardCurrencyDestination);
        v("m_rateAppContextTag", m_rateAppContextTag);
        v("_explosionMaxVelocity", _explosionMaxVelocity);
        v("_explosionAngle", _explosionAngle);
        v("_explosionAngleOffset", _explosionAngleOffset);
        v("_stackingVelocity", _stackingVelocity);
        v("_stackingVelocityOffset", _stackingVelocityOffset);
        v("_stackingDelay", _stackingDelay);
        v("_stackingPositionOffset", _stackingPositionOffset);
        v("_flyingResourceDuration", _flyingResourceDuration);
        v("_flyingResourceDelay", _flyingResourceDelay);
        v("_resourceScalingFactor", _resourceScalingFactor);
        v("_resourceScaleTime", _resourceScaleTime);
        v("_endDelay", _endDelay);
        v("_swipeFingerDelay", _swipeFingerDelay);
    }

protected:
    void Start() override;
    void Update() override;
    void OnOpen(Callback onComplete) override;
    void OnOpenNoTransition(Callback onComplete) override;

private:
    void BeginOpening();
    void DisplayChestToOpen();
    void PrepareCaroussel();
    void SpawnRewards();
    void CheckEpicOrLegendary(const std::string& rewardKey);
    ChestRewardContainer* TakeContainer();
    void ReturnContainers();
    void PlayAnimatorState(const char* state);
    void SetClickOutsideEnabled(bool enabled);

    // The pool holds every container made so far, and the displayed ones are among them. The order
    // of the displayed list is also their order in the carousel.
    std::vector<rt::Ref<ChestRewardContainer>> _currentlyDisplayedRewards, _pool;
    // Compared with rt::StringHash of a reward's UniqueId, so the codes must come from the same
    // hash.
    std::vector<int32_t> _unlockedCardIdHashCodes;
    int _currentRewardIndex = 0, _stackedRewardsCount = 0;
    // These live for different spans. _gotAnEpicOrLegendary and _hasDisplayedSwipe last a whole
    // opening, while _displayRewardInfos, _chestTappable and _completed start over with each
    // chest.
    bool _gotAnEpicOrLegendary = false, _displayRewardInfos = false, _endWait = false, _chestOpened = false,
         _chestTappable = false, _hasDisplayedSwipe = false, _completed = false;
    // Seconds waited so far; OnSequenceComplete sets it to 0 when it starts the wait.
    float _waitProgress = 0;
    // Not owned, and looked up again for each chest. May be null: the skin is then left alone and
    // the small burst plays.
    UIEditableDataManagerChestOpeningData* _chestOpeningData = nullptr;
    // Lets OnBeginDrag stop a swipe hint that is still pending.
    CobbalEngine::Core::DelayedActionHandle _swipeDelayedActionHandle;
    rt::Subscription _burstSubscription;
};
