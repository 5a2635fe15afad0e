#include "persist/game_file.h"

#include <QFile>
#include <stdexcept>

namespace sq {

bool ReadGameFile(const QString& path, GameRecord& record) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.read(kRecordSize);
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error("Cannot read " + path.toStdString() + ": " +
                             file.errorString().toStdString());
  record = ParseGameRecord(data.constData(), static_cast<std::size_t>(data.size()),
                           path.toStdString());
  return true;
}

bool WriteGameFile(const QString& path, const GameRecord& record) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const auto* bytes = reinterpret_cast<const char*>(record.data());
  if (file.write(bytes, kRecordSize) != static_cast<qint64>(kRecordSize) || !file.flush())
    throw std::runtime_error("Cannot write " + path.toStdString() + ": " +
                             file.errorString().toStdString());
  return true;
}

}  // namespace sq
