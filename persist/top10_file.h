// Reading and writing the top-ten file.
#pragma once

#include <QString>
#include <optional>

#include "persist/top10_table.h"

namespace sq {

// The table in the file; nothing when the file cannot be opened for reading.
// A read that fails after the open throws std::runtime_error naming the file.
// Reading stops once the 20 lines are in, and after 1 MiB in any case.
std::optional<Top10Table> ReadTop10File(const QString& path);

// Writes the table to a temporary file beside `path` and renames it over the
// old one, so a failed write leaves the old table whole. Throws
// std::runtime_error naming the file.
void WriteTop10File(const QString& path, const Top10Table& table);

}  // namespace sq
