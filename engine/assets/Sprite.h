#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>

namespace engine {

// A sprite stands for an image: nothing is drawn, so it carries only what layout reads.
struct Sprite {
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
    float pixelsPerUnit = 100.0f;

    // A sprite asset's file holds these.
    static const FieldTable<Sprite>& Fields()
    {
        static const auto table = FieldTable<Sprite>{}
            .Add("name", &Sprite::name)
            .Add("width", &Sprite::width)
            .Add("height", &Sprite::height)
            .Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
        return table;
    }
};

} // namespace engine
