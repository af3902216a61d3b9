#pragma once
// The solver at work beside the window: a private copy of the game made in
// the window's thread, searched in a thread of its own, and what the search
// found handed back to the window's thread. The window never waits for a
// search: one that is cancelled or replaced stops as soon as it sees its flag,
// and what it found is dropped. Only the end of the searches' owner waits,
// after telling every search to stop.
#include <QObject>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "solver/solver.h"

namespace velmora {

class SolverGame;
class TMainGame;

// What a search found: the solver's answer, and the deal number the copy was
// dealt afresh with when the search tried other deals.
struct SolverOutcome {
  SolverResult result{};
  std::string deal{};
};

class SolverSearch final : public QObject {
  Q_OBJECT

 public:
  // Runs in the search's thread, on the copy, watching the flag.
  using Work = std::function<SolverOutcome(SolverGame& copy, const std::atomic<bool>& cancel)>;
  // Runs in the window's thread with what a search that was neither
  // cancelled nor replaced found.
  using Done = std::function<void(const SolverOutcome&)>;

  explicit SolverSearch(QObject* parent = nullptr);
  ~SolverSearch() override;

  // Copies `game` (in the calling thread) and starts `work` on the copy; a
  // search still running is cancelled first.
  void start(const TMainGame& game, Work work, Done done);
  // The running search stops; what it finds is dropped.
  void cancel();
  bool running() const { return current_ != nullptr; }

 private:
  struct Task;
  void finished(Task* task, const SolverOutcome& outcome);

  std::list<std::unique_ptr<Task>> tasks_;  // the running search and the cancelled ones still stopping
  Task* current_ = nullptr;
};

// The work of one question: the copy searched from its position as it stands.
SolverSearch::Work SearchAsItStands(const SolverBudget& budget);

// The work of "Winnable deals only": fresh deals of the copied game, numbers
// drawn from `seed`, each searched within `budget`, until one can be won or
// `tries` deals have been searched. No deal number when none was found.
SolverSearch::Work SearchForWinnableDeal(const SolverBudget& budget, unsigned seed, int tries);

}  // namespace velmora
