#include "persist/top10_file.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "persist/top10_text.h"

namespace sq {

namespace {

// A sound file is a few hundred bytes; a damaged one of any size is read only
// this far.
constexpr qint64 kMostRead = 1 << 20;
// 41 CR or LF bytes make at least 21 line ends, so the 20 lines are complete.
constexpr qsizetype kLineEndsEnough = 2 * 20 + 1;

}  // namespace

std::optional<Top10Table> ReadTop10File(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes;
  qsizetype lineEnds = 0;
  while (bytes.size() < kMostRead && lineEnds < kLineEndsEnough) {
    const QByteArray chunk = file.read(4096);
    if (chunk.isEmpty()) break;
    lineEnds += chunk.count('\r') + chunk.count('\n');
    bytes += chunk;
  }
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error("Cannot read " + path.toStdString() + ": " +
                             file.errorString().toStdString());
  return ParseTop10(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void WriteTop10File(const QString& path, const Top10Table& table) {
  const std::string text = FormatTop10(table);
  QSaveFile file(path);
  // commit() alone misses a failed flush of the write buffer and renames the
  // cut-off file into place (Qt 6.4), so the flush is checked first.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.flush();
  const QString reason = file.errorString();  // before cancelWriting() replaces it
  if (!written) file.cancelWriting();
  if (!written || !file.commit())
    throw std::runtime_error("Cannot write " + path.toStdString() + ": " +
                             (written ? file.errorString() : reason).toStdString());
}

}  // namespace sq
