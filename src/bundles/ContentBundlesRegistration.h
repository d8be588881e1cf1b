#pragma once

namespace CobbalEngine::AssetBundles {

// Registers the asset-bundle manager's type and creation method. Idempotent.
void RegisterContentBundleTypes();

}  // namespace CobbalEngine::AssetBundles
