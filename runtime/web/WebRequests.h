// The transfer worker behind every rt::WebRequest, and the defaults new requests take.
//
// One background thread runs every transfer through libcurl's multi interface; it starts with the first
// request and stops (aborting what is still running) when the process exits. Results go back through each
// request's shared state, which the owner polls from the main thread (WebRequest::isDone): no frame hook is
// needed. Only http, https and file URLs are served; redirects may only lead to http or https.
#pragma once

#include <cstdint>
#include <memory>

namespace rt {

struct WebTransfer;

class WebRequests {
public:
    // Largest response body a request accepts unless it sets its own cap (64 MiB).
    static uint64_t DefaultMaxBodyBytes();
    static void SetDefaultMaxBodyBytes(uint64_t bytes);
    // Time allowed to establish a connection (15 s).
    static int ConnectTimeoutSeconds();
    static void SetConnectTimeoutSeconds(int seconds);
    // A transfer that moves less than one byte per second for this long is aborted (30 s).
    static int StallTimeoutSeconds();
    static void SetStallTimeoutSeconds(int seconds);

    // Transfers queued or running on the worker.
    static int ActiveCount();

    // For WebRequest: hands a prepared transfer to the worker; wakes the worker to look at abort flags.
    static void Submit(std::shared_ptr<WebTransfer> transfer);
    static void Wake();
};

}  // namespace rt
