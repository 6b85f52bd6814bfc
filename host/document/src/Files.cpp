/*
 * Resolves paths and reads whole regular files into memory. ReadFile keeps its descriptor in a
 * scoped owner, so a throw at any step still closes it, and system call failures become a QORError
 * with the path and the errno text.
 */
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

private:
    int number_;
};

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
    // The && skips fstat after a failed open, so errno still holds the reason open gave.
    require(input.IsOpen() && ::fstat(input.Number(), &status) == 0);
    if (!S_ISREG(status.st_mode)) throw QORError{kForeignFile(file.string())};

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t count = ::read(input.Number(), content.data() + size, content.size() - size);
        // An interrupted read returns -1 with EINTR: size stays as it was and the loop tries
        // again.
        require(count >= 0 || errno == EINTR);
        if (count == 0) break;
        if (count > 0) size += static_cast<std::size_t>(count);
    }
    // If the file shrank after fstat, say from 100 bytes to 60, this cuts off the 40 unread zero
    // bytes.
    content.resize(size);
    return content;
}
