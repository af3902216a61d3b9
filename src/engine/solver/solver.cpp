#include "solver/solver.h"

#include <algorithm>
#include <optional>

#include "families/game_family.h"
#include "play/execute_move.h"
#include "shell/main_game.h"
#include "solver/position.h"
#include "solver/position_value.h"
#include "solver/position_set.h"
#include "solver/solver_actions.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kNodesBetweenClockChecks = 256;
constexpr int kMostClockWaitSeconds = 60;  // no family's clock keeps a game waiting longer

// An action tried from a position, the value of the position it leads to,
// and the move the next actions must not take straight back.
struct Child {
  int value = 0;
  PlayAction action;
  std::optional<LastMove> last;
};

// A position on the path from the start, the actions that lead on from it to
// positions not seen before (the most valuable first), and the action that
// led to it.
struct Frame {
  Position position;
  std::vector<Child> children;
  std::size_t next = 0;
  std::optional<PlayAction> reachedBy;
};

// Where a moved card came from, read before the move.
std::optional<LastMove> LastMoveOf(const TMainGame& game, const PlayAction& action) {
  if (action.verb != PlayVerb::Move) return std::nullopt;
  const auto spot = FindCard(game, action.card);
  if (!spot) return std::nullopt;
  return LastMove{.card = action.card, .from = spot->pile};
}

class Search {
 public:
  Search(TMainGame& game, const SolverBudget& budget)
      : game_(game), budget_(budget), safe_(game), start_(Clock::now()) {}

  SolverResult run() {
    const Position root = Position::Of(game_);
    SolverResult result = search();
    root.restore(game_);
    result.nodes = nodes_;
    result.elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
    return result;
  }

 private:
  bool won() const { return game_.state().on(flag::GameWon); }

  bool budgetSpent() {
    if (nodes_ >= budget_.nodes) return true;
    if (nodes_ < nextClockCheck_) return false;
    nextClockCheck_ = nodes_ + kNodesBetweenClockChecks;
    if (budget_.cancel != nullptr && budget_.cancel->load(std::memory_order_relaxed)) {
      cancelled_ = true;
      return true;
    }
    return Clock::now() - start_ >= budget_.time;
  }

  SolverResult winningLine(const PlayAction& last) const {
    SolverResult result{.verdict = SolverVerdict::Winnable};
    for (const Frame& frame : stack_)
      if (frame.reachedBy) result.line.push_back(*frame.reachedBy);
    result.line.push_back(last);
    return result;
  }

  // The seconds after which the family's clock changes the table, tried
  // second by second from the position; the position is put back.
  std::optional<int> secondsUntilTheClockActs(const Position& position) {
    const std::uint64_t before = PositionKey(game_);
    std::optional<int> seconds;
    for (int s = 1; s <= kMostClockWaitSeconds && !seconds; ++s) {
      ApplyPlayAction(game_, {.verb = PlayVerb::Wait, .seconds = 1});
      if (PositionKey(game_) != before) seconds = s;
    }
    position.restore(game_);
    return seconds;
  }

  // Opens the game's position as a new frame: each action is tried, and the
  // positions it leads to that were not seen before are kept with their
  // values, best first. A winning action ends the search.
  std::optional<SolverResult> open(std::optional<PlayAction> reachedBy, const std::optional<LastMove>& last) {
    stack_.push_back({.position = Position::Of(game_), .children = {}, .next = 0, .reachedBy = std::move(reachedBy)});
    ListSolverActions(game_, safe_, last, actions_);
    Frame& frame = stack_.back();
    if (game_.family().facts().actsByClock)
      if (const auto seconds = secondsUntilTheClockActs(frame.position))
        actions_.push_back({.verb = PlayVerb::Wait, .seconds = *seconds});
    bool moved = false;
    for (const PlayAction& action : actions_) {
      if (moved) frame.position.restore(game_);
      const std::optional<LastMove> childLast = LastMoveOf(game_, action);
      moved = true;
      if (ApplyPlayAction(game_, action)) continue;  // refused
      ++nodes_;
      if (won()) return winningLine(action);
      if (!seen_.insert(PositionKey(game_))) continue;
      frame.children.push_back({.value = PositionValue(game_), .action = action, .last = childLast});
    }
    std::stable_sort(frame.children.begin(), frame.children.end(),
                     [](const Child& a, const Child& b) { return a.value > b.value; });
    return std::nullopt;
  }

  SolverResult search() {
    if (won()) return {.verdict = SolverVerdict::Winnable};
    seen_.insert(PositionKey(game_));
    if (auto win = open(std::nullopt, std::nullopt)) return *win;
    while (!stack_.empty()) {
      if (budgetSpent()) return {.verdict = SolverVerdict::Unknown, .cancelled = cancelled_};
      Frame& top = stack_.back();
      if (top.next == top.children.size()) {
        stack_.pop_back();
        continue;
      }
      const Child& child = top.children[top.next++];
      top.position.restore(game_);
      if (ApplyPlayAction(game_, child.action)) continue;  // it was carried out before: never refused now
      if (auto win = open(child.action, child.last)) return *win;
    }
    return {.verdict = SolverVerdict::NotWinnable};
  }

  TMainGame& game_;
  const SolverBudget& budget_;
  const SafeFoundationMoves safe_;
  const Clock::time_point start_;
  std::vector<Frame> stack_;
  std::vector<PlayAction> actions_;  // the actions of the position being opened
  PositionSet seen_;
  std::int64_t nodes_ = 0;
  std::int64_t nextClockCheck_ = 0;
  bool cancelled_ = false;
};

}  // namespace

std::string_view VerdictName(SolverVerdict verdict) {
  switch (verdict) {
    case SolverVerdict::Winnable: return "winnable";
    case SolverVerdict::NotWinnable: return "not winnable";
    case SolverVerdict::Unknown: return "unknown";
  }
  return "unknown";
}

SolverResult Solve(TMainGame& game, const SolverBudget& budget) { return Search(game, budget).run(); }

}  // namespace velmora
