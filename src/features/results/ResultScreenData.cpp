/*
 * Keeps one stored try index, correcting it on reading rather than on writing.
 */
#include "features/results/ResultScreenData.h"

#include <algorithm>

namespace Orvex::ResultScreen::DataModel {

const engine::FieldTable<ResultScreenDataModel>& ResultScreenDataModel::Fields()
{
    static const auto table =
        engine::FieldTable<ResultScreenDataModel>{}.Add("ProfitMultiplierTryIndex", &ResultScreenDataModel::ProfitMultiplierTryIndex);
    return table;
}

int ResultScreenData::ProfitMultiplierTryIndex() const
{
    // A stored -1 gives 0 and a stored 3 gives 3; the record itself is left as it was.
    return std::max(Data().ProfitMultiplierTryIndex, 0);
}

void ResultScreenData::SetProfitMultiplierTryIndex(int index)
{
    // Written as given, even when negative, and before Save() so the new value is the one stored.
    Data().ProfitMultiplierTryIndex = index;
    Save();
}

} // namespace Orvex::ResultScreen::DataModel
