// ui/resources/*.qrc: every resource file the generator wrote, under the
// prefix "/" so the program names them as ":/main/new.jpg" and so on, in
// three lists, each compiled into a block of its own in the program:
//   squarrel_start.qrc     what the window reads for its first frame and its
//                          start-up at scale 1 (and the program icon's sizes);
//   squarrel_start2x.qrc   their @2x companions, read at scale 2 instead;
//   squarrel.qrc           the rest, read when shown (hover faces, marks,
//                          dialogs).
// The kernel maps a program's pages in blocks of up to 128 KiB around the one
// read: mixed in one list, the pictures of the other scale and the ones
// never shown at the start would be mapped too.
#include "artgen.h"

namespace {

bool ReadAtStart(const QString& file) {
  if (file.startsWith("cursors/")) return true;
  for (const char* size : {"32", "48", "64"}) {
    if (file == QString("icon/squarrel_%1.png").arg(size)) return true;
  }
  return file.startsWith("main/") && !file.contains("_over") && !file.contains("_mark");
}

QByteArray Qrc(const QStringList& files) {
  QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  for (const QString& file : files) qrc += "    <file>" + file + "</file>\n";
  qrc += "  </qresource>\n</RCC>\n";
  return qrc.toUtf8();
}

}  // namespace

void WriteResourceList(ArtOutput& out) {
  QStringList start, start2x, rest;
  for (const QString& file : out.resourceFiles()) {
    if (!ReadAtStart(file)) {
      rest << file;
    } else if (file.contains("@2x")) {
      start2x << file;
    } else {
      start << file;
    }
  }
  out.bytes(kResourceDir + "squarrel_start.qrc", Qrc(start));
  out.bytes(kResourceDir + "squarrel_start2x.qrc", Qrc(start2x));
  out.bytes(kResourceDir + "squarrel.qrc", Qrc(rest));
}
