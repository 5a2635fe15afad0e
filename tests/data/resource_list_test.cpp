// ui/resources/squarrel.qrc lists every resource file, and only those, under
// the prefix "/".
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSet>
#include <QXmlStreamReader>

#include "source_tree.h"

TEST(ResourceList, ListsEveryResourceFileAndNoOther) {
  const QByteArray qrc = ReadSourceFile("ui/resources/squarrel.qrc");
  ASSERT_FALSE(qrc.isEmpty());
  QSet<QString> listed;
  QXmlStreamReader xml(qrc);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("qresource")) {
      EXPECT_EQ(xml.attributes().value("prefix"), QLatin1String("/"));
    }
    if (xml.isStartElement() && xml.name() == QLatin1String("file")) {
      listed.insert(xml.readElementText());
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  const QString root = SourcePath("ui/resources/");
  QSet<QString> present;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next().mid(root.size());
    if (!path.endsWith(".qrc")) present.insert(path);
  }
  for (const QString& f : present) EXPECT_TRUE(listed.contains(f)) << "not listed: " << f.toStdString();
  for (const QString& f : listed) EXPECT_TRUE(present.contains(f)) << "listed, missing: " << f.toStdString();

  // The names the windows load.
  for (const char* name : {"main/new.jpg", "main/start.jpg", "main/title.jpg", "dialog/background.jpg",
                           "common/yes_over.jpg", "top10/header.jpg", "newgame/desno.jpg",
                           "cursors/showcursor.png", "icon/squarrel_32.png",
                           // Their companions for screens of twice the density, beside them.
                           "main/new@2x.jpg", "main/title@2x.jpg", "cursors/levo@2x.png",
                           "icon/squarrel_32@2x.png"})
    EXPECT_TRUE(listed.contains(name)) << name;
}
