// TutorialPointer: a hand pointer shown at a world position, mirrored when it points from the top right.
// Given the object it points at, the hand is drawn only while the player sees that object: it is shown and,
// for an element of the interface, a tap at its centre reaches its own screen. So the hand does not hang
// over another screen the player went to, and comes back with its screen. The menu registers itself as
// Instance when created. Main thread only.
#pragma once

#include "Transform.h"
#include "Vector2.h"
#include "ui/framework/menus/DOTweenMenu.h"

// Tutorial enumerations (stored as integers in the assets).
enum class PointerOrigin : int32_t { BottomRight = 0, TopRight = 1 };

class TutorialPointer : public DOTweenMenu {
    RT_OBJECT(TutorialPointer, DOTweenMenu, "ProjectVantor.Tutorial.TutorialPointer")
public:
    rt::Ref<rt::Transform> _pointer;

    static TutorialPointer* Instance() { return instance_.Get(); }

    void Initialize(rt::Vector3 pointerPosition, rt::Vector2 pointerOffset, float pointerScale,
                    PointerOrigin pointerOrigin);
    // The object the hand points at, until the pointer closes or points elsewhere; none: always drawn.
    void Follow(rt::GameObject* target);

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_pointer", _pointer);
    }

protected:
    void OnAwake() override;
    void Update() override;
    void OnOnDestroy() override;
    void OnClose(Callback onComplete) override;

private:
    // The target is shown and a tap at its centre reaches its own screen (the menu it lies in), or nothing
    // there takes taps.
    bool TargetSeen() const;

    static inline rt::Ref<TutorialPointer> instance_;
    rt::Ref<rt::GameObject> _target;
    bool _following = false;  // a target was given (it may since have been destroyed)
};
