// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "bundles/DeviceHardwareAnalyser.h"

RT_OBJECT_JSON(CobbalEngine::AssetBundles::AssetBundleManager)
RT_OBJECT_JSON(BundlesAssetManager)
RT_OBJECT_JSON(DeviceHardwareAnalyser)
