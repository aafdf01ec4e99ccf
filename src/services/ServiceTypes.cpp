/*
 * Fills two process-wide registries with the service layer's types, so that content can refer to
 * them by text name. Plain data types go to the type registry and behaviours to the component
 * registry, in both cases under a dotted name and one shared second string. Where a base class is
 * given as a second template argument, the entry also records what the type derives from. The
 * function keeps no state of its own and only has to run before content that uses these names is
 * read.
 */
#include "services/ServiceTypes.h"

#include "services/ads/AbstractAdConfig.h"
#include "services/ads/MoPubAdConfig.h"
#include "services/ads/MoPubInstaller.h"
#include "services/ads/MoPubTestManager.h"
#include "services/ads/SkAdNetworkIdentifiers.h"
#include "services/attribution/AppsFlyerConfig.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/AppsflyerInstaller.h"
#include "services/consent/IdfaInstaller.h"
#include "services/privacy/IpApiConfig.h"
#include "services/privacy/IpApiInstaller.h"
#include "services/referrer/InstallReffererBridge.h"
#include "services/review/RateUsConfig.h"
#include "services/review/RateUsModule.h"
#include "services/review/RateUsModuleUi.h"

#include "modules/core/ModuleShowValidator.h"
#include "modules/core/ui/DependedUiBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Orvex::Core::Services {

// The strings, not the C++ identifiers, are what content refers to. Renaming a class here is
// harmless as long as its string stays the same, while changing a string cuts off content that
// still holds the old one.
void RegisterServiceTypes()
{
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    types.Register<Ads::AbstractAdConfig>("Orvex.Core.Ads.AbstractAdConfig", "Pinfray");
    // Names AbstractAdConfig as base, the type registered just above, so the concrete config is
    // tied to the abstract one.
    types.Register<Ads::MoPubAdConfig, Ads::AbstractAdConfig>("Orvex.Core.Ads.MoPubAdConfig", "Pinfray");
    types.Register<Ads::SkAdNetworkIdentifiers>("Orvex.Core.Ads.SkAdNetworkIdentifiers", "Pinfray");
    components.Register<Ads::MoPubInstaller, engine::Behaviour>("Orvex.Core.Ads.MoPubInstaller", "Pinfray");
    components.Register<Ads::MoPubTestManager, engine::Behaviour>("Orvex.Core.Ads.MoPubTestManager", "Pinfray");

    types.Register<Attribution::AppsFlyerConfig>("Orvex.Core.Attribution.AppsFlyerConfig", "Pinfray");
    components.Register<Attribution::AppsFlyerManager, engine::Behaviour>("Orvex.Core.Attribution.AppsFlyerManager", "Pinfray");
    // The lower-case "f" in Appsflyer matches the class name but differs from the two AppsFlyer
    // entries above; the spelling is part of the registered name.
    components.Register<Attribution::AppsflyerInstaller, engine::Behaviour>("Orvex.Core.Attribution.AppsflyerInstaller", "Pinfray");

    types.Register<Privacy::IpApiConfig>("Orvex.Core.Privacy.IpApiConfig", "Pinfray");
    components.Register<Privacy::IpApiInstaller, engine::Behaviour>("Orvex.Core.Privacy.IpApiInstaller", "Pinfray");
    components.Register<Consent::IdfaInstaller, engine::Behaviour>("Orvex.Core.Consent.IdfaInstaller", "Pinfray");
    components.Register<Referrer::InstallReffererBridge, engine::Behaviour>("Orvex.Core.Referrer.InstallReffererBridge", "Pinfray");

    types.Register<Review::RateUsConfig, Configs::IConfigAsset>("Orvex.Core.Review.RateUsConfig", "Pinfray");
    // Validator is nested in RateUs, and the nesting shows up as one more dotted part of the name.
    types.Register<Review::RateUs::Validator, Modules::Core::ModuleShowValidator>("Orvex.Core.Review.RateUs.Validator", "Pinfray");
    components.Register<Review::RateUsModule, Modules::Core::Module>("Orvex.Core.Review.RateUsModule", "Pinfray");
    components.Register<Review::RateUsModuleUi, Modules::Core::UI::DependedUiBase>("Orvex.Core.Review.RateUsModuleUi", "Pinfray");
}

} // namespace Orvex::Core::Services
