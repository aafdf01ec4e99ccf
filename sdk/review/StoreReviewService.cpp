/*
 * Plays the store's review flow with scripted errors. Both requests build their answer at once and
 * pass it to Answer, which queues it for the next frame or, while held, keeps it until Release.
 */
#include "sdk/review/StoreReviewService.h"

#include <fmt/format.h>

#include <utility>

namespace sdk {

const char* StoreReviewService::ToString(ReviewErrorCode code)
{
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

void StoreReviewService::RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done)
{
    m_calls.emplace_back("RequestReviewFlow()");
    // Copied now, so a SetRequestError made while the answer waits affects later requests only.
    const ReviewErrorCode error = m_requestError;
    // An id is used up even when the request fails: after one failure, the next success carries id
    // 2.
    const ReviewInfo info{m_nextInfo++};
    Answer([done = std::move(done), error, info] {
        if (error == ReviewErrorCode::NoError) done(error, info);
        else done(error, std::nullopt);
    });
}

void StoreReviewService::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done)
{
    m_calls.push_back(fmt::format("LaunchReviewFlow({})", info.id));
    Answer([done = std::move(done), error = m_launchError] { done(error); });
}

void StoreReviewService::Answer(std::function<void()> answer)
{
    if (m_held) {
        m_heldAnswers.push_back(std::move(answer));
        return;
    }
    m_later.After(0.0f, std::move(answer));
}

void StoreReviewService::Release()
{
    m_held = false;
    // Answers are queued in the order they were held. A Hold made after this does not stop them,
    // since they are already on the timer.
    for (auto& answer : std::exchange(m_heldAnswers, {})) m_later.After(0.0f, std::move(answer));
}

} // namespace sdk
