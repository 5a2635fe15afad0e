#include "persist/xdg_entries.h"

#include <sstream>
#include <vector>

namespace sq {
namespace {

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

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

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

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
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" + XmlEscaped(mimeType) + "\">\n"
      "    <comment>" + XmlEscaped(comment) + "</comment>\n";
  if (!iconName.empty()) xml += "    <icon name=\"" + XmlEscaped(iconName) + "\"/>\n";
  xml += "    <glob pattern=\"" + XmlEscaped(glob) + "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
  return xml;
}

std::string DesktopEntryText(const std::string& name, const std::string& program,
                             const std::string& iconName, const std::string& mimeType) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" + StringValueEscaped(name) + "\n"
      "Exec=" + QuoteExecArgument(program) + " %f\n";
  if (!iconName.empty()) text += "Icon=" + StringValueEscaped(iconName) + "\n";
  text += "MimeType=" + mimeType + ";\n"
          "Categories=Game;BoardGame;\n"
          "Terminal=false\n";
  return text;
}

std::string WithDefaultApplication(const std::string& mimeapps, const std::string& mimeType,
                                   const std::string& desktopId) {
  static const std::string kGroup = "[Default Applications]";
  const std::string entry = mimeType + "=" + desktopId + ";";
  std::vector<std::string> lines = Lines(mimeapps);

  std::size_t group = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (Trimmed(lines[i]) == kGroup) {
      group = i;
      break;
    }

  if (group == lines.size()) {
    if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.push_back("");
    lines.push_back(kGroup);
    lines.push_back(entry);
  } else {
    bool placed = false;
    std::size_t i = group + 1;
    while (i < lines.size() && Trimmed(lines[i]).rfind('[', 0) != 0) {
      const std::string& line = lines[i];
      const auto eq = line.find('=');
      if (eq != std::string::npos && Trimmed(line.substr(0, eq)) == mimeType) {
        if (placed) {
          lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));  // a repeated key
          continue;
        }
        lines[i] = entry;
        placed = true;
      }
      ++i;
    }
    if (!placed) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(group) + 1, entry);
  }

  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace sq
