/*
 * Keeps the shared configuration in one slot, filled on the first request or replaced through
 * SetCurrent. A configuration loaded by Current gets its request objects at once; one passed to
 * SetCurrent is stored as it is, so its owner must call Initialize or set them.
 */
#include "TitleStorageConfig.h"

#include <stdexcept>

#include "KyJsonTitleStorage.h"
#include "Resources.h"

namespace {

std::shared_ptr<TitleStorageConfig>& CurrentSlot() {
    static std::shared_ptr<TitleStorageConfig> current;
    return current;
}

bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

std::shared_ptr<TitleStorageConfig> TitleStorageConfig::LoadFromResources() {
    std::string text;
    // Parsing runs with exceptions off, so bad JSON yields a value that is not an object and meets
    // the same check as a missing resource.
    auto json = rt::Resources::ReadText("TitleStorageConfig", text) ? rt::Json::parse(text, nullptr, false)
                                                                    : rt::Json();
    if (!json.is_object()) {
        throw std::runtime_error(
            "Could not load title storage config from Resources - this config asset must exist for the game "
            "to "
            "function.  You can create one using the menu option Orbit -> Title Storage Config.");
    }
    auto config = std::make_shared<TitleStorageConfig>();
    rt::FromJson(json, *config);
    return config;
}

TitleStorageConfig* TitleStorageConfig::Current() {
    auto& slot = CurrentSlot();
    // If loading throws, the slot stays empty and the next call tries again. Setting a null
    // configuration also makes the next call load.
    if (!slot) {
        slot = LoadFromResources();
        slot->Initialize();
    }
    return slot.get();
}

void TitleStorageConfig::SetCurrent(std::shared_ptr<TitleStorageConfig> config) {
    CurrentSlot() = std::move(config);
}

void TitleStorageConfig::Initialize() {
    _connectionInfoStorage = std::make_shared<KyLobbyConnectionTitleStorage>();
    _cdnInfoStorage = std::make_shared<KyCDNTitleStorage>();
}

std::string TitleStorageConfig::FullBranch() const {
    // "test" with tag "a" gives "test-a"; a tag of spaces alone gives "test".
    return IsBlankText(BranchTag) ? Branch : Branch + "-" + BranchTag;
}
