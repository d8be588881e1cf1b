// The guidance steps: dialogs of the two guide characters, a pointing hand, highlights, the full-screen
// overlay, a zone of the level with its click icon, and the card-drag demonstration. Each drives one of the
// tutorial's on-screen pieces through its Instance and decides when the tutorial may go on. Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "Vector2.h"
#include "rendering/Sprite.h"
#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "ui/Button.h"
#include "ui/TutorialDialog.h"
#include "ui/TutorialPointer.h"

// Tutorial enumerations (stored as integers in the assets).
enum class TobinsAnimations : int32_t {
    // The numbers are written out because stored steps hold them and not the names: a new member
    // put in the middle would turn a stored 5 from Intro_happy into something else. New members go
    // at the end with the next free number, 14, and AnimationName must learn them too, or it
    // answers with an empty string.
    Idle = 0,
    Idle_succeed = 1,
    Idle_succeed_withOpenSmile = 2,
    Idle_suspicious = 3,
    Idle_snide = 4,
    Intro_happy = 5,
    Intro_suspicious = 6,
    Intro_suspicious_noEyeDarts = 7,
    Angry = 8,
    Determined = 9,
    Shock = 10,
    point = 11,
    point_far = 12,
    point_near = 13,
};
// The member's name ("Intro_happy"); empty for a value outside the enumeration.
std::string AnimationName(TobinsAnimations animation);
// One enumeration serves both the pointer and the highlight steps, each under its own alias, so a
// renumbering here changes the stored screen of both kinds of step at once.
enum class GuidanceContext : int32_t { InGame = 0, InDeckMenu = 1, InShop = 2, InHeroMenu = 3 };

// The public fields are the settings read from the asset. The private ones are run-time state that
// Reflect leaves out, so a stored step carries neither its page texts nor the page it had reached.
class DialogStep : public AbstractTutorialStep {
    RT_OBJECT(DialogStep, AbstractTutorialStep, "ProjectVantor.Tutorial.DialogStep")
public:
    // DialogPosition and Speaker are declared with the dialog's own header but stored by this
    // step, so renumbering them there changes what existing steps show.
    DialogPosition m_dialogPosition = DialogPosition::TopLeft;
    std::string m_speakerNameKey;
    std::string m_bodyTextKey;
    Speaker m_portrait = Speaker::Tobin;
    TobinsAnimations m_animation = TobinsAnimations::Idle;
    bool m_looping = true;
    TobinsAnimations m_nextAnimation = TobinsAnimations::Idle;
    std::string m_pointedItemTag;
    int32_t m_pointedZoneId = 0;
    bool m_hasNextButton = false;
    bool m_isExtraInfoDialog = false;
    rt::Ref<rt::Sprite> m_fullscreenImage;  // a picture shown full screen behind the page; may be empty
    bool m_preserveImageAspect = false;
    bool startingDialogPopup = true;

    // The answer rests on a setting alone, so it is known before the step begins and stays the
    // same while the pages turn.
    bool IsTrackedStep() const override { return m_hasNextButton; }
    void DisplayNextTutorialPage();
    void CloseDialogAndDisplayNext();
    // Returns the step's own list, not a copy: the reference is good only while the step lives,
    // and its contents change if the pages are filled again. CurrentPage() starts at -1, so check
    // it before using it as an index here.
    const std::vector<std::string>& Pages() const { return _bodyTexts; }
    int CurrentPage() const { return _currentPage; }

    template <class V>
    void Reflect(V& v) {
        // The base fields are visited first, then this step's own. The quoted strings are the
        // stored names: a member may be renamed in C++, but its string must stay, or values
        // already written under it are no longer matched. A new setting needs a line here to be
        // stored at all.
        AbstractTutorialStep::Reflect(v);
        v("m_dialogPosition", m_dialogPosition);
        v("m_speakerNameKey", m_speakerNameKey);
        v("m_bodyTextKey", m_bodyTextKey);
        v("m_portrait", m_portrait);
        v("m_animation", m_animation);
        v("m_looping", m_looping);
        v("m_nextAnimation", m_nextAnimation);
        v("m_pointedItemTag", m_pointedItemTag);
        v("m_pointedZoneId", m_pointedZoneId);
        v("m_hasNextButton", m_hasNextButton);
        v("m_isExtraInfoDialog", m_isExtraInfoDialog);
        v("m_fullscreenImage", m_fullscreenImage);
        v("m_preserveImageAspect", m_preserveImageAspect);
        v("startingDialogPopup", startingDialogPopup);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;

private:
    std::string _speakerName;
    std::vector<std::string> _bodyTexts;
    // An index into _bodyTexts, with -1 standing before the first page. For three pages the valid
    // values are 0, 1 and 2.
    int _currentPage = -1;
};

// Besides its settings the step holds listeners on buttons of the interface, which it does not
// own. Each is kept as the button together with the listener's id, since taking one off needs to
// know both.
class PointerStep : public AbstractTutorialStep {
    RT_OBJECT(PointerStep, AbstractTutorialStep, "ProjectVantor.Tutorial.PointerStep")
public:
    using PointerContext = ::GuidanceContext;
    // Both store enumerations keep explicit numbers for the stored steps. PointerShop tells
    // whether the hand goes to a tab or to cards, and PointerShopTab names the tab that ShopTabTag
    // turns into a tag.
    enum class PointerShop : int32_t { PointerOnTab = 0, PointerOnCards = 1 };
    enum class PointerShopTab : int32_t { Cards = 0, Gacha = 1, Cosmectic = 2, SC = 3, HC = 4 };
    // The store tab's tag; any value outside the enumeration names the first tab.
    static const char* ShopTabTag(PointerShopTab tab);

    bool m_IsInGameTutorial = true;
    std::string m_pointedItemTag;
    std::string m_pointedDeckCardName;  // a card's or hero's name localization key
    rt::Vector2 m_clickIconOffset;
    float m_clickIconScale = 1;
    bool startingPointer = true;
    PointerContext m_pointerContext = PointerContext::InGame;
    bool AreCardsInCurrentDeck = false;
    bool m_pointToUseButton = false;
    bool m_pointToCardDetailsButton = false;
    PointerShop m_pointerShop = PointerShop::PointerOnTab;
    PointerShopTab m_pointedShopTab = PointerShopTab::Cards;
    PointerOrigin m_pointerOrigin = PointerOrigin::BottomRight;
    // Several entries are possible, and then one begin can listen on several buttons, which is why
    // the step keeps _earlierListeners beside _cachedButton.
    std::vector<int32_t> m_pointedShopElements;

    // A step with startingPointer off is not tracked, whatever its other settings say.
    bool IsTrackedStep() const override { return startingPointer; }
    void CloseAndCompleteTutorialStep();

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_IsInGameTutorial", m_IsInGameTutorial);
        v("m_pointedItemTag", m_pointedItemTag);
        v("m_pointedDeckCardName", m_pointedDeckCardName);
        v("m_clickIconOffset", m_clickIconOffset);
        v("m_clickIconScale", m_clickIconScale);
        v("startingPointer", startingPointer);
        v("m_pointerContext", m_pointerContext);
        v("AreCardsInCurrentDeck", AreCardsInCurrentDeck);
        v("m_pointToUseButton", m_pointToUseButton);
        v("m_pointToCardDetailsButton", m_pointToCardDetailsButton);
        v("m_pointerShop", m_pointerShop);
        v("m_pointedShopTab", m_pointedShopTab);
        v("m_pointerOrigin", m_pointerOrigin);
        v("m_pointedShopElements", m_pointedShopElements);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    // The click listeners outlive the call that began the step, so this step has a completion hook
    // as well, unlike the dialog, highlight and overlay steps here.
    void OnCompleteTutorialStep() override;

private:
    // Listeners sit in two places, the current button with _clickListener and the pairs in
    // _earlierListeners. One left behind would let a later click reach a step that has already
    // ended.
    void Unlisten();
    void PointAt(rt::GameObject* target);
    // The deck screen: the current deck's tiles or the collection's tagged cards; true when listening.
    bool PointInDeckMenu();
    // Listens on the button for the click that ends the step; true when there is one.
    bool Listen(rt::Button* button);

    // Holds the most recent button of this begin; its listener's id is in _clickListener, which
    // starts at 0. The two change together, because an id is of use only with the button it came
    // from.
    rt::Ref<rt::Button> _cachedButton;
    uint64_t _clickListener = 0;
    // Earlier buttons of the same begin (several store elements): they end the step too.
    std::vector<std::pair<rt::Ref<rt::Button>, uint64_t>> _earlierListeners;
};

// The screen to work on is chosen by m_highlightContext, and there is one private method for each
// of its four values. A new context therefore needs a method and a branch here, besides the new
// number in GuidanceContext.
class HighlightStep : public AbstractTutorialStep {
    RT_OBJECT(HighlightStep, AbstractTutorialStep, "ProjectVantor.Tutorial.HighlightStep")
public:
    // The local player's figure is there once the level is built.
    bool NeedsMatchSession() const override { return m_highlightOnLocalPlayer; }
    using HighlightContext = ::GuidanceContext;

    float m_highlightFactor = 1;
    std::vector<std::string> m_highlightedItemsTag;
    bool turningHighlightOn = true;
    bool m_keepOriginalParenting = false;
    std::vector<std::string> m_highlightedDeckCardNames;
    HighlightContext m_highlightContext = HighlightContext::InGame;
    bool m_highlightOnlyOneTaggedItem = true;
    bool m_highlightOnLocalPlayer = false;
    bool m_highlightOnBothPlayers = false;
    // The default is the opposite of the field of the same name in PointerStep, so settings copied
    // from one kind of step to the other need this value set explicitly.
    bool AreCardsInCurrentDeck = true;
    bool m_highlightUseButton = false;
    std::vector<int32_t> m_highlightedShopElements;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_highlightFactor", m_highlightFactor);
        v("m_highlightedItemsTag", m_highlightedItemsTag);
        // The visitor sees the order of these calls, not that of the declarations: the card names
        // come before turningHighlightOn here but after it in the class.
        v("m_highlightedDeckCardNames", m_highlightedDeckCardNames);
        v("turningHighlightOn", turningHighlightOn);
        v("m_keepOriginalParenting", m_keepOriginalParenting);
        v("m_highlightContext", m_highlightContext);
        v("m_highlightOnlyOneTaggedItem", m_highlightOnlyOneTaggedItem);
        v("m_highlightOnLocalPlayer", m_highlightOnLocalPlayer);
        v("m_highlightOnBothPlayers", m_highlightOnBothPlayers);
        v("AreCardsInCurrentDeck", AreCardsInCurrentDeck);
        v("m_highlightUseButton", m_highlightUseButton);
        v("m_highlightedShopElements", m_highlightedShopElements);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;

private:
    void HighlightInGame();
    void HighlightInDeckMenu();
    void HighlightInShop();
    void HighlightInHeroMenu();
};

// One type covers both directions. A tutorial that opens the overlay uses a second step with Close
// to take it away, so the two steps have to be kept as a pair.
class OverlayStep : public AbstractTutorialStep {
    RT_OBJECT(OverlayStep, AbstractTutorialStep, "ProjectVantor.Tutorial.OverlayStep")
public:
    enum class State : int32_t { Open = 0, Close = 1 };
    State m_overlayAction = State::Open;
    bool m_invisibleOverlay = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_overlayAction", m_overlayAction);
        v("m_invisibleOverlay", m_invisibleOverlay);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class TargetZoneStep : public AbstractTutorialStep {
    RT_OBJECT(TargetZoneStep, AbstractTutorialStep, "ProjectVantor.Tutorial.TargetZoneStep")
public:
    // Always true, unlike HighlightStep, where it depends on a setting: a zone belongs to a level,
    // so there is nothing to mark until a match has built one.
    bool NeedsMatchSession() const override { return true; }
    // OnThenOff is 0 and also the default, so a step whose state was never set behaves as that
    // one. The numbers are stored and must keep their meaning.
    enum class StepState : int32_t { OnThenOff = 0, On = 1, Off = 2 };
    int32_t m_targetZoneId = 0;
    bool m_displayHighlight = false;
    rt::Vector2 m_highlightOffset;
    rt::Vector2 m_highlightSize;
    bool m_restrictCardPlayToArea = false;
    bool m_displayClickIcon = false;
    rt::Vector2 m_clickIconOffset;
    float m_clickIconScale = 1;
    bool m_animateClickIcon = false;
    StepState stepState = StepState::OnThenOff;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_targetZoneId", m_targetZoneId);
        v("m_displayHighlight", m_displayHighlight);
        v("m_highlightOffset", m_highlightOffset);
        v("m_highlightSize", m_highlightSize);
        v("m_restrictCardPlayToArea", m_restrictCardPlayToArea);
        v("m_displayClickIcon", m_displayClickIcon);
        v("m_clickIconOffset", m_clickIconOffset);
        v("m_clickIconScale", m_clickIconScale);
        v("m_animateClickIcon", m_animateClickIcon);
        v("stepState", stepState);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    // A step that switches its zone on and off again has work at both ends, hence a completion
    // hook beside the begin.
    void OnCompleteTutorialStep() override;
};

class CardDragStep : public AbstractTutorialStep {
    // This type name has no namespace prefix, unlike the other steps in this header. It is the
    // name the type is known by, so making it uniform would change that name for steps already
    // stored.
    RT_OBJECT(CardDragStep, AbstractTutorialStep, "CardDragStep")
public:
    bool NeedsMatchSession() const override { return true; }
    // Start and Stop are separate steps, so the demonstration can go on while the steps between
    // them run.
    enum class State : int32_t { Start = 0, Stop = 1 };
    State m_state = State::Start;
    std::string m_cardTag;
    int32_t m_targetZoneId = 0;
    bool m_updateEndPositionEachFrame = false;
    float m_moveTowardsSpeed = 0;
    bool powerCard = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_state", m_state);
        v("m_cardTag", m_cardTag);
        v("m_targetZoneId", m_targetZoneId);
        v("m_updateEndPositionEachFrame", m_updateEndPositionEachFrame);
        v("m_moveTowardsSpeed", m_moveTowardsSpeed);
        v("powerCard", powerCard);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Disables (greys out or hides) or releases every object found with each of its tags.
class DisableTagStep : public AbstractTutorialStep {
    RT_OBJECT(DisableTagStep, AbstractTutorialStep, "ProjectVantor.Tutorial.DisableTagStep")
public:
    // The same tags must be given to the enabling step as to the disabling one: each step knows
    // only its own m_taggedObjects and keeps no record of what another has disabled.
    enum class StepState : int32_t { DisableTaggedObject = 0, EnableTaggedObject = 1 };
    std::vector<std::string> m_taggedObjects;
    bool m_hide = false;
    StepState m_stepState = StepState::DisableTaggedObject;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_taggedObjects", m_taggedObjects);
        v("m_hide", m_hide);
        v("m_stepState", m_stepState);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Turns the main menu's bottom bar into the single tutorial PvP button; completes once that menu closes.
class TransformBottomBarIntoButtonStep : public AbstractTutorialStep {
    // The step has no settings of its own and so no Reflect: the inherited one visits the base
    // fields, which is all there is to store.
    RT_OBJECT(TransformBottomBarIntoButtonStep, AbstractTutorialStep,
              "ProjectVantor.Tutorial.TransformBottomBarIntoButtonStep")
public:
    void DisplayBottomBarButton();
    void TurnOffBottomBarButtom();

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};
