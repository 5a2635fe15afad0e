// Every test of this program runs with HOME and the XDG folders in a fresh
// temporary folder, never the real home.
#pragma once

#include <string>

namespace sq::test {

// The temporary home of this test process.
const std::string& TempHome();

// Writes bytes to a file, replacing it; fails the test when it cannot.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

}  // namespace sq::test
