#pragma once

#include "modules/core/ModuleShowValidator.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <memory>
#include <type_traits>

namespace Orvex::Modules::Core {

// A validator of typed show arguments; arguments of another type are refused.
template <class T>
class ModuleShowValidatorArgs : public ModuleShowValidator {
    static_assert(std::is_base_of_v<BaseModule::AbstractArgs, T>, "module arguments derive BaseModule::AbstractArgs");

public:
    bool CanShow(const std::shared_ptr<BaseModule::AbstractArgs>& args) final
    {
        auto typed = std::dynamic_pointer_cast<T>(args);
        if (args && !typed) {
            engine::Log::Error("Invalid cast: {} was asked about {}, not {}", engine::FullTypeNameOf(*this), engine::FullTypeNameOf(*args),
                engine::FullTypeName(typeid(T)));
            return false;
        }
        return CanShowArgs(typed);
    }

protected:
    virtual bool CanShowArgs(const std::shared_ptr<T>& args) = 0;
};

} // namespace Orvex::Modules::Core
