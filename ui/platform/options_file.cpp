#include "ui/platform/options_file.h"

// The char-only form: the file holds plain bytes, no wide-character converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace sq {
namespace {

constexpr const char* kSection = "Options";
constexpr const char* kHints = "Hints";
constexpr const char* kSound = "Sound";
constexpr const char* kExpert = "Expert";
constexpr const char* kHighlightLast = "HighlightLast";
constexpr const char* kBoxCursor = "BoxCursor";
constexpr const char* kSidePreview = "SidePreview";
constexpr const char* kCoach = "Coach";
constexpr const char* kMyName = "MyName";
constexpr const char* kFriend = "Friend";
constexpr const char* kFriendName = "FriendName";
constexpr const char* kZoom = "Zoom";

// A zoom in percent: one of the steps 100, 125, 150, 175, 200, else 100.
int ZoomOf(const char* value) {
  const long percent = ParseIniInteger(value, 100);
  for (int step : {100, 125, 150, 175, 200}) {
    if (percent == step) return step;
  }
  return 100;
}

// A name as the new-game dialog takes it: at most 10 printable Latin-1
// bytes; anything else reads as no name.
std::string NameOf(const char* value) {
  if (value == nullptr) return {};
  const std::string name(value);
  if (name.size() > 10) return {};
  for (unsigned char c : name) {
    if (!((c >= 0x20 && c <= 0x7E) || c >= 0xA0)) return {};
  }
  return name;
}

}  // namespace

long ParseIniInteger(const char* text, long fallback) {
  if (text == nullptr) return fallback;
  while (*text == ' ' || *text == '\t') ++text;
  int base = 10;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text += 2;
  }
  // No blanks or sign after the 0x.
  if (base == 16 && !std::isxdigit(static_cast<unsigned char>(*text))) return fallback;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, base);
  if (end == text || errno == ERANGE) return fallback;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == '\0' ? value : fallback;
}

// The file's bytes; a missing file (or one that is no regular file) has none.
static std::optional<QByteArray> ReadBytes(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

Options ReadOptionsFile(const QString& path) {
  Options options;
  const std::optional<QByteArray> bytes = ReadBytes(path);
  if (!bytes) return options;
  CSimpleIniA ini;
  if (ini.LoadData(bytes->constData(), static_cast<size_t>(bytes->size())) < 0) return options;
  options.hints = ParseIniInteger(ini.GetValue(kSection, kHints), 1) != 0;
  options.sound = ParseIniInteger(ini.GetValue(kSection, kSound), 0) != 0;
  options.expert = ParseIniInteger(ini.GetValue(kSection, kExpert), 0) != 0;
  options.highlightLast = ParseIniInteger(ini.GetValue(kSection, kHighlightLast), 1) != 0;
  options.boxCursor = ParseIniInteger(ini.GetValue(kSection, kBoxCursor), 1) != 0;
  options.sidePreview = ParseIniInteger(ini.GetValue(kSection, kSidePreview), 1) != 0;
  options.coach = ParseIniInteger(ini.GetValue(kSection, kCoach), 1) != 0;
  options.myName = NameOf(ini.GetValue(kSection, kMyName));
  options.friendChosen = ParseIniInteger(ini.GetValue(kSection, kFriend), 0) != 0;
  options.friendName = NameOf(ini.GetValue(kSection, kFriendName));
  options.zoom = ZoomOf(ini.GetValue(kSection, kZoom));
  return options;
}

void WriteOptionsFile(const QString& path, const Options& options) {
  const auto fail = [&path](const QString& why) {
    throw std::runtime_error(
        QStringLiteral("Cannot write options file \"%1\": %2").arg(path, why).toStdString());
  };
  CSimpleIniA ini;
  ini.SetSpaces(false);  // "Hints=1", as the game has always written it
  // Other sections, keys and comments are kept; a file that exists but
  // cannot be read must not be replaced by a blank one.
  if (QFileInfo::exists(path)) {
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes) fail(QStringLiteral("it cannot be read"));
    if (ini.LoadData(bytes->constData(), static_cast<size_t>(bytes->size())) < 0) {
      fail(QStringLiteral("it cannot be parsed"));
    }
  }
  ini.SetValue(kSection, kHints, options.hints ? "1" : "0");
  ini.SetValue(kSection, kSound, options.sound ? "1" : "0");
  if (options.expert || ini.KeyExists(kSection, kExpert))
    ini.SetValue(kSection, kExpert, options.expert ? "1" : "0");
  if (!options.myName.empty() || ini.KeyExists(kSection, kMyName))
    ini.SetValue(kSection, kMyName, options.myName.c_str());
  if (options.friendChosen || ini.KeyExists(kSection, kFriend))
    ini.SetValue(kSection, kFriend, options.friendChosen ? "1" : "0");
  if (!options.friendName.empty() || ini.KeyExists(kSection, kFriendName))
    ini.SetValue(kSection, kFriendName, options.friendName.c_str());
  if (options.zoom != 100 || ini.KeyExists(kSection, kZoom))
    ini.SetValue(kSection, kZoom, std::to_string(options.zoom).c_str());
  std::string text;
  if (ini.Save(text, false) < 0) fail(QStringLiteral("out of memory"));
  // Written beside and renamed over the old file, so a failed write never
  // leaves half a file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
  file.write(text.data(), static_cast<qint64>(text.size()));
  if (!file.commit()) fail(file.errorString());
}

}  // namespace sq
