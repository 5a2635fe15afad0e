// squarrel_artgen <output root>: writes every picture, cursor, icon, sound
// and scenario of the game under the root (the source tree, or a test folder).
// The output is the same, byte for byte, on every run.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "art_style.h"
#include "artgen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: squarrel_artgen <output root>\n");
    return 2;
  }
  // Painting needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    LoadArtFonts();
    ArtOutput out(QString::fromLocal8Bit(argv[1]));
    for (int scale : kArtScales) {
      const ScaledArt at(scale);
      MakeCellPictures(out);
      MakeMessagePictures(out);
      MakeHelpPictures(out);
      MakeSwitchPictures(out);
      MakeButtons(out);
      MakeSkin(out);
      MakeCursors(out);
      MakeIcon(out);
    }
    MakeScalableIcon(out);
    MakeSounds(out);
    MakeScenarios(out);
    WriteResourceList(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "squarrel_artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
