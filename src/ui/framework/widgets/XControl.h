// XControl<Base>: what every extended control adds to its toolkit control, with the toolkit's behaviour run
// first in each callback: the companion XSelectable (visual, localized texts, sounds) woken, enabled and
// disabled with the control, the control's state shown by its visual, and the select sound. A control that
// keeps references into its visual re-links them one frame after a respawn (Relink).
#pragma once

#include <functional>
#include <vector>

#include "GameObject.h"
#include "XSelectable.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/RespawnableReference.h"
#include "ui/EventData.h"

template <class Base>
class XControl : public Base, public IXSelectable {
public:
    XSelectable _xSelectable;

    XSelectable& GetXSelectable() override { return _xSelectable; }
    // Re-creates the visual from its template.
    virtual void Respawn() { _xSelectable.Respawn(this->GetTransform()); }

    void OnPointerEnter(rt::PointerEventData& e) override {
        Base::OnPointerEnter(e);
        _xSelectable.PlayOnSelect(this->GetGameObject());
    }
    void OnSelect(rt::BaseEventData& e) override {
        Base::OnSelect(e);
        _xSelectable.PlayOnSelect(this->GetGameObject());
    }

protected:
    void Awake() override {
        Base::Awake();
        _xSelectable.Initialize(this, [this] { Respawn(); });
        _xSelectable.InstantClearState(this->IsInteractable());
    }
    void OnEnable() override {
        Base::OnEnable();
        _xSelectable.OnControlEnabled();
    }
    void OnDisable() override {
        Base::OnDisable();
        _xSelectable.OnControlDisabled();
    }
    void InstantClearState() override {
        Base::InstantClearState();
        _xSelectable.InstantClearState(this->IsInteractable());
    }
    void DoStateTransition(typename Base::SelectionState state, bool instant) override {
        Base::DoStateTransition(state, instant);
        _xSelectable.DoStateTransition(static_cast<SelectionState>(state), instant,
                                       this->GetGameObject()->IsActiveInHierarchy());
    }
    void PlaySubmit() { _xSelectable.PlayOnSubmit(this->GetGameObject()); }

    // Records where reference sits under the control; one frame after the respawn, store() gets the object
    // found there again (the same one while it lives, null when it was empty).
    template <class T>
    void RelinkAfterRespawn(T* reference, std::function<void(T*)> store) {
        CobbalEngine::Core::RespawnableReference<T> where(reference, this->GetTransform());
        CobbalEngine::Core::DelayedActionPool::AddFrames([where, store] { store(where.Get()); }, 1, this);
    }
};
