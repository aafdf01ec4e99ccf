#pragma once

#include "framework/configs/IConfigAsset.h"

#include "engine/serialization/FieldTable.h"

namespace Game {

// How pose handles glide back when dropped out of reach.
class DummyConfig : public Orvex::Core::Configs::ConfigAssetOf<DummyConfig> {
public:
    float ReturnDuration() const { return m_returnDuration; }
    // A handle dropped no farther than this from where it belongs stays put.
    float ChangeMagnitudeToMove() const { return m_changeMagnitudeToMove; }

    static const engine::FieldTable<DummyConfig>& Fields();

private:
    float m_returnDuration = 0.5f;
    float m_changeMagnitudeToMove = 0.1f;
};

} // namespace Game
