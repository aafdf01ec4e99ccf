/*
 * Turns a JSON document into a tree of TemplateNode values, checking structure, names, layers and
 * component types on the way. Parse handles one object and calls itself through ReadArray for the
 * children. Component field values are not read here; each component only keeps a pointer to its
 * JSON. The helpers return false once the context holds an error, and the scopes opened with Enter
 * build the path that error reports.
 */
#include "engine/assets/TemplateNode.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 7> NodeKeys{"name", "tag", "layer", "active", "transform", "components", "children"};
constexpr std::array<std::string_view, 3> TransformKeys{"position", "rotation", "scale"};

// A misspelt key would silently drop what it holds (a whole subtree for "children").
template <std::size_t N>
bool CheckKeys(const Json& object, const std::array<std::string_view, N>& known, JsonReadContext& context)
{
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (std::find(known.begin(), known.end(), member.key()) != known.end()) continue;
        // Entering the member first makes the error point at the unknown key and not at the object
        // around it.
        auto scope = context.Enter(member.key());
        return context.Fail(fmt::format("unknown member '{}'", member.key()));
    }
    return true;
}

// Accepts a layer name or a number. A missing member leaves the caller's default in place and
// counts as success.
bool ReadLayer(const Json& in, int& layer, JsonReadContext& context)
{
    const auto member = in.find("layer");
    if (member == in.end()) return true;
    auto scope = context.Enter("layer");
    if (member->is_string()) {
        // A negative result means that no layer has this name.
        layer = Layers::NameToLayer(member->get_ref<const std::string&>());
        return layer >= 0 || context.Fail(fmt::format("no layer is named '{}'", member->get_ref<const std::string&>()));
    }
    if (!context.Read(*member, layer)) return false;
    return (layer >= 0 && layer < Layers::Count) || context.Fail(fmt::format("layer {} is outside 0..{}", layer, Layers::Count - 1));
}

bool ReadTransform(const Json& in, TemplateNode& node, JsonReadContext& context)
{
    const auto member = in.find("transform");
    if (member == in.end()) return true;
    auto scope = context.Enter("transform");
    if (!member->is_object()) return context.FailExpected("an object", *member);
    // Angles go into a local because the node stores a quaternion. Zero is the default, so a
    // transform without "rotation" ends up with no rotation.
    glm::vec3 degrees{0.0f};
    if (!CheckKeys(*member, TransformKeys, context) || !context.ReadMember(*member, "position", node.position)
        || !context.ReadMember(*member, "rotation", degrees) || !context.ReadMember(*member, "scale", node.scale))
        return false;
    node.rotation = Transform::Euler(degrees);
    return true;
}

// Resolves the type name to its field description and its add function, so instantiating needs no
// lookup by name. Members other than "$type" and "m_Enabled" are not examined here.
bool ReadComponent(const Json& in, TemplateComponent& component, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected("an object", in);
    const auto typeName = in.find("$type");
    if (typeName == in.end()) return context.Fail("a component names its type in \"$type\"");
    // Read before the "$type" scope opens; inside it, an error in this value would be reported
    // under the wrong member.
    if (!context.ReadMember(in, "m_Enabled", component.enabled)) return false;
    auto scope = context.Enter("$type");
    if (!typeName->is_string()) return context.FailExpected("a type name", *typeName);
    const std::string& name = typeName->get_ref<const std::string&>();
    component.type = TypeRegistry::Global().Find(name);
    if (!component.type) return context.Fail(fmt::format("type '{}' is not registered", name));
    // A type can be registered for serialization without being a component, so a second lookup is
    // needed.
    component.add = ComponentRegistry::Global().Find(component.type->type);
    if (!component.add) return context.Fail(fmt::format("type '{}' is not registered as a component", name));
    // Points into the document, not at a copy, which is why the document has to outlive the node.
    component.json = &in;
    return true;
}

// Reads an optional array with `read` called for each element. A missing key leaves `items`
// untouched, and the first failing element ends the loop with the later ones still at their
// defaults.
template <class Item, class ReadItem>
bool ReadArray(const Json& in, std::string_view key, std::vector<Item>& items, ReadItem&& read, JsonReadContext& context)
{
    const auto member = in.find(key);
    if (member == in.end()) return true;
    auto scope = context.Enter(key);
    if (!member->is_array()) return context.FailExpected("an array", *member);
    // Sized once up front, so every element is filled in place and none moves while its own
    // children are being read.
    items.resize(member->size());
    for (std::size_t i = 0; i < member->size(); ++i) {
        auto index = context.Enter(i);
        if (!read((*member)[i], items[i], context)) return false;
    }
    return true;
}

} // namespace

bool TemplateNode::Parse(const Json& in, TemplateNode& node, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected("an object", in);
    if (!CheckKeys(in, NodeKeys, context)) return false;
    // Checked separately because ReadMember accepts a missing member and would leave the name
    // empty.
    if (!in.contains("name")) return context.Fail("an object needs a \"name\"");
    if (!context.ReadMember(in, "name", node.name)) return false;
    if (node.name.find('/') != std::string::npos) {
        auto scope = context.Enter("name");
        return context.Fail("an object name cannot hold '/', which separates the names of a reference path");
    }
    // The chain stops at the first failure, so the error reported is that of the earliest bad
    // member in this order, not in document order.
    return context.ReadMember(in, "tag", node.tag) && ReadLayer(in, node.layer, context)
        && context.ReadMember(in, "active", node.active) && ReadTransform(in, node, context)
        && ReadArray(in, "components", node.components, ReadComponent, context)
        && ReadArray(in, "children", node.children, TemplateNode::Parse, context);
}

} // namespace engine
