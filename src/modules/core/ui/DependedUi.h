#pragma once

#include "modules/core/ui/DependedUiBase.h"

#include "engine/di/Injector.h"

#include <type_traits>

namespace Orvex::Modules::Core::UI {

// A UI part that depends on one object of its module's container: the logic part or the view.
template <class T, class TBase>
class DependedUi : public DependedUiBase {
    static_assert(std::is_base_of_v<TBase, T>, "the object depended on is a TBase");

public:
    T* DependObject() const { return m_dependObject.Get(); }

protected:
    DependedUi() = default;

    void OnInject(engine::Injector& injector) override
    {
        DependedUiBase::OnInject(injector);
        T* dependObject = nullptr;
        injector.Get(dependObject);
        m_dependObject = dependObject;
    }

private:
    engine::Ref<T> m_dependObject;
};

} // namespace Orvex::Modules::Core::UI
