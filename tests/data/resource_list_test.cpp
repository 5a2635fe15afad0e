// ui/resources/*.qrc list every resource file, each once, and only those,
// under the prefix "/": what the window reads at its start at scale 1 and at
// scale 2 in lists of their own, the rest in squarrel.qrc.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>

#include "source_tree.h"

namespace {

constexpr const char* kLists[] = {"squarrel_start", "squarrel_start2x", "squarrel"};

// The files each list names.
QMap<QString, QStringList> Listed() {
  QMap<QString, QStringList> listed;
  for (const char* name : kLists) {
    const QByteArray qrc = ReadSourceFile(QStringLiteral("ui/resources/%1.qrc").arg(name));
    EXPECT_FALSE(qrc.isEmpty()) << name;
    QXmlStreamReader xml(qrc);
    QStringList& files = listed[name];
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QLatin1String("qresource")) {
        EXPECT_EQ(xml.attributes().value("prefix"), QLatin1String("/")) << name;
      }
      if (xml.isStartElement() && xml.name() == QLatin1String("file")) files << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << name << ": " << xml.errorString().toStdString();
  }
  return listed;
}

}  // namespace

TEST(ResourceList, ListsEveryResourceFileOnceAndNoOther) {
  const QMap<QString, QStringList> lists = Listed();
  QSet<QString> listed;
  for (const QStringList& files : lists) {
    for (const QString& f : files) {
      EXPECT_FALSE(listed.contains(f)) << "listed twice: " << f.toStdString();
      listed.insert(f);
    }
  }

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

TEST(ResourceList, WhatTheStartReadsAtEachScaleIsListedApart) {
  const QMap<QString, QStringList> lists = Listed();
  struct Case {
    const char* file;
    const char* list;
  };
  const Case cases[] = {
      // The first frame and the start-up at scale 1 (the icon at either scale).
      {"main/start.jpg", "squarrel_start"},
      {"main/new.jpg", "squarrel_start"},
      {"main/gore.jpg", "squarrel_start"},
      {"cursors/levo.png", "squarrel_start"},
      {"icon/squarrel_48.png", "squarrel_start"},
      // The same at scale 2.
      {"main/start@2x.jpg", "squarrel_start2x"},
      {"main/exit@2x.jpg", "squarrel_start2x"},
      {"cursors/showcursor@2x.png", "squarrel_start2x"},
      // Not read before they are shown.
      {"main/new_over.jpg", "squarrel"},
      {"main/new_over@2x.jpg", "squarrel"},
      {"main/my_mark@2x.jpg", "squarrel"},
      {"common/yes.jpg", "squarrel"},
      {"dialog/background@2x.jpg", "squarrel"},
      {"icon/squarrel_256@2x.png", "squarrel"},
  };
  for (const Case& c : cases) EXPECT_TRUE(lists[c.list].contains(c.file)) << c.file << " in " << c.list;
}
