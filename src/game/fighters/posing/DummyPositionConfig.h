#pragma once

#include "engine/serialization/FieldTable.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A stored pose: the local position of every pose handle, by handle name.
class DummyPositionConfig {
public:
    struct DummyControllerPositionItem {
        std::string DummyControllerName;
        glm::vec3 Position{0.0f};

        static const engine::FieldTable<DummyControllerPositionItem>& Fields();
    };

    // The first item of the handle (names compared exactly), or none.
    const DummyControllerPositionItem* GetDummyControllerPosition(std::string_view dummyControllerName) const;
    const std::vector<DummyControllerPositionItem>& DummyControllerPositions() const { return m_dummyControllerPositions; }
    void SetDummyControllerPositions(std::vector<DummyControllerPositionItem> items) { m_dummyControllerPositions = std::move(items); }

    static const engine::FieldTable<DummyPositionConfig>& Fields();

private:
    std::vector<DummyControllerPositionItem> m_dummyControllerPositions;
};

} // namespace Game
