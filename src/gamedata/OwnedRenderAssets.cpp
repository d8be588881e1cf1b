/*
 * Collects run-time assets in the order they are handed over, then destroys the surviving ones in
 * reverse with the component.
 */
#include "gamedata/OwnedRenderAssets.h"

void OwnedRenderAssets::Own(rt::Object* asset) {
    if (asset) _assets.emplace_back(asset);
}

void OwnedRenderAssets::OnBeforeDestroy() {
    // Sprites before the textures they cut.
    for (auto it = _assets.rbegin(); it != _assets.rend(); ++it)
        if (rt::Object* asset = it->Get()) rt::DestroyImmediate(asset);
    _assets.clear();
    rt::Component::OnBeforeDestroy();
}
