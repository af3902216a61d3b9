// The demonstration playing a line found beforehand (the solver's): each
// action described, waited for and made as a step, autoplay waiting until
// the line is played, the hint search's moves after an action the table
// refuses; and the hint that shows an action.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_startup.h"
#include "files/ini_document.h"
#include "hints/demo.h"
#include "hints/show_legal_move.h"
#include "history/undo.h"
#include "shell/main_game.h"
#include "shell/startup.h"
#include "table_cards.h"
#include "test_support.h"

namespace velmora {
namespace {

using namespace testing;

class DemoUi : public RecordingUi {
 public:
  void pauseFor(int) override {}
  void showDemoWindow(bool shown) override { windowShown = shown; }
  bool demoWindowShown() const override { return windowShown; }
  void showDemoDescription(std::string_view text) override { descriptions.emplace_back(text); }

  bool windowShown = false;
  std::vector<std::string> descriptions;
};

class DemoLineTest : public ::testing::Test {
 protected:
  DemoLineTest() : game(Folders(VELMORA_PROGRAM_DIR, dir / "data"), ui) {
    EXPECT_FALSE(LoadCatalogueFiles(game.catalogue(), game.data()).has_value());
    LoadPreferences(game, IniDocument(), StartupEnvironment{});
    game.store().write(store::UndoEnabled, "0");
    DealLaidOut(game, "Klondike (draw one)");
    // The five of hearts may go on the six of spades; the ace of clubs home.
    game.piles().clear();
    game.piles().addCard(kWaste, H(5), Face::Up, game.cards());
    game.piles().addCard(Tab(1), S(6), Face::Up, game.cards());
    game.piles().addCard(Tab(2), C(A), Face::Up, game.cards());
    for (CardId card : {D(8), C(7), H(6)}) game.piles().addCard(Tab(3), card, Face::Up, game.cards());
    game.piles().addCard(Tab(4), S(9), Face::Up, game.cards());
    game.piles().addCard(kStock, H(2), Face::Down, game.cards());
  }

  TempFolder dir;
  DemoUi ui;
  TMainGame game;
};

PlayAction MoveTo(CardId card, PileRef to) { return {.verb = PlayVerb::Move, .card = card, .to = to}; }

TEST_F(DemoLineTest, TheHintOfAnAction) {
  const struct {
    const char* what;
    PlayAction action;
    std::optional<Hint> hint;
  } cases[] = {
      {"a card moved", MoveTo(H(5), Tab(1)),
       Hint{.kind = HintKind::Card, .card = H(5), .from = kWaste, .to = Tab(1)}},
      {"a group moved with its bottom card", MoveTo(D(8), Tab(4)),
       Hint{.kind = HintKind::Card, .card = D(8), .from = Tab(3), .to = Tab(4), .cards = 3}},
      {"a press", {.verb = PlayVerb::Press, .card = C(A)},
       Hint{.kind = HintKind::Press, .card = C(A), .from = Tab(2), .to = Tab(2)}},
      {"a send is shown as a press on its card", {.verb = PlayVerb::Send, .card = H(6)},
       Hint{.kind = HintKind::Press, .card = H(6), .from = Tab(3), .to = Tab(3)}},
      {"a selection by its first card", {.verb = PlayVerb::Select, .cards = {S(9), S(6)}},
       Hint{.kind = HintKind::Press, .card = S(9), .from = Tab(4), .to = Tab(4)}},
      {"the stock", {.verb = PlayVerb::Stock}, Hint{.kind = HintKind::Stock, .from = kStock, .to = kStock}},
      {"a card not on the table", MoveTo(S(K), Tab(1)), std::nullopt},
      {"an undo is no move on the table", {.verb = PlayVerb::Undo}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HintOfAction(game, c.action), c.hint);
  }
}

TEST_F(DemoLineTest, TheLineIsPlayedStepByStepWhileAutoplayWaits) {
  game.setAutoplay(true);
  PlayDemoLine(game, {MoveTo(H(5), Tab(1)), MoveTo(D(8), Tab(4))});
  EXPECT_EQ(ui.descriptions, (std::vector<std::string>{"Move the card", "Move the group of cards"}));
  EXPECT_EQ(game.piles().pileString(Tab(1)), Ids({S(6), H(5)}));
  EXPECT_EQ(game.piles().pileString(Tab(4)), Ids({S(9), D(8), C(7), H(6)}));
  EXPECT_EQ(game.piles().pileString(Tab(2)), Ids({C(A)})) << "autoplay sent nothing while the line played";
  EXPECT_TRUE(game.autoplay()) << "and is back afterwards";
  EXPECT_EQ(game.history().undo().steps(), 2);
  EXPECT_EQ(game.state().word(word::DemoMoves), 2);
  EXPECT_EQ(game.state().word(word::FirstMove), 0) << "a deal the demonstration began is not counted";
  EXPECT_EQ(game.state().word(word::PlayMode), play_mode::Player);
}

TEST_F(DemoLineTest, AfterARefusedActionTheHintSearchGoesOn) {
  PlayDemoLine(game, {MoveTo(H(5), Tab(1)), MoveTo(H(6), Found(1))});
  EXPECT_EQ(game.piles().pileString(Tab(1)), Ids({S(6), H(5)})) << "the line's first action";
  EXPECT_EQ(game.piles().pileString(Found(1)), Ids({C(A)})) << "then the hint search's moves";
  EXPECT_EQ(game.history().undo().steps(), game.state().word(word::DemoMoves));
  EXPECT_GT(game.state().word(word::DemoMoves), 1);
}

}  // namespace
}  // namespace velmora
