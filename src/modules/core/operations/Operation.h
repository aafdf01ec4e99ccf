#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace Orvex::Modules::Core {

// A module show or hide: Execute only schedules the work for the end of the next frame, so the
// caller and the signal listeners can still change it. It keeps itself alive until it completes.
class Operation : public Orvex::Core::Commands::AbstractCommand {
public:
    void Execute() override;

protected:
    virtual void Start() = 0;
    // Completes the operation and lets it go.
    void Finish(bool result);

private:
    std::shared_ptr<Operation> m_running;
};

} // namespace Orvex::Modules::Core
