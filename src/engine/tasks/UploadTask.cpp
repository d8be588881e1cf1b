/*
 * Posts a form from a coroutine that Init starts and that shares the request, error text and
 * response code with the accessors. UploadCo creates the request, yields until it is done, then
 * publishes the outcome.
 */
#include "UploadTask.h"

#include <fmt/format.h>

#include "engine/core/CoroutineManager.h"

namespace CobbalEngine::Tasks {

UploadTask::UploadTask(std::string url, rt::WebForm postData)
    : _url(EscapeAddress(url)), _postData(std::move(postData)) {}

UploadTask::~UploadTask() {
    // The routine works on this object's members, so it must stop before they are destroyed.
    _uploadCoroutine.StopCoroutine();
}

std::string UploadTask::EscapeAddress(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        // Unsigned, so that byte 0xE9 becomes "%E9" and not a negative number. A '%' passes
        // through, so "a b" gives "a%20b" and an existing "%20" stays as it is.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' ||
            c == '`' || c == '{' || c == '|' || c == '}')
            out += fmt::format("%{:02X}", byte);
        else
            out += c;
    }
    return out;
}

float UploadTask::progress() const {
    return _upload ? _upload->uploadProgress() : 0.0f;
}

std::any UploadTask::result() const {
    if (_error.empty()) return {};
    return _error;
}

void UploadTask::Init() {
    SetStatus(Status::Initializing);
    _uploadCoroutine = Core::CoroutineManager::StartCoroutine(UploadCo());
}

void UploadTask::Dispose() {
    // Stopped before the reset below, because UploadCo dereferences _upload each time it resumes.
    _uploadCoroutine.StopCoroutine();
    // Destroying an unfinished request stops its transfer.
    _upload.reset();
}

rt::Routine UploadTask::UploadCo() {
    _upload = std::make_unique<rt::WebRequest>(rt::WebRequest::PostForm(_url, _postData.fields()));
    _upload->Send();
    while (!_upload->isDone()) co_yield nullptr;
    // Error and code are stored before the final status, so whoever sees that status can already
    // read both.
    _error = _upload->error();
    _responseCode = _upload->responseCode();
    SetStatus(_error.empty() ? Status::Success : Status::Error);
}

}  // namespace CobbalEngine::Tasks
