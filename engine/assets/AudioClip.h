#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>

namespace engine {

// A sound stands for its clip: nothing is played, so it carries its name and length.
struct AudioClip {
    std::string name;
    float length = 0.0f;

    // An audio asset's file holds these.
    static const FieldTable<AudioClip>& Fields()
    {
        static const auto table = FieldTable<AudioClip>{}.Add("name", &AudioClip::name).Add("length", &AudioClip::length);
        return table;
    }
};

} // namespace engine
