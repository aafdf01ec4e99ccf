/*
 * Rebinds the skinned mesh renderer on this object to transforms of another skeleton, pairing
 * bones by object name. Both copy methods build a new list and hand it over in one step, and both
 * leave the renderer untouched when either renderer is missing. They differ in the list's shape:
 * one filters the source's list, the other keeps the own list's slots. That matters because skin
 * weights refer to bones by index.
 */
#include "game/fighters/skins/BonesDuplicator.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <algorithm>
#include <map>

namespace Game {
namespace {

const engine::SkinnedMeshRenderer* SourceRenderer(const engine::Ref<engine::SceneObject>& body)
{
    const engine::SceneObject* source = body.Get();
    return source ? source->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

} // namespace

void BonesDuplicator::CopyBones()
{
    auto* own = GetComponent<engine::SkinnedMeshRenderer>();
    const engine::SkinnedMeshRenderer* source = SourceRenderer(_sourceHumanBody);
    if (!own || !source) return;
    const auto& current = own->Bones();
    std::vector<engine::Ref<engine::Transform>> bones;
    for (const auto& bone : source->Bones()) {
        const engine::Transform* live = bone.Get();
        if (!live) continue;
        // Own bones only serve as a set of names here. Own [hip, knee] against source [knee, foot,
        // hip] gives [knee, hip], and a name the source lacks shortens the list.
        const bool named = std::any_of(current.begin(), current.end(), [&](const engine::Ref<engine::Transform>& mine) {
            return mine && mine->GetSceneObject().Name() == live->GetSceneObject().Name();
        });
        if (named) bones.push_back(bone);
    }
    own->SetBones(std::move(bones));
}

void BonesDuplicator::CopyBonesWithDictionary()
{
    auto* own = GetComponent<engine::SkinnedMeshRenderer>();
    const engine::SkinnedMeshRenderer* source = SourceRenderer(_sourceHumanBody);
    if (!own || !source) return;
    std::map<std::string, engine::Ref<engine::Transform>, std::less<>> byName;
    // emplace keeps the first entry, so of several source bones with one name the earliest wins.
    for (const auto& bone : source->Bones())
        if (const engine::Transform* live = bone.Get()) byName.emplace(live->GetSceneObject().Name(), bone);
    // Working on a copy keeps the length and order; only slots with a match change.
    std::vector<engine::Ref<engine::Transform>> bones = own->Bones();
    for (auto& bone : bones) {
        const engine::Transform* live = bone.Get();
        if (!live) continue;
        const std::string& name = live->GetSceneObject().Name();
        auto found = byName.find(name);
        if (found == byName.end()) {
            engine::Log::Error("failed to get bone: {}", name);
            engine::Log::Info("pauses the editor");
            // The slot keeps its own bone, so later bones do not shift to another index.
            continue;
        }
        bone = found->second;
    }
    own->SetBones(std::move(bones));
}

const engine::FieldTable<BonesDuplicator>& BonesDuplicator::Fields()
{
    static const auto table = engine::FieldTable<BonesDuplicator>{}.Add("_sourceHumanBody", &BonesDuplicator::_sourceHumanBody);
    return table;
}

} // namespace Game
