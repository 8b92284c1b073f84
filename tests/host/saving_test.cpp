/*
 * Tests that a save is replaced whole or not at all. One test forks a child that saves without
 * pause, kills it at a random moment and decodes what is on disk; the other makes writes fail
 * through a limit on file size. In both, the file under the real name must stay readable.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "frame/save_format.h"
#include "support/test_game.h"

namespace wobble {
namespace {

// Saves without end, a gold coin richer each time, once it has said that it is ready.
[[noreturn]] void keepSaving(TestGame& game, int readyPipe) {
  // The child starts from the parent's memory, which knows nothing of earlier children, so the
  // count has to continue from the disk.
  game.record().goldCount = game.savedRecord().goldCount;
  close(readyPipe);
  for (;;) {
    ++game.record().goldCount;
    game.services().saveInfoSep();
  }
}

TEST(Saving, AKillAtAnyMomentLeavesAWholeRecord) {
  TestGame game{{.record = {.current_level = 40}}};
  std::mt19937 dice(1);
  Amount gold = game.savedRecord().goldCount;
  int cutShort = 0;  // Kills that came while a new record was being written.
  for (int round = 0; round < 200; ++round) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) keepSaving(game, ready[1]);
    close(ready[1]);
    // The read returns 0 once both write ends are closed, which is why the parent closes its own
    // first; otherwise it would wait forever. The closed descriptor's variable merely serves as
    // the buffer.
    EXPECT_EQ(read(ready[0], &ready[1], 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(dice() % 8000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    // A leftover ".new" file shows that the kill fell before the new record replaced the old.
    // Removing it keeps one hit from counting in later rounds.
    cutShort += std::filesystem::remove(game.savePath() + ".new") ? 1 : 0;

    const DecodedSave save = decodeSave(game.saveFile(), 0);
    ASSERT_FALSE(save.isDamaged);
    ASSERT_EQ(save.record.current_level, 40);
    // The exchange stores the new amount and yields the previous one, so gold may never fall from
    // round to round.
    ASSERT_GE(save.record.goldCount, std::exchange(gold, save.record.goldCount));
  }
  EXPECT_GT(gold, all_initGold);
  EXPECT_GT(cutShort, 0) << "no kill came while a record was being written";
}

TEST(Saving, AWriteThatFailsPartWayLeavesTheOldRecordAndTheNextOneMendsIt) {
  TestGame game;
  const std::string before = game.saveFile();
  game.record().goldCount = 77;

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{before.size() / 2, usual.rlim_max};
  // Beyond the limit the system sends this signal, which would end the process; ignored, it lets
  // the write return an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  game.services().saveInfoSep();
  game.services().saveInfoSep();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(game.saveFile(), before);
  // Two failed saves give one warning and leave no partial file in the folder.
  EXPECT_THAT(game.warnings(), testing::SizeIs(1));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.host().options.dataFolder), {}), 1);
  // Nothing has changed since the failures, so this save works only if the failed record still
  // counts as unsaved.
  game.services().saveInfoSep();
  EXPECT_EQ(game.savedRecord().goldCount, 77);
}

}  // namespace
}  // namespace wobble
