#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <fstream>
#include <sstream>

#include "support/Checks.h"
#include "support/SampleModels.h"

// The calls by which a save reaches the file system are taken over here, so that a test can make any one of them fail,
// or kill the process at it. Until a fault is armed they do what they always do.

namespace {

enum class Fault { Fail, Kill };

struct Armed;
Armed* armed = nullptr;

/// Strikes the `at`th call of the file system that is made while it lives. Writes are cut into small pieces
/// meanwhile, so that a save takes many of them.
struct Armed {
    Armed(Fault kind, int call) : fault{kind}, at{call} { armed = this; }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    ~Armed() { armed = nullptr; }

    Fault fault;
    int at;
    int calls = 0;
    bool hit = false;
};

/// Counts a call; answers whether it is to fail, and does not return when it is to die.
bool Strikes() {
    if (!armed || ++armed->calls != armed->at) return false;
    armed->hit = true;
    if (armed->fault == Fault::Kill) std::raise(SIGKILL);
    errno = EIO;
    return true;
}

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The C library declares these with reserved parameter names, which are not ours to use.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char* path, int flags, ...) {
    static auto* const next = Next<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return Strikes() ? -1 : next(path, flags, mode);
}

ssize_t write(int descriptor, const void* data, size_t size) {
    static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
    constexpr size_t kPiece = 512;
    return Strikes() ? -1 : next(descriptor, data, armed ? std::min(size, kPiece) : size);
}

int fchmod(int descriptor, mode_t mode) {
    static auto* const next = Next<int(int, mode_t)>("fchmod");
    return Strikes() ? -1 : next(descriptor, mode);
}

int fsync(int descriptor) {
    static auto* const next = Next<int(int)>("fsync");
    return Strikes() ? -1 : next(descriptor);
}

int close(int descriptor) {
    // The descriptor is gone even when closing it fails.
    static auto* const next = Next<int(int)>("close");
    const bool fails = Strikes();
    const int result = next(descriptor);
    return fails ? -1 : result;
}

int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    return Strikes() ? -1 : next(from, to);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace {

using testing::HasSubstr;
using Documents = QORDocumentServices;

std::string TextOf(const std::filesystem::path& file) {
    return (std::ostringstream{} << std::ifstream{file}.rdbuf()).str();
}

/// A part saved once, then changed: `old` is its file as saved, `fresh` what a save of the change writes.
struct ChangedChain {
    ChangedChain() {
        Documents::SaveAs(chain.part.Document(), file);
        old = TextOf(file);
        chain.Ratio()->Valuate(0.25);
        Documents::SaveAs(chain.part.Document(), folder / "fresh");
        fresh = TextOf(folder / "fresh");
        std::filesystem::remove(folder / "fresh");
        Documents::SaveAs(chain.part.Document(), file);
        Restore();
    }

    /// Puts the old file back, and leaves the document with its change unsaved.
    void Restore() const {
        for (const auto& entry : std::filesystem::directory_iterator{folder.Path()}) remove(entry.path());
        std::ofstream{file} << old;
        chain.Ratio()->Valuate(0.3);
        chain.Ratio()->Valuate(0.25);
    }

    int FilesInFolder() const {
        return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator{folder.Path()}));
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "part";
    Chain chain;
    std::string old, fresh;
};

TEST(SaveUnderFaults, AFailedCallLeavesTheOldFileAndTheChangeUnsavedAndTheNextSaveSucceeds) {
    const ChangedChain part;
    int failures = 0;
    int successes = 0;
    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        std::string error;
        {
            const Armed fault{Fault::Fail, call};
            error = ErrorOf([&] { Documents::Save(part.chain.part.Document()); });
            if (!fault.hit) break;
        }
        if (error == "no error") {
            // Only syncing the folder comes after the renaming, and its failure delays durability, nothing else.
            ++successes;
            EXPECT_EQ(TextOf(part.file), part.fresh);
            EXPECT_FALSE(part.chain.part.Document()->IsDirty());
        } else {
            ++failures;
            EXPECT_THAT(error, HasSubstr("part cannot be saved: Input/output error"));
            EXPECT_EQ(TextOf(part.file), part.old);
            EXPECT_TRUE(part.chain.part.Document()->IsDirty());
        }
        EXPECT_EQ(part.FilesInFolder(), 1) << "a temporary file stayed behind";
        part.Restore();
    }
    // Opening the temporary file, setting its mode, each piece written, syncing, closing and renaming.
    EXPECT_GT(failures, 6);
    EXPECT_GE(successes, 1);

    Documents::Save(part.chain.part.Document());
    EXPECT_EQ(TextOf(part.file), part.fresh);
}

TEST(SaveUnderFaults, AProcessKilledAtAnyCallLeavesTheOldFileOrTheNewOne) {
    const ChangedChain part;
    int old = 0;
    int fresh = 0;
    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        const pid_t child = fork();
        if (child == 0) {
            const Armed fault{Fault::Kill, call};
            _exit(QORTry([&] { Documents::Save(part.chain.part.Document()); }) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::string text = TextOf(part.file);
        old += text == part.old;
        fresh += text == part.fresh;
        EXPECT_TRUE(text == part.old || text == part.fresh) << "a mixture";
        part.Restore();
    }
    EXPECT_GT(old, 6);
    EXPECT_GE(fresh, 1);
}

}  // namespace
