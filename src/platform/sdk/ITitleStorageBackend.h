// ITitleStorageBackend: what the title-storage client needs of the platform SDK: list a slot's file for a
// platform, branch and build, then download it. The platform binding installs the SDK's implementation with
// SetCurrent; without one every request fails at once with OrbitError::Unknown. Callbacks arrive on the main
// thread (the SDK's pump).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/OrbitError.h"

class ITitleStorageBackend {
public:
    // One listed file: its last-updated text ("ddd MMM dd HH:mm:ss yyyy", UTC) and, once downloaded, its
    // bytes.
    class DownloadData {
    public:
        virtual ~DownloadData() = default;
        virtual std::string GetLastUpdated() const = 0;
        virtual void Download(std::function<void(orbit::OrbitError)> onDone) = 0;
        virtual std::vector<uint8_t> GetDownloadedFile() const = 0;
    };
    using GetCallback = std::function<void(orbit::OrbitError, std::shared_ptr<DownloadData>)>;

    virtual ~ITitleStorageBackend() = default;
    // build: empty when the configuration names none.
    virtual void Get(const std::string& platform, int32_t slotId, const std::string& branch,
                     const std::optional<std::string>& build, GetCallback onListed) = 0;

    // The installed backend, or null. Not owned.
    static ITitleStorageBackend* Current() { return Slot(); }
    static void SetCurrent(ITitleStorageBackend* backend) { Slot() = backend; }

private:
    static ITitleStorageBackend*& Slot() {
        static ITitleStorageBackend* current = nullptr;
        return current;
    }
};
