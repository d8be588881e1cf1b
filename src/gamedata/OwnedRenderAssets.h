// OwnedRenderAssets: keeps the textures and sprites made at run time for one scene object and destroys them
// with it, so that visuals rebuilt for every match do not pile up in the object table.
//
// A copy of the object owns nothing: the copy's renderers share the original's assets, which go with the
// original.
#pragma once

#include <vector>

#include "Component.h"

class OwnedRenderAssets : public rt::Component {
    RT_OBJECT(OwnedRenderAssets, rt::Component, "OwnedRenderAssets")
public:
    OwnedRenderAssets() = default;
    OwnedRenderAssets(const OwnedRenderAssets& other) : rt::Component(other) {}

    // Destroys the asset with this component; null is ignored.
    void Own(rt::Object* asset);

protected:
    void OnBeforeDestroy() override;

private:
    std::vector<rt::Ref<rt::Object>> _assets;
};
