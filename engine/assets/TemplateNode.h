#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/JsonReadContext.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

struct TypeInfo;

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    ComponentRegistry::AddFunction add = nullptr;
    // The component's object in the template document: "$type" and its field values (only the
    // values in a copy of a live object), read at every instantiation because reference fields
    // resolve differently in each tree.
    const nlohmann::ordered_json* json = nullptr;
    // "m_Enabled": false switches a behaviour off; other components ignore it.
    bool enabled = true;
};

// One object of a template, parsed once when the template loads:
//   {"name": "Panel", "tag": "Untagged", "layer": "UI" or 5, "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"$type": "Game.UI.Title, Pinfray", "Text": "Hi"}], "children": [...]}
// Only "name" is required; rotation is authored in Euler degrees and kept as a quaternion, so a
// copy of a live object (see Instantiate) takes its rotation without a round trip through angles.
struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;

    // `in` must outlive the node. Fails with the JSON pointer of the first bad value.
    static bool Parse(const nlohmann::ordered_json& in, TemplateNode& node, JsonReadContext& context);
};

} // namespace engine
