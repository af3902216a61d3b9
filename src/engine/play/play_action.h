#pragma once
// The player's actions as values: a card moved to a pile, a card sent where a
// double click sends it, a press on a card, a group of cards pressed in turn,
// a press on the stock, a step back or forward, a wait on the game's clock.
// The command-line tool's play language is their text ("move 012 Fila3");
// the solver lists and makes them. Each is carried out exactly as the mouse
// makes it, followed by what follows a release of the button.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "piles/pile_names.h"

namespace velmora {

class TMainGame;

enum class PlayVerb { Move, Send, Press, Select, Stock, Undo, Redo, Wait };

struct PlayAction {
  PlayVerb verb = PlayVerb::Stock;
  CardId card = kNoCard;            // Move, Send, Press
  PileRef to{PileGroup::Stock, 0};  // Move
  std::vector<CardId> cards{};      // Select: the cards pressed in turn
  int seconds = 0;                  // Wait
  friend bool operator==(const PlayAction&, const PlayAction&) = default;
};

// The action of one line of the play language, or why the line is none.
// A blank line or a comment ("# ...") is no action and no fault.
struct ParsedPlayLine {
  std::optional<PlayAction> action;
  std::optional<std::string> fault;
};
ParsedPlayLine ParsePlayLine(std::string_view line);

// The line of the play language that makes the action.
std::string PlayLineOf(const PlayAction& action);

// Carries the action out; why it was refused, when it was (the table is then
// as it was).
std::optional<std::string> ApplyPlayAction(TMainGame& game, const PlayAction& action);

// The longest wait on the clock a line may ask for, in seconds.
inline constexpr int kMostWaitSeconds = 3600;

}  // namespace velmora
