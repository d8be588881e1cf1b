// The screen steps: they switch a shared setting of the menus (the back key, the hero tiles' swap button,
// the hero panel's use button, the card updater's outside click),
// hand out the tutorial chest and show it opening, scroll a snapping list, or show the swipeable panels
// screen and wait until it closes. The steps the game server acts on (an AI card play, the tutorial deck)
// only keep their fields for it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Event.h"
#include "TutorialSwitchSteps.h"
#include "Vector2.h"
#include "cardmodel/Card.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "rendering/Sprite.h"
#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "ui/framework/widgets/ServerAnswerWait.h"

class DisableAndroidBackButtonStep : public AbstractTutorialStep {
    RT_OBJECT(DisableAndroidBackButtonStep, AbstractTutorialStep,
              "ProjectVantor.Tutorial.DisableAndroidBackButtonStep")
public:
    bool m_enabled = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_enabled", m_enabled);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class HeroSwapBtnPropertyStep : public AbstractTutorialStep {
    RT_OBJECT(HeroSwapBtnPropertyStep, AbstractTutorialStep, "ProjectVantor.Tutorial.HeroSwapBtnPropertyStep")
public:
    bool m_canEnableSwapButton = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_canEnableSwapButton", m_canEnableSwapButton);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class HeroUseBtnPropertyStep : public AbstractTutorialStep {
    RT_OBJECT(HeroUseBtnPropertyStep, AbstractTutorialStep, "ProjectVantor.Tutorial.HeroUseBtnPropertyStep")
public:
    bool m_canEnableUseButton = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_canEnableUseButton", m_canEnableUseButton);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class CardUpdaterPropertiesStep : public AbstractTutorialStep {
    RT_OBJECT(CardUpdaterPropertiesStep, AbstractTutorialStep,
              "ProjectVantor.Tutorial.CardUpdaterPropertiesStep")
public:
    bool m_quitUpdaterOnOutsideCardsBoundsClick = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_quitUpdaterOnOutsideCardsBoundsClick", m_quitUpdaterOnOutsideCardsBoundsClick);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Claims the tutorial chest and, when its rewards arrive, shows the chest-opening screen. A chest the
// record says was already taken (by an earlier run the player left before its screen) is not waited for:
// the lesson goes on at its next checkpoint, as a start after the chest's screen does. A lobby's refusal
// tells the player at once, and a claim that brings nothing within the wait bound of server answers (a
// silent or lost lobby) tells the player too; either message's button claims again.
class OpenChestStep : public AbstractTutorialStep {
    RT_OBJECT(OpenChestStep, AbstractTutorialStep, "ProjectVantor.Tutorial.OpenChestStep")
public:
    void OnOpenTutorialChest(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards);
    // Tells the player no chest came and offers the claim again.
    void OfferAnotherClaim();
    bool IsWaitingForTheChest() const { return _chestWait.IsRunning(); }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    void OnCompleteTutorialStep() override;

private:
    void Claim();
    void OnClaimRefused();
    // True when the record holds the chest as taken and the lesson went on past it.
    bool GoOnWhenAlreadyTaken();
    void StopWaiting();

    CobbalEngine::Core::IPlayerResourcesManager* _player = nullptr;
    rt::Subscription _chestOpened;
    rt::Subscription _claimAnswered;
    CobbalEngine::Core::CoroutineHandle _chestWait;
};

class PvpAiPlayCardStep : public ServerTutorialStep {
    RT_OBJECT(PvpAiPlayCardStep, ServerTutorialStep, "ProjectVantor.Tutorial.PvpAiPlayCardStep")
public:
    rt::Ref<ProjectVantor::CardModel::Card> m_card;
    rt::Vector2 m_playPosition;

    template <class V>
    void Reflect(V& v) {
        ServerTutorialStep::Reflect(v);
        v("m_card", m_card);
        v("m_playPosition", m_playPosition);
    }
};

class SetDeckStep : public ServerTutorialStep {
    RT_OBJECT(SetDeckStep, ServerTutorialStep, "ProjectVantor.Tutorial.SetDeckStep")
public:
    StartingDeck m_deck;
    int32_t m_heroLevel = 1;
    int32_t m_playerLevel = 1;
    int32_t m_playerHandSize = 4;
    std::vector<int32_t> m_cardLevels;
    bool m_randomizeDeckOrder = false;
    bool m_cycleCards = false;

    template <class V>
    void Reflect(V& v) {
        ServerTutorialStep::Reflect(v);
        v("m_deck", m_deck);
        v("m_heroLevel", m_heroLevel);
        v("m_playerLevel", m_playerLevel);
        v("m_playerHandSize", m_playerHandSize);
        v("m_cardLevels", m_cardLevels);
        v("m_randomizeDeckOrder", m_randomizeDeckOrder);
        v("m_cycleCards", m_cycleCards);
    }
};

class ScrollMenuStep : public AbstractTutorialStep {
    RT_OBJECT(ScrollMenuStep, AbstractTutorialStep, "ScrollMenuStep")
public:
    int32_t m_targetIndex = 0;
    int32_t m_offset = 0;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_targetIndex", m_targetIndex);
        v("m_offset", m_offset);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Shows the panels screen (its context) with this step's panels and waits until the screen closes.
class ScrollablePanelsStep : public AbstractTutorialStep {
    RT_OBJECT(ScrollablePanelsStep, AbstractTutorialStep, "ScrollablePanelsStep")
public:
    struct SpeechBubbleData {
        enum class TailAnchor : int32_t {
            None = 0,
            BottomRight = 1,
            BottomLeft = 2,
            TopRight = 3,
            TopLeft = 4,
            BothBottom = 5
        };
        std::string m_text;  // localization key
        rt::Vector2 m_speechBubblePosition;
        bool m_tailPointLeft = false;
        TailAnchor m_tailAnchor = TailAnchor::None;

        template <class V>
        void Reflect(V& v) {
            v("m_text", m_text);
            v("m_speechBubblePosition", m_speechBubblePosition);
            v("m_tailPointLeft", m_tailPointLeft);
            v("m_tailAnchor", m_tailAnchor);
        }
    };
    struct ScrollablePanelData {
        rt::Ref<rt::Sprite> m_panelSprite;
        std::vector<SpeechBubbleData> m_speechBubbles;

        template <class V>
        void Reflect(V& v) {
            v("m_panelSprite", m_panelSprite);
            v("m_speechBubbles", m_speechBubbles);
        }
    };

    std::string _scrollablePanelContextTag;
    std::vector<ScrollablePanelData> _scrollablePanels;

    bool IsTrackedStep() const override { return true; }
    void CloseDialog();

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("_scrollablePanelContextTag", _scrollablePanelContextTag);
        v("_scrollablePanels", _scrollablePanels);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    void OnCompleteTutorialStep() override;
};

// The panels shown at the end of a campaign chapter. When they close it opens the next chapter's screen at
// its first level, or, after the last chapter, the campaign map with the chapter screen below it in the
// history.
class ChapterEndStep : public ScrollablePanelsStep {
    RT_OBJECT(ChapterEndStep, ScrollablePanelsStep, "ChapterEndStep")
public:
    std::string m_pveMapContextTag;
    std::string m_pveContextTag;

    template <class V>
    void Reflect(V& v) {
        ScrollablePanelsStep::Reflect(v);
        v("m_pveMapContextTag", m_pveMapContextTag);
        v("m_pveContextTag", m_pveContextTag);
    }

protected:
    void OnCompleteTutorialStep() override;
};
