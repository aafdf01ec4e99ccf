#pragma once

namespace engine {

class DiContainer;

// A group of bindings installed together (a feature, a scene, a test double set).
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;

protected:
    DiContainer& Container() const { return *m_container; }

private:
    friend class DiContainer;
    DiContainer* m_container = nullptr;
};

} // namespace engine
