#include "modules/core/Module.h"

#include "engine/assets/RefCodec.h"
#include "engine/context/Context.h"
#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

const engine::FieldTable<Module>& Module::Fields()
{
    static const auto table = engine::FieldTable<Module>{}.Add("_camera", &Module::_camera).Add("_environment", &Module::_environment);
    return table;
}

void Module::SetState(bool active)
{
    if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(active);
    if (engine::SceneObject* environment = _environment.Get()) environment->SetActive(active);
}

void Module::OnInject(engine::Injector& injector)
{
    BaseModule::OnInject(injector);
    injector.GetOptional(m_context);
}

void Module::OnInit()
{
    BaseModule::OnInit();
    SetState(IsShowed().Value());
}

void Module::OnLoadAssets()
{
    BaseModule::OnLoadAssets();
    if (!m_dependent) OnAssetsLoaded(true);
}

void Module::OnShow()
{
    BaseModule::OnShow();
    SetState(true);
    if (!m_dependent) OnShowed();
}

void Module::OnHide()
{
    BaseModule::OnHide();
    SetState(false);
}

} // namespace Orvex::Modules::Core
