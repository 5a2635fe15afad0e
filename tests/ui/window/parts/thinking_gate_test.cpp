// ThinkingGate on a bare window: the search runs off the window's thread,
// the input that comes meanwhile waits and is replayed in its order with
// the handlers that came another way, a close waits for the answer, and a
// second search while one runs is refused.
#include "ui/window/thinking_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sq::test {
namespace {

// Writes down what reaches it, in order, from every thread.
struct Log {
  std::mutex lock;
  std::vector<std::string> entries;
  void Add(const std::string& entry) {
    const std::lock_guard<std::mutex> hold(lock);
    entries.push_back(entry);
  }
  std::vector<std::string> Taken() {
    const std::lock_guard<std::mutex> hold(lock);
    return std::exchange(entries, {});
  }
};

// A control that logs the keys it gets.
class KeyControl : public QWidget {
 public:
  KeyControl(QWidget* parent, Log& log) : QWidget(parent), log_(log) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override { log_.Add("key " + event->text().toStdString()); }

 private:
  Log& log_;
};

// A window whose close waits while the gate says so.
class Window : public QWidget {
 public:
  ThinkingGate gate{this};
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (gate.PutOffClose()) {
      event->ignore();
      return;
    }
    ++closes;
    event->accept();
  }
};

QKeyEvent Key(const char* text) { return QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text); }

// Runs `during` on the window's thread while a search is under way; the
// search ends once it is done.
void ThinkWhile(ThinkingGate& gate, Log& log, const std::function<void()>& during) {
  std::atomic<bool> release = false;
  QTimer::singleShot(0, [&] {
    during();
    release = true;
  });
  gate.Think([&] {
    log.Add("search");
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
}

TEST(ThinkingGate, TheSearchRunsOffTheWindowsThread) {
  Window window;
  std::thread::id searchedOn;
  bool thinkingSeen = false;
  QTimer::singleShot(0, [&] { thinkingSeen = window.gate.Thinking(); });
  window.gate.Think([&] {
    searchedOn = std::this_thread::get_id();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  EXPECT_NE(searchedOn, std::this_thread::get_id());
  EXPECT_TRUE(thinkingSeen) << "the window's events ran while it thought";
  EXPECT_FALSE(window.gate.Thinking());
}

TEST(ThinkingGate, InputAndHandlersWaitAndFollowInTheirOrder) {
  Window window;
  Log log;
  KeyControl control(&window, log);
  ThinkWhile(window.gate, log, [&] {
    QKeyEvent a = Key("a"), b = Key("b");
    EXPECT_TRUE(window.gate.Hold(&control, &a));
    window.gate.Run([&] { log.Add("pressed by a reader"); });
    EXPECT_TRUE(window.gate.Hold(&control, &b));
  });
  EXPECT_EQ(log.Taken(), std::vector<std::string>{"search"}) << "nothing before the answer is drawn";
  QCoreApplication::processEvents();
  EXPECT_EQ(log.Taken(), (std::vector<std::string>{"key a", "pressed by a reader", "key b"}));
}

TEST(ThinkingGate, LetsThroughWhatNeedNotWait) {
  Window window, other;
  Log log;
  KeyControl control(&window, log), elsewhere(&other, log);
  QKeyEvent key = Key("a");
  QEvent enter(QEvent::Enter);
  EXPECT_FALSE(window.gate.Hold(&control, &key)) << "not thinking";
  window.gate.Run([&] { log.Add("handler"); });
  EXPECT_EQ(log.Taken(), std::vector<std::string>{"handler"}) << "runs at once";
  ThinkWhile(window.gate, log, [&] {
    EXPECT_FALSE(window.gate.Hold(&control, &enter)) << "hover faces follow the pointer";
    EXPECT_FALSE(window.gate.Hold(&elsewhere, &key)) << "another window's input";
    EXPECT_TRUE(window.gate.Hold(&control, &key));
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(log.Taken(), (std::vector<std::string>{"search", "key a"}));
}

TEST(ThinkingGate, ACloseWaitsForTheAnswerAndDropsTheHeldInput) {
  Window window;
  window.show();
  Log log;
  KeyControl control(&window, log);
  ThinkWhile(window.gate, log, [&] {
    QKeyEvent key = Key("a");
    EXPECT_TRUE(window.gate.Hold(&control, &key));
    window.close();
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(window.isVisible());
  });
  EXPECT_EQ(window.closes, 0) << "not before the answer is drawn";
  QCoreApplication::processEvents();
  EXPECT_EQ(window.closes, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(log.Taken(), std::vector<std::string>{"search"});
}

// Only a handler that came past the gate could ask while the expert thinks:
// its search would share the expert's tables with the running one and work
// on a position the answer is about to change.
TEST(ThinkingGate, ASecondSearchWhileOneRunsIsRefusedAndNeverRuns) {
  Window window;
  Log log;
  // While the first search sleeps.
  QTimer::singleShot(30, [&] {
    EXPECT_THROW(window.gate.Think([&] { log.Add("second"); }), std::logic_error);
    EXPECT_TRUE(window.gate.Thinking()) << "the first goes on";
  });
  window.gate.Think([&] {
    log.Add("first begins");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    log.Add("first ends");
    // From the worker thread too: no search within a search.
    try {
      window.gate.Think([&] { log.Add("nested"); });
    } catch (const std::logic_error&) {
      log.Add("nested refused");
    }
  });
  EXPECT_EQ(log.Taken(), (std::vector<std::string>{"first begins", "first ends", "nested refused"}));
  EXPECT_FALSE(window.gate.Thinking());

  // Once it has ended, the next search runs as usual.
  window.gate.Think([&] { log.Add("next"); });
  EXPECT_EQ(log.Taken(), std::vector<std::string>{"next"});
}

TEST(ThinkingGate, AFailedSearchFailsTheThinkAndFreesTheInput) {
  Window window;
  Log log;
  KeyControl control(&window, log);
  EXPECT_THROW(window.gate.Think([&] {
    QMetaObject::invokeMethod(&control, [&] {
      QKeyEvent key = Key("a");
      window.gate.Hold(&control, &key);
    }, Qt::BlockingQueuedConnection);
    throw std::runtime_error("no memory");
  }),
               std::runtime_error);
  EXPECT_FALSE(window.gate.Thinking());
  QCoreApplication::processEvents();
  EXPECT_EQ(log.Taken(), std::vector<std::string>{"key a"});
}

}  // namespace
}  // namespace sq::test
