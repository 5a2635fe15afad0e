// Running the generator twice writes the same files with the same bytes, and
// it writes everything the committed tree holds.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace {
QMap<QString, QByteArray> Generate(const QString& root) {
  QProcess artgen;
  artgen.setProcessChannelMode(QProcess::ForwardedChannels);
  artgen.start(SQUARREL_ARTGEN, {root});
  EXPECT_TRUE(artgen.waitForFinished(120000)) << "the generator did not finish";
  EXPECT_EQ(artgen.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(artgen.exitCode(), 0);
  QMap<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    files.insert(file.fileName().mid(root.size() + 1), file.readAll());
  }
  return files;
}

// Files the generator writes in the source tree: its output folders.
QStringList CommittedArt() {
  QStringList names;
  const QString root = SQUARREL_SOURCE_DIR;
  for (const char* folder : {"data/images", "data/sounds", "data/scenario", "ui/resources"}) {
    QDirIterator it(root + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names.append(it.next().mid(root.size() + 1));
  }
  return names;
}

TEST(ArtGenerator, TwoRunsGiveTheSameBytes) {
  QTemporaryDir first, second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  const auto a = Generate(first.path());
  const auto b = Generate(second.path());
  ASSERT_FALSE(a.isEmpty());
  EXPECT_EQ(a.keys(), b.keys());
  for (auto it = a.cbegin(); it != a.cend(); ++it)
    EXPECT_TRUE(b.value(it.key()) == it.value()) << it.key().toStdString() << " differs";

  // Every committed artwork file comes from the generator, so make-art.sh
  // can rebuild all of it.
  for (const QString& name : CommittedArt())
    EXPECT_TRUE(a.contains(name)) << name.toStdString() << " is not generated";
}

TEST(ArtGenerator, RefusesAMissingOutputRoot) {
  QProcess artgen;
  artgen.start(SQUARREL_ARTGEN, {});
  ASSERT_TRUE(artgen.waitForFinished(30000));
  EXPECT_NE(artgen.exitCode(), 0);
}
}  // namespace
