/*
 * Turns the callback-style connectivity check into a routine that can be awaited.
 */
#include "services/ads/CustomNetworkExtension.h"

#include "framework/helpers/NetworkExtension.h"

#include <utility>

namespace Orvex::Core::Ads {

engine::Routine CustomNetworkExtension::CheckInternetConnectionAsync(std::string url, std::shared_ptr<std::optional<bool>> result)
{
    // The callback holds its own share of the result, so a late answer still has somewhere to go
    // if the routine is gone.
    CheckInternetConnection([result](bool success) { *result = success; }, url);
    const std::optional<bool>* answer = result.get();
    // Waits for an answer of either kind: a stored false ends the wait just as true does.
    co_await engine::Until([answer] { return answer->has_value(); });
}

void CustomNetworkExtension::CheckInternetConnection(std::function<void(bool)> action, const std::string& url)
{
    ::Modules::Core::Modules::Scripts::Extensions::NetworkExtension::CheckInternetConnection(std::move(action), url);
}

} // namespace Orvex::Core::Ads
