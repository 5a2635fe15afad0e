#include "persist/regftyp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

#include "persist/xdg_entries.h"

namespace sq {
namespace {

QString XdgHome(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value;
  return QDir::homePath() + "/" + fallback;
}

void MakeFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    throw std::runtime_error("Cannot create the folder " + folder.toStdString());
}

// Replaces the file whole or not at all when its content differs; true when
// it did. A file that already holds the entry is left alone: the start-up
// then spends no time syncing files to disk.
bool WriteFile(const QString& path, const QByteArray& content) {
  MakeFolder(QFileInfo(path).absolutePath());
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.readAll() == content) return false;
  old.close();
  QSaveFile file(path);
  // A failed flush must stop the commit (see WriteTop10File).
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
  const QString reason = file.errorString();  // before cancelWriting() replaces it
  if (!written) file.cancelWriting();
  if (!written || !file.commit())
    throw std::runtime_error("Cannot write " + path.toStdString() + ": " +
                             (written ? file.errorString() : reason).toStdString());
  return true;
}

QByteArray ReadFileOrEmpty(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Width and height from a PNG header; 0 when the bytes are no PNG.
int PngSize(const QByteArray& png) {
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.size() < 24 || !png.startsWith(kSignature) || png.mid(12, 4) != "IHDR") return 0;
  auto be32 = [&](int at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  const int width = be32(16), height = be32(20);
  return width == height ? width : 0;
}

// Runs a database tool when it is installed; the entries are written either
// way, so a tool that fails only delays their use.
void Refresh(const QString& tool, const QString& folder) {
  const QString path = QStandardPaths::findExecutable(tool);
  if (path.isEmpty()) return;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(path, {folder});
  if (process.waitForStarted()) process.waitForFinished(30000);
}

}  // namespace

QString XdgDataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }
QString XdgConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }

void RegisterFileType(const QString& extension, const QString& typeName,
                      const QString& description, const QString& icon, const QString& program) {
  const QString base = QFileInfo(program).completeBaseName();
  const QString ext = extension.startsWith('.') ? extension.mid(1) : extension;
  const QString mimeType = typeName.isEmpty() ? "application/x-" + base + "-game" : typeName;
  const QString dataHome = XdgDataHome();
  const QString desktopId = base + ".desktop";

  QString iconName;
  bool changed = false;
  if (!icon.isEmpty()) {
    QFile source(icon);
    if (!source.open(QIODevice::ReadOnly))
      throw std::runtime_error("Cannot read the icon " + icon.toStdString());
    const QByteArray png = source.readAll();
    const int size = PngSize(png);
    if (size == 0) throw std::runtime_error("The icon " + icon.toStdString() + " is no square PNG");
    const QString folder = QString("%1/icons/hicolor/%2x%2/apps").arg(dataHome).arg(size);
    changed |= WriteFile(folder + "/" + base + ".png", png);
    iconName = base;
  }

  changed |= WriteFile(dataHome + "/mime/packages/" + base + "-" + ext + ".xml",
                       QByteArray::fromStdString(MimePackageXml(
                           mimeType.toStdString(), ("*." + ext).toStdString(),
                           description.toStdString(), iconName.toStdString())));
  changed |= WriteFile(dataHome + "/applications/" + desktopId,
                       QByteArray::fromStdString(DesktopEntryText(
                           (base.left(1).toUpper() + base.mid(1)).toStdString(), program.toStdString(), iconName.toStdString(),
                           mimeType.toStdString())));
  const QString mimeapps = XdgConfigHome() + "/mimeapps.list";
  changed |= WriteFile(mimeapps, QByteArray::fromStdString(WithDefaultApplication(
                                     ReadFileOrEmpty(mimeapps).toStdString(),
                                     mimeType.toStdString(), desktopId.toStdString())));

  // The tools take a while; run them when an entry changed or their output is
  // missing (a first start, or databases removed since).
  const QString mimeFolder = dataHome + "/mime";
  if (changed || !QFileInfo::exists(mimeFolder + "/" + mimeType + ".xml"))
    Refresh("update-mime-database", mimeFolder);
  const QString appFolder = dataHome + "/applications";
  if (changed || !QFileInfo::exists(appFolder + "/mimeinfo.cache"))
    Refresh("update-desktop-database", appFolder);
}

}  // namespace sq
