#include "web/WebRequest.h"

#include <algorithm>

#include <fmt/format.h>

#include "Log.h"
#include "web/WebRequests.h"

namespace rt {
namespace {

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : transfer_(std::make_shared<WebTransfer>()) {
    transfer_->url = std::move(url);
    transfer_->method = std::move(method);
    transfer_->maxBodyBytes = WebRequests::DefaultMaxBodyBytes();
}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::move(url), "GET");
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
    WebRequest r(std::move(url), "POST");
    r.transfer_->body = std::move(body);
    r.SetRequestHeader("Content-Type", contentType);
    return r;
}

WebRequest WebRequest::PostForm(std::string url,
                                const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += EscapeURL(name);
        body += '=';
        body += EscapeURL(value);
    }
    return Post(std::move(url), std::move(body));
}

WebRequest WebRequest::Put(std::string url, std::string body, std::string_view contentType) {
    WebRequest r(std::move(url), "PUT");
    r.transfer_->body = std::move(body);
    r.SetRequestHeader("Content-Type", contentType);
    return r;
}

std::string WebRequest::LoggableURL(std::string_view url) {
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    size_t authority = url.find("://");
    if (authority == std::string_view::npos) return std::string(url);
    authority += 3;
    size_t pathStart = std::min(url.find('/', authority), url.size());
    size_t at = url.substr(0, pathStart).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(url);
    return std::string(url.substr(0, authority)) + std::string(url.substr(at + 1));
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        Abort();
        transfer_ = std::move(other.transfer_);
        sent_ = other.sent_;
        other.sent_ = false;
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abort();
}

const std::string& WebRequest::url() const {
    return transfer_ ? transfer_->url : Empty();
}
const std::string& WebRequest::method() const {
    return transfer_ ? transfer_->method : Empty();
}

bool WebRequest::Configurable(const char* what) const {
    if (!transfer_) return false;
    if (sent_) {
        Log::Error(fmt::format("WebRequest {}: {} after Send is ignored", LoggableURL(transfer_->url), what));
        return false;
    }
    return true;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!Configurable("SetRequestHeader")) return;
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
        name.find(':') != std::string_view::npos) {
        Log::Error(fmt::format("WebRequest {}: refused a malformed header", LoggableURL(transfer_->url)));
        return;
    }
    auto& headers = transfer_->headers;
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const std::string& h) {
                                     return h.size() > name.size() && h[name.size()] == ':' &&
                                            EqualNoCase(std::string_view(h).substr(0, name.size()), name);
                                 }),
                  headers.end());
    headers.push_back(fmt::format("{}: {}", name, value));
}

void WebRequest::SetTimeoutSeconds(int seconds) {
    if (Configurable("SetTimeoutSeconds")) transfer_->timeoutMs = std::max(seconds, 0) * 1000L;
}

void WebRequest::SetMaxBodyBytes(uint64_t bytes) {
    if (Configurable("SetMaxBodyBytes")) transfer_->maxBodyBytes = bytes;
}

void WebRequest::Send() {
    if (!transfer_ || sent_) return;
    sent_ = true;
    transfer_->connectTimeoutMs = WebRequests::ConnectTimeoutSeconds() * 1000L;
    transfer_->stallSeconds = WebRequests::StallTimeoutSeconds();
    transfer_->minBytesPerSecond = WebRequests::MinBytesPerSecond();
    // Bounds of the client's own beside what the request (or a server's word it took) says.
    if (transfer_->timeoutMs == 0) transfer_->timeoutMs = WebRequests::MaxTransferSeconds() * 1000L;
    transfer_->maxBodyBytes = std::min(transfer_->maxBodyBytes, WebRequests::MaxFileBytes());
    WebRequests::Submit(transfer_);
}

void WebRequest::Abort() {
    if (!transfer_ || !sent_ || transfer_->done.load(std::memory_order_acquire)) return;
    transfer_->abort.store(true);
    WebRequests::Wake();
}

bool WebRequest::isDone() const {
    return transfer_ && transfer_->done.load(std::memory_order_acquire);
}

float WebRequest::downloadProgress() const {
    if (!transfer_) return 0;
    if (isDone()) return 1;
    uint64_t expected = transfer_->expected.load(std::memory_order_relaxed);
    if (expected == 0) return 0;
    return std::min(1.0f, static_cast<float>(transfer_->received.load(std::memory_order_relaxed)) /
                              static_cast<float>(expected));
}

uint64_t WebRequest::downloadedBytes() const {
    return transfer_ ? transfer_->received.load() : 0;
}
uint64_t WebRequest::expectedBytes() const {
    return transfer_ ? transfer_->expected.load() : 0;
}

float WebRequest::uploadProgress() const {
    if (!transfer_) return 0;
    if (isDone()) return 1;
    uint64_t total = transfer_->toSend.load(std::memory_order_relaxed);
    if (total == 0) return 0;
    return std::min(1.0f, static_cast<float>(transfer_->sent.load(std::memory_order_relaxed)) /
                              static_cast<float>(total));
}

uint64_t WebRequest::uploadedBytes() const {
    return transfer_ ? transfer_->sent.load() : 0;
}

WebResult WebRequest::result() const {
    return isDone() ? transfer_->result : WebResult::InProgress;
}
long WebRequest::responseCode() const {
    return isDone() ? transfer_->responseCode : 0;
}
const std::string& WebRequest::error() const {
    return isDone() ? transfer_->error : Empty();
}
const std::string& WebRequest::data() const {
    return isDone() ? transfer_->data : Empty();
}

std::string WebRequest::TakeData() {
    return isDone() ? std::move(transfer_->data) : std::string();
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    if (!isDone()) return {};
    for (auto& [key, value] : transfer_->responseHeaders)
        if (EqualNoCase(key, name)) return value;
    return {};
}

}  // namespace rt
