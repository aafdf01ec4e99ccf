/*
 * Runs GET requests without blocking the frame loop. Get queues a request and hands it to curl;
 * Poll, called from the Update stage, drives the transfers, records results and time-outs, then
 * runs the callbacks. m_requests owns each request until its outcome is delivered, and Release
 * detaches a request from curl.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

void InitialiseCurlOnce()
{
    static std::once_flag once;
    // The global setup is shared by the whole process, so further clients must not repeat it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    // curl aborts the transfer if the returned count differs from the bytes it offered.
    return size * count;
}

HttpResponse Failure(std::string why)
{
    HttpResponse response;
    response.error = std::move(why);
    return response;
}

} // namespace

// curl keeps raw pointers to this object, its body and its error buffer. It is therefore held by
// unique_ptr, so its address stays put when the vector grows.
struct HttpClient::Request {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    HttpCallback done;
    std::int64_t frame = 0;
    double deadline = 0.0;
    std::string url;
    std::string body;
    std::optional<HttpResponse> result;
    char error[CURL_ERROR_SIZE] = {};
};

HttpClient::HttpClient(Engine& engine)
    : m_engine(engine)
{
    InitialiseCurlOnce();
    m_multi = curl_multi_init();
    // After the behaviours' update, before the timers and routines that may wait on an answer.
    m_stageEntry = m_engine.Stages().Add(FrameStage::Update, StageOrder::Behaviours + 1, [this] { Poll(); });
}

HttpClient::~HttpClient()
{
    // The stage entry captures `this`, so it goes first. The easy handles must then leave the
    // multi handle before that is cleaned up. Callbacks still waiting are not run.
    m_engine.Stages().Remove(m_stageEntry);
    for (auto& request : m_requests) Release(*request);
    curl_multi_cleanup(m_multi);
}

HttpRequestId HttpClient::Get(std::string url, HttpCallback done, float timeoutSeconds)
{
    auto request = std::make_unique<Request>();
    request->id = m_nextId++;
    request->done = std::move(done);
    request->url = std::move(url);
    request->frame = m_engine.Time().FrameCount();
    request->deadline = m_engine.Time().RealtimeSinceStartup() + timeoutSeconds;
    // An empty address gets no curl handle but is queued all the same, so its failure reaches the
    // callback through Poll.
    if (!request->url.empty()) {
        request->easy = curl_easy_init();
        curl_easy_setopt(request->easy, CURLOPT_URL, request->url.c_str());
        // Addresses come from settings; nothing but the web is fetched.
        curl_easy_setopt(request->easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals, which affect the whole process.
        curl_easy_setopt(request->easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request->easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(request->easy, CURLOPT_WRITEDATA, &request->body);
        curl_easy_setopt(request->easy, CURLOPT_ERRORBUFFER, request->error);
        // Lets Poll get from a finished easy handle back to its request.
        curl_easy_setopt(request->easy, CURLOPT_PRIVATE, request.get());
        curl_multi_add_handle(m_multi, request->easy);
        ++m_requestsSent;
    }
    const HttpRequestId id = request->id;
    m_requests.push_back(std::move(request));
    return id;
}

void HttpClient::Cancel(HttpRequestId id)
{
    // Only the callback is dropped. The transfer runs on and counts as pending until it finishes
    // or times out.
    for (auto& request : m_requests)
        if (request->id == id) request->done = nullptr;
}

void HttpClient::Release(Request& request)
{
    // Requests with an empty address, or already released, have no handle, so calling this again
    // does nothing.
    if (!request.easy) return;
    curl_multi_remove_handle(m_multi, request.easy);
    curl_easy_cleanup(request.easy);
    request.easy = nullptr;
}

void HttpClient::Poll()
{
    if (m_requests.empty()) return;
    int running = 0;
    curl_multi_perform(m_multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        HttpResponse response;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.statusCode);
        // curl's own buffer is preferred as the more detailed text. A completed transfer can still
        // fail by status: 404 gives "HTTP 404".
        if (message->data.result != CURLE_OK)
            response.error = request->error[0] ? request->error : curl_easy_strerror(message->data.result);
        else if (response.statusCode >= 400)
            response.error = fmt::format("HTTP {}", response.statusCode);
        else
            response.success = true;
        response.body = std::move(request->body);
        request->result = std::move(response);
        // Comes last because removing the handle invalidates `message`, which is read above.
        Release(*request);
    }

    const double now = m_engine.Time().RealtimeSinceStartup();
    const std::int64_t frame = m_engine.Time().FrameCount();
    std::vector<std::unique_ptr<Request>> finished;
    std::vector<std::unique_ptr<Request>> pending;
    for (auto& request : m_requests) {
        // Never in the frame that asked: an answer always comes on a later frame.
        if (request->frame < frame && !request->result) {
            if (request->url.empty()) {
                request->result = Failure("no address to request");
            } else if (now >= request->deadline) {
                // Detaches curl before the request is destroyed, since curl would otherwise go on
                // writing into its body. An answer that arrived in this same poll has set `result`
                // already and wins over the deadline.
                Release(*request);
                request->result = Failure("timed out");
            }
        }
        (request->result && request->frame < frame ? finished : pending).push_back(std::move(request));
    }
    // The loop left null pointers in m_requests, which Cancel would dereference if a callback
    // called it.
    m_requests = std::move(pending);
    // Callbacks may start new requests; the list is settled before any runs.
    for (auto& request : finished)
        if (request->done) request->done(*request->result);
}

} // namespace engine
