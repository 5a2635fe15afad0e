#include "ui/window/off_thread_work.h"

#include <QEventLoop>
#include <QObject>
#include <atomic>
#include <exception>
#include <thread>

namespace sq {

void RunOffThread(const std::function<void()>& work) {
  QEventLoop loop;
  // Receives the worker's "done" in this thread; a "done" still queued when
  // it goes (the loop left early, at the program's exit) goes with it.
  QObject doneHere;
  std::atomic<bool> done = false;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
    QMetaObject::invokeMethod(&doneHere, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  // An exit of the whole program ends every loop of this thread: the work
  // is then waited for below.
  if (!done) loop.exec();
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace sq
