#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "playtest/temporary_folder.h"

namespace wobble {

// A program that a test has started. It does not outlive the test.
class Process {
 public:
  // The line is the shell's, and replaces the shell.
  explicit Process(const std::string& commandLine);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void send(int signal) const;
  // Waits for the end. A program that a signal ended gives 128 and the signal's number.
  int exitStatus();
  std::chrono::nanoseconds processorTime() const;
  size_t peakBytes() const;
  std::string output() const;
  std::string errors() const;
  // The first line of the output, once there is one.
  std::string awaitLine() const;

 private:
  TemporaryFolder logs_;
  pid_t id_ = 0;
  int status_ = -1;
};

// Polls in real time; false when the condition still does not hold after a wait that only a fault explains.
bool eventually(const std::function<bool()>& condition);
std::string contentOf(const std::filesystem::path& file);
// The quoted path of a program that was built with the tests.
std::string builtProgram(const std::string& name);

}  // namespace wobble
