#include "TitleStorage.h"

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>

#include "CallbackFunctors.h"
#include "NativeLibrary.h"
#include "SdkRequest.h"

namespace orbit::TitleStorage {

void DownloadData::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_TitleStorage_DownloadData", void(void*))(h);
}

std::string DownloadData::_GetLastUpdated() {
    return NativeLibrary::TakeTextOrEmpty(
        ORBIT_ENTRY("orbit_TitleStorage_DownloadData__GetLastUpdated", char*(void*))(nativeHandle));
}

std::shared_ptr<AsyncOperationProxy> DownloadData::Download(Callbacks::VoidCallback cb) {
    return _impl::Request<CallbackFunctorImpls::VoidCallback>(
        std::move(cb),
        [this](void* f) {
            return ORBIT_ENTRY("orbit_TitleStorage_DownloadData_Download", void*(void*, void*))(nativeHandle,
                                                                                                f);
        },
        false);
}

std::optional<std::vector<uint8_t>> DownloadData::_GetDownloadedFile() {
    void* view =
        ORBIT_ENTRY("orbit_TitleStorage_DownloadData__GetDownloadedFile", void*(void*))(nativeHandle);
    if (!view) return std::nullopt;
    return ArrayView_byte::CreateCsArray(NewProxy<ArrayView_byte>(view, true, proxyListHandle.lock()));
}

std::shared_ptr<AsyncOperationProxy> Funcs::Get(const std::string& platform, SlotId slot,
                                                const std::string& branch, const std::string& build,
                                                Callbacks::TitleStorageGetCallback cb) {
    return _impl::Request<CallbackFunctorImpls::TitleStorageGetCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("Get", void*(const char*, uint64_t, const char*, const char*, void*))(
                platform.c_str(), static_cast<uint64_t>(slot), branch.c_str(), build.c_str(), f);
        },
        false);
}

std::optional<int64_t> ParseLastUpdated(const std::string& text) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    const std::string s = text.substr(begin, end - begin);
    // "ddd MMM dd HH:mm:ss yyyy": 24 characters; the day of month may be a blank and one digit.
    if (s.size() != 24 || s[3] != ' ' || s[7] != ' ' || s[10] != ' ' || s[13] != ':' || s[16] != ':' ||
        s[19] != ' ')
        return std::nullopt;
    // Digits only: from_chars alone would take a sign ("-1" as an hour, "-999" as a year).
    auto number = [&](size_t at, size_t n, int& out) {
        for (size_t i = at; i < at + n; ++i)
            if (s[i] < '0' || s[i] > '9') return false;
        auto [p, ec] = std::from_chars(s.data() + at, s.data() + at + n, out);
        return ec == std::errc() && p == s.data() + at + n;
    };
    int weekday = -1, month = -1;
    for (int i = 0; i < 7; ++i)
        if (s.compare(0, 3, kDays[i]) == 0) weekday = i;
    for (int i = 0; i < 12; ++i)
        if (s.compare(4, 3, kMonths[i]) == 0) month = i + 1;
    int day = 0, hour = 0, minute = 0, second = 0, year = 0;
    const bool padded = s[8] == ' ';
    if (weekday < 0 || month < 0 || !(padded ? number(9, 1, day) : number(8, 2, day)) ||
        !number(11, 2, hour) || !number(14, 2, minute) || !number(17, 2, second) || !number(20, 4, year))
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    const sys_days days{date};
    // The day name must agree with the date, as a strict parse of the form demands.
    if (std::chrono::weekday{days}.c_encoding() != static_cast<unsigned>(weekday)) return std::nullopt;
    return duration_cast<seconds>(days.time_since_epoch()).count() + hour * 3600 + minute * 60 + second;
}

}  // namespace orbit::TitleStorage
