// A program whose new-game dialog the test shows modally and answers
// through its controls.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <functional>

#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/dialogs/newgame.h"
#include "ui/window/main.h"

namespace sq::test {

class NewGameDialogFixture : public ::testing::Test {
 protected:
  Program program;
  TForm4& dialog() { return *program->Form4; }
  Game& game() { return program->game; }

  // Shows the dialog modally; `whileOpen` runs once it is up and answers it.
  void Show(const std::function<void(TForm4&)>& whileOpen) {
    program.dialogs().Push([&](QDialog*) { whileOpen(dialog()); });
    dialog().exec();
    ASSERT_FALSE(dialog().isVisible());
  }

  // A click through the dialog's window, as the mouse makes it.
  void Click(QWidget* control) {
    QWindow* window = dialog().windowHandle();
    const QPoint at = control->mapTo(&dialog(), QPoint(10, control->height() / 2));
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
  }
};

}  // namespace sq::test
