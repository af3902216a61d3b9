// Foundations that take whole runs (Spider, Scorpion): only a finished run
// from the King down to the Ace, on top of a tableau pile, goes there, all
// thirteen cards as one move. The table sends it off by itself within the
// move that finished it, so one undo brings back both; the last run wins the
// game; the solver finds the move. Only a foundation may take whole runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue_startup.h"
#include "files/ini_document.h"
#include "game/rule_index.h"
#include "history/card_state.h"
#include "moves/legal_moves.h"
#include "play/game_move_rules.h"
#include "play/play_action.h"
#include "rules/building_codes.h"
#include "rules/game_check.h"
#include "shell/main_game.h"
#include "shell/startup.h"
#include "solver/solver.h"
#include "solver/solver_game.h"
#include "table_cards.h"
#include "test_support.h"

namespace velmora {
namespace {

using namespace testing;

using SuitMaker = CardId (*)(int);

// The suit's cards from `high` down to `low`, as they lie in a pile from the bottom.
std::vector<CardId> Down(SuitMaker suit, int high, int low) {
  std::vector<CardId> cards;
  for (int rank = high; rank >= low; --rank) cards.push_back(suit(rank));
  return cards;
}

// King to Ace, two suits taking turns.
std::vector<CardId> Mixed(SuitMaker even, SuitMaker odd) {
  std::vector<CardId> cards;
  for (int rank = K; rank >= A; --rank) cards.push_back(rank % 2 == 0 ? even(rank) : odd(rank));
  return cards;
}

std::vector<CardId> Joined(std::vector<CardId> first, const std::vector<CardId>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

class WholeRunsTest : public ::testing::Test {
 protected:
  WholeRunsTest() : game(Folders(VELMORA_PROGRAM_DIR, dir / "data"), ui) {
    EXPECT_FALSE(LoadCatalogueFiles(game.catalogue(), game.data()).has_value());
    LoadPreferences(game, IniDocument(), StartupEnvironment{});
  }

  void lay(PileRef pile, const std::vector<CardId>& cards, Face face = Face::Up) {
    std::string text;
    for (CardId card : cards) text += CardIdText(card);
    ASSERT_TRUE(game.piles().setPileString(pile, text));
    for (CardId card : cards) game.cards().setFace(card, face);
  }

  // A game dealt and laid out, its table then cleared for a case to lay.
  void startEmpty(std::string_view name) {
    DealLaidOut(game, name);
    game.piles().clear();
  }

  PileSnapshot table() const { return TakeSnapshot(game.piles(), game.cards()); }

  bool listed(const LegalMove& wanted) {
    const std::vector<LegalMove> moves = LegalMoves(MoveRulesOf(game));
    return std::find(moves.begin(), moves.end(), wanted) != moves.end();
  }

  TempFolder dir;
  RecordingUi ui;
  TMainGame game;
};

TEST_F(WholeRunsTest, OnlyAFinishedRunOnTopOfItsPileGoesUp) {
  struct Row {
    const char* name;
    const char* game;
    std::vector<CardId> pile;  // tableau pile 1, bottom first
    CardId moved;              // the bottom card of the unit offered to foundation 1
    bool goes;
  };
  const std::vector<CardId> spades = Down(S, K, A);
  const std::vector<Row> rows = {
      {"a run in suit", "Spider (four suits)", spades, S(K), true},
      {"a run in suit over other cards", "Spider (four suits)", Joined({D(4), C(9)}, spades), S(K), true},
      {"no Ace yet", "Spider (four suits)", Down(S, K, 2), S(K), false},
      {"no King", "Spider (four suits)", Down(S, Q, A), S(Q), false},
      {"a lone Ace", "Spider (four suits)", {S(A)}, S(A), false},
      {"a card out of suit", "Spider (four suits)", Joined(Joined(Down(S, K, 8), {H(7)}), Down(S, 6, A)), S(K), false},
      {"a card lying on the Ace", "Spider (four suits)", Joined(spades, {H(5)}), S(K), false},
      {"suits mixed where suits do not count", "Spider (one suit)", Mixed(H, S), S(K), true},
      {"suits mixed in suit-run Spider", "Spider (four suits)", Mixed(H, S), S(K), false},
      {"one colour where the colour is the suit", "Spider (two suits)", Mixed(C, S), S(K), true},
      {"two colours where the colour is the suit", "Spider (two suits)", Mixed(H, S), S(K), false},
      {"suits mixed where runs of any suits move", "Black Widow", Mixed(C, S), S(K), false},
      {"a run in suit where runs of any suits move", "Black Widow", spades, S(K), true},
      {"Scorpion, a run in suit", "Scorpion", Down(H, K, A), H(K), true},
      {"Scorpion, suits mixed", "Scorpion", Mixed(H, S), S(K), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    startEmpty(row.game);
    lay(Tab(1), row.pile);
    const int cards = static_cast<int>(row.pile.end() - std::find(row.pile.begin(), row.pile.end(), row.moved));
    EXPECT_EQ(MoveRulesOf(game).canPlace(row.moved, Found(1)), row.goes);
    EXPECT_EQ(listed({.card = row.moved, .from = Tab(1), .to = Found(1), .cards = cards}), row.goes);
  }
}

TEST_F(WholeRunsTest, EachFoundationTakesOneRun) {
  startEmpty("Scorpion");
  lay(Found(1), Down(H, K, A));
  lay(Tab(1), Down(S, K, A));
  const MoveRules rules = MoveRulesOf(game);
  EXPECT_FALSE(rules.canPlace(S(K), Found(1)));
  EXPECT_TRUE(rules.canPlace(S(K), Found(2)));
}

// The Ace finishes the run on pile 1, with a face-down card under it: the
// run leaves and the card turns, whether autoplay is on or off, and one undo
// puts the Ace and the run back.
TEST_F(WholeRunsTest, TheMoveThatFinishesARunTakesItOffInOneStep) {
  for (const bool autoplay : {false, true}) {
    SCOPED_TRACE(autoplay ? "autoplay on" : "autoplay off");
    startEmpty("Spider (four suits)");
    game.setAutoplay(autoplay);
    lay(Tab(1), Joined({D(9)}, Down(S, K, 2)));
    game.cards().setFace(D(9), Face::Down);
    lay(Tab(2), {C(4), S(A)});
    lay(kStock, {H(3), H(8)}, Face::Down);
    const PileSnapshot before = table();

    ASSERT_EQ(ApplyPlayAction(game, {.verb = PlayVerb::Move, .card = S(A), .to = Tab(1)}), std::nullopt);
    EXPECT_EQ(game.piles().pile(Found(1)), Down(S, K, A));
    EXPECT_EQ(game.piles().pile(Tab(1)), Pile{D(9)});
    EXPECT_TRUE(game.cards().isFaceUp(D(9)));
    EXPECT_EQ(game.piles().pile(Tab(2)), Pile{C(4)});

    ASSERT_EQ(ApplyPlayAction(game, {.verb = PlayVerb::Undo}), std::nullopt);
    EXPECT_EQ(table(), before);
  }
}

// Scorpion with three suits home: finishing the spades wins and ends the
// game, and the solver finds the line that does it.
TEST_F(WholeRunsTest, TheLastRunWinsAndTheSolverPlaysIt) {
  const auto lastRunLeft = [this] {
    startEmpty("Scorpion");
    lay(Found(1), Down(H, K, A));
    lay(Found(2), Down(D, K, A));
    lay(Found(3), Down(C, K, A));
    lay(Tab(1), Down(S, K, 2));
    lay(Tab(2), {S(A)});
  };
  lastRunLeft();
  SolverGame copy(game);
  const SolverResult result = Solve(copy.game(), {.nodes = 10'000, .time = std::chrono::seconds(20)});
  EXPECT_EQ(result.verdict, SolverVerdict::Winnable) << VerdictName(result.verdict);

  lastRunLeft();
  bool ended = false;
  game.playSeams().endGame = [&ended] { ended = true; };
  ASSERT_EQ(ApplyPlayAction(game, {.verb = PlayVerb::Move, .card = S(A), .to = Tab(1)}), std::nullopt);
  EXPECT_TRUE(game.piles().pile(Tab(1)).empty());
  EXPECT_EQ(game.piles().pile(Found(4)).size(), 13U);
  EXPECT_TRUE(game.state().on(flag::GameWon));
  EXPECT_TRUE(ended) << "the run that won the game ends it";
}

TEST(WholeRunsCheck, OnlyAFoundationMayTakeWholeRuns) {
  struct Row {
    int index;
    const char* problem;  // empty when none
  };
  const Row rows[] = {
      {rule::FoundationBuilding + 1, ""},
      {rule::TableauBuilding + 2, "tableau_building[3] takes whole runs, which only a foundation does"},
      {rule::ReserveAccepts, "reserve_accepts[1] takes whole runs, which only a foundation does"},
  };
  for (const Row& row : rows) {
    for (const int code : {building_code::WholeRuns, building_code::WholeRunsInSuit}) {
      RuleValues rules{};
      rules[rule::Foundations] = 4;
      rules[rule::FoundationCapacity] = kRanks;
      rules[rule::TableauPiles] = 7;
      rules[rule::TableauUnitSize] = 1;
      rules[rule::Reserves] = 2;
      rules[rule::DeckCards] = kCardsPerDeck;
      rules[rule::StockCards] = kCardsPerDeck;
      rules[static_cast<std::size_t>(row.index)] = static_cast<std::int16_t>(code);
      const std::vector<std::string> problems = PlayabilityProblems(rules);
      if (*row.problem == '\0')
        EXPECT_TRUE(problems.empty()) << row.index << ": " << (problems.empty() ? "" : problems.front());
      else
        EXPECT_EQ(problems, std::vector<std::string>{row.problem});
    }
  }
}

}  // namespace
}  // namespace velmora
