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
    // A transfer that moves less than MinBytesPerSecond on average for this long is aborted (30 s).
    static int StallTimeoutSeconds();
    static void SetStallTimeoutSeconds(int seconds);
    // The slowest rate a transfer may keep (512 bytes per second over the stall time): a server that trickles
    // a byte at a time is given up like one that is silent.
    static int MinBytesPerSecond();
    static void SetMinBytesPerSecond(int bytes);
    // The longest a request may take when it sets no timeout of its own (600 s).
    static int MaxTransferSeconds();
    static void SetMaxTransferSeconds(int seconds);
    // The largest body any request accepts, whatever cap it sets (128 MiB): the cap a server's own word (a
    // declared size) gives is never more than this.
    static uint64_t MaxFileBytes();
    static void SetMaxFileBytes(uint64_t bytes);
    // Memory the bodies of all running transfers may hold together (64 MiB). Past it, every transfer but the
    // oldest waits (its body stops growing) until the bodies held shrink; the oldest goes on alone, so memory
    // stays below this plus one file's ceiling and every transfer ends.
    static uint64_t MaxBodiesInFlightBytes();
    static void SetMaxBodiesInFlightBytes(uint64_t bytes);
    // Bytes held by the bodies of running transfers now, and the most held at once since the last reset.
    static uint64_t BodiesInFlightBytes();
    static uint64_t PeakBodiesInFlightBytes();
    static void ResetPeakBodiesInFlightBytes();

    // Transfers queued or running on the worker.
    static int ActiveCount();

    // For WebRequest: hands a prepared transfer to the worker; wakes the worker to look at abort flags.
    static void Submit(std::shared_ptr<WebTransfer> transfer);
    static void Wake();
};

}  // namespace rt
