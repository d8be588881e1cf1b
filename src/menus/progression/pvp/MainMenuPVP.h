// MainMenuPVP: the PvP menu. On opening it shows a promotion or demotion the lobby flagged (once each), then
// the trophy bar from the player's arena to the next one.
#pragma once

#include <string>

#include "animation/Animator.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"

class MainMenuPVP : public DOTweenMenu {
    RT_OBJECT(MainMenuPVP, DOTweenMenu, "MainMenuPVP")
public:
    rt::Ref<rt::Image> m_currentLevel, m_goalLevel;
    rt::Ref<rt::Text> m_currentTrophies, m_goalTrophies;
    rt::Ref<rt::Image> m_progressFillImage;
    std::string m_promotionContextTag, m_demotionContextTag;
    rt::Ref<rt::Animator> m_questNoticeAnimator;

    // Hides the bar's goal when the arena table cannot place the player.
    void SetSliderPosition();
    void Promote();
    void Demote();
    void CheckForRedeemableQuest();

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_currentLevel", m_currentLevel);
        v("m_goalLevel", m_goalLevel);
        v("m_currentTrophies", m_currentTrophies);
        v("m_goalTrophies", m_goalTrophies);
        v("m_progressFillImage", m_progressFillImage);
        v("m_promotionContextTag", m_promotionContextTag);
        v("m_demotionContextTag", m_demotionContextTag);
        v("m_questNoticeAnimator", m_questNoticeAnimator);
    }

protected:
    void OnOpen(Callback onComplete) override;
};
