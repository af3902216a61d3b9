#pragma once
// The solver: whether the game on the table can still be won, found by
// searching the game's own legal actions - the moves of the rules, the
// family's presses and selections, the stock - from the position as it
// stands. It sees face-down cards, so "winnable" means that this deal can
// be won from here by some line of play, which it gives.
//
// The search goes best first (the most promising position reached so far is
// opened next) while the positions it keeps are few, then depth first, which
// keeps only the keys of the positions seen and so can search every
// reachable one. Both never open a position twice, send the cards that can
// never be needed again to the foundations at once, and leave out the action
// that only takes the one before it back. The search stops at the first win,
// when every reachable position has been searched, or when its budget is
// spent.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "play/play_action.h"

namespace velmora {

class TMainGame;

enum class SolverVerdict {
  Winnable,     // a winning line was found
  NotWinnable,  // every reachable position was searched: no line wins
  Unknown,      // the budget was spent (or the search cancelled) first
};
std::string_view VerdictName(SolverVerdict verdict);  // "winnable", "not winnable", "unknown"

struct SolverBudget {
  std::int64_t nodes = 5'000'000;             // positions searched at most
  std::chrono::milliseconds time{10'000};     // time spent at most
  const std::atomic<bool>* cancel = nullptr;  // set by another thread: the search stops as soon as it sees it
};

struct SolverResult {
  SolverVerdict verdict = SolverVerdict::Unknown;
  std::vector<PlayAction> line{};  // the winning line from the position searched, when winnable
  std::int64_t nodes = 0;        // positions searched
  std::chrono::microseconds elapsed{0};
  bool cancelled = false;
};

// Searches from `game`'s position. The game is the solver's own copy (see
// SolverGame): the search plays on it and leaves it as it found it, but its
// history and hint memory are not kept.
SolverResult Solve(TMainGame& game, const SolverBudget& budget);

}  // namespace velmora
