#pragma once
// The demonstration: the program plays the current deal by itself, one move
// of the hint search at a time, at a pace a watcher can follow. Its moves are
// ordinary moves of the game, each a step undo takes back, and the player
// takes over at any moment: a press on the table, Pause, Stop or a hint ends
// it. The waits between moves are the window's (GameUi::pauseFor), which keeps
// the program live; every check is made again after each wait, because the
// player's commands run inside it.
#include <functional>
#include <optional>
#include <vector>

#include "hints/hint_search.h"
#include "play/play_action.h"

namespace velmora {

class TMainGame;

struct DemoWatcher {
  std::function<void(const Hint&)> moveMade{};  // after each move the demonstration made
  int maxMoves = -1;                          // -1: until it finds no move or the game ends
};

// "Demo": nothing while the demonstration's window is shown; without a game
// in progress a new deal of the current game first; then the window and the
// moves until none is found, the game ends or the player interrupts.
void StartDemo(TMainGame& game, const DemoWatcher& watcher = {});

// Plays from the current position with the window already shown: what
// "Demo" does after showing it, and what the window's Play button resumes.
void PlayDemo(TMainGame& game, const DemoWatcher& watcher = {});

// Plays a line of actions found beforehand (a winning line of the solver)
// from the current position, with the window already shown and at the same
// pace; autoplay waits meanwhile, since the line names every card it moves.
// Where the line is refused before the game is won, the demonstration goes
// on with the hint search's moves.
void PlayDemoLine(TMainGame& game, const std::vector<PlayAction>& line, const DemoWatcher& watcher = {});

// The hint that shows an action: a card moved, a card or group pressed (or
// sent where a double click sends it), the stock pressed. None for an action
// that is no move on the table, or a card not on it.
std::optional<Hint> HintOfAction(const TMainGame& game, const PlayAction& action);

// Ends a demonstration or a shown hint (with `force` false only a hint or a
// playback): the window hidden, the player plays, nothing carried.
void StopDemo(TMainGame& game, bool force);

// Pause: the loop stops after its current wait; the window stays.
void PauseDemo(TMainGame& game);

}  // namespace velmora
