// Support for the game-file and top-ten window tests: the program's command
// line, answers for the file dialogs and the message box, and file bytes.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/ui/support/test_turn_flow_support.h"

namespace sq::test {

// Makes QCoreApplication::arguments() report `arguments` (the program's own
// path first), as if the program had been started with them.
void SetCommandLine(const QStringList& arguments);
// The same with the arguments given as bytes, as the system hands them over.
void SetCommandLineBytes(const std::vector<std::string>& arguments);

// What the file dialogs and message boxes showed, in order: "open <folder>",
// "save <folder>", "message <text>".
struct FileDialogLog {
  QStringList seen;
};

// Answers for DialogScript: choose `path` in a file dialog, cancel it, or
// read a message box and press its OK.
DialogScript::Answer ChooseFile(FileDialogLog& log, const QString& path);
DialogScript::Answer CancelFile(FileDialogLog& log);
DialogScript::Answer ReadMessage(FileDialogLog& log);

std::string FileBytes(const std::string& path);
void PutBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// A game file's bytes for a board and a name (10 bytes), bytes 91..99 zero.
std::string GameFileBytes(const BoardBytes& board, const std::string& name);

}  // namespace sq::test
