// Two small records the client keeps in its key-value store and reads back at every start: a title-storage
// file's stamp (its build and last-updated time) and the store's bought-once product list. Any text is read
// as each; what reads is written again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Log.h"
#include "Reflection.h"
#include "menus/progression/store/StoreManager.h"
#include "session/connections/KyTitleStorageBase.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto stamp = KyTitleStorageBase::ReadStamp(text)) {
        auto again = KyTitleStorageBase::ReadStamp(rt::ToJson(*stamp).dump());
        if (!again || again->Build != stamp->Build || again->LastUpdatedTime != stamp->LastUpdatedTime)
            __builtin_trap();
    }
    const StoreManager::IgnoredProducts bought = StoreManager::ReadIgnoredProducts(text);
    const StoreManager::IgnoredProducts again = StoreManager::ReadIgnoredProducts(rt::ToJson(bought).dump());
    if (again.m_productsIds != bought.m_productsIds) __builtin_trap();
    return 0;
}
