#pragma once

#include "modules/core/Module.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <memory>
#include <type_traits>

namespace Orvex::Modules::Core {

// A module shown with typed arguments.
template <class T>
class ModuleWithArgs : public Module {
    static_assert(std::is_base_of_v<BaseModule::AbstractArgs, T>, "module arguments derive BaseModule::AbstractArgs");

public:
    // The arguments of the current show; none while hidden.
    const std::shared_ptr<T>& Args() const { return m_args; }

protected:
    // For a module that needs arguments when it is shown without any.
    virtual std::shared_ptr<T> CreateDefaultModuleArgs() { return nullptr; }

    std::shared_ptr<BaseModule::AbstractArgs> CreateDefaultArgs() override { return CreateDefaultModuleArgs(); }

    // Args is set before the show completes, so a show callback already sees it.
    void OnShow() override
    {
        m_args = std::dynamic_pointer_cast<T>(BaseArgs());
        if (BaseArgs() && !m_args)
            engine::Log::Error("Invalid cast: {} was shown with {}, not {}", engine::FullTypeNameOf(*this),
                engine::FullTypeNameOf(*BaseArgs()), engine::FullTypeName(typeid(T)));
        Module::OnShow();
    }
    void OnHide() override
    {
        m_args.reset();
        Module::OnHide();
    }

private:
    std::shared_ptr<T> m_args;
};

} // namespace Orvex::Modules::Core
