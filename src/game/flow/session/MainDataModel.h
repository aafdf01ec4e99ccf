#pragma once

#include "game/flow/session/SessionArgs.h"

#include "framework/storage/Record.h"
#include "modules/model/common/DataModel.h"

#include "engine/serialization/FieldTable.h"

#include <memory>

namespace Orvex::GameCore::Main {

// The game-core module's stored record: nothing yet.
class Data final : public Orvex::Storage::Record {
public:
    static const engine::FieldTable<Data>& Fields();
};

// The game-core module's data model; it holds the one session record of the game.
class DataModel final : public ::Modules::Core::Modules::Scripts::Model::Common::DataModel<Data> {
public:
    // Never replaced: holders of it need not fetch it again after a level starts.
    const std::shared_ptr<SessionArgs>& LastSessionData() const { return m_lastSessionData; }

private:
    std::shared_ptr<SessionArgs> m_lastSessionData = std::make_shared<SessionArgs>();
};

} // namespace Orvex::GameCore::Main
