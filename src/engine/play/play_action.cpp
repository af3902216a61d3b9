#include "play/play_action.h"

#include <charconv>
#include <sstream>

#include "families/family_clock.h"
#include "history/game_history.h"
#include "history/undo.h"
#include "play/execute_move.h"
#include "play/game_move_rules.h"
#include "play/hit_test.h"
#include "play/player_actions.h"
#include "play/table_hash.h"
#include "scoring/score.h"
#include "shell/main_game.h"
#include "stock/stock_commands.h"

namespace velmora {
namespace {

using Refusal = std::optional<std::string>;

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::string_view kCardFault = "CARD is a card id of 3 digits";

std::optional<CardId> ParseCard(std::string_view text) {
  if (text.size() != 3 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  int id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id);
  return id >= 1 && id <= kLastCard ? std::optional<CardId>(static_cast<CardId>(id)) : std::nullopt;
}

std::optional<int> ParseSeconds(std::string_view text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int seconds = 0;
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return seconds >= 1 && seconds <= kMostWaitSeconds ? std::optional(seconds) : std::nullopt;
}

// Whether anything the player sees or undo takes back changed since `steps`
// and `table` were read.
struct TableMark {
  int steps;
  std::uint64_t table;
};
TableMark MarkOf(const TMainGame& game) {
  return {game.history().undo().steps(), TableHash(game.piles(), game.cards())};
}
bool Unchanged(const TMainGame& game, TableMark mark) {
  return game.history().undo().steps() == mark.steps && TableHash(game.piles(), game.cards()) == mark.table;
}

Refusal MoveCard(TMainGame& game, CardId card, PileRef to) {
  const auto from = FindCard(game, card);
  if (!from) return "card " + CardIdText(card) + " is not on the table";
  if (!PileRect(game, to) || (to.group == PileGroup::Stock && !(to == kWaste)))
    return PileName(to) + " is not a pile of this game that takes cards";
  const MoveRules rules = MoveRulesOf(game);
  if (rules.canTake(card, from->pile) != TakeAnswer::Take)
    return "card " + CardIdText(card) + " cannot be taken from " + PileName(from->pile);
  if (OpeningPhaseRefuses(game, from->pile, to)) return "the game opens with a move from the tableau to a foundation";
  if (!DropOn(game, card, *PileRect(game, to), to, {.target = to, .animate = false}))
    return PileName(to) + " does not take card " + CardIdText(card);
  return std::nullopt;
}

Refusal SendCardAway(TMainGame& game, CardId card) {
  const auto point = PointOnCard(game, card);
  if (!point) return "card " + CardIdText(card) + " is not in reach";
  const bool sent = DoubleClickSend(game, point->x, point->y);
  game.state().set(flag::DoubleClickHandled, false);  // no second press follows
  if (!sent) return "card " + CardIdText(card) + " goes nowhere";
  return std::nullopt;
}

// A card turned up and at once back down (a miss) leaves the table as it
// was, but the turn is a step all the same.
Refusal ClickCard(TMainGame& game, CardId card) {
  const auto point = PointOnCard(game, card);
  if (!point) return "card " + CardIdText(card) + " is not in reach";
  const TableMark before = MarkOf(game);
  PressAt(game, MouseButton::Left, false, false, point->x, point->y);
  ReleaseAt(game);
  if (Unchanged(game, before)) return "a click on card " + CardIdText(card) + " does nothing";
  return std::nullopt;
}

// A click on each card in turn, as a removal game's group is pressed together.
Refusal SelectCards(TMainGame& game, const std::vector<CardId>& cards) {
  if (cards.empty()) return "select needs at least one CARD";
  for (CardId card : cards)
    if (Refusal refusal = ClickCard(game, card)) return refusal;
  return std::nullopt;
}

// A turn of the waste that deals the same cards again leaves the piles as
// they were but uses a pass: it is a step all the same.
Refusal PressTheStock(TMainGame& game) {
  const TableMark before = MarkOf(game);
  PressStock(game);
  if (game.state().word(word::StockPressed) == 1) ReleaseStock(game);
  if (Unchanged(game, before)) return "the stock does nothing now";
  return std::nullopt;
}

Refusal StepHistory(TMainGame& game, HistorySide side) {
  if (!TakeHistoryStep(game, side, true)) return side == HistorySide::Undo ? "nothing to undo" : "nothing to redo";
  RecomputeScore(game);
  return std::nullopt;
}

// The clock ticks once for every second that passes, each tick a second
// later than the one before.
Refusal Wait(TMainGame& game, int seconds) {
  if (seconds < 1 || seconds > kMostWaitSeconds)
    return "SECONDS is a whole number from 1 to " + std::to_string(kMostWaitSeconds);
  const std::int64_t start = MonotonicMilliseconds();
  for (int second = 1; second <= seconds; ++second) FamilyClockTick(game, start + second * kMillisecondsPerSecond);
  return std::nullopt;
}

// A move, a send or a press of the stock, and then what the release of the
// button brings after it.
Refusal ThenRelease(TMainGame& game, Refusal refusal) {
  if (!refusal && game.playSeams().autoplay) game.playSeams().autoplay();
  return refusal;
}

ParsedPlayLine Fault(std::string text) { return {.action = std::nullopt, .fault = std::move(text)}; }
ParsedPlayLine Action(PlayAction action) { return {.action = std::move(action), .fault = std::nullopt}; }

ParsedPlayLine ParseSelect(std::istringstream& words) {
  PlayAction select{.verb = PlayVerb::Select};
  for (std::string word; words >> word;) {
    const auto card = ParseCard(word);
    if (!card) return Fault(std::string(kCardFault));
    select.cards.push_back(*card);
  }
  if (select.cards.empty()) return Fault("select needs at least one CARD");
  return Action(std::move(select));
}

ParsedPlayLine ParseCardLine(PlayVerb verb, std::string_view cardText, std::string_view pileText) {
  const auto card = ParseCard(cardText);
  if (!card) return Fault(std::string(kCardFault));
  PlayAction action{.verb = verb, .card = *card};
  if (verb != PlayVerb::Move) return Action(action);
  const auto to = ParsePileName(pileText);
  if (to && PileName(*to) != pileText)
    return Fault(std::string(pileText) + " is not a pile name; the pile is " + PileName(*to));
  if (!to) return Fault(std::string(pileText) + " is not a pile of this game that takes cards");
  action.to = *to;
  return Action(action);
}

}  // namespace

ParsedPlayLine ParsePlayLine(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string verb;
  words >> verb;
  if (verb.empty() || verb[0] == '#') return {};
  if (verb == "select") return ParseSelect(words);
  std::string first, second, extra;
  words >> first >> second >> extra;
  if (!extra.empty()) return Fault("too many words");
  if (verb == "stock" && first.empty()) return Action({.verb = PlayVerb::Stock});
  if (verb == "undo" && first.empty()) return Action({.verb = PlayVerb::Undo});
  if (verb == "redo" && first.empty()) return Action({.verb = PlayVerb::Redo});
  if (verb == "wait" && second.empty()) {
    const auto seconds = ParseSeconds(first);
    if (!seconds) return Fault("SECONDS is a whole number from 1 to " + std::to_string(kMostWaitSeconds));
    return Action({.verb = PlayVerb::Wait, .seconds = *seconds});
  }
  if (verb == "send" && second.empty()) return ParseCardLine(PlayVerb::Send, first, {});
  if (verb == "press" && second.empty()) return ParseCardLine(PlayVerb::Press, first, {});
  if (verb == "move" && !second.empty()) return ParseCardLine(PlayVerb::Move, first, second);
  return Fault("expected move CARD PILE, send CARD, press CARD, stock, undo or redo");
}

std::string PlayLineOf(const PlayAction& action) {
  switch (action.verb) {
    case PlayVerb::Move: return "move " + CardIdText(action.card) + " " + PileName(action.to);
    case PlayVerb::Send: return "send " + CardIdText(action.card);
    case PlayVerb::Press: return "press " + CardIdText(action.card);
    case PlayVerb::Select: {
      std::string line = "select";
      for (CardId card : action.cards) line += " " + CardIdText(card);
      return line;
    }
    case PlayVerb::Stock: return "stock";
    case PlayVerb::Undo: return "undo";
    case PlayVerb::Redo: return "redo";
    case PlayVerb::Wait: return "wait " + std::to_string(action.seconds);
  }
  return {};
}

std::optional<std::string> ApplyPlayAction(TMainGame& game, const PlayAction& action) {
  switch (action.verb) {
    case PlayVerb::Move: return ThenRelease(game, MoveCard(game, action.card, action.to));
    case PlayVerb::Send: return ThenRelease(game, SendCardAway(game, action.card));
    case PlayVerb::Press: return ClickCard(game, action.card);
    case PlayVerb::Select: return SelectCards(game, action.cards);
    case PlayVerb::Stock: return ThenRelease(game, PressTheStock(game));
    case PlayVerb::Undo: return StepHistory(game, HistorySide::Undo);
    case PlayVerb::Redo: return StepHistory(game, HistorySide::Redo);
    case PlayVerb::Wait: return Wait(game, action.seconds);
  }
  return "an action the game does not know";
}

}  // namespace velmora
