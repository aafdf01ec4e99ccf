#pragma once

#include "engine/di/DiContainer.h"

namespace Orvex::Core::Debug {

// The framework's page of the debug console, in the category "Tools".
class DebugTools {
public:
    static constexpr const char* Category = "Tools";

    // Once, after the first scene has loaded, in development builds only: a DebugTools from the
    // container, added to the console.
    static void AfterSceneLoad(engine::DiContainer& container);

    void TestCrash();
};

} // namespace Orvex::Core::Debug
