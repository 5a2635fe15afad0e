// WindowZoom on a bare window a little smaller than the screen allows at
// 175 %: the zoom keys' steps, what fits, what is kept, and the window's
// controls and steps around each change.
#include "ui/window/window_zoom.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/widgets/zoom.h"

namespace sq::test {
namespace {

// `zoom` is declared last, so it is destroyed before the window it points to and the list its
// steps write to. The steps capture `this`, so the fixture must stay where it was built.
struct ZoomedWindow {
  QWidget window;
  QWidget* control = new QWidget(&window);
  std::vector<std::string> steps;
  std::unique_ptr<WindowZoom> zoom;
  // 150 % fits the screen, 175 % does not.
  static QSize Layout() {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // At 150 % the window takes 1.5 / 1.6, about 94 % of the room, and at 175 % about 109 %. A
    // room of 1600 by 1200 gives a layout of 1000 by 750, which grows to 1500 by 1125 and would
    // need 1750 across at the next step.
    return room / 1.6;
  }
  explicit ZoomedWindow(int chosen) {
    // Built before the window and control get their places: the case without any key expects them
    // at the shown zoom from the start.
    zoom = std::make_unique<WindowZoom>(
        &window, Layout(), chosen,
        WindowZoom::Steps{[this] { steps.push_back("dialogs"); }, [this] { steps.push_back("turn"); },
                          [this] { steps.push_back("board"); }, [this] { steps.push_back("kept"); }});
    SetLayoutFixedSize(&window, Layout());
    Place(control, 10, 20, 30, 40);
  }
  // The zoom factor is shared by the whole program, so it is put back for the tests that follow.
  ~ZoomedWindow() { SetZoom(1.0); }
  // Hands the event straight to the zoom, without focus or an event loop, and returns whether the
  // key was used up.
  bool Press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier, bool repeat = false) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
    return zoom->KeyPress(&event);
  }
};

struct KeyCase {
  const char* name;
  int chosenAtStart;
  std::vector<int> keys;  // with Ctrl
  int shown, chosen;
  bool laidOut;  // the last key placed the window again
};

class WindowZoomKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowZoomKeys, StepThroughWhatFits) {
  const KeyCase& c = GetParam();
  ZoomedWindow f(c.chosenAtStart);
  for (const int key : c.keys) {
    // Cleared before each key, so only the last key's steps remain. With no keys nothing is
    // cleared, and the empty list then shows that construction runs no steps either.
    f.steps.clear();
    // A zoom key is used up even when it changes nothing, such as Minus at 100 %.
    EXPECT_TRUE(f.Press(key));
  }
  EXPECT_EQ(f.zoom->Shown(), c.shown);
  EXPECT_EQ(f.zoom->Chosen(), c.chosen);
  EXPECT_EQ(f.control->geometry(), Zoomed(QRect(10, 20, 30, 40)));
  EXPECT_EQ(f.window.size(), Zoomed(ZoomedWindow::Layout()));
  EXPECT_EQ(f.steps, c.laidOut ? (std::vector<std::string>{"dialogs", "turn", "board", "kept"})
                               : std::vector<std::string>{});
}

// In the last case 200 is chosen but 150 is shown. Minus counts from the 150, so both values
// become 125 and the larger choice is gone.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowZoomKeys,
    ::testing::Values(KeyCase{"PlusOneStep", 100, {Qt::Key_Plus}, 125, 125, true},
                      KeyCase{"EqualsAsPlus", 100, {Qt::Key_Equal}, 125, 125, true},
                      KeyCase{"UpToWhatFits", 100, {Qt::Key_Plus, Qt::Key_Plus}, 150, 150, true},
                      KeyCase{"NoStepPastIt", 100, {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus}, 150, 150, false},
                      KeyCase{"MinusAtTheDescribedSize", 100, {Qt::Key_Minus}, 100, 100, false},
                      KeyCase{"MinusOneStep", 150, {Qt::Key_Minus}, 125, 125, true},
                      KeyCase{"ZeroBackToTheDescribedSize", 150, {Qt::Key_0}, 100, 100, true},
                      // A choice larger than the screen takes the largest step that fits
                      // and is kept as it was until a key changes it.
                      KeyCase{"ALargeChoiceShownAsItFits", 200, {}, 150, 200, false},
                      KeyCase{"AKeyFromWhatIsShown", 200, {Qt::Key_Minus}, 125, 125, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowZoom, HeldAndPlainKeysTakeNoStep) {
  ZoomedWindow f(100);
  EXPECT_TRUE(f.Press(Qt::Key_Plus, Qt::ControlModifier, true)) << "a held key is used up";
  EXPECT_FALSE(f.Press(Qt::Key_Plus, Qt::NoModifier)) << "Plus alone is no zoom key";
  EXPECT_FALSE(f.Press(Qt::Key_A)) << "Ctrl+A is no zoom key";
  EXPECT_EQ(f.zoom->Shown(), 100);
  EXPECT_TRUE(f.steps.empty());
}

TEST(WindowZoom, AChoiceReadFromTheOptionsShowsAtTheNextShow) {
  ZoomedWindow f(100);
  // Setting the choice alone changes neither the shown zoom nor the layout.
  f.zoom->SetChosen(125);
  EXPECT_EQ(f.zoom->Shown(), 100);
  f.zoom->Show();
  EXPECT_EQ(f.zoom->Shown(), 125);
  // The "kept" step follows a key's change only; this choice came from outside.
  EXPECT_EQ(f.steps, (std::vector<std::string>{"dialogs", "turn", "board"})) << "nothing to keep";
  f.steps.clear();
  f.zoom->Show();
  EXPECT_TRUE(f.steps.empty()) << "no change, no new layout";
}

}  // namespace
}  // namespace sq::test
