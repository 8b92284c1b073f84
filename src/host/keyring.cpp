#include "host/keyring.h"

#include <libsecret/secret.h>

#include <thread>

#include "host/owned.h"

namespace wobble {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatienceAtStart = 400ms;
constexpr auto kPatienceAtExit = 2s;
constexpr const char* kAttribute = "entry";
constexpr const char* kEntry = "keyAccessToken";
constexpr SecretSchema kSchema{
    "games.wobblefront.Login", SECRET_SCHEMA_NONE, {{kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Unlike that of std::async, this future can be abandoned: a keyring may never answer.
template <class Work>
auto inBackground(Work work) {
  std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
  auto result = task.get_future();
  std::thread(std::move(task)).detach();
  return result;
}

std::string lookUp() {
  const Owned<gchar, secret_password_free> secret(
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, kAttribute, kEntry, nullptr));
  return secret ? secret.get() : "";
}

}  // namespace

Keyring::~Keyring() {
  if (lastStore_.valid()) lastStore_.wait_for(kPatienceAtExit);
}

std::string Keyring::read() {
  if (!secret_) {
    std::future<std::string> answer = inBackground(lookUp);
    secret_ = answer.wait_for(kPatienceAtStart) == std::future_status::ready ? answer.get() : "";
  }
  return *secret_;
}

void Keyring::store(const std::string& secret) {
  if (secret_ == secret) return;
  secret_ = secret;
  lastStore_ = inBackground([secret, earlier = lastStore_] {
    if (earlier.valid()) earlier.wait();
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Wobblefront login", secret.c_str(), nullptr,
                               nullptr, kAttribute, kEntry, nullptr);
  });
}

}  // namespace wobble
