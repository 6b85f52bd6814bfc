#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "Messages.h"
#include "runtime/QORScopeExit.h"

namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number_{number} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    bool Close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path Resolved(const std::filesystem::path& file) {
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return error || file.empty() ? file : resolved;
}

std::string ReadFile(const std::filesystem::path& file) {
    const auto require = [&](bool done) {
        if (!done) throw QORError{kCannotRead(file.string(), std::strerror(errno))};
    };
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor input{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status {};
    require(input.IsOpen() && ::fstat(input.Number(), &status) == 0);
    if (!S_ISREG(status.st_mode)) throw QORError{kForeignFile(file.string())};

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t count = ::read(input.Number(), content.data() + size, content.size() - size);
        require(count >= 0 || errno == EINTR);
        if (count == 0) break;
        if (count > 0) size += static_cast<std::size_t>(count);
    }
    content.resize(size);
    return content;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const auto require = [&](bool done) {
        if (!done) throw QORError{kCannotSave(file.string(), std::strerror(errno))};
    };
    const auto temporary = file.parent_path() / (".saving-" + std::to_string(std::random_device{}()));
    Descriptor output{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    require(output.IsOpen());
    QORScopeExit discard{[&] { ::unlink(temporary.c_str()); }};

    if (struct stat old{}; ::stat(file.c_str(), &old) == 0) require(::fchmod(output.Number(), old.st_mode & 0777) == 0);
    require(WriteAll(output, content) && ::fsync(output.Number()) == 0 && output.Close());
    require(::rename(temporary.c_str(), file.c_str()) == 0);
    discard.Dismiss();

    // The new file is in place by now; syncing its folder only makes the renaming durable sooner.
    if (const Descriptor folder{::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        folder.IsOpen()) {
        ::fsync(folder.Number());
    }
}
