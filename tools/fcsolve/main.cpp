// fcsolve-board [--program-dir DIR] [--data-dir DIR] [--game GAME] --deal D
// [--moves FILE]: the dealt table (FreeCell unless GAME names another game of
// its shape), after the play-language lines of FILE when given, as a board
// for fc-solve on standard output. The solver's benchmark and its test feed
// fc-solve our deals this way.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "command_options.h"
#include "fcsolve_board.h"
#include "files/folders.h"
#include "play_script.h"

namespace {

using namespace velmora;

constexpr int kUsageError = 2;
constexpr std::string_view kTool = "fcsolve-board";

int PrintBoard(const cli::Options& options, const cli::GameSource& source, const std::string& movesFile) {
  const auto headless = cli::GameForScript(options, source, kTool, std::cerr);
  if (!headless) return 1;
  if (!movesFile.empty()) {
    std::string script;
    if (const auto fault = cli::LoadScript(movesFile, script)) {
      std::cerr << kTool << ": " << *fault << "\n";
      return 1;
    }
    if (!cli::RunScript(headless->game(), script, std::cerr)) return 1;
  }
  const fcsolve::Board board = fcsolve::BoardOf(headless->game());
  if (!board.fault.empty()) {
    std::cerr << kTool << ": not a board for fc-solve: " << board.fault << "\n";
    return 1;
  }
  std::cout << board.text;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  cli::Options options{DefaultProgramFolder(), DefaultDataFolder()};
  cli::GameSource source{.game = "FreeCell", .deal = {}, .savedGame = {}};
  std::string movesFile;
  CLI::App app("A dealt FreeCell table as a board for fc-solve.", std::string(kTool));
  app.add_option("--program-dir", options.programFolder, "folder holding GAMES.DAT and SOL.RGF")->type_name("DIR");
  app.add_option("--data-dir", options.dataFolder, "the player's data folder")->type_name("DIR");
  cli::AddGameOption(app, source.game, cli::Need::Optional);
  cli::AddDealOption(app, source.deal, cli::Need::Required);
  app.add_option("--moves", movesFile, "play the play-language lines of FILE on the deal first")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  return PrintBoard(options, source, movesFile);
}
