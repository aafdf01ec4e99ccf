#pragma once

#include "sdk/core/ScheduledCalls.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// The store's in-app review service: a request yields review information or an error code, a
// launch yields completion or an error code, each a frame later. Errors are scripted.
class StoreReviewService {
public:
    enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
    struct ReviewInfo {
        int id = 0;
    };

    static const char* ToString(ReviewErrorCode code);

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done);
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done);

    void SetRequestError(ReviewErrorCode code) { m_requestError = code; }
    void SetLaunchError(ReviewErrorCode code) { m_launchError = code; }
    // While held, answers wait until Release.
    void Hold() { m_held = true; }
    void Release();

    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    void Answer(std::function<void()> answer);

    ReviewErrorCode m_requestError = ReviewErrorCode::NoError;
    ReviewErrorCode m_launchError = ReviewErrorCode::NoError;
    bool m_held = false;
    int m_nextInfo = 1;
    std::vector<std::function<void()>> m_heldAnswers;
    std::vector<std::string> m_calls;
    ScheduledCalls m_later;
};

} // namespace sdk
