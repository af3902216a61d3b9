#include "solver/solver.h"

#include <algorithm>
#include <optional>
#include <queue>

#include "families/game_family.h"
#include "play/execute_move.h"
#include "shell/main_game.h"
#include "solver/position.h"
#include "solver/position_set.h"
#include "solver/position_value.h"
#include "solver/solver_actions.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kNodesBetweenClockChecks = 256;
constexpr int kMostClockWaitSeconds = 60;  // no family's clock keeps a game waiting longer
// The positions the best-first search keeps at most (some hundred bytes
// each) before the depth-first search, which keeps only their keys, goes on.
constexpr std::size_t kMostKeptPositions = 150'000;
// What one action more on the way to a position costs in its value: the
// best-first search prefers short lines among positions that look as good.
constexpr int kStepCost = 1;

// An action tried from a position, and the move the next actions must not
// take straight back.
struct Step {
  PlayAction action;
  std::optional<LastMove> last;
};

// A position reached from its parent by one action, with the value it
// looks to have.
struct Reached {
  Step step;
  int value = 0;
};

// Where a moved card came from, read before the move.
std::optional<LastMove> LastMoveOf(const TMainGame& game, const PlayAction& action) {
  if (action.verb != PlayVerb::Move) return std::nullopt;
  const auto spot = FindCard(game, action.card);
  if (!spot) return std::nullopt;
  return LastMove{.card = action.card, .from = spot->pile};
}

// What both searches share: the game they play on, the budget, the count of
// positions reached, and the trying of every action of a position.
class Explorer {
 public:
  Explorer(TMainGame& game, const SolverBudget& budget)
      : game_(game), budget_(budget), safe_(game), start_(Clock::now()) {}

  TMainGame& game() { return game_; }
  bool won() const { return game_.state().on(flag::GameWon); }
  std::int64_t nodes() const { return nodes_; }
  bool cancelled() const { return cancelled_; }
  std::chrono::microseconds elapsed() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
  }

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

  // Tries every action of `position` (the game shows it), keeping with
  // `seen` the positions not reached before: each is offered to `keep`. A
  // winning action is returned at once, the game then showing the won table.
  template <typename Keep>
  std::optional<Step> tryActions(const Position& position, const std::optional<LastMove>& last, PositionSet& seen,
                                 Keep&& keep) {
    ListSolverActions(game_, safe_, last, actions_);
    if (game_.family().facts().actsByClock)
      if (const auto seconds = secondsUntilTheClockActs(position))
        actions_.push_back({.verb = PlayVerb::Wait, .seconds = *seconds});
    bool moved = false;
    for (const PlayAction& action : actions_) {
      if (moved) position.restore(game_);
      Step step{.action = action, .last = LastMoveOf(game_, action)};
      moved = true;
      if (ApplyPlayAction(game_, action)) continue;  // refused
      ++nodes_;
      if (won()) return step;
      if (seen.insert(PositionKey(game_))) keep(std::move(step));
    }
    return std::nullopt;
  }

 private:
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

  TMainGame& game_;
  const SolverBudget& budget_;
  const SafeFoundationMoves safe_;
  const Clock::time_point start_;
  std::vector<PlayAction> actions_;  // the actions of the position being tried
  std::int64_t nodes_ = 0;
  std::int64_t nextClockCheck_ = 0;
  bool cancelled_ = false;
};

// Best first: the most valuable position reached so far is opened next,
// whatever its depth. It finds wins fast and with short lines, but keeps
// every position it reached; past kMostKeptPositions it gives up.
class BestFirstSearch {
 public:
  explicit BestFirstSearch(Explorer& explorer) : explorer_(explorer) {}

  // The verdict, or none when the positions kept grew too many.
  std::optional<SolverResult> run(const Position& root) {
    TMainGame& game = explorer_.game();
    seen_.insert(PositionKey(game));
    kept_.push_back({.position = root, .parent = kNone, .step = std::nullopt, .depth = 0});
    open_.push({0, 0});
    while (!open_.empty()) {
      if (explorer_.budgetSpent()) return SolverResult{.verdict = SolverVerdict::Unknown, .cancelled = explorer_.cancelled()};
      if (kept_.size() > kMostKeptPositions) return std::nullopt;
      const std::size_t index = open_.top().second;
      open_.pop();
      const Position position = std::move(kept_[index].position);  // an opened position is not needed again
      position.restore(game);
      const std::optional<LastMove> last = kept_[index].step ? kept_[index].step->last : std::nullopt;
      const int depth = kept_[index].depth + 1;
      auto keep = [&](Step step) {
        kept_.push_back({.position = Position::Of(game, position), .parent = index, .step = std::move(step), .depth = depth});
        open_.push({PositionValue(game) - kStepCost * depth, kept_.size() - 1});
      };
      if (auto win = explorer_.tryActions(position, last, seen_, keep)) return winningLine(index, win->action);
    }
    return SolverResult{.verdict = SolverVerdict::NotWinnable};
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Kept {
    Position position;
    std::size_t parent;
    std::optional<Step> step;  // the action from the parent
    int depth;
  };

  SolverResult winningLine(std::size_t index, const PlayAction& last) const {
    SolverResult result{.verdict = SolverVerdict::Winnable};
    result.line.push_back(last);
    for (std::size_t at = index; kept_[at].step; at = kept_[at].parent) result.line.push_back(kept_[at].step->action);
    std::reverse(result.line.begin(), result.line.end());
    return result;
  }

  Explorer& explorer_;
  PositionSet seen_;
  std::vector<Kept> kept_;
  // The value of a kept position and its index; the later kept first among equals.
  std::priority_queue<std::pair<int, std::size_t>> open_;
};

// Depth first, each position's actions in the order of the values they
// reach. It keeps only the positions on its path and the keys of those
// seen, so it can search every reachable position: when it has, the game
// cannot be won.
class DepthFirstSearch {
 public:
  explicit DepthFirstSearch(Explorer& explorer) : explorer_(explorer) {}

  SolverResult run() {
    TMainGame& game = explorer_.game();
    seen_.insert(PositionKey(game));
    if (auto win = open(std::nullopt, std::nullopt)) return *win;
    while (!stack_.empty()) {
      if (explorer_.budgetSpent()) return {.verdict = SolverVerdict::Unknown, .cancelled = explorer_.cancelled()};
      Frame& top = stack_.back();
      if (top.next == top.children.size()) {
        stack_.pop_back();
        continue;
      }
      const Reached& child = top.children[top.next++];
      top.position.restore(game);
      if (ApplyPlayAction(game, child.step.action)) continue;  // it was carried out before: never refused now
      if (auto win = open(child.step.action, child.step.last)) return *win;
    }
    return {.verdict = SolverVerdict::NotWinnable};
  }

 private:
  // A position on the path from the start, the actions that lead on from it
  // to positions not seen before (the most valuable first), and the action
  // that led to it.
  struct Frame {
    Position position;
    std::vector<Reached> children;
    std::size_t next = 0;
    std::optional<PlayAction> reachedBy;
  };

  SolverResult winningLine(const PlayAction& last) const {
    SolverResult result{.verdict = SolverVerdict::Winnable};
    for (const Frame& frame : stack_)
      if (frame.reachedBy) result.line.push_back(*frame.reachedBy);
    result.line.push_back(last);
    return result;
  }

  // Opens the game's position as a new frame. A winning action ends the
  // search. Its arguments are copies: the frame it pushes may move the
  // frame they were read from.
  std::optional<SolverResult> open(std::optional<PlayAction> reachedBy, std::optional<LastMove> last) {
    TMainGame& game = explorer_.game();
    stack_.push_back({.position = Position::Of(game), .children = {}, .next = 0, .reachedBy = std::move(reachedBy)});
    Frame& frame = stack_.back();
    auto keep = [&](Step step) { frame.children.push_back({.step = std::move(step), .value = PositionValue(game)}); };
    if (auto win = explorer_.tryActions(frame.position, last, seen_, keep)) return winningLine(win->action);
    std::stable_sort(frame.children.begin(), frame.children.end(),
                     [](const Reached& a, const Reached& b) { return a.value > b.value; });
    return std::nullopt;
  }

  Explorer& explorer_;
  PositionSet seen_;
  std::vector<Frame> stack_;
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

SolverResult Solve(TMainGame& game, const SolverBudget& budget) {
  Explorer explorer(game, budget);
  const Position root = Position::Of(game);
  std::optional<SolverResult> result;
  if (explorer.won()) result = SolverResult{.verdict = SolverVerdict::Winnable};
  if (!result) result = BestFirstSearch(explorer).run(root);
  if (!result) {
    root.restore(game);
    result = DepthFirstSearch(explorer).run();
  }
  root.restore(game);
  result->nodes = explorer.nodes();
  result->elapsed = explorer.elapsed();
  return *result;
}

}  // namespace velmora
