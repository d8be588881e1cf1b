// ContentSource: where one run of the client takes its content from. The shipped boot scene lists the
// resources asset manager (the content inside the application), so a plain start never waits for a
// server. A run that names the content-delivery server boots as a boot scene listing the asset-bundle
// manager and the bundles asset manager would: the content root from title storage's content-delivery slot
// (or the root given for the run), the map's hash, the consent for what is left to download, the bundle
// cache. A server that cannot be reached, or that title storage does not name, is asked for again (the
// downloads and the look-up of the root alike), and the boot screen says so.
#pragma once

#include <string>
#include <string_view>

struct ContentSource {
    bool contentDelivery = false;  // boot from the content-delivery server
    std::string contentRoot;  // with contentDelivery: the root for this run; empty: title storage names it

    // A root the client can download from: an http:// or https:// address ending in "/" (file names are
    // appended to it as they are); false with the reason otherwise.
    static bool IsUsableRoot(std::string_view root, std::string& why);

    // Call before the boot scene loads: a content-delivery run makes none of the resources asset manager
    // that the scene lists (ApplyToBoot puts the bundles asset manager in its place). Nothing to do for
    // the resources.
    void BeforeBoot() const;
    // Call after the boot scene has loaded and before its first frame, so that the boot screen starts with
    // the asset services of this source. Nothing to do for the resources.
    void ApplyToBoot() const;
};
