// GameObjectivePanel: the PvE objective panel shown before the match starts; a holder of widgets that the HUD
// fills (title, the two objective strings, the goal icon). It has no behaviour of its own.
#pragma once

#include "MonoBehaviour.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace ProjectVantor::View {

class GameObjectivePanel final : public rt::MonoBehaviour {
    RT_OBJECT(GameObjectivePanel, rt::MonoBehaviour, "ProjectVantor.View.GameObjectivePanel")
public:
    rt::Ref<rt::Image> m_goalTarget, m_goalIcon;
    rt::Ref<rt::Text> m_goalTitle, m_goalDescription, m_targetLayout, m_objectiveString, m_objectiveString2;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_goalTarget", m_goalTarget);
        v("m_goalIcon", m_goalIcon);
        v("m_goalTitle", m_goalTitle);
        v("m_goalDescription", m_goalDescription);
        v("m_targetLayout", m_targetLayout);
        v("m_objectiveString", m_objectiveString);
        v("m_objectiveString2", m_objectiveString2);
    }
};

}  // namespace ProjectVantor::View
