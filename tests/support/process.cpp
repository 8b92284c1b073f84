/*
 * Runs a program for a test through fork and the shell, with its output and errors in files of a
 * temporary folder that can be read while it runs. Waiting is done by polling with a deadline. The
 * exit status is kept once known, so later calls return it without another wait.
 */
#include "support/process.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/desktop_files.h"

namespace wobble {

using namespace std::chrono_literals;

Process::Process(const std::string& commandLine) {
  // The first exec just redirects the shell itself and the second replaces it, so id_ is the
  // program's own and signals and measurements reach it directly.
  const std::string line =
      fmt::format("exec >'{0}/output' 2>'{0}/errors' </dev/null; exec {1}", logs_.path().string(), commandLine);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + commandLine);
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(1);
  }
}

Process::~Process() {
  send(SIGTERM);
  exitStatus();
}

void Process::send(int signal) const {
  // Once the end was collected, the number may belong to another process.
  if (status_ < 0) kill(id_, signal);
}

int Process::exitStatus() {
  if (status_ >= 0) return status_;
  int status = 0;
  // waitpid gives 0 while the program runs. One that outlasts the deadline is killed, so the
  // second wait ends.
  if (!eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
    send(SIGKILL);
    waitpid(id_, &status, 0);
  }
  // SIGTERM, which is 15, gives 143.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

std::chrono::nanoseconds Process::processorTime() const {
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("it has ended");
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

size_t Process::peakBytes() const {
  const std::string status = contentOf(fmt::format("/proc/{}/status", id_));
  // The kernel gives the peak in units of 1024 bytes, and stoul skips the blanks before the
  // number.
  return std::stoul(status.substr(status.find("VmHWM:") + std::strlen("VmHWM:"))) * 1024;
}

std::string Process::output() const {
  return contentOf(logs_.path() / "output");
}

std::string Process::errors() const {
  return contentOf(logs_.path() / "errors");
}

std::string Process::awaitLine() const {
  if (!eventually([this] { return output().find('\n') != std::string::npos; }))
    throw std::runtime_error("no output but: " + errors());
  return output().substr(0, output().find('\n'));
}

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

std::string contentOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  return content.str();
}

std::string builtProgram(const std::string& name) {
  return fmt::format("'{}'", (findResources().parent_path() / name).string());
}

}  // namespace wobble
