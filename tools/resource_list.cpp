// ui/resources/squarrel.qrc: every resource file the generator wrote, under
// the prefix "/" so the program names them as ":/main/new.jpg" and so on.
#include "artgen.h"

void WriteResourceList(ArtOutput& out) {
  QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  for (const QString& file : out.resourceFiles())
    qrc += "    <file>" + file + "</file>\n";
  qrc += "  </qresource>\n</RCC>\n";
  out.bytes(kResourceDir + "squarrel.qrc", qrc.toUtf8());
}
