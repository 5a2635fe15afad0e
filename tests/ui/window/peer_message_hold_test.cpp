// When the peer's messages wait: holds, the player's dialogs, and the steps
// queued while a dialog was open.
#include <gtest/gtest.h>

#include <string>

#include "ui/window/peer_message_hold.h"

namespace {

struct HoldFixture {
  bool dialogOpen = false;
  sq::PeerMessageHold hold{[this] { return dialogOpen; }};
};

TEST(PeerMessageHoldTest, MessagesWaitForEveryHoldAndForAnOpenDialog) {
  HoldFixture f;
  EXPECT_TRUE(f.hold.MayApply());
  f.hold.Hold();
  {
    sq::PeerMessageHold::Scope nested(f.hold);
    EXPECT_FALSE(f.hold.MayApply());
  }
  EXPECT_FALSE(f.hold.MayApply()) << "the outer hold is still on";
  f.hold.Release();
  EXPECT_TRUE(f.hold.MayApply());
  f.dialogOpen = true;
  EXPECT_FALSE(f.hold.MayApply());
}

TEST(PeerMessageHoldTest, QueuedStepsRunInOrderOnlyWhileNoDialogIsOpen) {
  HoldFixture f;
  std::string ran;
  f.hold.Defer([&] { ran += 'a'; });
  // The second step opens a dialog: the third waits for it to close.
  f.hold.Defer([&] {
    ran += 'b';
    f.dialogOpen = true;
  });
  f.hold.Defer([&] { ran += 'c'; });
  f.dialogOpen = true;
  f.hold.RunDeferred();
  EXPECT_EQ(ran, "");
  f.dialogOpen = false;
  f.hold.RunDeferred();
  EXPECT_EQ(ran, "ab");
  f.dialogOpen = false;
  f.hold.RunDeferred();
  EXPECT_EQ(ran, "abc");
}

TEST(PeerMessageHoldTest, AStepMayQueueAnotherThatRunsInTheSameRound) {
  HoldFixture f;
  std::string ran;
  f.hold.Defer([&] {
    ran += 'a';
    f.hold.Defer([&] { ran += 'b'; });
  });
  f.hold.RunDeferred();
  EXPECT_EQ(ran, "ab");
}

}  // namespace
