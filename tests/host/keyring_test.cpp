/*
 * Checks that a login token survives from one launch to the next in a real keyring, that it does
 * not turn up in files or output, and that it is kept in memory when no keyring answers. Each body
 * runs through onBus in a child process made by EXPECT_EXIT, which passes its result back as the
 * exit code. The real keyring runs on a private bus with a temporary home.
 */
#include "host/keyring.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <fstream>

#include "support/process.h"
#include "support/test_game.h"

namespace wobble {
namespace {

using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kToken = "t0p-s3cret-t0ken";

// A process keeps its first connection to a bus, so each test talks to its own bus from a process of its own.
void onBus(const std::string& address, const std::function<void()>& test) {
  // Must come before the first connection, which settles the bus for the whole process.
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  test();
  // _Exit neither flushes streams nor runs destructors, so failure messages still in the buffer
  // would be lost without this.
  std::fflush(nullptr);
  std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

void launchWithKeyring(HeadlessHost& host, const std::function<void(Main&)>& play) {
  // Each launch has a Keyring of its own, so a token found by a later launch was not left over in
  // this object.
  Keyring keyring;
  Main game({host.platform.frameSize, "en", host.console, host.clock, host.files, host.pictures, host.audio, keyring,
             host.network, host.pathFinder});
  play(game);
  game.funcBack().getNotify();
}

void logInAndComeBack() {
  TestHost host({});
  launchWithKeyring(host.headless, [](Main& game) { game.funcBack().saveWeiBoToken("42", kToken, "3600"); });
  // A launch does not wait long for the keyring, which may be slow on a busy computer.
  EXPECT_TRUE(eventually([&] {
    std::string token;
    launchWithKeyring(host.headless, [&](Main& game) { token = game.services().infoSours.keyAccessToken; });
    return token == kToken;
  }));
  for (const auto& file : std::filesystem::recursive_directory_iterator(host.folder.path())) {
    EXPECT_THAT(contentOf(file), Not(HasSubstr(kToken)));
  }
  EXPECT_THAT(host.headless.console.lines, testing::Each(Not(HasSubstr(kToken))));
}

TEST(KeyringDeathTest, TheTokenOutlastsALaunchInARealKeyringAndNowhereElse) {
  const TemporaryFolder home;
  const std::string folder = home.path();
  std::ofstream(home.path() / "password") << "test";
  // A bus that can start no services, so that the only keyring on it is ours.
  std::ofstream(home.path() / "bus.conf") << fmt::format(R"(<busconfig><listen>unix:path={}/bus</listen>
      <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>)",
                                                         folder);
  const Process bus(fmt::format("dbus-daemon --config-file='{}/bus.conf' --print-address", folder));
  // The bus prints its address when it is ready, so this line serves both to learn the address and
  // to wait.
  const std::string address = bus.awaitLine();
  const std::string alone = fmt::format(
      "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' DBUS_SESSION_BUS_ADDRESS='{1}' ", folder, address);
  const Process keyring(
      fmt::format("{} gnome-keyring-daemon --foreground --unlock --components=secrets <'{}/password'", alone, folder));
  // Until the keyring has taken its name on the bus, the ping has nobody to reach and fails, so it
  // is repeated.
  ASSERT_TRUE(eventually([&] {
    return Process(alone +
                   "dbus-send --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
                   "org.freedesktop.DBus.Peer.Ping")
               .exitStatus() == 0;
  })) << keyring.errors();

  // The last argument is matched against the child's error output, where the token must not appear
  // either.
  EXPECT_EXIT(onBus(address, logInAndComeBack), ExitedWithCode(0), Not(HasSubstr(kToken)));
}

TEST(KeyringDeathTest, WithoutAnAnswerTheTokenLivesInMemory) {
  const TemporaryFolder folder;
  sockaddr_un mute{.sun_family = AF_UNIX};
  (folder.path() / "mute").string().copy(mute.sun_path, sizeof mute.sun_path - 1);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&mute), sizeof mute), 0);
  // Nobody ever accepts, so a connection to "mute" is made but gets no answer, while "missing" has
  // no socket to connect to.
  listen(listener, 8);

  const auto useKeyring = [] {
    Keyring keyring;
    EXPECT_EQ(keyring.read(), "");
    keyring.store(kToken);
    // The same object must give the token back, even though no keyring took it.
    EXPECT_EQ(keyring.read(), kToken);
  };
  for (const char* bus : {"mute", "missing"}) {
    EXPECT_EXIT(onBus("unix:path=" + (folder.path() / bus).string(), useKeyring), ExitedWithCode(0), "") << bus;
  }
  close(listener);
}

}  // namespace
}  // namespace wobble
