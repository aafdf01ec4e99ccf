#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvex::Core::Ads {

// The ad service's connectivity probe: one GET of a well-known page, with the HTTP client's
// default time-out. Each probe answers from its own request, so probes running side by side
// never take each other's answers.
class CustomNetworkExtension {
public:
    // A routine that ends once the request has; *result then says whether it went through.
    static engine::Routine CheckInternetConnectionAsync(std::string url, std::shared_ptr<std::optional<bool>> result);
    static void CheckInternetConnection(std::function<void(bool)> action, const std::string& url);
};

} // namespace Orvex::Core::Ads
