/*
 * Turns a component's wake-up into one sweep of cached assets.
 */
#include "UnloadUnusedAssets.h"

#include "AssetReferences.h"

void UnloadUnusedAssets::Awake() {
    rt::AssetReferences::UnloadUnusedAssets();
}
