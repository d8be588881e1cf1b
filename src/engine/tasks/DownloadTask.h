// DownloadTask: fetches one address with a GET request and keeps the response as text or bytes. It waits
// while the device has no network and retries a failed request without limit, waiting RetryDelay (longer
// after each failure in a row) between attempts and logging each failure. The status stays Running until an
// attempt succeeds, so the task manager never counts a failing download as finished; the callback runs
// once, after the successful attempt. The work runs in a pooled routine that Init starts; OnExecute does
// nothing. Main thread only.
//
// The texture, audio-clip and movie kinds make no request (nothing in the client downloads them): such a
// task stays Running with progress 0 until it is disposed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AsyncTask.h"
#include "TransferRetries.h"
#include "engine/core/CoroutineHandle.h"
#include "web/WebRequest.h"

namespace CobbalEngine::Tasks {

class DownloadTask : public AsyncTask {
public:
    enum class DownloadType : int32_t { AudioClip = 0, Binary = 1, Movie = 2, Text = 3, Texture = 4 };
    using Callback = std::function<void(DownloadTask&)>;

    DownloadTask(std::string url, DownloadType downloadType, Callback onComplete = {});
    ~DownloadTask() override;

    float progress() const override;
    // The text (Text) or bytes (Binary) as a std::string; empty until an attempt succeeds.
    std::any result() const override;
    // The result when it is text, else null.
    const std::string* Text() const;
    // The result when it is bytes, else null.
    const std::string* Bytes() const;

    void Init() override;
    void OnExecute() override {}
    void Dispose() override;

    const std::string& url() const { return _url; }
    DownloadType downloadType() const { return _downloadType; }

private:
    rt::Routine DownloadCo();

    std::string _url;
    DownloadType _downloadType;
    std::unique_ptr<rt::WebRequest> _download;
    Core::CoroutineHandle _downloadCoroutine;
    bool _hasResult = false;
    std::string _result;
    Callback _onComplete;
    TransferRetries::Mark _failing;
};

}  // namespace CobbalEngine::Tasks
