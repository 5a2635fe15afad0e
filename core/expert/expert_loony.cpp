#include "core/expert/expert_loony.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace sq::expert {
namespace {

// Components as sorted bytes: 2n for a chain of n boxes, 2n+1 for a loop.
using Key = std::string;

int Solve(const Key& key, std::unordered_map<Key, int>& memo) {
  if (key.empty()) return 0;
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  int best = -1000;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (i > 0 && key[i] == key[i - 1]) continue;  // the same component again
    const int code = static_cast<unsigned char>(key[i]);
    const bool loop = code & 1;
    const int n = code >> 1;
    Key rest = key;
    rest.erase(i, 1);
    const int after = Solve(rest, memo);  // for whoever must open the rest
    // What the opponent makes of the opened component and the rest.
    int taker = n + after;
    if (loop) {
      taker = std::max(taker, n - 8 - after);
    } else if (n >= 3) {
      taker = std::max(taker, n - 4 - after);
    }
    best = std::max(best, -taker);
  }
  memo.emplace(key, best);
  return best;
}

// Many components: the opener's sub-problems are too many to visit, so the
// value is estimated. Short chains pass the duty to open; over the long ones
// the controller keeps control, giving away two boxes per chain and four per
// loop except the last.
int Estimated(const std::vector<Component>& components) {
  int shorts = 0, shortBoxes = 0, chains = 0, loops = 0, longBoxes = 0;
  for (const Component& c : components) {
    if (!c.loop && c.length <= 2) {
      ++shorts;
      shortBoxes += c.length;
    } else {
      (c.loop ? loops : chains) += 1;
      longBoxes += c.length;
    }
  }
  const int controlled =
      longBoxes - 4 * chains - 8 * loops + (chains > 0 ? 4 : loops > 0 ? 8 : 0);
  // Short chains are handed out alternately, smallest first.
  const int shortShare = shorts % 2 == 0 ? 0 : -(shortBoxes / shorts);
  return (shorts % 2 == 0 ? -controlled : controlled) + shortShare;
}

}  // namespace

int OpenerValue(std::vector<Component> components, std::size_t exactUpTo) {
  // Sub-problems of the exact value: one per sub-multiset.
  std::size_t subsets = 1;
  {
    std::vector<int> codes;
    for (const Component& c : components) codes.push_back(c.length * 2 + (c.loop ? 1 : 0));
    std::sort(codes.begin(), codes.end());
    for (std::size_t i = 0; i < codes.size();) {
      std::size_t j = i;
      while (j < codes.size() && codes[j] == codes[i]) ++j;
      subsets = subsets > exactUpTo ? subsets : subsets * (j - i + 1);
      i = j;
    }
  }
  if (subsets > exactUpTo) return Estimated(components);

  Key key;
  for (const Component& c : components)
    key.push_back(static_cast<char>(std::min(c.length, 120) * 2 + (c.loop ? 1 : 0)));
  std::sort(key.begin(), key.end());
  thread_local std::unordered_map<Key, int> memo;
  if (memo.size() > 20000) memo.clear();  // kept small: clearing costs time too
  return Solve(key, memo);
}

}  // namespace sq::expert
