#include "ui/options_file.h"

// The char-only form: the file holds plain bytes, no wide-character converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QFile>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace sq {
namespace {

constexpr const char* kSection = "Options";
constexpr const char* kHints = "Hints";
constexpr const char* kSound = "Sound";

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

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

Options ReadOptionsFile(const QString& path) {
  Options options;
  CSimpleIniA ini;
  if (ini.LoadFile(NativePath(path).constData()) < 0) return options;
  options.hints = ParseIniInteger(ini.GetValue(kSection, kHints), 1) != 0;
  options.sound = ParseIniInteger(ini.GetValue(kSection, kSound), 0) != 0;
  return options;
}

void WriteOptionsFile(const QString& path, const Options& options) {
  const QByteArray native = NativePath(path);
  CSimpleIniA ini;
  ini.SetSpaces(false);  // "Hints=1", as the game has always written it
  // A missing file starts empty; an unreadable one must not be overwritten
  // with a blank table.
  const SI_Error loaded = ini.LoadFile(native.constData());
  if (loaded < 0 && QFile::exists(path)) {
    throw std::runtime_error(
        QStringLiteral("Cannot read options file \"%1\"").arg(path).toStdString());
  }
  ini.SetValue(kSection, kHints, options.hints ? "1" : "0");
  ini.SetValue(kSection, kSound, options.sound ? "1" : "0");
  if (ini.SaveFile(native.constData(), false) < 0) {
    throw std::runtime_error(
        QStringLiteral("Cannot write options file \"%1\"").arg(path).toStdString());
  }
}

}  // namespace sq
