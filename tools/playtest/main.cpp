// The command line of playtest. Each command is a function in Commands.h.
#include "Commands.h"
#include "host/system/SizeOption.h"

#include <CLI/CLI.hpp>

namespace {

/// These may stand before or after the command.
void addCommonOptions(CLI::App& app, support::HostSettings& settings) {
    // Both setters translate the text while the command line is parsed, so `settings` holds
    // finished values, not raw strings, by the time a command runs.
    const auto setSize = [&settings](const std::string& text) { settings.size = host::parseSize(text); };
    const auto setLanguage = [&settings](const std::string& code) { settings.language = host::languageNumber(code); };
    // Lets an option that a command does not know go up to the app, as in `playtest monkey --seed
    // 7`. CLI11 copies this setting into a subcommand when it is created, so it must be set before
    // the first add_subcommand.
    app.fallthrough();
    app.add_option("--seed", settings.seed, "One seed gives one run, exactly")->capture_default_str();
    app.add_option_function<std::string>("--size", setSize, "The screen; by default 720x1280")->type_name("WxH");
    app.add_option_function<std::string>("--lang", setLanguage, "The player's language")
        ->check(CLI::IsMember(std::vector<std::string>(host::Languages.begin(), host::Languages.end())));
    app.add_flag("--verbose", settings.verbose, "Print the game's log");
}

} // namespace

int main(int argc, char** argv) {
    using namespace playtest;
    support::HostSettings settings;
    Report report;
    CLI::App app("Plays Belmivo without a person. The last line is key=value pairs.", "playtest");
    addCommonOptions(app, settings);
    app.require_subcommand(1);

    // The callbacks below capture these locals by reference and run inside app.parse, so each of
    // them must live in main until the parse is over.
    Battle battle;
    bool idle = false;
    auto* level = app.add_subcommand("level", "One battle, with the gear that a player has by then");
    level->add_option("N", battle.level, "1 to 39, or 50 to 54")->required();
    level->add_option("--hard", battle.hard, "The difficulty, 0 to 2")->check(CLI::Range(0, 2));
    level->add_flag("--boss", battle.boss, "Boss challenge N, 1 to 13");
    level->add_flag("--idle", idle, "Neither steer nor bomb");
    level->callback([&] { playLevel(settings, report, battle, idle); });

    // Stays empty without --chapters, so that playCampaign can tell "no limit given" from a
    // number.
    std::optional<int> chapters;
    auto* campaign = app.add_subcommand("campaign", "A new save to the end of everything, by touches alone");
    campaign->add_option("--chapters", chapters, "Stop after this many, of 39")->check(CLI::Range(1, 39));
    campaign->callback([&] { playCampaign(settings, report, chapters); });

    int minutes = 10;
    auto* monkey = app.add_subcommand("monkey", "Random touches and relaunches, from saves at random stages");
    monkey->add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber)->capture_default_str();
    monkey->callback([&] { playMonkey(settings, report, minutes); });

    std::string folder;
    std::vector<std::string> areas;
    auto* shots = app.add_subcommand("shots", "A PNG of every screen, through the real renderer");
    shots->add_option("DIR", folder, "Where they go")->required();
    // A vector option would otherwise swallow every word after it. With one value per flag, `shots
    // --only map out` gives the area "map" and the folder "out"; more areas need the flag again.
    shots->add_option("--only", areas, "Only this area")->type_name("AREA")->allow_extra_args(false);
    shots->callback([&] { takeShots(settings, report, folder, areas); });

    // Needs a command of its own: `bench` alone is a parse error.
    auto* bench = app.add_subcommand("bench", "Measures speed")->require_subcommand(1);
    bench->add_subcommand("sprites", "2,000 sprite nodes against a bare GL loop")->callback([&] {
        benchSprites(settings, report);
    });
    bench->add_subcommand("battle", "The heaviest battles, through the real renderer")->callback([&] {
        benchBattle(settings, report);
    });

    // The chosen command runs within this call, after all options are stored, so its exceptions
    // end up here as well. ParseError derives from std::exception and must be caught first; --help
    // also arrives as one, and exit() prints the text and returns the status.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        report.fail(error.what());
    }
    // Reached after a failed command too, so the report is closed either way.
    return report.finish();
}
