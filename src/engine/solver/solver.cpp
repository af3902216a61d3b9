#include "solver/solver.h"

#include <optional>

#include "play/execute_move.h"
#include "shell/main_game.h"
#include "solver/position.h"
#include "solver/position_set.h"
#include "solver/solver_actions.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kNodesBetweenClockChecks = 256;

// A position on the path from the start, the actions left to try there, and
// the action that led to it.
struct Frame {
  Position position;
  std::vector<PlayAction> actions;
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
    if (nodes_ % kNodesBetweenClockChecks != 0) return false;
    if (budget_.cancel != nullptr && budget_.cancel->load(std::memory_order_relaxed)) {
      cancelled_ = true;
      return true;
    }
    return Clock::now() - start_ >= budget_.time;
  }

  void push(std::optional<PlayAction> reachedBy, std::optional<LastMove> last) {
    Frame frame{.position = Position::Of(game_), .actions = {}, .next = 0, .reachedBy = std::move(reachedBy)};
    ListSolverActions(game_, safe_, last, frame.actions);
    stack_.push_back(std::move(frame));
  }

  SolverResult winningLine(const PlayAction& last) const {
    SolverResult result{.verdict = SolverVerdict::Winnable};
    for (const Frame& frame : stack_)
      if (frame.reachedBy) result.line.push_back(*frame.reachedBy);
    result.line.push_back(last);
    return result;
  }

  SolverResult search() {
    if (won()) return {.verdict = SolverVerdict::Winnable};
    seen_.insert(PositionKey(game_));
    push(std::nullopt, std::nullopt);
    bool gameOnTop = true;  // the game shows the top frame's position
    while (!stack_.empty()) {
      if (budgetSpent()) return {.verdict = SolverVerdict::Unknown, .cancelled = cancelled_};
      Frame& top = stack_.back();
      if (top.next == top.actions.size()) {
        stack_.pop_back();
        gameOnTop = false;
        continue;
      }
      const PlayAction action = top.actions[top.next++];
      if (!gameOnTop) top.position.restore(game_);
      const std::optional<LastMove> last = LastMoveOf(game_, action);
      gameOnTop = false;
      if (ApplyPlayAction(game_, action)) continue;  // refused: the table is as it was
      ++nodes_;
      if (won()) return winningLine(action);
      if (!seen_.insert(PositionKey(game_))) continue;
      push(action, last);
      gameOnTop = true;
    }
    return {.verdict = SolverVerdict::NotWinnable};
  }

  TMainGame& game_;
  const SolverBudget& budget_;
  const SafeFoundationMoves safe_;
  const Clock::time_point start_;
  std::vector<Frame> stack_;
  PositionSet seen_;
  std::int64_t nodes_ = 0;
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
