// TutorialPointer: a hand pointer shown at a world position, mirrored when it points from the top right.
// The menu registers itself as Instance when created. Main thread only.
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

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_pointer", _pointer);
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;
    void OnClose(Callback onComplete) override;

private:
    static inline rt::Ref<TutorialPointer> instance_;
};
