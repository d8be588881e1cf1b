// UnloadUnusedAssets: placed in a scene, frees the cached assets nothing holds any more when its object
// wakes (after a single-mode load the previous scene is gone, so what only it used goes).
#pragma once

#include "MonoBehaviour.h"

class UnloadUnusedAssets : public rt::MonoBehaviour {
    RT_OBJECT(UnloadUnusedAssets, rt::MonoBehaviour, "UnloadUnusedAssets")
protected:
    void Awake() override;
};
