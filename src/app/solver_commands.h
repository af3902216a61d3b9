#pragma once
// The solver in the window: "Can this game still be won?" answered in the
// status bar, "Show a winning move" shown the way a hint is, the winning line
// the demonstration plays when its switch is on, and the deals "New game"
// deals under "Winnable deals only". Every search runs beside the window
// (SolverSearch), one position at a time: a question about the position
// already searched is answered at once, and a change of the position, a new
// deal or the close of the window stops the search.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "hints/hint_search.h"
#include "history/card_state.h"
#include "solver/solver.h"
#include "solver_search.h"

class QLabel;

namespace velmora {

class MainWindow;
class TMainGame;

class SolverCommands final : public QObject {
  Q_OBJECT

 public:
  using PlayLine = std::function<void(const std::vector<PlayAction>&)>;

  SolverCommands(MainWindow& window, TMainGame& game);

  // What one search may spend, a question or each deal tried for "Winnable
  // deals only" (by default a deal has less: most deals that can be won are
  // proved quickly, and another deal is tried soon).
  void setBudget(const SolverBudget& budget) { budget_ = dealBudget_ = budget; }

  // The demonstration's switch, and its line: `play` runs with the solver's
  // winning line from the position as it stands (empty when it has none),
  // or `dropped` when the search was stopped first.
  bool demoPlaysWinningLine() const;
  void findWinningLine(PlayLine play, std::function<void()> dropped);

  // The deal number "New game" deals: with "Winnable deals only" on, a deal
  // the solver found can be won, looked for under a progress dialog once it
  // takes more than a moment; none for an ordinary random deal (the switch
  // off, no such deal found, or the dialog cancelled).
  std::optional<std::string> chooseDeal();

  bool searching() const { return search_.running(); }
  // The solver's note in the status bar; empty when there is none.
  QString note() const;
  // The winning move shown last, for as long as the position stands.
  std::optional<Hint> shownMove() const { return shownMove_; }

 private:
  // Where the answer of the running search goes, besides the note.
  struct Waiting {
    bool showMove = false;
    PlayLine play{};
    std::function<void()> dropped{};
  };
  struct Stamp {
    std::string deal;
    PileSnapshot piles;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  struct Known {
    Stamp stamp;
    SolverResult result;
  };

  Stamp stampOf() const;
  void addSwitch(Command command, std::string_view key);
  void ask(Waiting waiting);
  void answer(Waiting waiting, const SolverResult& result);
  void showMove(const SolverResult& result);
  void stop();
  void tableChanged();
  // A note about the position asked about, or with a deal number about that
  // deal (an empty number: the next deal dealt); an empty text takes it away.
  void showNote(const QString& text, std::optional<std::string> deal = std::nullopt);

  MainWindow& window_;
  TMainGame& game_;
  SolverBudget budget_;
  SolverBudget dealBudget_;
  SolverSearch search_;
  Stamp asked_;  // the position of the last question
  Waiting waiting_;
  std::optional<Known> known_;
  std::optional<Hint> shownMove_;
  QLabel* note_ = nullptr;
  bool aboutPosition_ = false;             // the note goes when the position changes
  std::optional<std::string> noteDeal_;   // the note goes when another deal is dealt
  bool barShownForNote_ = false;
};

}  // namespace velmora
