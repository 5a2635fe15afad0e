// The value of an endgame of separate long chains and loops in which the
// player to move must open one of them: the opponent then either takes all
// of it and opens the next, or keeps control by leaving the last two boxes
// of a chain (the last four of a loop) to the opener.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sq::expert {

struct Component {
  bool loop;
  int length;  // boxes
};

// Net boxes for the player who must open, under best play by both sides; an
// estimate when weighing every order would visit more than `exactUpTo`
// sub-problems (kExactComponents: always exact).
// A chain of one or two boxes is simply given (two as the hard-hearted
// handout, which leaves no choice); loops have at least four boxes.
inline constexpr std::size_t kExactComponents = SIZE_MAX;
int OpenerValue(std::vector<Component> components, std::size_t exactUpTo = 512);

}  // namespace sq::expert
