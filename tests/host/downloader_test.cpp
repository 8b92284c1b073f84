/*
 * Tests downloads against servers on loopback, and the loading of pictures that may have come from
 * anywhere. WebServer answers from its own thread, while a Downloader works in the background and
 * hands its results over when the test calls deliver or the game steps. The failure tests put an
 * old file in place first and check that it is still there afterwards. The last test needs no
 * network and feeds files straight to the picture loader.
 */
#include <SDL_image.h>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "host/owned.h"
#include "support/process.h"
#include "support/stage.h"
#include "support/test_game.h"

namespace wobble {
namespace {

using namespace std::chrono_literals;

// The status may bring further headers along: "302 Found\r\nLocation: /face" becomes the status
// line and a header below it.
std::string reply(const std::string& status, const std::string& body = "") {
  return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

// A web server on loopback that gives each path a fixed reply, and keeps any other caller waiting.
class WebServer {
 public:
  explicit WebServer(std::map<std::string, std::string> replies) : replies_(std::move(replies)) {
    // Keeps a proxy named in the environment from being asked for the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t length = sizeof address_;
    EXPECT_EQ(bind(listener_, address, length), 0);
    // The address was bound with port 0, so the system chose a free one. This call writes it back
    // into address_, where url() reads it.
    getsockname(listener_, address, &length);
    listen(listener_, 8);
    thread_ = std::thread([this] {
      // Callers are served one after another, and each is closed by the loop's last clause once
      // serve returns. A failing accept ends the thread.
      for (int caller = 0; (caller = accept(listener_, nullptr, nullptr)) >= 0; close(caller)) serve(caller);
    });
  }

  ~WebServer() {
    // Wakes the thread out of accept, or join would wait for ever. The descriptor is closed only
    // after the join, since the thread uses it until then.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", ntohs(address_.sin_port), path);
  }

 private:
  void serve(int caller) const {
    std::string request(4096, '\0');
    // A request that matches no path gets no reply: the loop goes back to waiting and leaves only
    // when the caller hangs up or the connection fails.
    while (recv(caller, request.data(), request.size(), 0) > 0) {
      for (const auto& [path, text] : replies_) {
        // The space after the path makes it match as a whole, so "/me" does not answer for
        // "/merry".
        if (!request.starts_with("GET " + path + " ")) continue;
        // MSG_NOSIGNAL turns a caller that has already hung up into a failed send; otherwise
        // SIGPIPE could end the whole test program.
        send(caller, text.data(), text.size(), MSG_NOSIGNAL);
        return;
      }
    }
  }

  std::map<std::string, std::string> replies_;
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::thread thread_;
};

TEST(Downloads, TheReportedPictureArrivesAsAnAvatarThatLoadsWhileAnotherDownloadStalls) {
  const Stage source({{"face.png", plainPicture({20, 15})}});
  const WebServer server({{"/me", reply("302 Found\r\nLocation: /face")},
                          {"/face", reply("200 OK", *source.host.files.read("face.png"))}});
  // With no replies at all, this server keeps every request waiting.
  const WebServer mute({});
  TestGame game{{.record = {.islog = 1}}};
  bool stallHasEnded = false;
  // The stalled download starts first, so the avatar can arrive only if downloads do not queue
  // behind one another.
  game.host().network.HttpRaw(
      mute.url("/"), "GET", "", [&](auto&&...) { stallHasEnded = true; }, "tag", "other");
  game.main().funcBack().getWeiBoUserPic("user_7", server.url("/me"));
  game.wait(3.1);
  const std::string avatar = *game.services().playerInfo.avatarPath();
  EXPECT_TRUE(eventually([&] {
    // Each look also steps the game, so that it can take in what the download has brought
    // meanwhile.
    game.step();
    return game.host().files.exists(avatar);
  }));
  // The picture of 20 by 15 units is 40 by 30 pixels, two to a unit.
  EXPECT_EQ(game.host().pictures.sizeOf(avatar), (engine::Size{40, 30}));
  EXPECT_FALSE(stallHasEnded);
}

TEST(Downloads, AFailureIsReportedOnTheGamesThreadAndLeavesTheOldFile) {
  const TemporaryFolder folder;
  DesktopFiles files(folder.path(), folder.path());
  files.write("avatar", "old");
  files.write("private", "private");
  const std::string localFile = "file://" + files.writableFolder() + "private";
  // /cut promises 100 bytes and sends 4, /huge is one byte over the limit, and /circle leads back
  // to itself. /stall is not listed, so it never gets an answer.
  const WebServer server({{"/fine", reply("200 OK", "new")},
                          {"/missing", reply("404 Not Found", "sorry")},
                          {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"},
                          {"/huge", reply("200 OK", std::string(Downloader::kLargestDownload + 1, 'x'))},
                          {"/circle", reply("302 Found\r\nLocation: /circle")},
                          {"/sly", reply("302 Found\r\nLocation: " + localFile)}});
  struct Case {
    std::string address;
    // Stays 0 where no acceptable answer came in. The last row downloads well and reports 200, but
    // its file name "./avatar" is not accepted, so nothing is stored.
    int status = 0;
    std::string fileName = "avatar";
  };
  for (const Case& c : {Case{server.url("/missing"), 404},
                        {server.url("/stall")},
                        {server.url("/cut")},
                        {server.url("/huge")},
                        {server.url("/circle")},
                        {server.url("/sly")},
                        {localFile},
                        {server.url("/fine"), 200, "./avatar"}}) {
    SCOPED_TRACE(c.address);
    // Only the stalled address gets the short limit. The others have a minute, so that a slow
    // computer does not make them fail for the wrong reason.
    Downloader downloader(files, c.address.ends_with("/stall") ? 500ms : 1min);
    std::vector<std::string> reports;
    const auto note = [&](int status, const std::string& tag, const std::string& path) {
      reports.push_back(fmt::format("{} {} [{}]", status, tag, path));
    };
    downloader.HttpRaw(c.address, "GET", "", note, "tag", c.fileName);
    downloader.await(1min);
    // The transfer is over after await, yet the callback must not have run: it is called by
    // deliver, on the thread that calls it.
    EXPECT_THAT(reports, testing::IsEmpty());
    downloader.deliver();
    // The path between the brackets is empty in each case, as in "404 tag []", because no file was
    // stored.
    EXPECT_THAT(reports, testing::ElementsAre(fmt::format("{} tag []", c.status)));
    EXPECT_EQ(files.read("avatar"), "old");
  }
}

// The server answers whoever trusts its certificate, so only the check of the certificate can turn the game away.
TEST(Downloads, AServerWithAnUntrustedCertificateLeavesTheOldFile) {
  const TemporaryFolder folder;
  const std::string at = folder.path();
  ASSERT_EQ(Process(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                                "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                                "-keyout '{0}/key.pem' -out '{0}/cert.pem'",
                                at))
                .exitStatus(),
            0);
  // Port 0 lets the system choose, and the server prints the port it got.
  const Process server(
      fmt::format("openssl s_server -accept 127.0.0.1:0 -www -cert '{0}/cert.pem' -key '{0}/key.pem'", at));
  constexpr std::string_view kBound = "ACCEPT 127.0.0.1:";
  // Waits for the line break after the prefix as well, since the output could be read while the
  // port is only half written. Before the prefix appears, find starts from npos and finds nothing.
  ASSERT_TRUE(eventually([&] { return server.output().find('\n', server.output().find(kBound)) != std::string::npos; }))
      << server.errors();
  const std::string output = server.output();
  const size_t port = output.find(kBound) + kBound.size();
  const std::string url = "https://127.0.0.1:" + output.substr(port, output.find('\n', port) - port) + "/";
  setenv("no_proxy", "127.0.0.1", 1);

  const Owned<CURL, curl_easy_cleanup> trusting(curl_easy_init());
  curl_easy_setopt(trusting.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(trusting.get(), CURLOPT_CAINFO, (at + "/cert.pem").c_str());
  // The plus turns the lambda into a plain function pointer, which a variadic call needs.
  // Returning the full count tells curl that the data was taken, and the page is not printed.
  curl_easy_setopt(
      trusting.get(), CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t count, void*) { return count; });
  ASSERT_EQ(curl_easy_perform(trusting.get()), CURLE_OK);

  DesktopFiles files(folder.path(), folder.path());
  files.write("avatar", "old");
  Downloader downloader(files);
  std::vector<int> statuses;
  downloader.HttpRaw(
      url, "GET", "", [&](int status, auto&&...) { statuses.push_back(status); }, "tag", "avatar");
  downloader.await(1min);
  downloader.deliver();
  EXPECT_THAT(statuses, testing::ElementsAre(0));
  EXPECT_EQ(files.read("avatar"), "old");
}

TEST(Downloads, OnlyASoundPictureOfModestSizeLoads) {
  // At two pixels to a unit, 1024 units give 2048 pixels, which still load, and 1024.5 give 2049,
  // which do not.
  Stage stage({{"widest.png", plainPicture({1024, 1})},
               {"wider.png", plainPicture({1024.5, 1})},
               {"taller.png", plainPicture({1, 1024.5})}});
  DesktopFiles& files = stage.host.files;
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, where a bare literal would end at the first one. The two
  // pictures made here differ in nothing but the size passed in, so that alone must decide.
  const auto gif = [](const std::string& size) {
    return "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF!\xF9\4\0\0\0\0\0,\0\0\0\0"s + size + "\0\2\2\x44\1\0;"s;
  };
  files.write("dot.gif", gif("\1\0\1\0"s));
  files.write("bomb.gif", gif("\xFF\x7F\xFF\x7F"));
  files.write("cut.png", files.read("widest.png")->substr(0, 40));
  files.write("page.html", "<html></html>");
  files.write("empty", "");
  IMG_SaveJPG(surfaceOver(plainPicture({20, 10})).get(), files.locate("photo.jpg").c_str(), 80);
  // 1500 units come to 3000 pixels, so the limit is tested on a JPEG too.
  IMG_SaveJPG(surfaceOver(plainPicture({1, 1500})).get(), files.locate("tall.jpg").c_str(), 80);

  const auto sizeOf = [&](const char* name) { return stage.host.pictures.sizeOf(files.locate(name)); };
  EXPECT_EQ(sizeOf("widest.png"), (engine::Size{2048, 2}));
  EXPECT_EQ(sizeOf("photo.jpg"), (engine::Size{40, 20}));
  EXPECT_EQ(sizeOf("dot.gif"), (engine::Size{1, 1}));
  for (const char* name :
       {"wider.png", "taller.png", "tall.jpg", "bomb.gif", "cut.png", "page.html", "empty", "none", "res"}) {
    EXPECT_FALSE(sizeOf(name)) << name;
  }
}

}  // namespace
}  // namespace wobble
