/*
 * Sets up a game's random sources, builds picture and sound paths, paints boxes from Board and
 * holds back sound errors. A box's byte value is itself the name of its picture. PlaceLine plays
 * its sound through PlayDeferred and its callers pick up the stored error, so a failed sound
 * surfaces only after the line is finished.
 */
#include "core/game.h"

#include <chrono>
#include <random>
#include <utility>

namespace sq {
namespace {

// Re-seeded from the clock, to the millisecond, before every draw.
int ClockSeededDraw(int lo, int hi) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  // Draws within the same millisecond share a seed, so with equal bounds they return the same
  // number.
  std::mt19937 engine(static_cast<std::mt19937::result_type>(ms));
  return std::uniform_int_distribution<int>(lo, hi)(engine);
}

}  // namespace

Game::Game(GameView& view)
    : view_(view),
      random_(ClockSeededDraw),
      expertRandom_(static_cast<std::uint64_t>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

std::string Game::ImagePath(const std::string& name) const {
  return AppPath + "/images/" + name + ".jpg";
}

std::string Game::SoundPath(const std::string& name) const {
  return AppPath + "/sounds/" + name + ".wav";
}

void Game::PopolniPocetnaSostojbaNaMatrica() { Board = StartingFrame(); }

void Game::DrawBox(int index) {
  const Byte value = Board[index];
  // A byte without a picture leaves the control showing what it showed.
  if (!IsCellState(value)) return;
  view_.LoadBoxPicture(index, ImagePath(std::to_string(value)));
}

void Game::IscrtajSostojbaNaMatrica() {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) DrawBox(BoardIndex(x, y));
}

void Game::PlayDeferred(const std::string& path) {
  try {
    view_.PlayWAV(path);
  } catch (...) {
    // The first failure is kept; later ones are dropped until it is reported.
    if (!pending_) pending_ = std::current_exception();
  }
}

void Game::ReportPendingError() {
  // Clears pending_ before throwing, so the next call does not report the same error again.
  if (auto error = std::exchange(pending_, nullptr)) std::rethrow_exception(error);
}

}  // namespace sq
