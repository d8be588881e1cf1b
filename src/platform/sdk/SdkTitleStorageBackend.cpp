#include "platform/sdk/SdkTitleStorageBackend.h"

#include <utility>

#include "Log.h"
#include "platform/sdk/OrbitExceptions.h"
#include "platform/sdk/TitleStorage.h"

namespace orbit {
namespace {

class SdkDownloadData : public ITitleStorageBackend::DownloadData {
public:
    explicit SdkDownloadData(std::shared_ptr<TitleStorage::DownloadData> data) : _data(std::move(data)) {}

    std::string GetLastUpdated() const override {
        try {
            return _data->_GetLastUpdated();
        } catch (const SdkException& e) {
            rt::Log::Exception(std::string("[orbit] Title storage: ") + e.what());
            return {};
        }
    }

    void Download(std::function<void(OrbitError)> onDone) override {
        auto done = std::make_shared<std::function<void(OrbitError)>>(std::move(onDone));
        try {
            // The proxy is kept alive by the request's callback until the content is copied out.
            auto keep = _data;
            auto op = _data->Download([done, keep](uint64_t, OrbitError error, auto) { (*done)(error); });
            if (op && op->IsValid()) return;
        } catch (const SdkException& e) {
            rt::Log::Exception(std::string("[orbit] Title storage download: ") + e.what());
        }
        (*done)(OrbitError::Unknown);
    }

    std::vector<uint8_t> GetDownloadedFile() const override {
        try {
            return _data->_GetDownloadedFile().value_or(std::vector<uint8_t>{});
        } catch (const SdkException& e) {
            rt::Log::Exception(std::string("[orbit] Title storage: ") + e.what());
            return {};
        }
    }

private:
    std::shared_ptr<TitleStorage::DownloadData> _data;
};

}  // namespace

void SdkTitleStorageBackend::Get(const std::string& platform, int32_t slotId, const std::string& branch,
                                 const std::optional<std::string>& build, GetCallback onListed) {
    auto done = std::make_shared<GetCallback>(std::move(onListed));
    if (slotId >= 0) {
        try {
            auto op = TitleStorage::Funcs::Get(
                platform, TitleStorage::SlotId{static_cast<uint64_t>(slotId)}, branch, build.value_or(""),
                [done](uint64_t, std::shared_ptr<TitleStorage::DownloadData> data, OrbitError error, auto) {
                    std::shared_ptr<DownloadData> wrapped;
                    if (data) wrapped = std::make_shared<SdkDownloadData>(std::move(data));
                    (*done)(error, std::move(wrapped));
                });
            if (op && op->IsValid()) return;
        } catch (const SdkException& e) {
            rt::Log::Exception(std::string("[orbit] Title storage: ") + e.what());
        }
    }
    (*done)(OrbitError::Unknown, nullptr);
}

SdkTitleStorageBackend& SdkTitleStorageBackend::Instance() {
    static SdkTitleStorageBackend instance;
    return instance;
}

}  // namespace orbit
