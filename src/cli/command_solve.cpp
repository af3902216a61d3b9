// velmora-cli solve (--game GAME --deal D | --open FILE) [--moves FILE]
// [--budget-ms N] [--budget-nodes N]: whether the game can still be won from
// the position the script of moves (the play language of `velmora-cli play`)
// leaves, searched by the solver. Prints "verdict winnable", "verdict not
// winnable" or "verdict unknown" (the budget was spent first), "nodes N" and
// "time N ms"; when winnable, then the winning line, one line of the play
// language each, so that `velmora-cli play` fed the script and the line ends
// in "state won". The solver sees the face-down cards.
#include <ostream>

#include "command_options.h"
#include "play_script.h"
#include "solver/solver.h"
#include "solver/solver_game.h"

namespace velmora::cli {
namespace {

struct SolveArguments {
  GameSource source;
  std::string movesFile;
  std::int64_t budgetMs = 10'000;
  std::int64_t budgetNodes = 5'000'000;
};

constexpr int kUsageError = 2;
constexpr std::int64_t kMostBudgetMs = 24LL * 3600 * 1000;
constexpr std::int64_t kMostBudgetNodes = 1'000'000'000;

int RunSolve(const Options& options, const SolveArguments& request, std::ostream& out, std::ostream& err) {
  if (!SourceNamed(request.source, "solve", err)) return kUsageError;
  std::string script;
  if (!request.movesFile.empty())
    if (const auto problem = LoadScript(request.movesFile, script)) {
      err << "velmora-cli solve: " << Escaped(*problem) << "\n";
      return 1;
    }
  auto headless = GameForScript(options, request.source, "solve", err);
  if (!headless) return 1;
  if (!RunScript(headless->game(), script, err)) return 1;
  SolverGame copy(headless->game());
  const SolverResult result =
      Solve(copy.game(), {.nodes = request.budgetNodes, .time = std::chrono::milliseconds(request.budgetMs)});
  out << "verdict " << VerdictName(result.verdict) << "\n";
  out << "nodes " << result.nodes << "\n";
  out << "time " << std::chrono::duration_cast<std::chrono::milliseconds>(result.elapsed).count() << " ms\n";
  for (const PlayAction& action : result.line) out << PlayLineOf(action) << "\n";
  return 0;
}

Runner DefineSolve(CLI::App& command) {
  auto request = std::make_shared<SolveArguments>();
  AddOpenOption(command, request->source.savedGame, AddGameOption(command, request->source.game, Need::Optional),
                AddDealOption(command, request->source.deal, Need::Optional));
  AddMovesOption(command, request->movesFile);
  command.add_option("--budget-ms", request->budgetMs, "stop searching after N milliseconds (10000)")
      ->type_name("N")
      ->check(CLI::Range(std::int64_t{1}, kMostBudgetMs).description(""));
  command.add_option("--budget-nodes", request->budgetNodes, "stop searching after N positions (5000000)")
      ->type_name("N")
      ->check(CLI::Range(std::int64_t{1}, kMostBudgetNodes).description(""));
  return [request](const Options& options, std::ostream& out, std::ostream& err) {
    return RunSolve(options, *request, out, err);
  };
}

}  // namespace

extern const Command kSolveCommand{"solve", "whether the game can still be won, and a winning line in the play language",
                                   DefineSolve};

}  // namespace velmora::cli
