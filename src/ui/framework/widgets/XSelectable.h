// XSelectable: the companion record every extended control holds. It gives the control an exchangeable
// visual (found among its children, or re-created from a template: respawned), localized texts inside that
// visual kept in the current language, and a sound when the control is selected and another when it is
// used. After a respawn the texts are re-attached one frame later, once the old children are gone.
#pragma once

#include <functional>

#include "Transform.h"
#include "audio/AudioReferences.h"
#include "content/localization/LocalizationDataList.h"
#include "SelectableVisual.h"
#include "ui/framework/FreshSubscription.h"

namespace rt {
class Selectable;
}

class XSelectable {
public:
    rt::Ref<SelectableVisual> m_visualPrefab;
    bool m_autoRespawn = false;
    LocalizationDataList m_localizations;
    rt::AudioEvent m_AudioOnSelect;
    rt::AudioEvent m_AudioOnSubmit;
    rt::Ref<SelectableVisual> m_visual;

    // At wake: respawn (through the control's own operation) or take the visual among the children.
    void Initialize(rt::Selectable* owner, const std::function<void()>& respawn);
    void OnControlEnabled();
    void OnControlDisabled();
    void Respawn(rt::Transform* owner);
    void InstantClearState(bool interactable);
    void DoStateTransition(SelectionState state, bool instant, bool activeInHierarchy);
    void PlayOnSelect(rt::GameObject* on) const;
    void PlayOnSubmit(rt::GameObject* on) const;

    template <class V>
    void Reflect(V& v) {
        v("m_visualPrefab", m_visualPrefab);
        v("m_autoRespawn", m_autoRespawn);
        v("m_localizations", m_localizations);
        v("m_AudioOnSelect", m_AudioOnSelect);
        v("m_AudioOnSubmit", m_AudioOnSubmit);
        v("m_visual", m_visual);
    }

private:
    FreshSubscription _languageChanged;
};

class IXSelectable {
public:
    virtual ~IXSelectable() = default;
    virtual XSelectable& GetXSelectable() = 0;
};

struct XUIHelper {
    // Replaces the control's children by a copy of the template stretched over it; null (children kept)
    // without a template.
    static SelectableVisual* Respawn(rt::Transform* control, SelectableVisual* visualPrefab);
};
