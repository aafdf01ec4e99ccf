#include "game/flow/data/GameDataModel.h"

#include "modules/model/common/AutoBindDataModels.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {
namespace {

const bool autoBound = Common::AutoBindDataModels::Add<GameDataModel>();

} // namespace

GameDataModel::~GameDataModel() = default;

} // namespace Modules::Core::Modules::Scripts::Model::GameData
