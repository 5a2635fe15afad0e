// A fresh main window per test, shown and through its start-up, with the
// error box recorded and modal dialogs answered.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <string>

#include "tests/ui/support/ui_test_support.h"
#include "ui/window/main.h"

namespace sq::uitest {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(IniPath());
    PutBack("sounds");
    PutBack("images");
    PutBack(kSoundModule);
  }

  void TearDown() override {
    form.reset();
    PutBack("sounds");
    PutBack("images");
    PutBack(kSoundModule);
    QFile::remove(IniPath());
  }

  void Start() {
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(SpinUntil([this] { return form->StartupDone(); }));
  }

  // The program's folder and its files.
  static QString Bin() { return QString::fromStdString(TempRoot()) + "/bin"; }
  static QString IniPath() { return Bin() + "/sq.ini"; }
  static void WriteIni(const QByteArray& text) {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  static QByteArray ReadIni() {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static constexpr const char* kSoundModule = "modules/squarrel-sound.so";

  // Takes a data folder or file away for one test; SetUp/TearDown put it back.
  static void TakeAway(const char* name) {
    ASSERT_TRUE(QDir(Bin()).rename(name, QString(name) + ".away"));
  }
  static void PutBack(const char* name) {
    if (QFile::exists(Bin() + "/" + name + ".away")) {
      QDir(Bin()).remove(name);
      QDir(Bin()).rename(QString(name) + ".away", name);
    }
  }
  // Takes one file of images/ away (put back by hand).
  static QString HidePicture(const char* name) {
    const QString path = Bin() + "/images/" + name + ".jpg";
    QFile::rename(path, path + ".away");
    return path;
  }
  static void ShowPicture(const QString& path) { QFile::rename(path + ".away", path); }

  // The board as a running game shows it: no picture on imgMain, behind the cells.
  void EnterGameState() {
    form->game.GameStarted = 1;
    form->game.HelpShown = 0;
    form->imgMain->clearImage();
    form->imgMain->lower();
  }

  ErrorLog errors;
  ModalAnswerer dialogs;
  std::unique_ptr<TForm1> form;
};

}  // namespace sq::uitest
