// PlayerLoop: the engine's bookkeeping of behaviours: who is awake and enabled, who waits for Start, and the
// sorted per-callback lists the frame walks. The frame driver (Application) calls the Run functions; scene
// objects call Refresh whenever something may have changed a behaviour's activity.
//
// Invariants: a behaviour is in the Update, LateUpdate and FixedUpdate lists exactly when it has started, is
// enabled and active, and its class overrides that callback; it is in the focus, pause and quit lists when it
// is enabled and active (started or not). Lists are sorted by (execution order, creation order). Additions
// during a pass wait for the next pass; removals during a pass take effect at once. A pass allocates nothing.
#pragma once

#include <cstddef>

namespace rt {

class GameObject;
class MonoBehaviour;

class PlayerLoop {
public:
    enum Callback { kUpdate, kLateUpdate, kFixedUpdate, kFocus, kPause, kQuit, kCallbackCount };

    // Brings one behaviour's callbacks in line with its state (Awake, OnEnable, OnDisable as needed).
    static void Refresh(MonoBehaviour* behaviour);
    // The same for every behaviour of the object and its descendants, in execution order.
    static void RefreshTree(GameObject* root);
    // The same over several hierarchies at once (a scene's roots), all in one execution order.
    static void RefreshTrees(GameObject* const* roots, size_t count);
    // Disables (OnDisable) and then destroys (OnDestroy) every behaviour below root, in execution order.
    static void RunDestroyCallbacks(GameObject* root);
    // Takes the behaviour out of every list and queue (it is being deleted).
    static void Forget(MonoBehaviour* behaviour);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendFocus(bool hasFocus);
    static void SendPause(bool paused);
    static void SendQuit();

    // Registered behaviours of a list (after the next pass for those added since the last one).
    static size_t Count(Callback list);
    static void OnExecutionOrderChanged();
    static void Reset();
};

}  // namespace rt
