// UploadTask: posts a form to one address in one attempt. The status is Initializing while the request runs,
// then Success when the request ended without an error text, else Error; result() is that error text. No
// retry, no log line, no callback: whoever waits reads status() and result(). The work runs in a pooled
// routine that Init starts; OnExecute does nothing. Main thread only.
//
// The address is used as given, with only the characters that can never stand in an address (spaces,
// control characters, bytes above 127) percent-escaped: escaping the whole address would escape its
// scheme and separators and leave nothing a server could be reached at.
#pragma once

#include <memory>
#include <string>

#include "AsyncTask.h"
#include "engine/core/CoroutineHandle.h"
#include "web/WebForm.h"
#include "web/WebRequest.h"

namespace CobbalEngine::Tasks {

class UploadTask : public AsyncTask {
public:
    UploadTask(std::string url, rt::WebForm postData);
    ~UploadTask() override;

    // The request's upload progress, 0 while there is no request.
    float progress() const override;
    // The error text (std::string) once the request ended with one; else empty.
    std::any result() const override;
    void Init() override;
    void OnExecute() override {}
    void Dispose() override;

    const std::string& url() const { return _url; }
    // The request's HTTP status once done, 0 before or without one.
    long responseCode() const { return _responseCode; }

    // The address with the characters that cannot stand in one percent-escaped.
    static std::string EscapeAddress(std::string_view url);

private:
    rt::Routine UploadCo();

    std::unique_ptr<rt::WebRequest> _upload;
    std::string _url;
    rt::WebForm _postData;
    Core::CoroutineHandle _uploadCoroutine;
    std::string _error;
    long _responseCode = 0;
};

}  // namespace CobbalEngine::Tasks
