// CardUpdateManager: the placing strip of deck editing. Shows the card being placed (its first child's tile)
// and ends the placing mode when a touch is released outside it.
#pragma once

#include "MonoBehaviour.h"
#include "cardmodel/Card.h"
#include "ui/GraphicRaycaster.h"

class MenuManager;

class CardUpdateManager : public rt::MonoBehaviour {
    RT_OBJECT(CardUpdateManager, rt::MonoBehaviour, "CardUpdateManager")
public:
    static inline bool QuitUpdaterOnOutsideCardsBoundsClick = true;

    void Init(MenuManager* menu) { _menuManager = menu; }
    void RefreshContainerVisual(ProjectVantor::CardModel::Card* card);
    ProjectVantor::CardModel::Card* GetCard() const { return m_cardToUpdateFrom; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    ProjectVantor::CardModel::Card* m_cardToUpdateFrom = nullptr;
    rt::Ref<MenuManager> _menuManager;
    rt::Ref<rt::GraphicRaycaster> _raycaster;  // the canvas's, found on wake
};
