#pragma once

#include <string>

namespace engine {

class AssetCatalogue;
class SceneObject;
class Transform;
struct TemplateNode;

// Turns a parsed template into scene objects: first every object with its components, then every
// component's fields, so a reference may point anywhere in the new tree.
class TemplateBuilder {
public:
    // The new root is inactive whatever the template says, so nothing wakes before the caller is
    // ready. Asset ids are checked against `catalogue` when one is given. On failure nothing is
    // left in the scene and `error` names the JSON pointer of the bad value.
    static SceneObject* Build(const TemplateNode& root, Transform* parent, const AssetCatalogue* catalogue, std::string& error);
};

} // namespace engine
