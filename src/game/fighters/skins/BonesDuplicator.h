#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

namespace Game {

// Authoring: gives a skin's renderer the bones of a reference skeleton, matched by name.
class BonesDuplicator : public engine::Behaviour {
public:
    // The source bones whose names the own renderer's bones carry, in the source's order.
    void CopyBones();
    // Each own bone replaced by the source bone of its name; a missing name is logged.
    void CopyBonesWithDictionary();

    static const engine::FieldTable<BonesDuplicator>& Fields();

private:
    engine::Ref<engine::SceneObject> _sourceHumanBody;
};

} // namespace Game
