#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <list>

#include "engine/platform.h"

namespace wobble {

// Fetches http and https addresses in the background. Only a whole, successful answer replaces the stored file.
class Downloader : public engine::Network {
 public:
  static constexpr size_t kLargestDownload = size_t{8} << 20;

  explicit Downloader(engine::Files& files, std::chrono::milliseconds timeLimit = std::chrono::seconds(20))
      : files_(files), timeLimit_(timeLimit) {}
  ~Downloader() override { abandoned_ = true; }
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  void HttpRaw(const std::string& address, const std::string& method, const std::string& body, Completion completion,
               const std::string& tag, const std::string& fileName) override;
  // The desktop has no Weibo service, so the login is sent nowhere.
  void getWBUserInfo(const std::string& /*userId*/, const std::string& /*accessToken*/,
                     const std::string& /*expiry*/) override {}

  // Stores the downloads that have ended and calls their completions.
  void deliver();
  // Blocks until every download has ended or has been under way for that long.
  void await(std::chrono::milliseconds patience) const;

 private:
  struct Answer {
    int status = 0;
    std::string content;
  };
  struct Download {
    std::future<Answer> answer;
    std::chrono::steady_clock::time_point start;
    Completion completion;
    std::string tag, fileName;
  };

  Answer fetch(const std::string& address, const std::string& method, const std::string& body);
  void complete(Download& download);

  engine::Files& files_;
  std::chrono::milliseconds timeLimit_;
  std::atomic<bool> abandoned_ = false;
  std::list<Download> downloads_;
};

}  // namespace wobble
