/*
 * Makes the answers that a DialogScript runs on file dialogs and message boxes, and reads, writes
 * and builds files as raw bytes. Each answer first checks the dialog's type, then logs what it
 * showed, and acts last, since acting closes the dialog. The answers hold a reference to the log,
 * so the log must outlive them in the queue.
 */
#include "tests/ui/support/test_files_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sq::test {
namespace {

QString Seen(QFileDialog* dialog) {
  return QString(dialog->acceptMode() == QFileDialog::AcceptSave ? "save " : "open ") +
         dialog->directory().absolutePath();
}

}  // namespace

DialogScript::Answer ChooseFile(FileDialogLog& log, const QString& path) {
  return [&log, path](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr) << "expected a file dialog, got "
                              << dialog->metaObject()->className();
    log.seen << Seen(files);
    // Typed into the name field as a user would; that also drops the
    // selection a previous showing left in the list.
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  };
}

DialogScript::Answer CancelFile(FileDialogLog& log) {
  return [&log](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr) << "expected a file dialog, got "
                              << dialog->metaObject()->className();
    log.seen << Seen(files);
    files->reject();
  };
}

DialogScript::Answer ReadMessage(FileDialogLog& log) {
  return [&log](QDialog* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr) << "expected a message box, got " << dialog->metaObject()->className();
    QStringList buttons;
    // Qt marks a shortcut letter with an ampersand, so "&OK" is logged as "OK".
    for (QAbstractButton* button : box->buttons()) buttons << button->text().remove('&');
    log.seen << "message " + box->text() + " [" + buttons.join(',') + "]";
    box->button(QMessageBox::Ok)->click();
  };
}

// A file that cannot be opened reads as an empty string, just as an empty file does.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

std::string GameFileBytes(const BoardBytes& board, const std::string& name) {
  std::string bytes(100, '\0');
  // The bytes go row by row, whatever order BoardIndex uses: box x = 2, y = 1 lands at byte 9 * 1
  // + 2 = 11.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) bytes[9 * y + x] = static_cast<char>(board[BoardIndex(x, y)]);
  // Padding before cutting keeps the field at exactly ten bytes: "Ann" gets seven zeros, a
  // twelve-byte name loses its last two.
  bytes.replace(81, 10, (name + std::string(10, '\0')).substr(0, 10));
  return bytes;
}

}  // namespace sq::test
