// The solver at work. FreeCell: the same deals through fc-solve (the free
// FreeCell solver, run as `fc-solve -l lg`, one process per deal, its start
// included) and through our solver, each with the same time per deal: how
// many each solves, the median and 95th-percentile time per deal, the total
// time and the ratio of ours to fc-solve's, fc-solve's start-up time alone on
// a board that is already won, and our positions searched per second. Then
// our solver alone on other games with one second per deal: the fraction of
// deals it decides (winnable or not), the fraction it finds winnable, and the
// median time per deal.
//
// bench_solve [--deals N] [--games LIST]: N deals of each game (1 to N);
// LIST picks games by label, separated by commas.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "fcsolve_board.h"
#include "play_script.h"
#include "solver/solver.h"
#include "solver/solver_game.h"
#include "text/fixed_text.h"

extern char** environ;

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;
using velmora::bench::Median;

struct BenchGame {
  std::string_view label;
  std::string_view name;  // as the game list names it
};

constexpr std::string_view kFreeCell = "freecell";
constexpr BenchGame kGames[] = {{kFreeCell, "FreeCell"},
                                {"klondike_draw_one", "Klondike (draw one)"},
                                {"klondike_draw_three", "Klondike (draw three)"},
                                {"spider_one_suit", "Spider (one suit)"},
                                {"yukon", "Yukon"},
                                {"forty_thieves", "Forty Thieves"},
                                {"bakers_dozen", "Baker's Dozen"}};

// FreeCell deals get this long from each solver; the other games one second.
constexpr std::chrono::milliseconds kFreeCellBudget{10'000};
constexpr std::chrono::milliseconds kOtherGameBudget{1'000};
constexpr int kDefaultDeals = 1000;
constexpr int kUsageError = 2;
constexpr int kStartUpRuns = 21;
constexpr double kHighPercentile = 0.95;
constexpr std::string_view kFcSolve = "fc-solve";
constexpr std::size_t kPeerOutputTail = 4096;  // fc-solve's verdict stands at the end of what it prints

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::max<std::size_t>(rank, 1) - 1];
}

double Sum(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values) sum += value;
  return sum;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void Figure(std::string_view name, double value, std::string_view unit) {
  std::printf("%.*s %.6g %.*s\n", static_cast<int>(name.size()), name.data(), value, static_cast<int>(unit.size()),
              unit.data());
  std::fflush(stdout);
}

// --- fc-solve, one process per board ---------------------------------------

enum class PeerVerdict { Solved, NotSolved, OutOfTime, Failed };

struct PeerRun {
  PeerVerdict verdict = PeerVerdict::Failed;
  double seconds = 0;
  std::string said;  // the end of what it printed, for a failed run
};

std::optional<std::string> FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

PeerVerdict VerdictOfOutput(std::string_view output) {
  if (output.find("This game is solveable.") != std::string_view::npos) return PeerVerdict::Solved;
  if (output.find("I could not solve this game.") != std::string_view::npos) return PeerVerdict::NotSolved;
  return PeerVerdict::Failed;
}

// Runs `fc-solve -l lg` on the board given on its standard input, timed from
// before the process starts until it has ended; killed when `budget` is spent.
PeerRun RunFcSolve(const std::string& program, const std::string& board, std::chrono::milliseconds budget) {
  PeerRun run;
  int input[2], output[2];
  if (::pipe2(input, O_CLOEXEC) != 0) return run;
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]), ::close(input[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("-l"), const_cast<char*>("lg"), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(input[1]), ::close(output[0]);
    run.said = "could not start " + program;
    return run;
  }
  // The board is far smaller than a pipe holds: written whole at once.
  const bool written = ::write(input[1], board.data(), board.size()) == static_cast<ssize_t>(board.size());
  ::close(input[1]);
  std::string tail;
  bool outOfTime = false;
  for (char buffer[8192];;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + budget - Clock::now());
    pollfd ready{output[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0) {
      outOfTime = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const ssize_t got = ::read(output[0], buffer, sizeof buffer);
    if (got <= 0) break;
    tail.append(buffer, static_cast<std::size_t>(got));
    if (tail.size() > 2 * kPeerOutputTail) tail.erase(0, tail.size() - kPeerOutputTail);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.seconds = Seconds(Clock::now() - start);
  ::close(output[0]);
  run.verdict = outOfTime ? PeerVerdict::OutOfTime : written ? VerdictOfOutput(tail) : PeerVerdict::Failed;
  if (run.verdict == PeerVerdict::Failed) run.said = tail;
  return run;
}

// Every card home, the free cells and the columns empty: fc-solve has nothing
// to search, so its time on this board is its start-up.
constexpr std::string_view kWonBoard = "Foundations: H-K D-K C-K S-K\nFreecells: - - - -\n:\n:\n:\n:\n:\n:\n:\n:\n";

// --- the deals ---------------------------------------------------------------

struct Times {
  std::vector<double> seconds;  // one per deal
  int solved = 0;               // winnable, a line found
  int decided = 0;              // winnable or not winnable
  std::int64_t nodes = 0;
};

void PrintTimes(std::string_view prefix, const Times& times) {
  const std::string name(prefix);
  Figure(name + "_solved", times.solved, "count");
  Figure(name + "_median_ms", 1e3 * Median(times.seconds), "ms");
  Figure(name + "_p95_ms", 1e3 * Percentile(times.seconds, kHighPercentile), "ms");
  Figure(name + "_total_s", Sum(times.seconds), "s");
}

void Count(Times& times, const SolverResult& result) {
  times.seconds.push_back(std::chrono::duration<double>(result.elapsed).count());
  times.nodes += result.nodes;
  if (result.verdict == SolverVerdict::Winnable) ++times.solved;
  if (result.verdict != SolverVerdict::Unknown) ++times.decided;
}

SolverBudget TimeBudget(std::chrono::milliseconds time) {
  return {.nodes = std::numeric_limits<std::int64_t>::max(), .time = time, .cancel = nullptr};
}

// The game dealt once through the tool's own path, for the solver to copy.
std::unique_ptr<cli::HeadlessGame> OpenGame(const cli::Options& options, std::string_view name) {
  std::ostringstream why;
  auto headless = cli::DealForScript(options, std::string(name), "1", "bench_solve", why);
  if (!headless) std::cerr << "bench_solve: " << name << " cannot be dealt: " << why.str();
  return headless;
}

bool BenchFreeCell(const cli::Options& options, const BenchGame& game, int deals) {
  const auto headless = OpenGame(options, game.name);
  if (!headless) return false;
  SolverGame solverGame(headless->game());
  const std::optional<std::string> peer = FindOnPath(kFcSolve);
  if (!peer)
    std::cerr << "bench_solve: fc-solve is not installed (Debian package freecell-solver-bin): "
                 "its figures are left out\n";
  Figure("fcsolve_installed", peer ? 1 : 0, "flag");
  Figure("freecell_deals", deals, "count");
  Times ours, theirs;
  for (int deal = 1; deal <= deals; ++deal) {
    if (!solverGame.deal(FormatNumber(deal, 13))) {
      std::cerr << "bench_solve: FreeCell deal " << deal << " could not be dealt\n";
      return false;
    }
    if (peer) {
      const fcsolve::Board board = fcsolve::BoardOf(solverGame.game());
      if (!board.fault.empty()) {
        std::cerr << "bench_solve: FreeCell deal " << deal << " is no board for fc-solve: " << board.fault << "\n";
        return false;
      }
      const PeerRun run = RunFcSolve(*peer, board.text, kFreeCellBudget);
      if (run.verdict == PeerVerdict::Failed) {
        std::cerr << "bench_solve: fc-solve failed on FreeCell deal " << deal << ": " << run.said << "\n";
        return false;
      }
      theirs.seconds.push_back(run.seconds);
      if (run.verdict == PeerVerdict::Solved) ++theirs.solved;
    }
    Count(ours, Solve(solverGame.game(), TimeBudget(kFreeCellBudget)));
  }
  if (peer) {
    std::vector<double> startUps;
    for (int run = 0; run < kStartUpRuns; ++run)
      startUps.push_back(RunFcSolve(*peer, std::string(kWonBoard), kFreeCellBudget).seconds);
    Figure("fcsolve_startup_ms", 1e3 * Median(startUps), "ms");
    PrintTimes("fcsolve_freecell", theirs);
  }
  PrintTimes("solver_freecell", ours);
  Figure("solver_freecell_nodes_per_s", static_cast<double>(ours.nodes) / Sum(ours.seconds), "1/s");
  if (peer) Figure("solver_to_fcsolve_total_ratio", Sum(ours.seconds) / Sum(theirs.seconds), "x");
  return true;
}

bool BenchOtherGame(const cli::Options& options, const BenchGame& game, int deals) {
  const auto headless = OpenGame(options, game.name);
  if (!headless) return false;
  SolverGame solverGame(headless->game());
  Times ours;
  for (int deal = 1; deal <= deals; ++deal) {
    if (!solverGame.deal(FormatNumber(deal, 13))) {
      std::cerr << "bench_solve: " << game.name << " deal " << deal << " could not be dealt\n";
      return false;
    }
    Count(ours, Solve(solverGame.game(), TimeBudget(kOtherGameBudget)));
  }
  const std::string name = "solver_" + std::string(game.label);
  Figure(name + "_decided", static_cast<double>(ours.decided) / deals, "fraction");
  Figure(name + "_winnable", static_cast<double>(ours.solved) / deals, "fraction");
  Figure(name + "_median_ms", 1e3 * Median(ours.seconds), "ms");
  return true;
}

// The games of LIST ("freecell,yukon"), all when empty; no value after a
// message when a label is unknown.
std::optional<std::vector<BenchGame>> PickGames(const std::string& list) {
  std::vector<BenchGame> picked;
  std::istringstream labels(list);
  for (std::string label; std::getline(labels, label, ',');) {
    const auto* game =
        std::find_if(std::begin(kGames), std::end(kGames), [&](const BenchGame& g) { return g.label == label; });
    if (game == std::end(kGames)) {
      std::cerr << "bench_solve: no game labelled \"" << label << "\"; the labels:";
      for (const BenchGame& g : kGames) std::cerr << " " << g.label;
      std::cerr << "\n";
      return std::nullopt;
    }
    picked.push_back(*game);
  }
  if (list.empty()) picked.assign(std::begin(kGames), std::end(kGames));
  return picked;
}

}  // namespace

int main(int argc, char** argv) {
  int deals = kDefaultDeals;
  std::string list;
  CLI::App app("The solver beside fc-solve on FreeCell, and alone on other games.", "bench_solve");
  app.add_option("--deals", deals, "deals 1 to N of each game")->check(CLI::Range(1, 1'000'000));
  app.add_option("--games", list, "the games by label, separated by commas (default: all)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  const auto games = PickGames(list);
  if (!games) return kUsageError;
  std::signal(SIGPIPE, SIG_IGN);  // fc-solve may end before it has read its board

  std::string pattern = (fs::temp_directory_path() / "velmora-bench-solve-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path folder = pattern;
  const cli::Options options{VELMORA_PROGRAM_DIR, folder / "data"};
  int status = 0;
  for (const BenchGame& game : *games) {
    const bool done =
        game.label == kFreeCell ? BenchFreeCell(options, game, deals) : BenchOtherGame(options, game, deals);
    if (!done) status = 1;
  }
  fs::remove_all(folder);
  return status;
}
