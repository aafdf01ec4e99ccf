/*
 * Gives the model's out-of-line destructor its one definition.
 */
#include "game/flow/data/GameDataModel.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {

GameDataModel::~GameDataModel() = default;

} // namespace Modules::Core::Modules::Scripts::Model::GameData
