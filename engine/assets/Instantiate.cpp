/*
 * Copies a live tree by writing it out as template nodes and building those nodes through the
 * template builder. The scope stays open across both steps, so that references are written and
 * read back by identity. The nodes point into the list of values, so both live in the same block
 * until the build is done. The copy is activated last, after the scope has closed.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/CopyScope.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/serialization/FieldList.h"
#include "engine/serialization/TypeInfo.h"
#include "engine/serialization/TypeRegistry.h"

#include <deque>
#include <string>
#include <typeinfo>

namespace engine {
namespace {

// The component values the nodes point at; a deque keeps them in place as it grows.
using FieldValues = std::deque<nlohmann::ordered_json>;

void WriteNode(const SceneObject& object, TemplateNode& node, FieldValues& values)
{
    node.name = object.Name();
    node.tag = object.Tag();
    node.layer = object.Layer();
    node.active = object.ActiveSelf();
    const Transform& transform = object.GetTransform();
    node.position = transform.LocalPosition();
    node.rotation = transform.LocalRotation();
    node.scale = transform.LocalScale();

    for (const auto& component : object.Components()) {
        if (dynamic_cast<const Transform*>(component.get())) continue;
        // CopyScope::Counterpart leaves out the same components when it counts positions, so both
        // must go on using one filter.
        if (!CopyScope::Copies(*component)) {
            Log::Error("Instantiate: component {} of '{}' is not registered and is left out of the copy",
                FullTypeName(typeid(*component)), object.Name());
            continue;
        }
        TemplateComponent& written = node.components.emplace_back();
        // Register stores an add function only once the type is in the TypeRegistry, so a
        // component that passed the filter has both.
        written.type = TypeRegistry::Global().Find(typeid(*component));
        written.add = ComponentRegistry::Global().Find(typeid(*component));
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) written.enabled = behaviour->Enabled();
        nlohmann::ordered_json& fields = values.emplace_back(nlohmann::ordered_json::object());
        // The cast to void gives the address of the most derived object, which can differ from
        // that of its Component base.
        written.type->fields->Write(dynamic_cast<const void*>(component.get()), fields);
        written.json = &fields;
    }

    node.children.resize(object.Children().size());
    // Children keep their sibling order, since references into the copy are matched by child
    // index.
    for (std::size_t i = 0; i < node.children.size(); ++i) WriteNode(*object.Children()[i], node.children[i], values);
}

} // namespace

SceneObject* Instantiate(const SceneObject& original, Transform* parent)
{
    SceneObject* copy = nullptr;
    std::string error;
    {
        // Closed before anything wakes: what the copy's behaviours read on waking is no copy.
        CopyScope scope(original);
        TemplateNode root;
        FieldValues values;
        WriteNode(original, root, values);
        copy = TemplateBuilder::Build(root, parent, nullptr, error);
    }
    if (!copy) {
        Log::Error("Instantiate: '{}' not copied: {}", original.Name(), error);
        return nullptr;
    }
    copy->SetActive(original.ActiveSelf());
    return copy;
}

} // namespace engine
