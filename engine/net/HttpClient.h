#pragma once

#include "engine/core/FrameStages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct HttpResponse {
    // The request completed with a status below 400.
    bool success = false;
    long statusCode = 0;
    std::string body;
    // Why it failed: the transport's text, "HTTP <status>", or "timed out".
    std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpRequestId = std::uint64_t;

// GET requests over libcurl's multi interface, polled once per frame, so answers arrive on the
// main thread in the frame loop. Time-outs run on the frame clock's real time, like every other
// wait of the game. Only http and https addresses are fetched.
class HttpClient {
public:
    // For requests that name no time-out of their own.
    static constexpr float DefaultTimeoutSeconds = 10.0f;

    explicit HttpClient(Engine& engine);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The callback runs on a later frame, exactly once, unless the request is cancelled. An empty
    // address fails on the next frame without a request.
    HttpRequestId Get(std::string url, HttpCallback done, float timeoutSeconds = DefaultTimeoutSeconds);
    // The callback is not called; harmless for a finished or unknown request.
    void Cancel(HttpRequestId id);

    std::size_t PendingCount() const { return m_requests.size(); }
    // Requests that reached the transport (an empty address does not).
    std::uint64_t RequestsSent() const { return m_requestsSent; }

private:
    struct Request;

    void Poll();
    void Release(Request& request);

    Engine& m_engine;
    void* m_multi = nullptr;
    StageEntryId m_stageEntry = 0;
    std::vector<std::unique_ptr<Request>> m_requests;
    HttpRequestId m_nextId = 1;
    std::uint64_t m_requestsSent = 0;
};

} // namespace engine
