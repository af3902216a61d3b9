#include "solver_search.h"

#include <random>
#include <thread>

#include "game/new_game.h"
#include "hints/show_legal_move.h"
#include "solver/solver_game.h"

namespace velmora {

struct SolverSearch::Task {
  std::unique_ptr<SolverGame> copy;
  std::atomic<bool> cancel{false};
  Done done;
  std::thread thread;
};

SolverSearch::SolverSearch(QObject* parent) : QObject(parent) {}

SolverSearch::~SolverSearch() {
  for (const auto& task : tasks_) task->cancel = true;
  for (const auto& task : tasks_) task->thread.join();
}

void SolverSearch::start(const TMainGame& game, Work work, Done done) {
  cancel();
  auto task = std::make_unique<Task>();
  task->copy = std::make_unique<SolverGame>(game);
  task->done = std::move(done);
  Task* raw = task.get();
  tasks_.push_back(std::move(task));
  current_ = raw;
  raw->thread = std::thread([this, raw, work = std::move(work)] {
    SolverOutcome outcome = work(*raw->copy, raw->cancel);
    QMetaObject::invokeMethod(
        this, [this, raw, outcome = std::move(outcome)] { finished(raw, outcome); }, Qt::QueuedConnection);
  });
}

void SolverSearch::cancel() {
  if (!current_) return;
  current_->cancel = true;
  current_ = nullptr;
}

// The thread has handed its outcome over: it ends at once.
void SolverSearch::finished(Task* task, const SolverOutcome& outcome) {
  task->thread.join();
  const bool wanted = task == current_;
  Done done = std::move(task->done);
  tasks_.remove_if([task](const std::unique_ptr<Task>& each) { return each.get() == task; });
  if (!wanted) return;
  current_ = nullptr;
  done(outcome);
}

SolverSearch::Work SearchAsItStands(const SolverBudget& budget) {
  return [budget](SolverGame& copy, const std::atomic<bool>& cancel) {
    SolverBudget watched = budget;
    watched.cancel = &cancel;
    // A hint on display or a paused demonstration stays the window's: the copy plays as the player.
    copy.game().state().setWord(word::PlayMode, play_mode::Player);
    return SolverOutcome{.result = Solve(copy.game(), watched)};
  };
}

SolverSearch::Work SearchForWinnableDeal(const SolverBudget& budget, unsigned seed, int tries) {
  return [budget, seed, tries](SolverGame& copy, const std::atomic<bool>& cancel) {
    std::mt19937 random(seed);
    SolverBudget watched = budget;
    watched.cancel = &cancel;
    for (int tried = 0; tried < tries && !cancel; ++tried) {
      std::string deal = NewDealNumber(random);
      if (!copy.deal(deal)) break;  // the game cannot be dealt at all
      SolverResult result = Solve(copy.game(), watched);
      if (result.verdict == SolverVerdict::Winnable) return SolverOutcome{std::move(result), std::move(deal)};
    }
    return SolverOutcome{};
  };
}

}  // namespace velmora
