// ArenaSlide: one arena of the PvP strip. Only the player's current arena shows its play button; the others
// show a lock and a button pointing back towards the current arena.
#pragma once

#include <functional>
#include <string>

#include "MonoBehaviour.h"
#include "ui/Button.h"
#include "ui/Image.h"

class ArenaSlide : public rt::MonoBehaviour {
    RT_OBJECT(ArenaSlide, rt::MonoBehaviour, "ArenaSlide")
public:
    int32_t m_arenaId = 0;
    rt::Ref<rt::Image> m_arenaImage;
    rt::Ref<rt::Button> m_arenaImageButton;
    rt::Ref<rt::Image> m_lockImage;
    rt::Ref<rt::GameObject> m_playButton;
    rt::Ref<rt::GameObject> m_myArenaButton;
    rt::Ref<rt::Button> m_leftArrowButton, m_rightArrowButton;
    std::string _gameContext;
    std::string _emptySceneContextTag;

    void Setup(bool isLocked, bool isArrowLeft);
    // The play button: stores this arena as the next match's level and starts the match's scene chain.
    void OnPlayButtonClicked();
    void SetArenaInfo();
    // Both arrows of the back-to-my-arena button run the action; it lives as long as this slide.
    void AddListener(std::function<void()> action);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_arenaId", m_arenaId);
        v("m_arenaImage", m_arenaImage);
        v("m_arenaImageButton", m_arenaImageButton);
        v("m_lockImage", m_lockImage);
        v("m_playButton", m_playButton);
        v("m_myArenaButton", m_myArenaButton);
        v("m_leftArrowButton", m_leftArrowButton);
        v("m_rightArrowButton", m_rightArrowButton);
        v("_gameContext", _gameContext);
        v("_emptySceneContextTag", _emptySceneContextTag);
    }
};
