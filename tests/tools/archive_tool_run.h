// Runs the real brevano-archive binary as a process and captures what it says.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// A standard stream of the run that is a given file instead: a folder, a device, or a file
// opened the wrong way (for writing as input, for reading as output), so every transfer fails.
struct StreamFile {
    std::filesystem::path path;
    bool wrongWay = false;
};

struct RunSetting {
    std::optional<StreamFile> input{};   // instead of the input text
    std::optional<StreamFile> output{};  // instead of capturing it; ToolRun::out stays empty
    // The most address space the run may take, to prove it needs little memory. POSIX only.
    std::optional<std::uint64_t> addressSpaceLimit{};
};

ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input, const RunSetting& setting);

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
