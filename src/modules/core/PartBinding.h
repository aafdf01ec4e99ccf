#pragma once

#include "engine/di/BindingBuilder.h"
#include "engine/di/InjectContext.h"

#include <functional>
#include <utility>

namespace Orvex::Modules::Core {

// A binding a part has just made of itself, handed to its binding hooks so that a subclass can
// narrow who receives it.
class PartBinding {
public:
    using Condition = std::function<bool(const engine::InjectContext&)>;

    template <class... Contracts>
    explicit PartBinding(engine::BindingBuilder<Contracts...> builder)
        : m_when([builder](Condition condition) mutable { builder.When(std::move(condition)); })
    {
    }

    void When(Condition condition) const { m_when(std::move(condition)); }

private:
    std::function<void(Condition)> m_when;
};

} // namespace Orvex::Modules::Core
