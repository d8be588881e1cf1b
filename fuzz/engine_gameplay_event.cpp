// Lobby gameplay-event records from their JSON text, for every kind (and kinds outside the enumeration):
// building the record and writing it back never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Log.h"
#include "gameplayevents/GameplayEventFactory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    using namespace ProjectVantor::MobileLobby::GameplayEvents;
    auto kind = static_cast<GameplayEvent>(static_cast<int8_t>(data[0]) % 20);
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (auto record = GameplayEventFactory::MakeGamePlayEvent(kind, text)) (void)record->ToJson();
    return 0;
}
