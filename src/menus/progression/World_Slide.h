// World_Slide: one chapter slide of the PvE screen's chapter strip (the hidden chapter's has id -1).
#pragma once

#include <cstdint>
#include <string>

#include "MonoBehaviour.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/XButton.h"

// Holds one chapter's id, title and lock state together with the widgets that show them. The
// four-argument Init stores the values and ends in the plain Init, which updates the button and
// the ship parts text.
class World_Slide : public rt::MonoBehaviour {
    RT_OBJECT(World_Slide, rt::MonoBehaviour, "World_Slide")
public:
    int32_t m_worldId = 0;
    std::string m_worldName;
    bool m_isLocked = false;
    rt::Ref<rt::Image> m_worldImage;
    rt::Ref<rt::Text> m_worldTitleLabel, m_shipPartsText;
    rt::Ref<XButton> m_explorebutton;

    void Init(int32_t id, const std::string& titleLocKey, bool isLocked, rt::Sprite* sprite);
    void Init();
    // Stores the values only; the widgets change when Init runs afterwards.
    void Setup(const std::string& name, bool locked) { m_worldName = name, m_isLocked = locked; }
    void Explore();
    void UpdateLabel();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        // Only the widget references are reflected; id, name and lock state are set at run time.
        v("m_worldImage", m_worldImage);
        v("m_worldTitleLabel", m_worldTitleLabel);
        v("m_shipPartsText", m_shipPartsText);
        v("m_explorebutton", m_explorebutton);
    }

protected:
    void Awake() override;

private:
    void Relocalize();
    FreshSubscription _languageChanged;
    // False only after an Init with id -1, whose title is shown unlocalized.
    bool _titleIsKey = true;
};
