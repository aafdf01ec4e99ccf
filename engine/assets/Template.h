#pragma once

#include "engine/assets/TemplateNode.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AssetCatalogue;
class DiContainer;
class SceneObject;
class Transform;

// A tree of scene objects stored as JSON (see TemplateNode for the form), instantiated as many
// times as needed. Component fields may point into the same tree (see RefCodec.h) and at assets
// (AssetReference).
class Template {
public:
    // Parses the document and builds the prototype, which checks every value and reference; on
    // failure returns nullptr with `error` naming the JSON pointer. Needs a running engine.
    static std::shared_ptr<Template> Create(nlohmann::ordered_json document, const AssetCatalogue* catalogue, std::string& error);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return m_root.name; }
    // The tree as authored, for reading values before instantiating (a panel's order, say). It
    // lives inactive in the keep-alive scene, is never woken nor injected, and its root is
    // inactive even when the template's is not. nullptr once the engine is gone.
    SceneObject* Prototype() const { return m_prototype.Get(); }

    // A new tree under `parent` (at the root of the active scene when null), woken at once
    // unless its root is authored inactive. nullptr (after logging) when no tree can be built.
    SceneObject* Instantiate(Transform* parent = nullptr) const;
    // The same, with every behaviour of the tree injected from `container` before any of them wakes.
    SceneObject* Instantiate(DiContainer& container, Transform* parent = nullptr) const;
    // The same, with `prepare` run on the built tree before any of it wakes.
    SceneObject* Instantiate(const std::function<void(SceneObject& root)>& prepare, Transform* parent = nullptr) const;

private:
    explicit Template(nlohmann::ordered_json document);
    SceneObject* Build(Transform* parent) const;

    nlohmann::ordered_json m_document; // the nodes point into it
    TemplateNode m_root;
    Ref<SceneObject> m_prototype;
};

} // namespace engine
