#include "persist/xdg_entries.h"

// The char-only form: the files hold UTF-8 bytes, no wide-character converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace sq {
namespace {

constexpr const char* kDefaultApplications = "Default Applications";

// The escapes of a desktop-entry string value.
std::string StringValueEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Key files as the desktop reads them: keys and groups are case-sensitive,
// and a key may repeat (every value is kept when the file is written back).
// No "<<<" multi-line values and no quote stripping: those are SimpleIni's
// own extensions, not key-file syntax.
class KeyFile {
 public:
  KeyFile() : ini_(/*isUtf8=*/true, /*multiKey=*/true, /*multiLine=*/false) {
    ini_.SetSpaces(false);
  }
  CSimpleIniCaseA& operator*() { return ini_; }
  CSimpleIniCaseA* operator->() { return &ini_; }

  // The text, without a byte-order mark.
  std::string Text() const {
    std::string text;
    if (ini_.Save(text, /*addSignature=*/false) < 0)
      throw std::runtime_error("Cannot build a key file: out of memory");
    return text;
  }

 private:
  CSimpleIniCaseA ini_;
};

}  // namespace

std::string QuoteExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return StringValueEscaped(quoted);
}

std::string MimePackageXml(const std::string& mimeType, const std::string& glob,
                           const std::string& comment, const std::string& iconName) {
  QByteArray xml;
  QXmlStreamWriter out(&xml);
  out.setAutoFormatting(true);
  out.setAutoFormattingIndent(2);
  out.writeStartDocument();
  out.writeDefaultNamespace("http://www.freedesktop.org/standards/shared-mime-info");
  out.writeStartElement("mime-info");
  out.writeStartElement("mime-type");
  out.writeAttribute("type", QString::fromStdString(mimeType));
  out.writeTextElement("comment", QString::fromStdString(comment));
  if (!iconName.empty()) {
    out.writeEmptyElement("icon");
    out.writeAttribute("name", QString::fromStdString(iconName));
  }
  out.writeEmptyElement("glob");
  out.writeAttribute("pattern", QString::fromStdString(glob));
  out.writeEndDocument();  // closes both elements
  return xml.toStdString();
}

std::string DesktopEntryText(const std::string& name, const std::string& program,
                             const std::string& iconName, const std::string& mimeType) {
  KeyFile entry;
  const auto set = [&entry](const char* key, const std::string& value) {
    entry->SetValue("Desktop Entry", key, value.c_str());
  };
  set("Type", "Application");
  set("Name", StringValueEscaped(name));
  set("Exec", QuoteExecArgument(program) + " %f");
  if (!iconName.empty()) set("Icon", StringValueEscaped(iconName));
  set("MimeType", mimeType + ";");
  set("Categories", "Game;BoardGame;");
  set("Terminal", "false");
  return entry.Text();
}

std::string WithDefaultApplication(const std::string& mimeapps, const std::string& mimeType,
                                   const std::string& desktopId) {
  KeyFile list;
  // Only a lack of memory stops SimpleIni reading; the user's file is never
  // replaced by a blank one.
  if (list->LoadData(mimeapps.data(), mimeapps.size()) < 0)
    throw std::runtime_error("Cannot read mimeapps.list: out of memory");

  const std::string value = desktopId + ";";
  // Groups of the same name are one group to SimpleIni, as to GLib: a type
  // named once, with our entry, is already right, and the file is left as the
  // user wrote it (blank lines, line ends, closing comments).
  CSimpleIniCaseA::TNamesDepend values;
  list->GetAllValues(kDefaultApplications, mimeType.c_str(), values);
  if (values.size() == 1 && value == values.front().pItem) return mimeapps;

  // Every value of the type becomes one, ours, where the first one stood.
  list->SetValue(kDefaultApplications, mimeType.c_str(), value.c_str(), nullptr,
                 /*forceReplace=*/true);
  return list.Text();
}

}  // namespace sq
