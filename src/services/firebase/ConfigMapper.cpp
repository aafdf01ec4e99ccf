/*
 * Copies remote config texts into the fields of a RemoteConfig and falls back to the manager's
 * default where a received text is refused. The main overload does the work field by field and
 * keeps the manager's defaults and the list of applied keys in step. The two short ones pick a
 * manager instance, do nothing without one and drop the list.
 */
#include "services/firebase/ConfigMapper.h"

#include "services/firebase/CustomFirebaseManager.h"
#include "services/firebase/FirebaseManager.h"

#include "framework/remoteconfig/RemoteConfigExtensions.h"

namespace Orvex::Core::Firebase {
namespace ConfigMapper {

void SetRemappedData(RemoteConfigs::RemoteConfig& origin, FirebaseManager& manager, std::vector<std::string>& appliedKeys)
{
    // Until the manager is ready, neither the fields nor the defaults are touched.
    if (!manager.IsReady().Value()) return;
    using Json = nlohmann::ordered_json;
    for (const auto& binding : origin.RemoteFields().All()) {
        const std::string& key = binding.attribute->Name();
        const std::string received = manager.GetConfig(key);
        if (RemoteConfigs::RemoteConfigExtensions::TryApply(origin, binding, received)) {
            // An accepted text becomes the fallback for a later fetch that is refused.
            manager.SetDefaultValue(key, received);
            appliedKeys.push_back(key);
            continue;
        }
        // A text the field refuses is never cached, so it cannot come back as a fallback.
        if (!RemoteConfigs::RemoteConfigExtensions::TryApply(origin, binding, manager.GetDefaultConfig(key))) continue;
        const Json applied = binding.field->Get(binding.object(origin));
        // The cached text is read back from the field, so it shows the value as applied. Invalid
        // UTF-8 is replaced, where the default handler would throw.
        const std::string appliedText = applied.dump(-1, ' ', false, Json::error_handler_t::replace);
        manager.SetDefaultValue(key, appliedText);
        appliedKeys.push_back(key);
        manager.HandleRemoteConfigIssue(key, received, appliedText);
    }
}

void SetRemappedData(RemoteConfigs::RemoteConfig& origin)
{
    std::vector<std::string> appliedKeys;
    if (FirebaseManager* manager = FirebaseManager::Instance()) SetRemappedData(origin, *manager, appliedKeys);
}

} // namespace ConfigMapper

namespace CustomConfigMapper {

void SetRemappedData(RemoteConfigs::RemoteConfig& origin)
{
    std::vector<std::string> appliedKeys;
    if (CustomFirebaseManager* manager = CustomFirebaseManager::Instance()) ConfigMapper::SetRemappedData(origin, *manager, appliedKeys);
}

} // namespace CustomConfigMapper
} // namespace Orvex::Core::Firebase
