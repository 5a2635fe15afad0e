// The texts of the freedesktop file-type entries: a shared-mime-info package,
// a desktop entry and the default-application line of mimeapps.list.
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
// the default application of `mimeType` in [Default Applications]. Every other
// line stays as it was.
std::string WithDefaultApplication(const std::string& mimeapps, const std::string& mimeType,
                                   const std::string& desktopId);

}  // namespace sq
