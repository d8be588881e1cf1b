#include "web/WebRequests.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "web/WebTransfer.h"

namespace rt {
namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;

std::atomic<uint64_t> gMaxBodyBytes{64ull * 1024 * 1024};
std::atomic<int> gConnectTimeout{15};
std::atomic<int> gStallTimeout{30};
std::atomic<int> gMinRate{512};
std::atomic<int> gMaxTransferSeconds{600};
std::atomic<uint64_t> gMaxFileBytes{128ull * 1024 * 1024};
std::atomic<uint64_t> gMaxInFlight{64ull * 1024 * 1024};
std::atomic<uint64_t> gInFlight{0};
std::atomic<uint64_t> gPeakInFlight{0};
std::atomic<int> gActive{0};

void AddInFlight(uint64_t bytes) {
    const uint64_t now = gInFlight.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    uint64_t peak = gPeakInFlight.load(std::memory_order_relaxed);
    while (now > peak && !gPeakInFlight.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

const char* ReasonPhrase(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

// "HTTP/1.1 404 Not Found" as the server sent it, completed with the standard phrase when it sent none.
std::string StatusText(const WebTransfer& t) {
    std::string line = t.statusLine;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    if (line.empty()) return fmt::format("HTTP/1.1 {} {}", t.responseCode, ReasonPhrase(t.responseCode));
    if (std::count(line.begin(), line.end(), ' ') < 2 && *ReasonPhrase(t.responseCode))
        line += fmt::format(" {}", ReasonPhrase(t.responseCode));
    return line;
}

struct Active {
    std::shared_ptr<WebTransfer> transfer;
    curl_slist* headers = nullptr;
    uint64_t sequence = 0;  // start order: the lowest running one is never held back
    bool oldest = false;
    bool paused = false;
    bool overCap = false;
    size_t headerBytes = 0;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& a = *static_cast<Active*>(user);
    auto& t = *a.transfer;
    size_t bytes = size * count;
    if (t.abort.load(std::memory_order_relaxed)) return 0;
    if (t.data.size() + bytes > t.maxBodyBytes) {
        a.overCap = true;
        return 0;
    }
    // Past the memory all bodies may hold, this one waits (curl keeps the data and hands it again later).
    if (!a.oldest && gInFlight.load(std::memory_order_relaxed) + bytes > gMaxInFlight.load()) {
        a.paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    t.data.append(data, bytes);
    AddInFlight(bytes);
    t.received.store(t.data.size(), std::memory_order_relaxed);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& a = *static_cast<Active*>(user);
    auto& t = *a.transfer;
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {  // a new response (after a redirect or a 100 Continue)
        t.statusLine = std::string(line);
        t.responseHeaders.clear();
        a.headerBytes = 0;
        return bytes;
    }
    a.headerBytes += bytes;
    if (a.headerBytes > kMaxHeaderBytes) return bytes;  // keep the transfer, stop storing
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
        return std::string(s);
    };
    t.responseHeaders.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    return bytes;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto& t = *static_cast<Active*>(user)->transfer;
    if (dlTotal > 0) t.expected.store(static_cast<uint64_t>(dlTotal), std::memory_order_relaxed);
    t.toSend.store(static_cast<uint64_t>(std::max<curl_off_t>(ulTotal, 0)), std::memory_order_relaxed);
    t.sent.store(static_cast<uint64_t>(std::max<curl_off_t>(ulNow, 0)), std::memory_order_relaxed);
    return t.abort.load(std::memory_order_relaxed) ? 1 : 0;
}

void Finish(WebTransfer& t, WebResult result, std::string error) {
    t.result = result;
    t.error = std::move(error);
    t.done.store(true, std::memory_order_release);
    gActive.fetch_sub(1, std::memory_order_relaxed);
}

class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
        instance_.store(this);
    }

    ~Worker() {
        instance_.store(nullptr);
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    static Worker& Get() {
        static Worker worker;
        return worker;
    }
    static Worker* IfRunning() { return instance_.load(); }

    void Submit(std::shared_ptr<WebTransfer> t) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }
    void Wake() { curl_multi_wakeup(multi_); }

private:
    void Run() {
        for (;;) {
            std::vector<std::shared_ptr<WebTransfer>> fresh;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                fresh.swap(incoming_);
            }
            for (auto& t : fresh) Start(std::move(t));
            DropAborted();
            Resume();
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
                if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
            Resume();
            curl_multi_poll(multi_, nullptr, 0, 250, nullptr);
        }
        // Shutting down: nothing will be sent any more.
        std::vector<std::shared_ptr<WebTransfer>> fresh;
        {
            std::lock_guard lock(mutex_);
            fresh.swap(incoming_);
        }
        for (auto& t : fresh) Finish(*t, WebResult::ConnectionError, "Request aborted");
        while (!active_.empty())
            Remove(active_.begin()->first, WebResult::ConnectionError, "Request aborted");
    }

    void Start(std::shared_ptr<WebTransfer> t) {
        if (t->abort.load()) {
            Finish(*t, WebResult::ConnectionError, "Request aborted");
            return;
        }
        CURL* h = curl_easy_init();
        if (!h) {
            Finish(*t, WebResult::ConnectionError, "Out of memory");
            return;
        }
        auto a = std::make_unique<Active>();
        a->transfer = std::move(t);
        WebTransfer& tr = *a->transfer;
        for (auto& line : tr.headers) a->headers = curl_slist_append(a->headers, line.c_str());
        a->headers = curl_slist_append(a->headers, "Expect:");

        curl_easy_setopt(h, CURLOPT_URL, tr.url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(h, CURLOPT_USERAGENT, "vantor-runtime");
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, a->headers);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, tr.connectTimeoutMs);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, tr.timeoutMs);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, std::max(tr.minBytesPerSecond, 1L));
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, tr.stallSeconds);
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(tr.maxBodyBytes));
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, a->errorBuffer.data());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, a.get());
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, a.get());
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, a.get());
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        if (tr.method == "POST" || tr.method == "PUT") {
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(tr.body.size()));
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, tr.body.data());
            if (tr.method == "PUT") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "PUT");
        }
        if (curl_multi_add_handle(multi_, h) != CURLM_OK) {
            curl_slist_free_all(a->headers);
            curl_easy_cleanup(h);
            Finish(tr, WebResult::ConnectionError, "Cannot start the transfer");
            return;
        }
        a->sequence = ++started_;
        active_.emplace(h, std::move(a));
    }

    // The oldest running transfer goes on whatever the others hold; the waiting ones go on once there is
    // room.
    void Resume() {
        Active* oldest = nullptr;
        for (auto& [h, a] : active_)
            if (!oldest || a->sequence < oldest->sequence) oldest = a.get();
        for (auto& [h, a] : active_) {
            a->oldest = a.get() == oldest;
            if (!a->paused) continue;
            if (!a->oldest && gInFlight.load(std::memory_order_relaxed) >= gMaxInFlight.load()) continue;
            a->paused = false;
            curl_easy_pause(h, CURLPAUSE_CONT);  // may deliver (and pause again) at once
        }
    }

    void DropAborted() {
        std::vector<CURL*> aborted;
        for (auto& [h, a] : active_)
            if (a->transfer->abort.load()) aborted.push_back(h);
        for (CURL* h : aborted) Remove(h, WebResult::ConnectionError, "Request aborted");
    }

    void Complete(CURL* h, CURLcode code) {
        auto it = active_.find(h);
        if (it == active_.end()) return;
        Active& a = *it->second;
        WebTransfer& t = *a.transfer;
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        t.responseCode = status;

        WebResult result = WebResult::Success;
        std::string error;
        if (t.abort.load()) {
            result = WebResult::ConnectionError;
            error = "Request aborted";
        } else if (a.overCap || code == CURLE_FILESIZE_EXCEEDED) {
            result = WebResult::DataProcessingError;
            error = fmt::format("Response body exceeds the limit of {} bytes", t.maxBodyBytes);
        } else if (code != CURLE_OK) {
            result = WebResult::ConnectionError;
            error =
                a.errorBuffer[0] ? std::string(a.errorBuffer.data()) : std::string(curl_easy_strerror(code));
        } else if (status >= 400) {
            result = WebResult::ProtocolError;
            error = StatusText(t);
        }
        Remove(h, result, std::move(error));
    }

    void Remove(CURL* h, WebResult result, std::string error) {
        auto it = active_.find(h);
        std::unique_ptr<Active> a = std::move(it->second);
        active_.erase(it);
        curl_multi_remove_handle(multi_, h);
        curl_easy_cleanup(h);
        curl_slist_free_all(a->headers);
        // The body now belongs to its request: it no longer counts as held by a running transfer.
        gInFlight.fetch_sub(a->transfer->data.size(), std::memory_order_relaxed);
        Finish(*a->transfer, result, std::move(error));
    }

    static inline std::atomic<Worker*> instance_{nullptr};
    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    bool stop_ = false;
    std::vector<std::shared_ptr<WebTransfer>> incoming_;
    std::unordered_map<CURL*, std::unique_ptr<Active>> active_;
    uint64_t started_ = 0;
};

}  // namespace

uint64_t WebRequests::DefaultMaxBodyBytes() {
    return gMaxBodyBytes.load();
}
void WebRequests::SetDefaultMaxBodyBytes(uint64_t bytes) {
    gMaxBodyBytes.store(bytes);
}
int WebRequests::ConnectTimeoutSeconds() {
    return gConnectTimeout.load();
}
void WebRequests::SetConnectTimeoutSeconds(int seconds) {
    gConnectTimeout.store(std::max(seconds, 1));
}
int WebRequests::StallTimeoutSeconds() {
    return gStallTimeout.load();
}
void WebRequests::SetStallTimeoutSeconds(int seconds) {
    gStallTimeout.store(std::max(seconds, 1));
}
int WebRequests::MinBytesPerSecond() {
    return gMinRate.load();
}
void WebRequests::SetMinBytesPerSecond(int bytes) {
    gMinRate.store(std::max(bytes, 1));
}
int WebRequests::MaxTransferSeconds() {
    return gMaxTransferSeconds.load();
}
void WebRequests::SetMaxTransferSeconds(int seconds) {
    gMaxTransferSeconds.store(std::max(seconds, 1));
}
uint64_t WebRequests::MaxFileBytes() {
    return gMaxFileBytes.load();
}
void WebRequests::SetMaxFileBytes(uint64_t bytes) {
    gMaxFileBytes.store(bytes);
}
uint64_t WebRequests::MaxBodiesInFlightBytes() {
    return gMaxInFlight.load();
}
void WebRequests::SetMaxBodiesInFlightBytes(uint64_t bytes) {
    gMaxInFlight.store(bytes);
    Wake();
}
uint64_t WebRequests::BodiesInFlightBytes() {
    return gInFlight.load();
}
uint64_t WebRequests::PeakBodiesInFlightBytes() {
    return gPeakInFlight.load();
}
void WebRequests::ResetPeakBodiesInFlightBytes() {
    gPeakInFlight.store(gInFlight.load());
}

int WebRequests::ActiveCount() {
    return gActive.load();
}

void WebRequests::Submit(std::shared_ptr<WebTransfer> transfer) {
    gActive.fetch_add(1, std::memory_order_relaxed);
    Worker::Get().Submit(std::move(transfer));
}

void WebRequests::Wake() {
    if (Worker* w = Worker::IfRunning()) w->Wake();
}

}  // namespace rt
