#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"

#include <memory>

namespace engine {

// Makes new injected objects from the container it was injected from. Bind a factory type
// (usually nested in the class it makes) as a single; callers ask it for objects.
template <class T, class... Args>
class Factory {
public:
    void Inject(Injector& injector) { m_container = &injector.Container(); }

    std::shared_ptr<T> Create(Args... args)
    {
        return std::shared_ptr<T>(m_container->Instantiate<T>(std::move(args)...));
    }

private:
    DiContainer* m_container = nullptr;
};

} // namespace engine
