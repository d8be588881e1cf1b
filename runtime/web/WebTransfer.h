// The state one web request shares between its handle (main thread) and the transfer worker.
//
// The request part is written by the handle before submission and read-only afterwards. Progress counters
// are atomics that either side may read at any time. The result part is written by the worker only, before
// it sets `done` (release); the handle reads it only after seeing `done` (acquire).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// What became of a request. Values as the engine's request result.
enum class WebResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

struct WebTransfer {
    // Request, fixed at submission.
    std::string url;
    std::string method = "GET";        // GET, POST or PUT
    std::string body;                  // sent with POST and PUT
    std::vector<std::string> headers;  // "Name: value"
    uint64_t maxBodyBytes = 0;         // the response body may not exceed this
    long timeoutMs = 0;                // whole transfer; 0 = no limit (the stall limit still applies)
    long connectTimeoutMs = 0;
    long stallSeconds = 0;  // abort when less than minBytesPerSecond arrives on average for this long
    long minBytesPerSecond = 1;

    // Progress.
    std::atomic<uint64_t> received{0};
    std::atomic<uint64_t> expected{0};  // 0 while unknown
    std::atomic<uint64_t> sent{0};
    std::atomic<uint64_t> toSend{0};
    std::atomic<bool> abort{false};
    std::atomic<bool> done{false};

    // Result.
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string error;
    std::string data;
    std::string statusLine;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
};

}  // namespace rt
