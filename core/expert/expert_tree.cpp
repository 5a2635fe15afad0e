#include "core/expert/expert_tree.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>
#include <vector>

#include "core/expert/expert_playout.h"

namespace sq::expert {
namespace {

// Exploration weight of UCB1, on values scaled to the boxes left.
constexpr double kExplore = 0.5;

// About how many estimated playouts cost as much as one whose end is valued
// by a loony valuer weighing a few openings (leaf_probe: 0.3 against 0.02 ms).
constexpr std::uint64_t kValuedPlayoutCost = 16;

struct Node {
  int line = -1;
  int firstChild = -1;
  int children = 0;  // -1 while not expanded
  int visits = 0;
  double sum = 0;  // values for the player who drew `line`, in boxes left
};

bool Safe(const Position& p, int line) {
  const LineEnds e = kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

void Expand(std::vector<Node>& nodes, int at, const Position& p, std::mt19937_64& random) {
  std::vector<int> safe;
  for (int line = 0; line < kLines; ++line)
    if (Safe(p, line)) safe.push_back(line);
  std::shuffle(safe.begin(), safe.end(), random);  // ties among unvisited go at random
  nodes[at].firstChild = static_cast<int>(nodes.size());
  nodes[at].children = static_cast<int>(safe.size());
  for (int line : safe) nodes.push_back(Node{line, -1, -1, 0, 0});
}

int SelectChild(const std::vector<Node>& nodes, int at) {
  const Node& n = nodes[at];
  const double logN = std::log(double(std::max(n.visits, 1)));
  int best = -1;
  double bestScore = -1e300;
  for (int c = n.firstChild; c < n.firstChild + n.children; ++c) {
    const Node& child = nodes[c];
    if (child.visits == 0) return c;
    const double score =
        child.sum / child.visits + kExplore * std::sqrt(logN / child.visits);
    if (score > bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

// The root's lines with how often the tree visited each.
using RootVisits = std::vector<std::pair<int, int>>;

RootVisits GrowTree(const Position& position, std::mt19937_64& random, Deadline deadline,
                    std::uint64_t iterations, const TreeOptions& options) {
  std::vector<Node> nodes;
  nodes.reserve(1 << 16);
  nodes.push_back(Node{});
  Expand(nodes, 0, position, random);
  const std::uint64_t atLeast = static_cast<std::uint64_t>(nodes[0].children);
  const double scale = 1.0 / std::max(1, position.BoxesLeft());
  LoonyValuer* const ends = options.ends;
  const std::atomic<bool>* const stop = options.stop;
  std::vector<int> path;
  // A playout valued by `ends` counts as what it costs against estimated
  // ones, so that a budget of iterations means about the same work either
  // way (a fixed weight: what the valuer visits depends on what it kept
  // from earlier moves, and a move must depend on its position alone).
  const std::uint64_t cost = ends ? kValuedPlayoutCost : 1;
  std::uint64_t spent = 0;
  for (std::uint64_t i = 0; i < atLeast || spent < iterations; ++i) {
    // A valued playout can take milliseconds: then the clock is read at
    // every one.
    if (i >= atLeast && (ends || (i & 15) == 0) && (deadline.Passed() || (stop && *stop))) break;
    Position p = position;
    path.assign(1, 0);
    int at = 0;
    while (nodes[at].children > 0) {
      at = SelectChild(nodes, at);
      p.Draw(nodes[at].line);
      path.push_back(at);
    }
    if (nodes[at].children < 0 && nodes[at].visits > 0) {
      Expand(nodes, at, p, random);
      if (nodes[at].children > 0) {
        at = nodes[at].firstChild;
        p.Draw(nodes[at].line);
        path.push_back(at);
      }
    }
    // For the player to move at the leaf; every safe line passes the move
    // and takes no box, so the lead only changes sides.
    const int boxes = ends ? PlayoutValue(p, random, *ends) : PlayoutValue(p, random);
    const int margin = boxes + (path.size() % 2 == 1 ? options.lead : -options.lead);
    double v = options.winWeight * ((margin > 0) - (margin < 0)) +
               (1 - options.winWeight) * boxes * scale;
    spent += cost;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      v = -v;
      nodes[*it].visits += 1;
      nodes[*it].sum += v;
    }
  }
  RootVisits visits;
  const Node& root = nodes[0];
  for (int c = root.firstChild; c < root.firstChild + root.children; ++c)
    visits.emplace_back(nodes[c].line, nodes[c].visits);
  return visits;
}

// The most visited line; the first of equals.
int MostVisited(const RootVisits& visits) {
  return std::max_element(visits.begin(), visits.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// `deadline` for another thread: the same wall-clock time, and the
// processor time it leaves now counted on that thread's own clock.
Deadline OnAnotherThread(const Deadline& deadline, std::int64_t cpuLeftNs) {
  Deadline d = deadline;
  if (deadline.cpuNs != INT64_MAX) d.cpuNs = ThreadCpuNs() + std::max<std::int64_t>(cpuLeftNs, 0);
  return d;
}

}  // namespace

int BestSafeLineByTree(const Position& position, std::mt19937_64& random,
                       Deadline deadline, std::uint64_t iterations,
                       const TreeOptions& options) {
  if (!options.secondTree || (options.ends && !options.helperEnds))
    return MostVisited(GrowTree(position, random, deadline, iterations, options));
  // Drawn before either tree starts, so the move depends on the seed alone.
  std::mt19937_64 helperRandom(random());
  const std::int64_t cpuLeft = deadline.cpuNs - ThreadCpuNs();
  const std::uint64_t helperIterations = iterations / 2;
  TreeOptions helperOptions = options;
  helperOptions.ends = options.helperEnds;
  auto helper = std::async(std::launch::async, [&, cpuLeft] {
    return GrowTree(position, helperRandom, OnAnotherThread(deadline, cpuLeft), helperIterations,
                    helperOptions);
  });
  RootVisits visits =
      GrowTree(position, random, deadline, iterations - helperIterations, options);
  for (const auto& [line, n] : helper.get())
    for (auto& [mine, count] : visits)
      if (mine == line) count += n;
  return MostVisited(visits);
}

}  // namespace sq::expert
