// One HTTP(S) or file request, run on the transfer worker (WebRequests) and polled from the main thread.
//
//     rt::WebRequest r = rt::WebRequest::Get(url);
//     r.Send();
//     ... each frame: if (r.isDone()) { r.result(), r.error(), r.text() ... }
//
// A request is sent once. Destroying or aborting an unfinished request stops its transfer. The response body
// is capped (WebRequests::DefaultMaxBodyBytes unless SetMaxBodyBytes): a larger body ends the request with
// DataProcessingError instead of filling memory. An HTTP status of 400 or more is a ProtocolError whose
// error text is the status line ("HTTP/1.1 404 Not Found"); the body is kept. Not thread-safe: one owner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/WebTransfer.h"

namespace rt {

class WebRequest {
public:
    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, std::string body,
                           std::string_view contentType = "application/x-www-form-urlencoded");
    // A form POST: fields percent-escaped and joined as name=value&name=value.
    static WebRequest PostForm(std::string url,
                               const std::vector<std::pair<std::string, std::string>>& fields);
    static WebRequest Put(std::string url, std::string body,
                          std::string_view contentType = "application/octet-stream");
    // Percent-escapes everything but letters, digits and "-._~".
    static std::string EscapeURL(std::string_view text);
    // The URL as it may be logged: scheme, host and path, without user information, query or fragment
    // (they may carry tokens).
    static std::string LoggableURL(std::string_view url);

    WebRequest() = default;  // an empty request: never done
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    const std::string& url() const;
    const std::string& method() const;

    // Settings, before Send. A header name or value holding a line break is refused (logged, not sent).
    void SetRequestHeader(std::string_view name, std::string_view value);
    void SetTimeoutSeconds(int seconds);  // whole transfer; 0 = no limit beyond the stall timeout
    void SetMaxBodyBytes(uint64_t bytes);

    // Starts the transfer; later calls do nothing.
    void Send();
    // Stops an unfinished transfer: it ends as a ConnectionError "Request aborted".
    void Abort();

    bool isSent() const { return sent_; }
    bool isDone() const;

    // Fractions are 0 to 1 (0 while the size is unknown, 1 once done); bytes as received or sent so far.
    float downloadProgress() const;
    uint64_t downloadedBytes() const;
    uint64_t expectedBytes() const;  // announced body size, 0 while unknown
    float uploadProgress() const;
    uint64_t uploadedBytes() const;

    // Valid once done; InProgress, 0 and empty before.
    WebResult result() const;
    long responseCode() const;         // HTTP status; 0 for file URLs and failed connections
    const std::string& error() const;  // empty on success
    const std::string& text() const { return data(); }
    const std::string& data() const;
    // Moves the body out (once done), leaving data() empty: for large downloads handed on.
    std::string TakeData();
    // The value of a response header (names compare without case), empty when absent.
    std::string GetResponseHeader(std::string_view name) const;

private:
    explicit WebRequest(std::string url, std::string method);
    bool Configurable(const char* what) const;

    std::shared_ptr<WebTransfer> transfer_;
    bool sent_ = false;
};

}  // namespace rt
