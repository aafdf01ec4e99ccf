#pragma once

#include "framework/storage/Record.h"
#include "modules/model/common/DataModel.h"

#include "engine/serialization/FieldTable.h"

namespace Orvex::ResultScreen::DataModel {

// The result screen's stored record: where in the current level's multiplier list the next
// offer starts.
class ResultScreenDataModel final : public Orvex::Storage::Record {
public:
    int ProfitMultiplierTryIndex = 0;

    static const engine::FieldTable<ResultScreenDataModel>& Fields();
};

// Stored under "Orvex.ResultScreen.DataModel.ResultScreenData". The try index is saved at each
// change, so a declined offer still counts after a restart of the game.
class ResultScreenData final : public ::Modules::Core::Modules::Scripts::Model::Common::DataModel<ResultScreenDataModel> {
public:
    // A negative stored index reads as 0.
    int ProfitMultiplierTryIndex() const;
    void SetProfitMultiplierTryIndex(int index);
};

} // namespace Orvex::ResultScreen::DataModel
