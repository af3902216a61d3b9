// The solver on small hand-laid positions: won in one, won in a few, lost
// with nothing to do, lost after going round the stock for ever, won from
// deep in the stock; a winning line carried out on the game itself wins it;
// the budget and a cancel stop the search with no answer; the search leaves
// the game it searched as it found it. And the play language's lines as
// typed actions.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_startup.h"
#include "files/ini_document.h"
#include "history/card_state.h"
#include "play/play_action.h"
#include "shell/main_game.h"
#include "shell/startup.h"
#include "solver/solver.h"
#include "solver/solver_game.h"
#include "table_cards.h"
#include "test_support.h"

namespace velmora {
namespace {

using namespace testing;

constexpr int J = 11;
constexpr std::array kSuitMakers{H, D, C, S};

class SolverTest : public ::testing::Test {
 protected:
  SolverTest() : game(Folders(VELMORA_PROGRAM_DIR, dir / "data"), ui) {
    EXPECT_FALSE(LoadCatalogueFiles(game.catalogue(), game.data()).has_value());
    LoadPreferences(game, IniDocument(), StartupEnvironment{});
  }

  void lay(PileRef pile, std::vector<CardId> cards, Face face = Face::Up) {
    std::string text;
    for (CardId card : cards) text += CardIdText(card);
    ASSERT_TRUE(game.piles().setPileString(pile, text));
    for (CardId card : cards) game.cards().setFace(card, face);
  }

  // The suit's cards from the Ace up to `top` on foundation k.
  void layFoundation(int k, CardId (*suit)(int), int top) {
    std::vector<CardId> cards;
    for (int rank = A; rank <= top; ++rank) cards.push_back(suit(rank));
    lay(Found(k), cards);
  }

  // A game dealt and laid out, its table then cleared for a case to lay.
  void startEmpty(std::string_view name) {
    DealLaidOut(game, name);
    game.piles().clear();
  }

  SolverResult solve(SolverBudget budget = {.nodes = 200'000, .time = std::chrono::seconds(20)}) {
    SolverGame copy(game);
    return Solve(copy.game(), budget);
  }

  // Carries the line out on the game itself: true when every action was
  // taken and the game is won at the end.
  bool lineWins(const std::vector<PlayAction>& line) {
    for (const PlayAction& action : line)
      if (const auto refusal = ApplyPlayAction(game, action)) {
        ADD_FAILURE() << PlayLineOf(action) << ": " << *refusal;
        return false;
      }
    return game.state().on(flag::GameWon);
  }

  TempFolder dir;
  RecordingUi ui;
  TMainGame game;
};

TEST_F(SolverTest, VerdictsOfHandLaidPositions) {
  // FreeCell with the three other suits up and the spades from `lowest` on left to play.
  const auto spadesLeft = [this](int lowest, std::vector<CardId> tab1, std::vector<CardId> tab2) {
    for (int k = 1; k <= 3; ++k) layFoundation(k, kSuitMakers[static_cast<std::size_t>(k - 1)], K);
    if (lowest > A) layFoundation(4, S, lowest - 1);
    lay(Tab(1), tab1);
    lay(Tab(2), tab2);
  };
  // Klondike with all but the hearts from `lowest` up, and the hearts where the case lays them.
  const auto heartsLeft = [this](int lowest) {
    for (int k = 2; k <= 4; ++k) layFoundation(k, kSuitMakers[static_cast<std::size_t>(k - 1)], K);
    if (lowest > A) layFoundation(1, H, lowest - 1);
  };
  struct Row {
    const char* name;
    const char* game;
    std::function<void()> lay;
    SolverVerdict verdict;
  };
  const std::vector<Row> rows = {
      {"won in one", "FreeCell", [&] { spadesLeft(K, {S(K)}, {}); }, SolverVerdict::Winnable},
      {"won in a few: a King on its Queen", "FreeCell", [&] { spadesLeft(Q, {S(K), S(Q)}, {}); }, SolverVerdict::Winnable},
      {"won by parking cards in the cells", "FreeCell", [&] { spadesLeft(9, {S(9), S(K), S(Q), S(J), S(10)}, {}); },
       SolverVerdict::Winnable},
      {"lost: the Two under the Three, nothing moves", "Klondike (draw one)",
       [&] {
         heartsLeft(2);
         lay(Tab(1), {H(2), H(3)});
         lay(Tab(2), {H(K), H(Q), H(J), H(10), H(9), H(8), H(7), H(6), H(5), H(4)});
       },
       SolverVerdict::NotWinnable},
      {"lost though the stock turns for ever", "Klondike (draw one)",
       [&] {
         heartsLeft(2);
         lay(Tab(1), {H(2), H(3)});
         lay(Tab(2), {H(K), H(Q), H(J), H(10), H(9), H(8), H(7), H(6), H(5)});
         lay(kStock, {H(4)}, Face::Down);
       },
       SolverVerdict::NotWinnable},
      {"won after turning the waste over", "Klondike (draw one)",
       [&] {
         heartsLeft(2);
         lay(Tab(1), {H(K), H(Q), H(J), H(10), H(9), H(8), H(7), H(6), H(5), H(4)});
         lay(kWaste, {H(2), H(3)});
       },
       SolverVerdict::Winnable},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    startEmpty(row.game);
    row.lay();
    const PileSnapshot before = TakeSnapshot(game.piles(), game.cards());
    const SolverResult result = solve();
    EXPECT_EQ(result.verdict, row.verdict) << VerdictName(result.verdict);
    EXPECT_EQ(TakeSnapshot(game.piles(), game.cards()), before) << "the player's game is untouched";
    if (row.verdict == SolverVerdict::Winnable) {
      EXPECT_TRUE(lineWins(result.line));
    }
  }
}

TEST_F(SolverTest, AGameWonInOneMoveIsWonByThatMove) {
  startEmpty("FreeCell");
  for (int k = 1; k <= 4; ++k) layFoundation(k, kSuitMakers[static_cast<std::size_t>(k - 1)], k == 4 ? Q : K);
  lay(Tab(3), {S(K)});
  const SolverResult result = solve();
  ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
  const std::vector<PlayAction> kingUp{{.verb = PlayVerb::Move, .card = S(K), .to = Found(4)}};
  EXPECT_EQ(result.line, kingUp);
}

TEST_F(SolverTest, TheSearchPutsItsOwnGameBackAsItFoundIt) {
  DealLaidOut(game, "Klondike (draw one)");
  SolverGame copy(game);
  const PileSnapshot before = TakeSnapshot(copy.game().piles(), copy.game().cards());
  const ProgramState state = copy.game().state();
  Solve(copy.game(), {.nodes = 5'000, .time = std::chrono::seconds(20)});
  EXPECT_EQ(TakeSnapshot(copy.game().piles(), copy.game().cards()), before);
  EXPECT_EQ(copy.game().state().words, state.words);
  EXPECT_FALSE(copy.game().state().on(flag::GameWon));
}

TEST_F(SolverTest, TheBudgetAndACancelEndTheSearchWithNoAnswer) {
  DealLaidOut(game, "Spider (four suits)");
  const SolverResult spent = solve({.nodes = 50, .time = std::chrono::seconds(20)});
  EXPECT_EQ(spent.verdict, SolverVerdict::Unknown);
  EXPECT_FALSE(spent.cancelled);
  EXPECT_TRUE(spent.line.empty());

  const std::atomic<bool> cancel{true};
  const SolverResult cancelled = solve({.nodes = 5'000'000, .time = std::chrono::seconds(20), .cancel = &cancel});
  EXPECT_EQ(cancelled.verdict, SolverVerdict::Unknown);
  EXPECT_TRUE(cancelled.cancelled);
}

TEST_F(SolverTest, ADealFoundWinnableIsWonByItsLine) {
  DealLaidOut(game, "FreeCell");
  const SolverResult result = solve({.nodes = 2'000'000, .time = std::chrono::seconds(60)});
  ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
  EXPECT_TRUE(lineWins(result.line));
}

TEST(PlayLanguage, LinesReadAsActionsAndWrittenBack) {
  struct Row {
    const char* line;
    PlayAction action;
  };
  const Row rows[] = {
      {"move 012 Fila3", {.verb = PlayVerb::Move, .card = 12, .to = {PileGroup::Tableau, 2}}},
      {"move 001 Mazzo_Vis", {.verb = PlayVerb::Move, .card = 1, .to = kWaste}},
      {"send 052", {.verb = PlayVerb::Send, .card = 52}},
      {"press 108", {.verb = PlayVerb::Press, .card = 108}},
      {"select 001 053 007", {.verb = PlayVerb::Select, .cards = {1, 53, 7}}},
      {"stock", {.verb = PlayVerb::Stock}},
      {"undo", {.verb = PlayVerb::Undo}},
      {"redo", {.verb = PlayVerb::Redo}},
      {"wait 3600", {.verb = PlayVerb::Wait, .seconds = 3600}},
  };
  for (const Row& row : rows) {
    const ParsedPlayLine parsed = ParsePlayLine(row.line);
    ASSERT_TRUE(parsed.action.has_value()) << row.line << ": " << parsed.fault.value_or("");
    EXPECT_EQ(*parsed.action, row.action) << row.line;
    EXPECT_EQ(PlayLineOf(row.action), row.line);
  }
}

TEST(PlayLanguage, FaultsAndLinesThatAreNoAction) {
  const char* faults[] = {"move 12 Fila3", "move 109 Fila3", "move 012 fila3", "move 012 Nowhere", "press 000",
                          "select",        "select 001 x",   "wait 0",         "wait 3601",        "wait -1",
                          "stock now",     "jump 001",       "move 012 Fila3 Fila4"};
  for (const char* line : faults) {
    const ParsedPlayLine parsed = ParsePlayLine(line);
    EXPECT_FALSE(parsed.action.has_value()) << line;
    EXPECT_TRUE(parsed.fault.has_value()) << line;
  }
  for (const char* line : {"", "   ", "# a comment", "#move 012 Fila3"}) {
    const ParsedPlayLine parsed = ParsePlayLine(line);
    EXPECT_FALSE(parsed.action.has_value() || parsed.fault.has_value()) << line;
  }
}

}  // namespace
}  // namespace velmora
