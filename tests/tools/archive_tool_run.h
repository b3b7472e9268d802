// Runs the real brevano-archive binary as a process and captures what it says.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevano::test {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// arguments after the program's name; input becomes its standard input.
ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input = {});

// A run whose standard output the test reads through a pipe, at its own pace.
class PipedToolRun {
  public:
    explicit PipedToolRun(const std::vector<std::string>& arguments);
    ~PipedToolRun();
    PipedToolRun(const PipedToolRun&) = delete;
    PipedToolRun& operator=(const PipedToolRun&) = delete;

    // Waits for some output; empty at the end.
    std::string ReadSome();
    std::string ReadToEnd();
    // The exit status, once the output has been read.
    int Wait();

  private:
    // A file descriptor and a process id on POSIX, handles on Windows.
    std::intptr_t output_ = -1;
    std::intptr_t process_ = -1;
};

}  // namespace brevano::test
