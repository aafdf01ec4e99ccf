#pragma once

#include "engine/serialization/FieldTable.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A stored pose: where each pose handle stands, by handle name.
class DummyPositionConfig {
public:
    struct Item {
        std::string Name;
        glm::vec3 Position{0.0f};

        static const engine::FieldTable<Item>& Fields();
    };

    // The stored item of the handle, or none.
    const Item* GetDummyControllerPosition(std::string_view dummyControllerName) const;
    const std::vector<Item>& Items() const { return m_items; }

    static const engine::FieldTable<DummyPositionConfig>& Fields();

private:
    std::vector<Item> m_items;
};

} // namespace Game
