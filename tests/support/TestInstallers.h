#pragma once

#include "framework/loading/IOrder.h"

#include "engine/di/Installer.h"

namespace Pinfray::testing {

// Installers that bind nothing, for tests of where installers go.
class OrderedInstaller : public engine::Installer, public Orvex::Core::IOrder {
public:
    explicit OrderedInstaller(int order)
        : m_order(order)
    {
    }
    int Order() const override { return m_order; }
    void InstallBindings() override {}

private:
    int m_order;
};

class PlainInstaller : public engine::Installer {
public:
    void InstallBindings() override {}
};

} // namespace Pinfray::testing
