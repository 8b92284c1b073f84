/*
 * Fetches each request with curl in a thread of its own and keeps the results until the owner
 * collects them. The threads only fill their own answers; files are written and completions called
 * by whoever calls deliver. On destruction the shared flag makes running transfers give up, and
 * the futures then wait for their threads to end.
 */
#include "host/downloader.h"

#include <curl/curl.h>

#include "host/owned.h"

namespace wobble {
namespace {

constexpr int kHttpOk = 200;
// A long, because curl reads its numeric options as long from a variadic call.
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

// Taking less than was offered ends the transfer.
size_t append(const char* bytes, size_t /*one*/, size_t count, void* content) {
  auto& text = *static_cast<std::string*>(content);
  if (text.size() + count > Downloader::kLargestDownload) return 0;
  text.append(bytes, count);
  return count;
}

int isAbandoned(void* flag, curl_off_t /*due*/, curl_off_t /*received*/, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
  return *static_cast<std::atomic<bool>*>(flag) ? 1 : 0;
}

bool isPlainName(const std::string& fileName) {
  return !fileName.empty() && fileName.find('/') == std::string::npos && !fileName.starts_with('.');
}

}  // namespace

void Downloader::HttpRaw(const std::string& address, const std::string& method, const std::string& body,
                         Completion completion, const std::string& tag, const std::string& fileName) {
  // std::async copies the strings, so the caller's may go at once. Without the async policy a task
  // could be deferred, and deliver would never see it as ready.
  downloads_.push_back({std::async(std::launch::async, &Downloader::fetch, this, address, method, body),
                        std::chrono::steady_clock::now(), std::move(completion), tag, fileName});
}

void Downloader::deliver() {
  // A completion may start another download: a list keeps its iterators valid when it grows, and
  // the new entry is visited in this same pass.
  for (auto download = downloads_.begin(); download != downloads_.end();) {
    const bool hasEnded = download->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (hasEnded) complete(*download);
    download = hasEnded ? downloads_.erase(download) : std::next(download);
  }
}

void Downloader::await(std::chrono::milliseconds patience) const {
  // Patience runs from each download's own start, so the waits do not add up. Nothing is stored or
  // completed here.
  for (const Download& download : downloads_) download.answer.wait_until(download.start + patience);
}

Downloader::Answer Downloader::fetch(const std::string& address, const std::string& method, const std::string& body) {
  const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
  Answer answer;
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_CUSTOMREQUEST, method.c_str());
  // curl keeps only the pointer, so body must last until the transfer has ended.
  if (!body.empty()) set(CURLOPT_POSTFIELDS, body.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit_.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, append);
  set(CURLOPT_WRITEDATA, &answer.content);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, isAbandoned);
  set(CURLOPT_XFERINFODATA, &abandoned_);
  // A timeout, an oversized body or an abandoned transfer all end here, as status 0 without
  // content. A reply such as 404 is no error to curl and keeps its status.
  if (curl_easy_perform(transfer.get()) != CURLE_OK) return {};
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  answer.status = static_cast<int>(status);
  return answer;
}

void Downloader::complete(Download& download) {
  const Answer answer = download.answer.get();
  const std::string path = files_.writableFolder() + download.fileName;
  // The conditions run in this order, so nothing is written unless the status is 200 and the name
  // is plain. Otherwise the completion is still called, with an empty path.
  const bool stored = answer.status == kHttpOk && isPlainName(download.fileName) && files_.write(path, answer.content);
  if (download.completion) download.completion(answer.status, download.tag, stored ? path : "");
}

}  // namespace wobble
