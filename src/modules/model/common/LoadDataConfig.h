#pragma once

#include "framework/commands/AbstractCommand.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace Modules::Core::Modules::Scripts::Model::Common {

// A config naming the module whose data a loader would read. Nothing uses it yet, and it makes
// no loader of its own.
class LoadDataConfig {
public:
    virtual ~LoadDataConfig() = default;

    const std::string& ModuleName() const { return moduleName; }
    // Not implemented: logs the missing method and gives nullptr.
    virtual std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetRunnable();

    static const engine::FieldTable<LoadDataConfig>& Fields();

private:
    std::string moduleName;
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
