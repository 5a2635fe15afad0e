#include "persist/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sq {
namespace {

bool IsRegular(const struct stat& info) { return S_ISREG(info.st_mode); }

// A descriptor open for reading on a regular file, or -1. The name is looked
// at before it is opened, so a device is never opened; the open does not
// wait (a pipe that turned up in between answers at once) and the opened
// file is checked again.
int OpenRegularForReading(const QByteArray& path) {
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !IsRegular(info)) return -1;
  int fd;
  do {
    fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  if (::fstat(fd, &info) != 0 || !IsRegular(info)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string Name(const QByteArray& path) { return path.toStdString(); }

// True when the folder of the file (links followed) takes no new file while
// the file itself may be written: a read-only folder holding a writable file.
bool OnlyWritableInPlace(const QByteArray& path) {
  char* resolved = ::realpath(path.constData(), nullptr);
  if (!resolved) return false;
  const std::string file(resolved);
  std::free(resolved);
  const std::string folder = file.substr(0, std::max<std::size_t>(file.rfind('/'), 1));
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 &&
         ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// Gives the open file the permission bits of `old`; a file written in place
// keeps its own. False, with errno, when they cannot be set.
bool SamePermissions(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_dev == old.st_dev && now.st_ino == old.st_ino) return true;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

bool ReadGameFile(const QByteArray& path, GameRecord& record) {
  const int fd = OpenRegularForReading(path);
  if (fd < 0) return false;
  QFile file;
  // Unbuffered: no more than the record is read, whatever the file holds.
  if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  const QByteArray data = file.read(kRecordSize);
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error("Cannot read " + Name(path) + ": " + file.errorString().toStdString());
  record = ParseGameRecord(data.constData(), static_cast<std::size_t>(data.size()), Name(path));
  return true;
}

bool ReadGameFile(const QString& path, GameRecord& record) {
  return ReadGameFile(QFile::encodeName(path), record);
}

bool WriteGameFile(const QString& path, const GameRecord& record) {
  // A name that exists must be a regular file: a pipe or a device would be
  // replaced by the rename, a folder cannot be.
  const QByteArray name = QFile::encodeName(path);
  struct stat old {};
  const bool exists = ::stat(name.constData(), &old) == 0;
  if (exists && !IsRegular(old)) return false;

  QSaveFile file(path);
  // Where no new file can be made beside a file that may be written, the
  // file itself is written, as saves were before they went through a new
  // file (a failure there may leave it part-written). Anywhere else a new
  // file that cannot be made is an error, so that the old file is never
  // written into.
  file.setDirectWriteFallback(exists && OnlyWritableInPlace(name));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto fail = [&](const QString& reason) {
    file.cancelWriting();
    file.commit();  // removes the new file
    throw std::runtime_error("Cannot write " + path.toStdString() + ": " + reason.toStdString());
  };
  // The new file takes every permission bit of the one it replaces.
  if (exists && !SamePermissions(file.handle(), old)) fail(QString::fromLocal8Bit(std::strerror(errno)));

  const auto* bytes = reinterpret_cast<const char*>(record.data());
  // commit() alone misses a failed flush of the write buffer (Qt 6.4), so
  // the flush is checked first.
  if (file.write(bytes, kRecordSize) != static_cast<qint64>(kRecordSize) || !file.flush())
    fail(file.errorString());
  if (!file.commit())
    throw std::runtime_error("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
  return true;
}

}  // namespace sq
