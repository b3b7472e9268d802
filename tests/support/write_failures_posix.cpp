/*
 * Makes writes fail through the kernel's own limits: a file size limit on this process, or a child
 * process that has lost write permission on a folder.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/write_failures.h"

namespace brevano::test {

const bool kRefusalStopsOpenFiles = true;
const bool kReadOnlyFolderRefusesNewFiles = true;

struct WriteRefusal::Held {
    rlim_t previous;
};

WriteRefusal::WriteRefusal(const std::filesystem::path&, std::uint64_t maxBytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a refused write then fails with EFBIG instead of killing us
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    held_ = std::make_unique<Held>(Held{limit.rlim_cur});
    // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
    // limit again without special rights.
    limit.rlim_cur = maxBytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot set the file size limit");
}

WriteRefusal::~WriteRefusal() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = held_->previous;
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool RunInReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0) {
            // Root ignores permission bits, so the child gives the folder to an ordinary user and
            // becomes that user. The group changes first, because after setuid it no longer could.
            if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        }
        if (chmod(folder.c_str(), 0555) != 0) _exit(4);
        // _exit skips the exit handlers and static destructors copied from the parent.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw std::runtime_error("read-only child failed to start");
    return WEXITSTATUS(status) == 0;
}

}  // namespace brevano::test
