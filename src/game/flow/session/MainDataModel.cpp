/*
 * Supplies the record's field table, built on first use and shared afterwards.
 */
#include "game/flow/session/MainDataModel.h"

namespace Orvex::GameCore::Main {

const engine::FieldTable<Data>& Data::Fields()
{
    static const engine::FieldTable<Data> table;
    return table;
}

} // namespace Orvex::GameCore::Main
