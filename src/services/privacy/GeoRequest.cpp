/*
 * Runs an HTTP lookup that retries itself: Request sends a GET, and OnResult either turns the body
 * into m_geoData or sends the next GET. Answer hands over whatever m_geoData holds, which is still
 * the defaults once the attempts run out.
 */
#include "services/privacy/GeoRequest.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <utility>

namespace Orvex::Core::Privacy {
namespace {

engine::HttpClient& Http()
{
    return engine::Engine::Current().Extension<engine::HttpClient>();
}

} // namespace

GeoRequest::GeoRequest(const IpApiConfig& config, Response response)
    : m_config(config)
    , m_response(std::move(response))
{
}

GeoRequest::~GeoRequest()
{
    // The request's callback captures this, so one still in flight must not outlive the object.
    if (m_pending) Http().Cancel(m_pending);
}

void GeoRequest::Request()
{
    m_pending = Http().Get(m_config.URL(), [this](const engine::HttpResponse& result) { OnResult(result); },
        static_cast<float>(m_config.RequestTimeout()));
    ++m_requestIndex;
}

void GeoRequest::OnResult(const engine::HttpResponse& result)
{
    m_pending = 0;
    if (result.success) {
        // A body of another shape fails this attempt: the start-up step waits for an answer.
        if (auto answer = GeoData::FromJson(result.body)) {
            m_geoData = std::move(*answer);
            Answer();
            engine::Log::Info("Received: {}", result.body);
            return;
        }
    }
    const int tries = m_config.RequestTryCount();
    // With a count of 3 the fourth failure finds m_requestIndex at 4, and 3 < 4 ends the lookup. A
    // negative count ends it at the first failure; it is tested before the cast, which would make
    // it huge.
    if (tries < 0 || static_cast<unsigned>(tries) < m_requestIndex) {
        Answer();
        return;
    }
    Request();
}

void GeoRequest::Answer()
{
    m_answered = true;
    if (m_response) m_response(m_geoData);
}

} // namespace Orvex::Core::Privacy
