// The offline lobby's tab-separated tables (PvP chest rewards, loot reward values, chest list, arena trophies)
// as a content update may bring them: the input holds the four texts separated by form feeds. Starting the
// offline lobby on them must never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Log.h"
#include "Object.h"
#include "TextAsset.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"

using ProjectVantor::MobileLobby::FakeMobileLobby;

// Client types are registered once per process. Each input is then cut into four table texts, a
// FakeMobileLobby is started on them inside a fresh Application, and after three frames everything
// is torn down. Preferences live in a per-process directory emptied before each input, so no run
// depends on what an earlier one saved.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    ProjectVantor::RegisterClientTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fuzz-offline-tables-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    rt::KeyValueStore::ResetDefault((dir / "prefs.json").string());
    std::vector<std::string> parts(4);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (size_t i = 0; i < parts.size(); ++i) {
        // The last part takes all that remains, further form feeds included, and missing parts
        // become empty: "a", a form feed and "b" give "a", "b" and two empty tables.
        const size_t cut = i + 1 < parts.size() ? input.find('\f') : std::string_view::npos;
        parts[i] = std::string(input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    }
    {
        rt::Application app;
        auto* tables = rt::CreateInstance<FakeLobbyData>();
        tables->m_PvpChestRewards = rt::Ref<rt::TextAsset>(rt::New<rt::TextAsset>(parts[0]));
        tables->m_lootRewardValue = rt::Ref<rt::TextAsset>(rt::New<rt::TextAsset>(parts[1]));
        tables->m_chestList = rt::Ref<rt::TextAsset>(rt::New<rt::TextAsset>(parts[2]));
        tables->m_ArenaTrophyData = rt::Ref<rt::TextAsset>(rt::New<rt::TextAsset>(parts[3]));
        auto lobby = std::make_unique<FakeMobileLobby>(tables);
        for (int i = 0; i < 3; ++i) app.Step(0.02f);
        // The lobby goes first because it was built on tables, which DestroyAll then destroys. The
        // application outlives both, until the block ends.
        lobby.reset();
        rt::ObjectTable::DestroyAll();
    }
    rt::KeyValueStore::ResetDefault((dir / "after.json").string());
    return 0;
}
