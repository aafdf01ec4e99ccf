/*
 * Builds the scene tree in two passes over the same nodes. CreateObjects makes the objects and
 * appends each component to one flat list; ReadFields then walks the nodes again and takes the
 * components back off that list with a running index. Fields are read only once the whole tree
 * exists, so a reference can name an object that comes later. Build runs both passes and destroys
 * the tree if a value cannot be read.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/AssetReadScope.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/serialization/FieldList.h"
#include "engine/serialization/JsonReadContext.h"
#include "engine/serialization/TypeInfo.h"

#include <vector>

namespace engine {
namespace {

// A node's own components are listed before its children's: a root with two components and a child
// with one fill indices 0, 1 and 2. ReadFields depends on this order.
SceneObject* CreateObjects(const TemplateNode& node, Transform* parent, bool isRoot, std::vector<Component*>& components)
{
    SceneObject* object = SceneObject::Create(node.name, parent);
    // Before any component is added, so none of them wakes.
    object->SetActive(isRoot ? false : node.active);
    object->SetTag(node.tag);
    object->SetLayer(node.layer);
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const TemplateComponent& component : node.components) {
        Component* added = components.emplace_back(component.add(*object));
        if (auto* behaviour = dynamic_cast<Behaviour*>(added); behaviour && !component.enabled) behaviour->SetEnabled(false);
    }
    for (const TemplateNode& child : node.children) CreateObjects(child, &transform, false, components);
    return object;
}

// Walks the nodes in the order CreateObjects made the components.
bool ReadFields(const TemplateNode& node, const std::vector<Component*>& components, std::size_t& next, JsonReadContext& context)
{
    if (!node.components.empty()) {
        auto scope = context.Enter("components");
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            auto index = context.Enter(i);
            const TemplateComponent& authored = node.components[i];
            // The cast to void* gives the address of the complete object, wherever its Component
            // base lies, since Read is handed no static type. The index moves on once per authored
            // component, across all levels of the recursion.
            if (!authored.type->fields->Read(dynamic_cast<void*>(components[next++]), *authored.json, context)) return false;
        }
    }
    if (node.children.empty()) return true;
    auto scope = context.Enter("children");
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        auto index = context.Enter(i);
        if (!ReadFields(node.children[i], components, next, context)) return false;
    }
    return true;
}

} // namespace

SceneObject* TemplateBuilder::Build(const TemplateNode& root, Transform* parent, const AssetCatalogue* catalogue, std::string& error)
{
    std::vector<Component*> components;
    SceneObject* object = CreateObjects(root, parent, true, components);

    // Takes the new root, so it opens after CreateObjects, and it stays open while the fields are
    // read.
    AssetReadScope scope(catalogue, object);
    JsonReadContext context;
    std::size_t next = 0;
    if (context.Run([&] { return ReadFields(root, components, next, context); })) return object;
    error = context.Error();
    Engine::Current().DestroyImmediate(*object);
    return nullptr;
}

} // namespace engine
