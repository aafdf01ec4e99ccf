/*
 * Holds a parsed template document and builds scene objects from it on demand. Create parses the
 * document and builds a prototype once, so a failure in either step is reported there and yields
 * no template. Each Instantiate builds a new tree from the parsed nodes, not from the prototype,
 * and sets the root's active flag only afterwards. That leaves a gap in which a container or a
 * caller's function can prepare the tree.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/serialization/JsonReadContext.h"

namespace engine {

Template::Template(nlohmann::ordered_json document)
    : m_document(std::move(document))
{
}

Template::~Template()
{
    // A template that outlives the engine has no current engine to call, so the destroy is
    // skipped.
    if (SceneObject* prototype = m_prototype.Get(); prototype && Engine::HasCurrent()) Engine::Current().Destroy(*prototype);
}

std::shared_ptr<Template> Template::Create(nlohmann::ordered_json document, const AssetCatalogue* catalogue, std::string& error)
{
    std::shared_ptr<Template> created(new Template(std::move(document)));
    JsonReadContext context;
    // The argument has been moved into the member, which lives as long as the nodes parsed from
    // it.
    if (!context.Run([&] { return TemplateNode::Parse(created->m_document, created->m_root, context); })) {
        error = context.Error();
        return nullptr;
    }
    SceneObject* prototype = TemplateBuilder::Build(created->m_root, nullptr, catalogue, error);
    if (!prototype) return nullptr;
    Engine::Current().KeepAlive(*prototype);
    created->m_prototype = prototype;
    return created;
}

SceneObject* Template::Build(Transform* parent) const
{
    std::string error;
    SceneObject* root = TemplateBuilder::Build(m_root, parent, nullptr, error);
    if (!root) Log::Error("Template '{}' not instantiated: {}", m_root.name, error);
    return root;
}

SceneObject* Template::Instantiate(Transform* parent) const
{
    SceneObject* root = Build(parent);
    if (root) root->SetActive(m_root.active);
    return root;
}

SceneObject* Template::Instantiate(DiContainer& container, Transform* parent) const
{
    return Instantiate(
        [&container](SceneObject& root) {
            for (Behaviour* behaviour : root.GetComponentsInChildren<Behaviour>(true)) container.Inject(*behaviour);
        },
        parent);
}

SceneObject* Template::Instantiate(const std::function<void(SceneObject& root)>& prepare, Transform* parent) const
{
    SceneObject* root = Build(parent);
    if (!root) return nullptr;
    // This must come before activation, so that behaviours already hold what was injected when
    // they wake.
    prepare(*root);
    root->SetActive(m_root.active);
    return root;
}

} // namespace engine
