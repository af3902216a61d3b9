// velmora-cli verify [GAME...] [--shard K/N] [--deals N] [--walks N]
// [--walk-actions N] [--solved-deals N] [--extra-deals N] [--solver-nodes N]:
// the checks every game must pass (see game_verification.h), one line per
// game and a summary. Without games, every game of the catalogue; --shard
// takes every N-th of them from the K-th, so that several runs share the
// work. Fails when any game fails.
#include <CLI/CLI.hpp>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "catalogue/catalogue.h"
#include "cli.h"
#include "game/rule_index.h"
#include "game_verification.h"
#include "headless_game.h"
#include "shell/main_game.h"

namespace velmora::cli {
namespace {

struct VerifyRequest {
  std::vector<std::string> games;
  std::string shard = "1/1";
  VerificationSettings settings;
};

constexpr int kUsageError = 2;
constexpr int kMostDeals = 100'000;

struct Shard {
  int index = 0;  // from 0
  int count = 1;
};

std::optional<Shard> ParseShard(const std::string& text) {
  Shard shard;
  char slash = 0;
  std::istringstream in(text);
  if (!(in >> shard.index >> slash >> shard.count) || slash != '/' || !in.eof() || shard.count < 1 ||
      shard.index < 1 || shard.index > shard.count)
    return std::nullopt;
  --shard.index;
  return shard;
}

std::string Percent(int part, int whole) {
  if (whole == 0) return "-";
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << 100.0 * part / whole << "%";
  return text.str();
}

// The definition's own word on the odds: "stated 1 in 3", or "stated none".
std::string StatedOdds(const RuleRecord& rules) {
  if (rules[rule::ChanceOutOf] == 0) return "stated none";
  return "stated " + std::to_string(rules[rule::ChanceIn]) + " in " + std::to_string(rules[rule::ChanceOutOf]);
}

void PrintReport(const GameVerification& report, const std::string& stated, std::ostream& out) {
  const SolverTally& solver = report.solver;
  std::string kinds;
  for (const std::string& kind : report.pileKindsMoved) kinds += (kinds.empty() ? "" : ",") + kind;
  out << std::setw(4) << report.game << "  " << std::left << std::setw(34) << report.name.substr(0, 34) << std::right
      << (report.passed() ? "  ok  " : "  FAIL") << "  deals " << report.dealsChecked << " playable "
      << Percent(report.dealsWithAnAction, report.dealsChecked) << "  walked " << report.walkActions << " ["
      << kinds << "]  solver won " << solver.winnable << " lost " << solver.notWinnable << " unknown "
      << solver.unknown << " odds " << Percent(solver.winnable, solver.winnable + solver.notWinnable) << " ("
      << stated << ")";
  if (solver.firstWonDeal > 0)
    out << " first won " << solver.firstWonDeal;
  else if (report.rarelyWon)
    out << " none won: rarely won";
  out << "\n";
  for (const std::string& fault : report.faults) out << "      " << fault << "\n";
}

std::vector<int> GamesToVerify(HeadlessGame& headless, const VerifyRequest& request, const Shard& shard,
                               std::ostream& err) {
  std::vector<int> games;
  if (request.games.empty()) {
    int at = 0;
    for (const GameEntry* game : headless.game().catalogue().games())
      if (at++ % shard.count == shard.index) games.push_back(game->number);
    return games;
  }
  for (const std::string& wanted : request.games) {
    const std::optional<int> game = headless.findGame(wanted);
    if (!game) {
      err << "velmora-cli verify: no game \"" << Escaped(wanted) << "\" (see velmora-cli games)\n";
      return {};
    }
    games.push_back(*game);
  }
  return games;
}

int RunVerify(const Options& options, const VerifyRequest& request, std::ostream& out, std::ostream& err) {
  const std::optional<Shard> shard = ParseShard(request.shard);
  if (!shard) {
    err << "velmora-cli verify: --shard wants K/N with 1 <= K <= N\n";
    return kUsageError;
  }
  auto headless = HeadlessGame::Open(options, err);
  if (!headless) return 1;
  const std::vector<int> games = GamesToVerify(*headless, request, *shard, err);
  if (games.empty()) return 1;
  int failed = 0, proven = 0, deals = 0, actions = 0;
  for (int game : games) {
    const GameVerification report = VerifyGame(*headless, game, request.settings);
    PrintReport(report, StatedOdds(headless->game().rules()), out);
    failed += !report.passed();
    proven += report.solver.firstWonDeal > 0;
    deals += report.dealsChecked;
    actions += report.walkActions;
    out.flush();
  }
  out << "games " << games.size() << ", passed " << games.size() - static_cast<std::size_t>(failed) << ", failed "
      << failed << "; deals checked " << deals << "; actions walked " << actions << "; proven winnable " << proven
      << "\n";
  return failed == 0 ? 0 : 1;
}

Runner DefineVerify(CLI::App& command) {
  auto request = std::make_shared<VerifyRequest>();
  VerificationSettings& settings = request->settings;
  command.add_option("games", request->games, "games by number or name (default: every game)")->type_name("GAME");
  command.add_option("--shard", request->shard, "every N-th game of the catalogue from the K-th (1/1)")
      ->type_name("K/N");
  const CLI::Validator count = CLI::Range(0, kMostDeals).description("");
  command.add_option("--deals", settings.deals, "deals laid out and checked (200)")->type_name("N")->check(count);
  command.add_option("--walks", settings.walks, "random walks played (8)")->type_name("N")->check(count);
  command.add_option("--walk-actions", settings.walkActions, "actions in each walk at most (300)")
      ->type_name("N")
      ->check(count);
  command.add_option("--solved-deals", settings.solvedDeals, "deals the solver measures the odds on (20)")
      ->type_name("N")
      ->check(count);
  command.add_option("--extra-deals", settings.extraDealsForAWin,
                     "further deals searched until one is won, when none of those was (40)")
      ->type_name("N")
      ->check(count);
  command.add_option("--solver-nodes", settings.solverNodes, "positions the solver searches per deal (20000)")
      ->type_name("N")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}).description(""));
  return [request](const Options& options, std::ostream& out, std::ostream& err) {
    return RunVerify(options, *request, out, err);
  };
}

}  // namespace

extern const Command kVerifyCommand{"verify", "check games: deals, random play, undo, fit, and the solver's odds",
                                    DefineVerify};

}  // namespace velmora::cli
