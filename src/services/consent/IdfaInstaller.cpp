/*
 * Binds the consent controller as a single instance and its waiter as a cached IWaiter; on other
 * platforms it returns before binding either.
 */
#include "services/consent/IdfaInstaller.h"

#include "services/consent/IdfaController.h"
#include "services/consent/IdfaWaiter.h"

#include "engine/ui/Device.h"

namespace Orvex::Core::Consent {

void IdfaInstaller::InstallBindings()
{
    if (engine::Device::Platform() != engine::RuntimePlatform::IPhonePlayer) return;
    Container().Bind<IdfaController>().AsSingle();
    Container().Bind<Modules::Core::Loading::IWaiter>().To<IdfaWaiter>().AsCached();
}

} // namespace Orvex::Core::Consent
