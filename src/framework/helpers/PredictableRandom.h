#pragma once

#include "engine/core/IDisposable.h"
#include "engine/core/Random.h"

namespace Orvex::Core::Utils {

// A scope in which the engine's random numbers repeat for the same seed: it seeds the engine's
// generator and puts the previous state back when disposed (or destroyed), so draws outside the
// scope go on as if it never ran.
class PredictableRandom final : public engine::IDisposable {
public:
    explicit PredictableRandom(int initSeed);
    ~PredictableRandom() override { Dispose(); }
    PredictableRandom(const PredictableRandom&) = delete;
    PredictableRandom& operator=(const PredictableRandom&) = delete;

    // Only the first call restores.
    void Dispose() override;

private:
    engine::Random::State m_savedState;
    bool m_disposed = false;
};

} // namespace Orvex::Core::Utils
