/*
 * Tries font families in order against the font database and remembers the outcome, found or not.
 */
#include "ui/platform/installed_font.h"

#include <QFontDatabase>
#include <QHash>

namespace sq {

QStringList InstalledFamilies(const QStringList& families) {
  // Keyed by the whole list: the same names in another order are looked up afresh.
  static QHash<QStringList, QStringList> resolved;
  const auto known = resolved.constFind(families);
  if (known != resolved.constEnd()) return *known;
  QStringList found = families;
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) {
      found = QStringList{family};
      break;
    }
  }
  resolved.insert(families, found);
  return found;
}

}  // namespace sq
