#include "hints/demo.h"

#include "game/new_game.h"
#include "hints/show_legal_move.h"
#include "play/execute_move.h"
#include "play/first_move.h"
#include "shell/main_game.h"

namespace velmora {
namespace {

constexpr int kStartWaitMs = 200;
constexpr int kBetweenMovesMs = 500;
constexpr int kLineMoveWaitMs = 500;  // between describing an action of a line and making it

bool Playing(const TMainGame& game) {
  const ProgramState& state = game.state();
  return state.word(word::PlayMode) == play_mode::Demo && state.on(flag::GameInProgress) && !state.on(flag::GameWon);
}

// Presses on the stock with no card moved in between: more than a whole
// round of the stock and the waste means the position only repeats.
class StockRounds {
 public:
  bool repeating(const TMainGame& game, const Hint& made) {
    if (made.kind != HintKind::Stock) {
      presses_ = 0;
      return false;
    }
    const auto cards = game.piles().pile(kStock).size() + game.piles().pile(kWaste).size();
    return ++presses_ > static_cast<int>(cards) + 1;
  }

 private:
  int presses_ = 0;
};

// The demonstration's start: the play mode, the move counter, a first wait.
void BeginDemo(TMainGame& game) {
  ProgramState& state = game.state();
  state.setWord(word::PlayMode, play_mode::Demo);
  game.ui().showDemoMoves(state.word(word::DemoMoves));
  game.ui().pauseFor(kStartWaitMs);
}

void CountDemoMove(TMainGame& game) {
  ProgramState& state = game.state();
  state.setWord(word::DemoMoves, state.word(word::DemoMoves) + 1);
  game.ui().showDemoMoves(state.word(word::DemoMoves));
}

bool MayMakeMore(const DemoWatcher& watcher, int made) { return watcher.maxMoves < 0 || made < watcher.maxMoves; }

// The hint search's moves, one after another, until none is found, the
// game ends, the player interrupts or the watcher's moves are made.
void PlayHintMoves(TMainGame& game, const DemoWatcher& watcher, int made) {
  StockRounds stockRounds;
  for (; Playing(game) && MayMakeMore(watcher, made); ++made) {
    const auto hint = ShowLegalMove(game, HintRequest::Demo);
    if (!hint) break;
    CountDemoMove(game);
    if (watcher.moveMade) watcher.moveMade(*hint);
    if (stockRounds.repeating(game, *hint)) {
      game.ui().showDemoDescription("End of Demo");
      break;
    }
    game.ui().pauseFor(kBetweenMovesMs);
  }
}

// The player plays again; the window goes with a game that ended.
void FinishDemo(TMainGame& game) {
  ProgramState& state = game.state();
  if (state.word(word::PlayMode) == play_mode::Demo) state.setWord(word::PlayMode, play_mode::Player);
  if (!state.on(flag::GameInProgress)) game.ui().showDemoWindow(false);
  game.ui().showTable(GameUi::TableChange::Piles);
}

std::string_view DescriptionOf(const TMainGame& game, const PlayAction& action) {
  switch (action.verb) {
    case PlayVerb::Stock: return game.piles().pile(kStock).empty() ? "Click to redeal" : "Click to turn up a card(s)";
    case PlayVerb::Move: {
      const auto spot = FindCard(game, action.card);
      const bool group = spot && spot->index + 1 < static_cast<int>(game.piles().pile(spot->pile).size());
      return group ? "Move the group of cards" : "Move the card";
    }
    default: return "Click the card";
  }
}

// An action of the line made as the solver made it, as the player's: in
// the demonstration's mode a press would end the demonstration and autoplay
// would move cards the line names. The first move still keeps the deal out
// of the records, and a move that wins ends the game.
std::optional<std::string> MakeAsThePlayer(TMainGame& game, const PlayAction& action) {
  ProgramState& state = game.state();
  NoteFirstMove(state);
  state.setWord(word::PlayMode, play_mode::Player);
  auto refusal = ApplyPlayAction(game, action);
  state.setWord(word::PlayMode, play_mode::Demo);
  const PlaySeams& seams = game.playSeams();
  if (!refusal && state.on(flag::GameWon) && state.on(flag::GameInProgress) && seams.endGame) seams.endGame();
  return refusal;
}

struct LineEnd {
  int made = 0;
  bool refused = false;  // an action of the line was refused before the game was won
};

// Each action described, waited for and made, as the hint search's moves are.
LineEnd PlayLine(TMainGame& game, const std::vector<PlayAction>& line, const DemoWatcher& watcher) {
  LineEnd end;
  for (const PlayAction& action : line) {
    if (!Playing(game) || !MayMakeMore(watcher, end.made)) break;
    const auto hint = HintOfAction(game, action);
    game.ui().showDemoDescription(DescriptionOf(game, action));
    game.ui().pauseFor(kLineMoveWaitMs);
    if (!Playing(game)) break;
    if (MakeAsThePlayer(game, action)) {
      end.refused = true;
      break;
    }
    ++end.made;
    CountDemoMove(game);
    if (watcher.moveMade && hint) watcher.moveMade(*hint);
    game.ui().pauseFor(kBetweenMovesMs);
  }
  return end;
}

}  // namespace

void StartDemo(TMainGame& game, const DemoWatcher& watcher) {
  GameUi& ui = game.ui();
  if (ui.demoWindowShown()) return;  // a demonstration runs already: no second loop inside it
  if (!game.state().on(flag::GameInProgress))
    StartNewGame(game, {.deal = true, .animate = true, .mode = DealMode::NewDealNumber});
  if (game.state().word(word::PlayMode) != play_mode::Player) StopDemo(game, true);
  ui.showDemoWindow(true);
  PlayDemo(game, watcher);
}

void PlayDemo(TMainGame& game, const DemoWatcher& watcher) {
  if (!game.state().on(flag::GameInProgress)) return;
  BeginDemo(game);
  PlayHintMoves(game, watcher, 0);
  FinishDemo(game);
}

void PlayDemoLine(TMainGame& game, const std::vector<PlayAction>& line, const DemoWatcher& watcher) {
  if (!game.state().on(flag::GameInProgress)) return;
  BeginDemo(game);
  const bool autoplay = game.autoplay();
  game.setAutoplay(false);
  const LineEnd end = PlayLine(game, line, watcher);
  game.setAutoplay(autoplay);
  if (end.refused) PlayHintMoves(game, watcher, end.made);
  FinishDemo(game);
}

std::optional<Hint> HintOfAction(const TMainGame& game, const PlayAction& action) {
  if (action.verb == PlayVerb::Stock) return Hint{.kind = HintKind::Stock, .from = kStock, .to = kStock};
  const bool move = action.verb == PlayVerb::Move;
  const bool press = action.verb == PlayVerb::Press || action.verb == PlayVerb::Send;
  const bool select = action.verb == PlayVerb::Select && !action.cards.empty();
  if (!move && !press && !select) return std::nullopt;
  const CardId card = select ? action.cards.front() : action.card;
  const auto spot = FindCard(game, card);
  if (!spot) return std::nullopt;
  if (!move) return Hint{.kind = HintKind::Press, .card = card, .from = spot->pile, .to = spot->pile};
  const int cards = static_cast<int>(game.piles().pile(spot->pile).size()) - spot->index;
  return Hint{.kind = HintKind::Card, .card = card, .from = spot->pile, .to = action.to, .cards = cards};
}

void StopDemo(TMainGame& game, bool force) {
  ProgramState& state = game.state();
  const int mode = state.word(word::PlayMode);
  if (!force && mode != play_mode::HintShown && mode != play_mode::Playback) return;
  GameUi& ui = game.ui();
  ui.showDemoWindow(false);
  state.setWord(word::PlayMode, play_mode::Player);
  game.carry().clear();
  ui.hideHintArrow();
  ui.showTable(GameUi::TableChange::Piles);
}

void PauseDemo(TMainGame& game) { game.state().setWord(word::PlayMode, play_mode::Player); }

}  // namespace velmora
