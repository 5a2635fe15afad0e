// Readable names for table-driven test cases.
#pragma once

#include <cctype>
#include <string>

namespace sq::test {

// "equal to the tenth score" -> "equal_to_the_tenth_score"
inline std::string CaseName(const std::string& what) {
  std::string name;
  for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace sq::test
