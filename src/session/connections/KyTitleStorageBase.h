// KyTitleStorageBase: one slot of the platform's title storage (a small configuration file published per
// platform, branch and build). MakeRequest asks for the slot's file; the answer comes later, on the main
// thread: OnFileLoaded of the typed storage (KyTitleStorage<T>) once the file is loaded, or
// OnTitleStorageFailure with the SDK's error code. The request itself is the platform binding's: a storage
// kind implements MakeRequest and, once the file is in, calls LoadFile.
#pragma once

#include <cstdint>
#include <string>

#include "Event.h"
#include "platform/sdk/OrbitError.h"

enum class TitleStorageSlotType : int32_t { CONNECTION_INFO = 1, CDN = 2 };

class KyTitleStorageBase {
public:
    explicit KyTitleStorageBase(TitleStorageSlotType slotType) : _slotType(slotType) {}
    KyTitleStorageBase(const KyTitleStorageBase&) = delete;
    KyTitleStorageBase& operator=(const KyTitleStorageBase&) = delete;
    virtual ~KyTitleStorageBase() = default;

    TitleStorageSlotType SlotType() const { return _slotType; }
    virtual std::string Platform() const { return "googleplay"; }
    virtual std::string FileType() const = 0;
    virtual void MakeRequest() = 0;

    rt::Event<orbit::OrbitError> OnTitleStorageFailure;

protected:
    // The slot's file is loaded: tells the listeners.
    virtual void LoadFile() = 0;

private:
    TitleStorageSlotType _slotType;
};
