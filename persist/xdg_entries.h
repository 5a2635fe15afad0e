// The texts of the freedesktop file-type entries: a shared-mime-info package,
// a desktop entry and the default-application line of mimeapps.list. The
// XML is written by QXmlStreamWriter, the key files by SimpleIni.
#pragma once

#include <string>

namespace sq {

// One argument of a desktop entry's Exec key: always quoted, with ", `, $ and
// \ escaped inside the quotes, % doubled, then escaped again as a string
// value (\\, \n, \t, \r), so a path with blanks or shell characters reaches
// the program as one argument, unchanged.
std::string QuoteExecArgument(const std::string& argument);

// A shared-mime-info package defining `mimeType` for `glob`, with the comment
// and, when `iconName` is not empty, an icon.
std::string MimePackageXml(const std::string& mimeType, const std::string& glob,
                           const std::string& comment, const std::string& iconName);

// A desktop entry that opens one file of `mimeType` with `program`. It is a
// full game entry, not a hidden one: an installed copy's entry of the same
// name would otherwise vanish from the menus behind it.
std::string DesktopEntryText(const std::string& name, const std::string& program,
                             const std::string& iconName, const std::string& mimeType);

// `mimeapps` (the text of a mimeapps.list, possibly empty) with `desktopId` as
// the default application of `mimeType` in [Default Applications]. The text
// comes back unchanged when it already names `desktopId` once; otherwise it is
// written anew: every other group, key and comment above a group or key is
// kept (blank lines are not, nor comments below the last key), repeated
// groups of one name are joined, and the type's entries become one, ours,
// where the first stood.
std::string WithDefaultApplication(const std::string& mimeapps, const std::string& mimeType,
                                   const std::string& desktopId);

}  // namespace sq
