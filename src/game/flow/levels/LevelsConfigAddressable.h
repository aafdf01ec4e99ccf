#pragma once

#include "framework/configs/IConfigAsset.h"

#include "engine/assets/AssetReference.h"
#include "engine/serialization/FieldTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvex::GameCore {

// Where each sub-level's template is: Levels and LevelInfos are parallel, the info at a position
// naming the sub-level id of the template at the same position.
class LevelsConfigAddressable : public Orvex::Core::Configs::ConfigAssetOf<LevelsConfigAddressable> {
public:
    struct LevelInfo {
        std::string Name;

        static const engine::FieldTable<LevelInfo>& Fields();
    };

    std::vector<engine::AssetReference> Levels;
    std::vector<LevelInfo> LevelInfos;

    // The first entry named levelId; none (after logging) when there is none.
    const LevelInfo* GetLevelInfo(std::string_view levelId) const;
    // The template at that entry's position; none (after logging) without an entry or template.
    const engine::AssetReference* GetLevel(std::string_view levelId) const;

    static const engine::FieldTable<LevelsConfigAddressable>& Fields();
};

} // namespace Orvex::GameCore
