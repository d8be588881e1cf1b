// Lets the boot screen and the download consent popup read the registered asset-bundle manager through
// BootBundles::ForService(): it wraps an AssetBundleManager (or a class derived from it), else gives null.
#pragma once

void InstallServiceBootBundles();
