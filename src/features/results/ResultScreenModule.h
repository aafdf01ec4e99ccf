#pragma once

#include "game/flow/session/SessionArgs.h"

#include "modules/core/ModuleWithArgs.h"

namespace Orvex::ResultScreen {

// The end-of-level screens, shown with the finished level's session record.
class ResultScreenModule final : public Orvex::Modules::Core::ModuleWithArgs<Orvex::GameCore::SessionArgs> {};

} // namespace Orvex::ResultScreen
