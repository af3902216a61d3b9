#include "solver_commands.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "dialog_base.h"
#include "hints/demo.h"
#include "hints/show_legal_move.h"
#include "main_window.h"
#include "shell/main_game.h"
#include "shell/preference_keys.h"

namespace velmora {
namespace {

constexpr std::string_view kThinking = "Solver: thinking...";
constexpr std::string_view kNoGame = "Solver: There is no game in progress to search";
constexpr std::string_view kWinnable = "Solver: This game can be won";
constexpr std::string_view kNotWinnable = "Solver: This game cannot be won from here";
constexpr std::string_view kNoAnswer = "Solver: No answer within the time allowed";
constexpr std::string_view kWinnableDeal = "Solver: This deal can be won";
constexpr std::string_view kNoWinnableDeal = "Solver: No deal that can be won was found in time; this one is random";
constexpr std::string_view kLookingForDeal = "Looking for a deal that can be won...";

// A few seconds for one question; a deal longer to prove is passed over.
constexpr SolverBudget kQuestionBudget{.nodes = 2'000'000, .time = std::chrono::milliseconds(3'000)};
constexpr SolverBudget kDealBudget{.nodes = 1'000'000, .time = std::chrono::milliseconds(1'000)};
// The deals "Winnable deals only" tries before it gives up and deals at random.
constexpr int kMostDealsTried = 50;
// How long the search for a deal may run before the progress dialog shows.
constexpr int kProgressDelayMs = 300;

QString Text(std::string_view text) { return ProgramText(text); }

std::string_view VerdictNote(SolverVerdict verdict) {
  switch (verdict) {
    case SolverVerdict::Winnable: return kWinnable;
    case SolverVerdict::NotWinnable: return kNotWinnable;
    case SolverVerdict::Unknown: break;
  }
  return kNoAnswer;
}

// A winning move shown as the hint of "Show a legal move" is: an arrow that
// the clock's third tick, a press or a key takes away.
void ShowAsHint(TMainGame& game, const Hint& hint) {
  StopDemo(game, true);
  game.state().setWord(word::PlayMode, play_mode::HintShown);
  game.state().setWord(word::HintTicks, 0);
  if (const auto arrow = ArrowOf(game, hint)) game.ui().showHintArrow(arrow->from, arrow->to);
}

}  // namespace

SolverCommands::SolverCommands(MainWindow& window, TMainGame& game)
    : QObject(&window), window_(window), game_(game), budget_(kQuestionBudget), dealBudget_(kDealBudget) {
  note_ = new QLabel(&window);
  note_->setObjectName(QStringLiteral("pnl_sb_solver"));
  window.statusBar()->addPermanentWidget(note_);
  window.connectCommand(Command::AskSolver, [this] { ask({}); });
  window.connectCommand(Command::ShowWinningMove, [this] { ask({.showMove = true}); });
  addSwitch(Command::DemoWinningLine, kDemoWinningLineKey);
  addSwitch(Command::WinnableDealsOnly, kWinnableDealsOnlyKey);
  connect(&window, &MainWindow::tableChanged, this, &SolverCommands::tableChanged);
  connect(&window, &MainWindow::closing, this, &SolverCommands::stop);
}

// The switch shows what the preference file holds and writes each change there.
void SolverCommands::addSwitch(Command command, std::string_view key) {
  QAction* action = window_.action(command);
  action->setChecked(game_.preferences().open().readString(kPreferenceSection, key, "N") == "Y");
  window_.connectCommand(command, [this, action, key] {
    const bool on = action->isChecked();
    game_.preferences().update([&](IniDocument& file) { file.write(kPreferenceSection, key, on ? "Y" : "N"); });
  });
}

bool SolverCommands::demoPlaysWinningLine() const { return window_.action(Command::DemoWinningLine)->isChecked(); }

void SolverCommands::findWinningLine(PlayLine play, std::function<void()> dropped) {
  ask({.play = std::move(play), .dropped = std::move(dropped)});
}

QString SolverCommands::note() const { return note_->text(); }

SolverCommands::Stamp SolverCommands::stampOf() const {
  return {game_.store().dealNumber(), TakeSnapshot(game_.piles(), game_.cards())};
}

// One search per position: a question asked while it runs waits for the
// same answer, a question about a position already searched has it at once.
void SolverCommands::ask(Waiting waiting) {
  if (!game_.state().on(flag::GameInProgress)) {
    stop();
    showNote(Text(kNoGame));
    return;
  }
  const Stamp stamp = stampOf();
  if (known_ && known_->stamp == stamp) {
    asked_ = stamp;
    answer(std::move(waiting), known_->result);
    return;
  }
  if (!search_.running() || !(asked_ == stamp)) {
    stop();
    asked_ = stamp;
    search_.start(game_, SearchAsItStands(budget_), [this](const SolverOutcome& outcome) {
      // No answer in time is no answer: a later question may have more time.
      if (outcome.result.verdict != SolverVerdict::Unknown) known_ = Known{asked_, outcome.result};
      answer(std::exchange(waiting_, {}), outcome.result);
    });
  }
  waiting_.showMove = waiting_.showMove || waiting.showMove;
  if (waiting.play) {
    if (waiting_.dropped) waiting_.dropped();  // an earlier demonstration's request gives way
    waiting_.play = std::move(waiting.play);
    waiting_.dropped = std::move(waiting.dropped);
  }
  showNote(Text(kThinking));
}

void SolverCommands::answer(Waiting waiting, const SolverResult& result) {
  showNote(Text(VerdictNote(result.verdict)));
  if (waiting.showMove) showMove(result);
  // Last: the demonstration plays on inside this call.
  if (waiting.play) waiting.play(result.verdict == SolverVerdict::Winnable ? result.line : std::vector<PlayAction>{});
}

void SolverCommands::showMove(const SolverResult& result) {
  if (result.verdict != SolverVerdict::Winnable || result.line.empty()) return;
  const auto hint = HintOfAction(game_, result.line.front());
  if (!hint) return;
  ShowAsHint(game_, *hint);
  shownMove_ = hint;
}

// The search stops and its waiting requests go; a note about the position goes with them.
void SolverCommands::stop() {
  search_.cancel();
  const Waiting dropped = std::exchange(waiting_, {});
  shownMove_.reset();
  if (aboutPosition_) showNote({});
  if (dropped.dropped) dropped.dropped();
}

void SolverCommands::tableChanged() {
  if (!aboutPosition_ && noteDeal_) {
    const std::string deal = game_.store().dealNumber();
    if (noteDeal_->empty()) noteDeal_ = deal;
    else if (*noteDeal_ != deal) showNote({});
  }
  if (!search_.running() && !aboutPosition_ && !shownMove_) return;
  if (stampOf() == asked_) return;
  stop();
}

std::optional<std::string> SolverCommands::chooseDeal() {
  if (!window_.action(Command::WinnableDealsOnly)->isChecked()) return std::nullopt;
  stop();
  std::optional<SolverOutcome> found;
  QEventLoop wait;
  const unsigned seed = static_cast<unsigned>(game_.random()());
  search_.start(game_, SearchForWinnableDeal(dealBudget_, seed, kMostDealsTried),
                [&found, &wait](const SolverOutcome& outcome) {
                  found = outcome;
                  wait.quit();
                });
  connect(&window_, &MainWindow::closing, &wait, &QEventLoop::quit);
  QTimer::singleShot(kProgressDelayMs, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (!found && search_.running()) {
    QProgressDialog progress(Text(kLookingForDeal), Text("Cancel"), 0, 0, &window_);
    progress.setWindowTitle(Text(kProgramName));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    connect(&progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    progress.show();
    wait.exec();
  }
  search_.cancel();  // cancelled, or the window closes: an ordinary deal
  if (!found) return std::nullopt;
  showNote(Text(found->deal.empty() ? kNoWinnableDeal : kWinnableDeal), found->deal);
  if (found->deal.empty()) return std::nullopt;
  return found->deal;
}

void SolverCommands::showNote(const QString& text, std::optional<std::string> deal) {
  aboutPosition_ = !text.isEmpty() && !deal;
  noteDeal_ = text.isEmpty() ? std::nullopt : std::move(deal);
  note_->setText(text);
  // A hidden status bar shows for as long as the note lasts.
  QStatusBar* bar = window_.statusBar();
  if (!text.isEmpty() && bar->isHidden()) {
    bar->show();
    barShownForNote_ = true;
  } else if (text.isEmpty() && barShownForNote_) {
    bar->hide();
    barShownForNote_ = false;
  }
}

}  // namespace velmora
