#include "persist/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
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
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !IsRegular(info)) return false;

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto* bytes = reinterpret_cast<const char*>(record.data());
  // commit() alone misses a failed flush of the write buffer (Qt 6.4), so
  // the flush is checked first.
  const bool written = file.write(bytes, kRecordSize) == static_cast<qint64>(kRecordSize) && file.flush();
  const QString reason = file.errorString();  // before cancelWriting() replaces it
  if (!written) file.cancelWriting();
  if (!written || !file.commit())
    throw std::runtime_error("Cannot write " + path.toStdString() + ": " +
                             (written ? file.errorString() : reason).toStdString());
  return true;
}

}  // namespace sq
