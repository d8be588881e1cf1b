// Scene-object documents from arbitrary bytes: reading, activating, cloning and destroying them must never
// crash, whatever the document holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Application.h"
#include "GameObject.h"
#include "Log.h"
#include "ObjectTree.h"
#include "Prefab.h"
#include "Reflection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::Log::SetConsole(false), true);
    (void)quiet;
    rt::Application app;
    auto json = rt::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    rt::GameObject* root = rt::Prefab::FromJson(*json, "fuzz");
    if (!root) return 0;
    rt::GameObject* copy = rt::Instantiate(root);
    app.Step(0.02f);
    rt::DestroyImmediate(root);
    if (copy) rt::Destroy(copy);
    app.Step(0.02f);
    return 0;
}
