/*
 * Parses the command line into one options struct for playing and one for the store, then runs the
 * chosen subcommand and returns its result as the exit code. The parser writes straight into local
 * variables, so their initial values are the defaults. The data directory is shared by both
 * commands and is copied into their options after parsing.
 */
#include "PlayCommand.h"
#include "StoreCommand.h"

#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    CLI::App cli{"Pinfray: pose your fighter, pick your weapons, and let physics decide.\n"
                 "Runs the game headless, frame by frame, and prints what the player would see."};
    // Exactly one subcommand is needed, so a bare `pinfray` is a parse error.
    cli.require_subcommand(1);
    // Root options may also come after a subcommand: `pinfray store list --data-dir D`.
    cli.fallthrough();

    std::filesystem::path dataDir;
    std::string logLevel = "warning";
    // The option itself is kept because its count tells "not given" apart from "given but empty",
    // which the path alone cannot.
    CLI::Option* dataDirOption = cli.add_option("--data-dir", dataDir, "Folder for saved progress (default: $XDG_DATA_HOME/pinfray)");
    cli.add_option("--log-level", logLevel, "info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}))
        ->capture_default_str();

    app::PlayOptions play;
    CLI::App* playCommand = cli.add_subcommand("play", "Boot the game headless and run its frame loop");
    playCommand->add_option("--seed", play.seed, "Seed of every random choice")->capture_default_str();
    playCommand->add_flag("--fresh", play.fresh, "Forget saved progress and start as a new player");
    playCommand->add_option("--levels", play.levels, "Levels the autopilot plays before stopping; 0 stops at the first fight")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    playCommand->add_option("--ads", play.ads, "How the ad networks answer: a scenario file, or default, late-reward, no-fill or offline");
    playCommand->add_option("--platform", play.platform, "The phone to play on")
        ->check(CLI::IsMember({"android", "iphone"}))
        ->capture_default_str();
    playCommand->add_option("--remote-config", play.remoteConfig,
        "JSON file of how the remote-config fetch goes: dependency status, outcome, delay, group id and values "
        "(default: the fetch fails at once)");
    playCommand->add_flag("--debug-console", play.debugConsole, "Add the game's debug pages to the debug console (developer builds)");

    app::StoreOptions store;
    CLI::App* storeCommand = cli.add_subcommand("store", "Look at or repair saved progress, key by key");
    storeCommand->require_subcommand(1);
    CLI::App* storeList = storeCommand->add_subcommand("list", "Every key, with the kind and size of its value");
    CLI::App* storeGet = storeCommand->add_subcommand("get", "Print the text stored under a key, exactly");
    storeGet->add_option("KEY", store.key, "The key")->required();
    CLI::App* storeSet = storeCommand->add_subcommand("set", "Store a text under a key");
    // Get and set can share store.key because a single command line may select just one of them.
    storeSet->add_option("KEY", store.key, "The key")->required();
    storeSet->add_option("TEXT", store.text, "The text to store; - reads it from standard input")->required();

    // This macro returns from main on a parse error and also after --help, so nothing below runs
    // in those cases.
    CLI11_PARSE(cli, argc, argv);

    engine::Log::Level level = engine::Log::Level::Warning;
    // The result can be ignored: the membership check above has already limited the text to four
    // names.
    engine::Log::ParseLevel(logLevel, level);
    engine::Log::SetLevel(level);

    // Given but empty is refused later, never taken for the default folder.
    if (dataDirOption->count() > 0) {
        play.dataDir = dataDir;
        store.dataDir = dataDir;
    }
    // A subcommand converts to true when it was named on the command line.
    if (*playCommand) return app::Play(play, std::cout);
    if (*storeList) return app::StoreList(store, std::cout, std::cerr);
    if (*storeGet) return app::StoreGet(store, std::cout, std::cerr);
    if (*storeSet) return app::StoreSet(store, std::cin, std::cerr);
    // The two require_subcommand rules mean one of the branches above has already returned; this
    // covers the fall-through.
    return 0;
}
