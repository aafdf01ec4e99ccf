/*
 * Supplies the default field reader, which accepts empty fields and rejects others with a reason.
 */
#include "engine/animation/StateBehaviour.h"

namespace engine {

bool StateBehaviour::ReadFields(const nlohmann::ordered_json& fields, std::string& error)
{
    if (fields.empty()) return true;
    error = "this behaviour takes no fields";
    return false;
}

} // namespace engine
