#include "solver/solver_game.h"

#include "game/new_game.h"

namespace velmora {

SolverGame::SolverGame(const TMainGame& source) : game_(source.data().folders(), ui_) {
  game_.rules() = source.rules();
  game_.cards() = source.cards();
  game_.piles() = source.piles();
  game_.state() = source.state();
  game_.store() = source.store();
  game_.layout() = source.layout();
  game_.irregularPiles() = source.irregularPiles();
  game_.setAutoplay(false);  // the line names every card it moves
  // Nothing the search does is remembered, recorded or ended for the player.
  game_.playSeams().endGame = [] {};
  game_.seams().rememberDealNumber = nullptr;
  game_.seams().recordLastPlayed = nullptr;
  game_.seams().familyWonTest = [this] { game_.state().set(flag::GameWon, game_.playSeams().gameWonTest()); };
}

bool SolverGame::deal(const std::string& dealDigits) {
  game_.store().write(store::DealNumber, dealDigits);
  return StartNewGame(game_, {.deal = true, .animate = false, .mode = DealMode::KeepDealNumber, .quiet = true});
}

}  // namespace velmora
