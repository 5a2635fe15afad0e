// The picture and hover controls, the JPEG loader, the screen cursors, the
// error guard and the WAV checks.
#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tests/ui/support/ui_fixture.h"
#include "ui/platform/guarded.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/sound/sound_player.h"
#include "ui/widgets/screen_cursors.h"

namespace sq::uitest {
namespace {

// A 30 by 30 picture of a single colour. Pictures of different colours compare unequal, which is
// how the hover tests tell a button's two faces apart.
QImage Filled(QColor colour) {
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Runs the body and returns the text of the std::exception it throws, or an empty string when it
// returns normally, so comparing with "" checks that nothing was thrown. Anything not derived from
// std::exception passes through to the caller.
std::string ErrorOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// --- picture ---------------------------------------------------------------

TEST(PictureTest, ClickIsALeftPressAndReleaseOnTheControl) {
  // The window owns the picture as its child and deletes it when the test ends, so the bare new
  // needs no delete. The positions given to QTest below are the picture's own, not the window's.
  QWidget window;
  window.resize(200, 100);
  auto* picture = new Picture(&window);
  picture->setGeometry(10, 10, 50, 50);
  window.show();
  QSignalSpy clicks(picture, &Picture::clicked);
  QSignalSpy downs(picture, &Picture::mouseDown);
  QSignalSpy moves(picture, &Picture::mouseMoved);

  // Both presses must emit mouseDown, but just the left one may emit clicked: one click against
  // two downs.
  QTest::mouseClick(picture, Qt::LeftButton, {}, {5, 5});
  QTest::mouseClick(picture, Qt::RightButton, {}, {5, 5});
  EXPECT_EQ(clicks.count(), 1);
  ASSERT_EQ(downs.count(), 2);
  // A spy keeps one argument list per emission, in order: the first index is the emission, the
  // second the argument, so [0][1] is the button of the first press.
  EXPECT_EQ(downs[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(downs[1][1].value<Qt::MouseButton>(), Qt::RightButton);
  // Released off the control: no click.
  QTest::mousePress(picture, Qt::LeftButton, {}, {5, 5});
  // The control is 50 pixels wide, so x 80 lies beyond its right edge and the click count must
  // stay at 1.
  QTest::mouseRelease(picture, Qt::LeftButton, {}, {80, 5});
  EXPECT_EQ(clicks.count(), 1);
  // Moves without a button held are reported.
  QTest::mouseMove(picture, {20, 20});
  QTest::mouseMove(picture, {25, 22});
  // At least one report is asked for, not two, so the check does not depend on how many move
  // events the platform delivers.
  EXPECT_GE(moves.count(), 1);
  EXPECT_EQ(clicks[0][0].value<Picture*>(), picture);
}

TEST(PictureTest, PaintsItsImageUnscaledAtTheTopLeftAndNothingWithoutOne) {
  QWidget window;
  // Makes the window paint its palette's blue, so each pixel the picture leaves alone shows up as
  // blue.
  window.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, Qt::blue);
  window.setPalette(palette);
  window.resize(100, 100);
  auto* picture = new Picture(&window);
  picture->setGeometry(0, 0, 60, 60);
  QImage small(20, 10, QImage::Format_RGB32);
  small.fill(Qt::red);
  picture->setImage(small);
  QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
  // A 20 by 10 image covers x 0 to 19 and y 0 to 9, so this is its last pixel. The two checks
  // after it look one pixel to the right and one below; an image stretched to the 60 by 60 control
  // would be red there too.
  EXPECT_EQ(shot.pixelColor(19, 9), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(20, 9), QColor(Qt::blue)) << "unscaled";
  EXPECT_EQ(shot.pixelColor(19, 10), QColor(Qt::blue));
  picture->clearImage();
  shot = window.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::blue)) << "shows through";
}

TEST(PictureTest, DrawnFromItsBytesShowsTheDecodedPictureWhereverPaintedAndHoldsNone) {
  const QString start = QStringLiteral(":/main/start.jpg");
  // Images compare equal only in the same format, so both sides of the final comparison are
  // converted to RGB32.
  const QImage decoded = LoadJpeg(start).convertToFormat(QImage::Format_RGB32);
  Picture picture;
  picture.resize(decoded.size());
  picture.setPicture(start);
  picture.setDrawnFromBytes(true);
  if (!qFuzzyCompare(picture.pictureRatio(), 1.0)) {
    GTEST_SKIP() << "compared pixel for pixel at ratio 1 only";
  }
  // The whole, and areas painted again alone: from a strip boundary, from an
  // odd row to inside a strip, the last row, a corner.
  const QRect areas[] = {QRect(0, 0, 360, 360), QRect(30, 101, 200, 37), QRect(0, 359, 360, 1),
                         QRect(350, 0, 10, 10)};
  for (const QRect& area : areas) {
    QImage shot(picture.size(), QImage::Format_RGB32);
    // Magenta marks what painting has not reached: a strip left out or put in the wrong row
    // differs from the decoded picture.
    shot.fill(Qt::magenta);
    // The offset equals the area's own corner, so the painted part lands at the same coordinates
    // in the shot as in the picture and both can be read with the same x and y.
    picture.render(&shot, area.topLeft(), QRegion(area));
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        ASSERT_EQ(shot.pixel(x, y), decoded.pixel(x, y))
            << "at " << x << "," << y << " painting " << area.x() << "," << area.y() << " "
            << area.width() << "x" << area.height();
      }
    }
    // Checked after each area, before image() is called: painting from the bytes must not leave a
    // decoded copy behind in the control.
    EXPECT_FALSE(picture.holdsPixels());
  }
  // Its pixels asked for, it is decoded as any other.
  EXPECT_EQ(picture.image().convertToFormat(QImage::Format_RGB32), decoded);
}

TEST(PictureTest, HintShowsOnlyWhileShowHintIsOn) {
  Picture picture;
  picture.setHint("two\r\nlines");
  EXPECT_EQ(picture.toolTip(), "two\nlines");
  picture.setShowHint(false);
  EXPECT_TRUE(picture.toolTip().isEmpty());
  // A hint set while hints are off is kept but not shown; switching them on again must bring up
  // this text, not the earlier one.
  picture.setHint("other");
  EXPECT_TRUE(picture.toolTip().isEmpty());
  picture.setShowHint(true);
  EXPECT_EQ(picture.toolTip(), "other");
}

// --- hover button ------------------------------------------------------------

TEST(GlintImageTest, EnterAndLeaveSwapTheFacesWithoutEverLosingTheNormalOne) {
  TGlintImage button;
  const QImage normal = Filled(Qt::green), over = Filled(Qt::yellow);
  button.setImage(normal);
  button.setPictureOut(over);
  QEnterEvent enter({5, 5}, {5, 5}, {5, 5});
  QEvent leave(QEvent::Leave);
  // Several rounds, because an exchange of the two pictures instead of a plain change of face
  // would show in PictureOut or in the normal face after a leave.
  for (int i = 0; i < 3; ++i) {
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.image(), over);
    EXPECT_EQ(button.PictureOut(), over);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.image(), normal);
  }
  // A repeated enter or a lone leave keeps the normal face.
  QApplication::sendEvent(&button, &enter);
  // A button that saved its current face as the normal one on every enter would save the hover
  // face here and never get back to green.
  QApplication::sendEvent(&button, &enter);
  QApplication::sendEvent(&button, &leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(button.image(), normal);
  // Setting PictureOut copies the image in.
  QImage changed = Filled(Qt::red);
  button.setPictureOut(changed);
  // QImage shares its pixels until one side is changed, so this fill gives the local image its own
  // copy and the button's must stay red.
  changed.fill(Qt::white);
  EXPECT_EQ(button.PictureOut().pixelColor(0, 0), QColor(Qt::red));
}

using HoverTest = MainWindowFixture;

// Through real mouse moves over the window, on an enabled and on the
// disabled Undo button.
TEST_F(HoverTest, ButtonsChangeFaceUnderTheMouseAlsoWhileDisabled) {
  Start();
  const QPoint background(376, 300);  // between the board and the buttons
  // No control may lie at this point, or moving there would not count as going off the buttons
  // onto the bare window.
  ASSERT_EQ(form->childAt(background), nullptr);
  for (TGlintImage* button : {form->imgNew, form->imgUndo}) {
    SCOPED_TRACE(button->isEnabled() ? "enabled" : "disabled");
    const QImage normal = button->image();
    const QImage over = button->PictureOut();
    ASSERT_NE(normal, over);
    // The moves are sent to the window, so the button's centre is turned into window coordinates.
    const QPoint on = button->mapTo(form.get(), button->rect().center());
    for (int i = 0; i < 40; ++i) {
      QTest::mouseMove(form.get(), on);
      // One pixel further is still on the button, so the hover face must also hold through a move
      // inside it.
      QTest::mouseMove(form.get(), on + QPoint(1, 1));
      ASSERT_EQ(button->image(), over) << "cycle " << i;
      QTest::mouseMove(form.get(), background);
      ASSERT_EQ(button->image(), normal) << "cycle " << i;
    }
  }
  // Straight from one button onto its neighbour.
  QTest::mouseMove(form.get(), form->imgNew->geometry().center());
  // No stop on the background comes between, so this one move has to both release the first button
  // and light the second.
  QTest::mouseMove(form.get(), form->imgUndo->geometry().center());
  EXPECT_FALSE(form->imgNew->isOver());
  EXPECT_TRUE(form->imgUndo->isOver());
  EXPECT_EQ(form->imgUndo->image(), form->imgUndo->PictureOut());
}

// --- JPEG loader ---------------------------------------------------------------

class JpegLoaderTest : public ::testing::Test {
 protected:
  // Puts the bytes into the test's own folder and returns the path. The file is closed when the
  // function returns, so the caller reads it complete. EXPECT is used since ASSERT works only in
  // functions returning void.
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Encodes the picture in memory with Qt's JPEG writer at quality 95.
  static QByteArray Jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
  }
  // A new folder for each test, removed with its files when the test object goes, so names may
  // repeat between tests.
  QTemporaryDir dir;
};

TEST_F(JpegLoaderTest, DecodesLikeQtsOwnReader) {
  QImage source(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y) {
    // The largest values are 39 * 6 = 234 and 29 * 8 = 232, so the colour ramps never wrap round.
    for (int x = 0; x < 40; ++x) source.setPixel(x, y, qRgb(x * 6, y * 8, 128));
  }
  const QString path = Write("a.jpg", Jpeg(source));
  const QImage ours = LoadJpeg(path);
  const QImage qts = QImage(path).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(ours.size(), QSize(40, 30));
  int worst = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const QRgb a = ours.pixel(x, y), b = qts.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  }
  // The largest difference in any channel of any pixel. A few steps are allowed because two
  // decoding paths may round differently.
  EXPECT_LE(worst, 3);
}

TEST_F(JpegLoaderTest, ErrorsNameTheFileAndGiveLibjpegTurbosReason) {
  const QString missing = dir.filePath("missing.jpg");
  const std::string noFile = ErrorOf([&] { LoadJpeg(missing); });
  EXPECT_NE(noFile.find(missing.toStdString()), std::string::npos) << noFile;

  const QString text = Write("text.jpg", "this is not a picture");
  const std::string notJpeg = ErrorOf([&] { LoadJpeg(text); });
  EXPECT_NE(notJpeg.find(text.toStdString()), std::string::npos) << notJpeg;
  // The file name has only a lower-case "jpg", so this word has to come from the reason, not from
  // the name.
  EXPECT_NE(notJpeg.find("JPEG"), std::string::npos) << notJpeg;

  const QString empty = Write("empty.jpg", "");
  EXPECT_NE(ErrorOf([&] { LoadJpeg(empty); }).find("empty.jpg"), std::string::npos);

  // A file cut off inside its picture data still gives a picture.
  QImage noise(200, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y) {
    // qRgb keeps the low 8 bits of each value, so the products wrap: 199 * 199 = 39601 gives 177.
    // The restless pattern compresses badly, so picture data fills most of the file and a cut at
    // two thirds falls inside it.
    for (int x = 0; x < 200; ++x) noise.setPixel(x, y, qRgb((x * 37) ^ (y * 91), x * y, x + y));
  }
  const QByteArray whole = Jpeg(noise);
  const QString cut = Write("cut.jpg", whole.left(whole.size() * 2 / 3));
  EXPECT_EQ(LoadJpeg(cut).size(), QSize(200, 200));
}

TEST_F(JpegLoaderTest, RowsReadAfterASkipAreTheWholePicturesRows) {
  const QString start = QStringLiteral(":/main/start.jpg");
  const QImage whole = LoadJpeg(start);
  const QByteArray bytes = ReadPictureBytes(start);
  struct Case {
    const char* what;
    int skipTo;
    int stripRows;
  };
  // The rows are chosen for a picture 360 high. From row 101, 259 rows remain, exactly 37 strips
  // of 7; from the top, 22 strips of 16 leave a last one of 8; from row 350 a strip of 64 gets
  // just 10.
  const Case cases[] = {
      {"from the top, strips of 16", 0, 16},
      {"from an odd row, strips of 7", 101, 7},
      {"the last row alone", 359, 16},
      {"a strip taller than what is left", 350, 64},
      {"a skip past the end", 400, 16},
  };
  for (const Case& c : cases) {
    // A new reader for each case, since skipping and reading only move it forward.
    JpegRows rows(bytes, start);
    ASSERT_EQ(rows.size(), whole.size()) << c.what;
    rows.skipTo(c.skipTo);
    // A skip to 400 stops at 360, the height, and the first read then returns 0.
    const int first = std::min(c.skipTo, whole.height());
    EXPECT_EQ(rows.nextRow(), first) << c.what;
    QImage strip(whole.width(), c.stripRows, QImage::Format_RGB888);
    int row = first;
    // read returns how many rows it filled and 0 at the end, which stops the loop. Rows of the
    // strip past the count are not compared.
    while (const int count = rows.read(strip)) {
      for (int i = 0; i < count; ++i, ++row) {
        // Compares three bytes a pixel, 360 * 3 = 1080 a row, and not any padding a scan line may
        // have.
        ASSERT_EQ(std::memcmp(strip.constScanLine(i), whole.constScanLine(row),
                              static_cast<size_t>(whole.width()) * 3),
                  0)
            << c.what << ": row " << row;
      }
    }
    EXPECT_EQ(row, whole.height()) << c.what << ": every row to the last, none more";
  }
}

TEST_F(JpegLoaderTest, LayoutPicturesDecodeFromTheResources) {
  // The picture and row tests above choose their areas and rows for this size; a new picture of
  // another size means changing them too.
  EXPECT_EQ(LoadJpeg(QStringLiteral(":/main/start.jpg")).size(), QSize(360, 360));
  EXPECT_EQ(LoadJpeg(QStringLiteral(":/main/exit.jpg")).size(), QSize(167, 74));
}

// --- screen cursors -------------------------------------------------------------

TEST(ScreenCursorTest, FiveCursorsWithTheirHotSpots) {
  InstallScreenCursors();
  // On a 32 by 32 cursor these hot spots are the middles of the left, right, top and bottom edges,
  // and the top left corner for the last.
  const std::pair<int, QPoint> cases[] = {
      {crLevo, {0, 16}}, {crDesno, {31, 16}}, {crGore, {16, 0}}, {crDole, {16, 31}},
      {crShowCursor, {0, 0}}};
  for (const auto& [number, hot] : cases) {
    const QCursor* cursor = ScreenCursor(number);
    ASSERT_NE(cursor, nullptr) << number;
    EXPECT_EQ(cursor->hotSpot(), hot) << number;
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32)) << number;
  }
  // A number without a cursor gives null, so callers have to check before they use the result.
  EXPECT_EQ(ScreenCursor(0), nullptr);
  EXPECT_EQ(ScreenCursor(4), nullptr);
  QImage noText(32, 32, QImage::Format_Mono);
  // The hot spot is read from the image's "HotSpot" text, written as x, comma, y; without that
  // text it is the top left corner.
  EXPECT_EQ(CursorHotSpot(noText), QPoint(0, 0));
  noText.setText("HotSpot", "7, 9");
  EXPECT_EQ(CursorHotSpot(noText), QPoint(7, 9));
}

// --- error guard --------------------------------------------------------------------

TEST(GuardedTest, ReportsWhatTheBodyThrowsAndGoesOn) {
  // Made before the first guarded call, so that it gathers both reports.
  ErrorLog log;
  bool after = false;
  EXPECT_FALSE(Guarded([&] {
    throw std::runtime_error("Cannot load picture \"x.jpg\"");
    after = true;
  }));
  EXPECT_FALSE(after);
  // An int is no std::exception and has no text, so it is reported as "Unknown error".
  EXPECT_FALSE(Guarded([] { throw 42; }));
  EXPECT_TRUE(Guarded([] {}));
  EXPECT_EQ(log.texts, (QStringList{"Cannot load picture \"x.jpg\"", "Unknown error"}));
}

// --- WAV files -------------------------------------------------------------------------

QByteArray Wave(quint16 format, quint16 bits, bool listChunkFirst = false) {
  // Builds everything after the RIFF size field first, because that field holds its length: 4 for
  // "WAVE", 24 for the format chunk and 12 for the data chunk make 40, or 52 with the LIST chunk.
  QByteArray body;
  QDataStream out(&body, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("WAVE", 4);
  if (listChunkFirst) {
    out.writeRawData("LIST", 4);
    // The size counts the 3 bytes of content without the padding byte. A reader that steps on by 3
    // instead of 4 would miss the format chunk that follows.
    out << quint32(3);
    out.writeRawData("abc\0", 4);  // odd size, padded
  }
  out.writeRawData("fmt ", 4);
  // One channel at 22050 samples a second; for 16 bits that gives 44100 bytes a second and 2 bytes
  // a sample.
  out << quint32(16) << format << quint16(1) << quint32(22050)
      << quint32(22050 * bits / 8) << quint16(bits / 8) << bits;
  out.writeRawData("data", 4);
  out << quint32(4) << quint32(0);
  QByteArray file = "RIFF";
  // Append keeps the four letters already in the array and writes the size after them.
  QDataStream size(&file, QIODevice::Append);
  size.setByteOrder(QDataStream::LittleEndian);
  size << quint32(body.size());
  return file + body;
}

// Derived for Write and the temporary folder alone.
class WaveCheckTest : public JpegLoaderTest {};

TEST_F(WaveCheckTest, OnlyRiffWave16BitPcmPasses) {
  EXPECT_EQ(ErrorOf([&] { SoundPlayer::CheckWaveFile(Write("ok.wav", Wave(1, 16))); }), "");
  EXPECT_EQ(ErrorOf([&] { SoundPlayer::CheckWaveFile(Write("list.wav", Wave(1, 16, true))); }),
            "");
  const struct {
    const char* name;
    QByteArray bytes;
  } bad[] = {
      {"eight.wav", Wave(1, 8)},         {"float.wav", Wave(3, 32)},
      {"thirty-two.wav", Wave(1, 32)},   {"text.wav", "just some text, long enough"},
      {"short.wav", "RIFF"},             {"nofmt.wav", QByteArray("RIFF\4\0\0\0WAVE")},
  };
  for (const auto& c : bad) {
    const QString path = Write(c.name, c.bytes);
    // A file wrongly accepted gives an empty text, in which the path is not found, so the check
    // below covers both the refusal and its wording.
    const std::string error = ErrorOf([&] { SoundPlayer::CheckWaveFile(path); });
    EXPECT_NE(error.find(path.toStdString()), std::string::npos) << c.name << ": " << error;
  }
  const QString missing = dir.filePath("missing.wav");
  EXPECT_NE(ErrorOf([&] { SoundPlayer::CheckWaveFile(missing); }).find(missing.toStdString()),
            std::string::npos);
}

using SoundTest = MainWindowFixture;

TEST_F(SoundTest, SoundsOffReturnAtOnceAndOnWithoutADeviceNameIt) {
  Start();
  form->SoundOn = 0;
  // The file does not exist, so an empty text shows that the switch is looked at before the file.
  EXPECT_EQ(ErrorOf([&] { form->PlayWAV("/no/such/folder/none.wav"); }), "");
  form->SoundOn = 1;
  // A sound of the game itself, so that the error is about the missing device and not about the
  // file.
  const std::string file = form->game.SoundPath("squarrel");
  const std::string error = ErrorOf([&] { form->PlayWAV(file); });
  EXPECT_NE(error.find(file), std::string::npos) << error;
  EXPECT_NE(error.find("device"), std::string::npos) << error;
  EXPECT_NE(ErrorOf([&] { form->PlayWAV("/no/such/folder/none.wav"); }).find("none.wav"),
            std::string::npos);
  // Switched off again, so nothing that happens to the window afterwards tries to play a sound.
  form->SoundOn = 0;
}

}  // namespace
}  // namespace sq::uitest
