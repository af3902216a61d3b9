// The solver in the real program: the verdict comes while the table goes on
// taking keys, whatever changes the position stops the search, "Show a
// winning move" points at the next move of the winning line, the
// demonstration plays the solver's line to the win, and "Winnable deals only"
// deals a deal the solver can win, or a random one. Every search is kept
// small.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>

#include "demo_window.h"
#include "game_won_dialog.h"
#include "hints/demo.h"
#include "hints/show_legal_move.h"
#include "history/card_state.h"
#include "main_window.h"
#include "program.h"
#include "qt_game_ui.h"
#include "records/keyed_file.h"
#include "records/statistics_record.h"
#include "shell/main_game.h"
#include "shell/preference_keys.h"
#include "solver/solver_game.h"
#include "solver_commands.h"
#include "table_view.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr SolverBudget kQuickBudget{.nodes = 200'000, .time = 2'000ms};
const QString kThinking = QStringLiteral("Solver: thinking...");
const QString kNoAnswer = QStringLiteral("Solver: No answer within the time allowed");

class SolverCommandsTest : public ::testing::Test {
 protected:
  SolverCommandsTest() {
    QDir().mkpath(scratch.filePath("program"));
    for (const char* name : {"GAMES.DAT", "SOL.RGF"})
      QFile::copy(QStringLiteral(VELMORA_PROGRAM_DIR "/") + name, scratch.filePath("program/") + name);
  }

  void start(const QString& name, const QString& deal) {
    program = std::make_unique<Program>(ProgramOptions{scratch.filePath("program").toStdString(),
                                                       scratch.filePath("data").toStdString(), name, deal},
                                        [](const QString&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    ASSERT_FALSE(program->start().has_value());
    program->ui().setWaitPercent(10);
    game().store().write(store::CardsAnimate, "N");
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    solver().setBudget(kQuickBudget);
  }

  TMainGame& game() { return program->game(); }
  MainWindow& window() { return program->mainWindow(); }
  SolverCommands& solver() { return program->solver(); }

  // The solver's own answer for the table as it stands.
  SolverResult solveHere(const SolverBudget& budget = kQuickBudget) {
    SolverGame copy(game());
    return Solve(copy.game(), budget);
  }

  void type(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget(), key);
  }

  // Waits for the search to end; true when it did within the time.
  bool waitForAnswer() { return QTest::qWaitFor([this] { return !solver().searching(); }, 10'000); }

  QTemporaryDir scratch;
  std::unique_ptr<Program> program;
};

TEST_F(SolverCommandsTest, TheVerdictComesWhileTheTableTakesKeys) {
  start("Spider (four suits)", "1");  // a deal the solver does not decide in the time
  // Long enough for the keys to come while it runs, with no end before the time.
  solver().setBudget({.nodes = std::numeric_limits<std::int64_t>::max(), .time = 1'500ms});
  window().action(Command::AskSolver)->trigger();
  ASSERT_TRUE(solver().searching());
  EXPECT_EQ(solver().note(), kThinking);
  EXPECT_TRUE(window().statusBar()->isVisible()) << "a hidden status bar shows for the note";

  type({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
  EXPECT_TRUE(game().carry().active()) << "the table took the keys during the search";
  type({Qt::Key_Escape});
  EXPECT_FALSE(game().carry().active());
  QTest::qWait(100);
  EXPECT_TRUE(solver().searching()) << "cards taken up and put back leave the position as it was";

  ASSERT_TRUE(waitForAnswer());
  const QStringList verdicts{"Solver: This game can be won", "Solver: This game cannot be won from here", kNoAnswer};
  EXPECT_TRUE(verdicts.contains(solver().note())) << solver().note().toStdString();
}

// The search is about the position on the table: whatever changes it, or
// ends the window, stops it without waiting for it.
TEST_F(SolverCommandsTest, WhatChangesThePositionStopsTheSearchAndItsNote) {
  const auto moveACard = [this] {
    type({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Up, Qt::Key_Return});  // a card to a free cell
  };
  struct Case {
    const char* what;
    std::function<void()> before;  // before the question
    std::function<void()> change;
  } cases[] = {
      {"a card moved by keys", [] {}, moveACard},
      {"an undo", moveACard, [this] { window().action(Command::Undo)->trigger(); }},
      {"a new game", [] {}, [this] { window().action(Command::NewGame)->trigger(); }},
      {"the close of the window", [] {}, [this] { window().close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start("FreeCell", "1");
    solver().setBudget({.nodes = std::numeric_limits<std::int64_t>::max(), .time = 1'000ms});
    c.before();
    const PileSnapshot before = TakeSnapshot(game().piles(), game().cards());
    window().action(Command::AskSolver)->trigger();
    ASSERT_TRUE(solver().searching());

    c.change();
    EXPECT_FALSE(solver().searching());
    EXPECT_EQ(solver().note(), QString());
    EXPECT_TRUE(window().statusBar()->isHidden()) << "the status bar shown for the note goes with it";
    QTest::qWait(1'300);
    EXPECT_EQ(solver().note(), QString()) << "the stopped search's verdict, about the old position, is dropped";
    if (window().isVisible()) {
      EXPECT_FALSE(TakeSnapshot(game().piles(), game().cards()) == before) << "the change changed the table";
    }
    program.reset();
  }
}

// The move shown is the next one of the solver's winning line.
TEST_F(SolverCommandsTest, ShowAWinningMove) {
  start("FreeCell", "3");
  game().setAutoplay(false);  // the line names every card it moves
  const SolverResult whole = solveHere();
  ASSERT_EQ(whole.verdict, SolverVerdict::Winnable);
  struct Case {
    const char* what;
    std::size_t played;  // actions of the line made before the question
    SolverBudget budget;
    bool arrow;
    QString note;
  } cases[] = {
      {"the solver has no time at all", 0, {.nodes = 0}, false, kNoAnswer},
      {"the deal's first move", 0, kQuickBudget, true, "Solver: This game can be won"},
      {"one move from the win", whole.line.size() - 1, kQuickBudget, true, "Solver: This game can be won"},
  };
  std::size_t played = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndHint(game());  // the player plays on from a shown move
    for (; played < c.played; ++played)
      ASSERT_FALSE(ApplyPlayAction(game(), whole.line[played]).has_value()) << PlayLineOf(whole.line[played]);
    ASSERT_TRUE(game().state().on(flag::GameInProgress));
    solver().setBudget(c.budget);
    window().action(Command::ShowWinningMove)->trigger();
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(solver().note(), c.note);
    EXPECT_EQ(program->table().isHintArrowShown(), c.arrow);
    EXPECT_EQ(solver().shownMove().has_value(), c.arrow);
    if (c.arrow) {
      EXPECT_EQ(solver().shownMove(), HintOfAction(game(), whole.line[played]));
    }
    EXPECT_TRUE(game().state().on(flag::GameInProgress)) << "a shown move is not made";
  }
}

TEST_F(SolverCommandsTest, TheDemonstrationPlaysTheWinningLine) {
  start("FreeCell", "3");
  const SolverResult line = solveHere();
  ASSERT_EQ(line.verdict, SolverVerdict::Winnable);
  QAction* linePlays = window().action(Command::DemoWinningLine);
  ASSERT_TRUE(linePlays->isEnabled());
  linePlays->trigger();
  EXPECT_TRUE(linePlays->isChecked());
  EXPECT_EQ(game().preferences().open().readString(kPreferenceSection, kDemoWinningLineKey, ""), "Y");

  bool wonDialog = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* won = qobject_cast<GameWonDialog*>(QApplication::activeModalWidget())) {
      wonDialog = true;
      won->cancelButton()->click();
    }
  });
  watch.start(20);
  window().action(Command::Demo)->trigger();  // the search runs; the line plays once it is found
  ASSERT_TRUE(QTest::qWaitFor([&] { return wonDialog; }, 60'000)) << "the demonstration won the deal";
  watch.stop();
  EXPECT_EQ(game().state().word(word::DemoMoves), static_cast<int>(line.line.size())) << "one move per action";
  EXPECT_EQ(game().state().word(word::FirstMove), 0) << "the demonstration made the deal's first move";
}

std::pair<std::int64_t, std::int64_t> Totals(TMainGame& game) {
  const auto text = KeyedFile(game.data(), std::string(kStatisticsFile)).load();
  if (!text) return {0, 0};
  const StatisticsRecord record = FindStatistics(*text, game.store().gameNumber(), game.store().playerName()).record;
  return {record.won, record.lost};
}

TEST_F(SolverCommandsTest, WinnableDealsOnlyDealsADealTheSolverCanWin) {
  start("FreeCell", "1");
  // Each deal tried is searched briefly: the quickly won ones pass.
  const SolverBudget perDeal{.nodes = 20'000, .time = 2'000ms};
  solver().setBudget(perDeal);
  QAction* winnableOnly = window().action(Command::WinnableDealsOnly);
  ASSERT_FALSE(winnableOnly->isChecked()) << "off until chosen";
  winnableOnly->trigger();
  EXPECT_EQ(game().preferences().open().readString(kPreferenceSection, kWinnableDealsOnlyKey, ""), "Y");
  const auto totals = Totals(game());
  const std::string first = game().store().dealNumber();

  window().action(Command::NewGame)->trigger();
  ASSERT_TRUE(game().state().on(flag::GameInProgress));
  const std::string deal = game().store().dealNumber();
  EXPECT_NE(deal, first);
  EXPECT_EQ(solveHere(perDeal).verdict, SolverVerdict::Winnable) << deal;
  EXPECT_EQ(Totals(game()), std::make_pair(totals.first, totals.second + 1))
      << "the game given up counts as lost, the deals only tried nowhere";
  EXPECT_EQ(solver().note(), "Solver: This deal can be won");
}

// Without a deal proved winnable the player still gets a deal: a random one.
TEST_F(SolverCommandsTest, WinnableDealsOnlyFallsBackToARandomDeal) {
  struct Case {
    const char* what;
    QString game;
    SolverBudget budget;
    bool cancel;
    QString note;
  } cases[] = {
      {"no deal is proved", "FreeCell", {.nodes = 0}, false,
       "Solver: No deal that can be won was found in time; this one is random"},
      // Spider deals take the solver long: the progress dialog comes, and its Cancel.
      {"the player cancels", "15", {.nodes = std::numeric_limits<std::int64_t>::max(), .time = 5'000ms}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.game, "1");
    solver().setBudget(c.budget);
    QAction* winnableOnly = window().action(Command::WinnableDealsOnly);
    if (!winnableOnly->isChecked()) winnableOnly->trigger();  // the data folder may keep it from the case before
    const std::string first = game().store().dealNumber();
    bool sawProgress = false;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
      auto* progress = window().findChild<QProgressDialog*>();
      if (!progress || !progress->isVisible()) return;
      sawProgress = true;
      if (c.cancel) progress->findChild<QPushButton*>()->click();
    });
    canceller.start(20);
    window().action(Command::NewGame)->trigger();
    if (c.cancel) {
      EXPECT_TRUE(sawProgress) << "a search that takes more than a moment shows its progress";
    }
    EXPECT_FALSE(solver().searching());
    EXPECT_TRUE(game().state().on(flag::GameInProgress));
    EXPECT_NE(game().store().dealNumber(), first);
    EXPECT_EQ(solver().note(), c.note);
    program.reset();
  }
}

}  // namespace
}  // namespace velmora
