#pragma once
// A private copy of a game for the solver: the rules, table, counters,
// preferences and layout of the game it copies, on a screen of its own that
// shows and sounds nothing, with nothing recorded when a line wins. Made in
// the thread that owns the game, it may then be searched in any one thread.
#include <string>

#include "shell/main_game.h"
#include "shell/silent_ui.h"

namespace velmora {

class SolverGame {
 public:
  explicit SolverGame(const TMainGame& source);
  SolverGame(const SolverGame&) = delete;
  SolverGame& operator=(const SolverGame&) = delete;

  TMainGame& game() { return game_; }

  // Deals the copied game afresh with another deal number (13 digits), as
  // "New game" would deal it, so that a deal can be searched before the
  // player sees it; false when the deal could not be made.
  bool deal(const std::string& dealDigits);

 private:
  SilentUi ui_;
  TMainGame game_;
};

}  // namespace velmora
