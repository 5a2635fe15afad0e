/*
 * Picks the program's folder or a per-user folder for each file, deciding afresh from the disk on
 * every call, so the answer can change when permissions or the marker file do.
 */
#include "persist/data_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sq {
namespace {

QString UserFolder(QStandardPaths::StandardLocation where) {
  // GenericConfigLocation and GenericDataLocation follow XDG_CONFIG_HOME and
  // XDG_DATA_HOME; the game keeps its own folder inside them.
  QString dir = QStandardPaths::writableLocation(where) + "/squarrel";
  // Creates missing parent folders too and leaves an existing folder as it is.
  QDir().mkpath(dir);
  return dir;
}

QString PlaceFile(const QString& appPath, const QString& name,
                  QStandardPaths::StandardLocation fallback) {
  QFileInfo folder(appPath);
  if (folder.isDir() && folder.isWritable() && !InstalledForAllUsers(appPath)) {
    return appPath + "/" + name;
  }
  // Reached only when the program's folder is ruled out, so a portable install creates no user
  // folder.
  return UserFolder(fallback) + "/" + name;
}

}  // namespace

bool InstalledForAllUsers(const QString& appPath) {
  return QFileInfo::exists(appPath + "/" + kAllUsersMarker);
}

QString OptionsFilePath(const QString& appPath) {
  return PlaceFile(appPath, "sq.ini", QStandardPaths::GenericConfigLocation);
}

QString Top10FilePath(const QString& appPath) {
  return PlaceFile(appPath, "top10.dat", QStandardPaths::GenericDataLocation);
}

}  // namespace sq
