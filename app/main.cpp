#include "PlayCommand.h"

#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    CLI::App cli{"Pinfray: pose your fighter, pick your weapons, and let physics decide.\n"
                 "Runs the game headless, frame by frame, and prints what the player would see."};
    cli.require_subcommand(1);
    cli.fallthrough();

    app::PlayOptions play;
    std::string logLevel = "warning";
    cli.add_option("--data-dir", play.dataDir, "Folder for saved progress (default: $XDG_DATA_HOME/pinfray)");
    cli.add_option("--log-level", logLevel, "info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}))
        ->capture_default_str();

    CLI::App* playCommand = cli.add_subcommand("play", "Boot the game headless and run its frame loop");
    playCommand->add_option("--seed", play.seed, "Seed of every random choice")->capture_default_str();
    playCommand->add_flag("--fresh", play.fresh, "Forget saved progress and start as a new player");

    CLI11_PARSE(cli, argc, argv);

    engine::Log::Level level = engine::Log::Level::Warning;
    engine::Log::ParseLevel(logLevel, level);
    engine::Log::SetLevel(level);

    if (*playCommand) return app::Play(play, std::cout);
    return 0;
}
