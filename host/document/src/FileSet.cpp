#include "FileSet.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <random>
#include <set>

#include "Files.h"
#include "Messages.h"
#include "runtime/QORScopeExit.h"

// A save of several files goes through three states, each of which a later `FinishInterruptedSaves` can end:
//  staged     every new content is in a hidden file beside its target, and every old file has a second name (a hard
//             link) under which it survives being replaced. Ending it removes the hidden files, and no target.
//  committed  the primary journal exists under its final name. From here on the save is carried through: each staged
//             file still there is renamed onto its target.
//  undoing    the primary journal has been renamed to its undo mark: each target that was replaced gets its old file
//             back, and each new one goes.
// A journal is written into every folder of the set, so that opening any of its files finds it; the primary one, in
// the folder of the first file, decides. A journal is something found on disk, so it is obeyed only for files of the
// names that a save gives them, in folders that hold the same journal: no one can make a save act on a folder that
// they cannot write to.

namespace {

constexpr std::string_view kJournalPrefix = ".saveset-";
constexpr std::string_view kPendingSuffix = ".pending";
constexpr std::string_view kUndoSuffix = ".undo";
/// Beside each journal before anything is staged, so that a save that dies while it stages can be cleaned away.
constexpr std::string_view kIntentSuffix = ".intent";
constexpr std::size_t kTokenLength = 16;
constexpr std::string_view kJournalHeader = "QORSaveSet 1\n";

/// A system call that failed, with the file that it was about.
struct FileCallFailed {
    std::filesystem::path file;
    int error;
};

void Require(bool done, const std::filesystem::path& file) {
    if (!done) throw FileCallFailed{file, errno};
}

/// Tells a file from any other that later takes its name.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct Change {
    std::filesystem::path target, staged, backup;
    /// Whether there was a file to replace; else the target is new.
    bool replaces = false;
    /// The staged file's, so that undoing touches a target only while it is the file that this save put there.
    FileIdentity written;
};

struct Journal {
    std::filesystem::path primary;
    /// Every journal of the set, the primary last.
    std::vector<std::filesystem::path> copies;
    std::vector<Change> changes;
};

// Fields are written with their length first, so that no byte of a file name can end one early.
void PutField(std::string& text, std::string_view field) {
    text += std::to_string(field.size());
    text += ':';
    text += field;
}

std::string Encode(const Journal& journal) {
    std::string text{kJournalHeader};
    PutField(text, journal.primary.native());
    PutField(text, std::to_string(journal.copies.size()));
    for (const auto& copy : journal.copies) PutField(text, copy.native());
    PutField(text, std::to_string(journal.changes.size()));
    for (const auto& change : journal.changes) {
        PutField(text, change.replaces ? "R" : "N");
        PutField(text, change.target.native());
        PutField(text, change.staged.native());
        PutField(text, change.backup.native());
        PutField(text, std::to_string(change.written.device));
        PutField(text, std::to_string(change.written.inode));
    }
    return text;
}

std::optional<Journal> Decode(std::string_view text) {
    if (!text.starts_with(kJournalHeader)) return std::nullopt;
    text.remove_prefix(kJournalHeader.size());
    bool damaged = false;
    const auto field = [&]() -> std::string {
        const auto colon = text.find(':');
        std::size_t size = 0;
        if (colon == std::string_view::npos || colon == 0 || colon > 9) {
            damaged = true;
            return {};
        }
        for (const char digit : text.substr(0, colon)) {
            if (digit < '0' || digit > '9') damaged = true;
            size = size * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (damaged || text.size() - colon - 1 < size) {
            damaged = true;
            return {};
        }
        std::string value{text.substr(colon + 1, size)};
        text.remove_prefix(colon + 1 + size);
        return value;
    };
    const auto number = [&] {
        const std::string value = field();
        std::uint64_t parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (value.empty() || error != std::errc{} || end != value.data() + value.size()) damaged = true;
        return parsed;
    };
    // A count that no journal can hold is damage, not a reason to read on.
    const auto count = [&] {
        const std::uint64_t value = number();
        if (value > 1'000'000) damaged = true;
        return damaged ? 0 : static_cast<std::size_t>(value);
    };

    Journal journal;
    journal.primary = field();
    for (std::size_t copies = count(); !damaged && copies > 0; --copies) journal.copies.emplace_back(field());
    for (std::size_t changes = count(); !damaged && changes > 0; --changes) {
        Change change;
        change.replaces = field() == "R";
        change.target = field();
        change.staged = field();
        change.backup = field();
        change.written.device = number();
        change.written.inode = number();
        journal.changes.push_back(std::move(change));
    }
    if (damaged || !text.empty() || journal.primary.empty()) return std::nullopt;
    return journal;
}

bool Exists(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

bool IsWrittenFile(const std::filesystem::path& file, const FileIdentity& written) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && FileIdentity{status.st_dev, status.st_ino} == written;
}

/// Makes the entries of a folder durable; how far that goes is the file system's affair.
bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

/// Writes and syncs a new file that no one else may have made; a failure leaves no file.
FileIdentity WriteNewFile(const std::filesystem::path& file, std::string_view content, std::optional<mode_t> mode) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    Require(descriptor >= 0, file);
    bool open = true;
    QORScopeExit discard{[&] {
        if (open) ::close(descriptor);
        ::unlink(file.c_str());
    }};
    if (mode) Require(::fchmod(descriptor, *mode & 0777) == 0, file);
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        Require(written >= 0 || errno == EINTR, file);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    Require(::fsync(descriptor) == 0, file);
    struct stat status {};
    Require(::fstat(descriptor, &status) == 0, file);
    open = false;
    Require(::close(descriptor) == 0, file);
    discard.Dismiss();
    return {status.st_dev, status.st_ino};
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

/// Removes the journals, the primary and then its undo mark last, so that a journal never outlives the one that
/// decides about it.
bool RemoveJournals(const Journal& journal) {
    // The intents go first: once journals exist, they tell all that the intents did.
    for (const auto& copy : journal.copies) {
        if (::unlink(WithSuffix(copy, kIntentSuffix).c_str()) != 0 && errno != ENOENT) return false;
    }
    for (const auto& copy : journal.copies) {
        if (::unlink(copy.c_str()) != 0 && errno != ENOENT) return false;
    }
    return ::unlink(WithSuffix(journal.primary, kUndoSuffix).c_str()) == 0 || errno == ENOENT;
}

/// The journals stay until the old files are gone, so that the next open tries again.
bool RemoveBackups(const Journal& journal) {
    bool done = true;
    for (const auto& change : journal.changes) {
        if (change.replaces && ::unlink(change.backup.c_str()) != 0 && errno != ENOENT) done = false;
    }
    return done;
}

/// Carries a committed save through. Answers whether every file now holds its new content.
bool RollForward(const Journal& journal) {
    bool done = true;
    for (const auto& change : journal.changes) {
        if (Exists(change.staged) && ::rename(change.staged.c_str(), change.target.c_str()) != 0) done = false;
    }
    return done && RemoveBackups(journal) && RemoveJournals(journal);
}

/// Undoes a save that was not committed, or whose commitment was taken back. Answers whether every file holds what it
/// held before. A target that is no longer the file that this save wrote, saved anew since, is left as it is.
bool RollBack(const Journal& journal) {
    bool done = true;
    for (const auto& change : journal.changes) {
        if (Exists(change.staged)) {
            // Never renamed: the target is as it was.
            if (::unlink(change.staged.c_str()) != 0) done = false;
        } else if (!IsWrittenFile(change.target, change.written)) {
            continue;
        } else if (change.replaces) {
            if (Exists(change.backup) && ::rename(change.backup.c_str(), change.target.c_str()) != 0) done = false;
        } else if (::unlink(change.target.c_str()) != 0 && errno != ENOENT) {
            done = false;
        }
    }
    return done && RemoveBackups(journal) && RemoveJournals(journal);
}

std::string NewToken() {
    std::random_device source;
    std::string token;
    while (token.size() < kTokenLength) token += "0123456789abcdef"[source() % 16];
    return token;
}

std::string ListOf(const std::vector<std::filesystem::path>& files) {
    std::string text;
    for (const auto& file : files) text += (text.empty() ? "" : ", ") + file.string();
    return text;
}

/// One save of several files, from staging to the end.
class FileSetSave {
public:
    explicit FileSetSave(const std::vector<FileContent>& files) : files_{files} {
        const std::string token = NewToken();
        for (std::size_t index = 0; index < files.size(); ++index) {
            const auto& target = files[index].file;
            const auto folder = target.parent_path();
            const auto name = std::string{kJournalPrefix} + token;
            Change change;
            change.target = target;
            change.staged = folder / (".saving-" + token + "-" + std::to_string(index));
            change.backup = folder / (".saved-" + token + "-" + std::to_string(index));
            journal_.changes.push_back(std::move(change));
            if (std::ranges::find(folders_, folder) == folders_.end()) {
                folders_.push_back(folder);
                journal_.copies.push_back(folder / name);
            }
        }
        // The primary is removed last and decides: it is the first folder's.
        journal_.primary = journal_.copies.front();
        std::rotate(journal_.copies.begin(), journal_.copies.begin() + 1, journal_.copies.end());
    }

    void Run() {
        try {
            WriteIntents();
            Stage();
            WriteJournals();
            // So that noting a file as replaced cannot fail once it is.
            replaced_.reserve(journal_.changes.size());
        } catch (...) {
            // Nothing has been replaced yet; what cannot be removed now is hidden and harmless.
            Discard();
            RethrowFailure(/*allPutBack=*/true);
        }
        try {
            for (const auto& change : journal_.changes) {
                Require(::rename(change.staged.c_str(), change.target.c_str()) == 0, change.target);
                replaced_.push_back(change.target);
            }
        } catch (...) {
            PutBackOrCarryThrough();
            return;
        }
        Finish();
    }

private:
    void Stage() {
        for (std::size_t index = 0; index < files_.size(); ++index) {
            auto& change = journal_.changes[index];
            struct stat old {};
            const bool replaces = ::stat(change.target.c_str(), &old) == 0;
            change.written = WriteNewFile(change.staged, files_[index].content,
                                          replaces ? std::optional<mode_t>{old.st_mode} : std::nullopt);
            if (replaces) {
                KeepOld(change, old.st_mode);
                change.replaces = true;
            }
        }
        for (const auto& folder : folders_) Require(SyncFolder(folder), folder);
    }

    /// Gives the old file its second name; where the file system has no second names, a copy of it.
    static void KeepOld(const Change& change, mode_t mode) {
        if (::link(change.target.c_str(), change.backup.c_str()) == 0) return;
        const int refusal = errno;
        Require(refusal == EPERM || refusal == EOPNOTSUPP || refusal == EMLINK || refusal == ENOSYS, change.target);
        WriteNewFile(change.backup, ContentOf(change.target), mode);
    }

    static std::string ContentOf(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        Require(descriptor >= 0, file);
        const QORScopeExit close{[&] { ::close(descriptor); }};
        std::string content;
        std::array<char, 1 << 16> buffer{};
        for (;;) {
            const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
            Require(count >= 0 || errno == EINTR, file);
            if (count == 0) return content;
            if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }

    /// Says in every folder which files the save is about to stage there, before it stages any.
    void WriteIntents() {
        Journal intent = journal_;
        for (auto& change : intent.changes) change.replaces = true;
        const std::string text = Encode(intent);
        for (const auto& copy : journal_.copies) WriteNewFile(WithSuffix(copy, kIntentSuffix), text, std::nullopt);
    }

    /// Writes every journal, the primary last: its renaming commits the save.
    void WriteJournals() {
        const std::string text = Encode(journal_);
        for (const auto& copy : journal_.copies) {
            auto pending = copy;
            pending += kPendingSuffix;
            WriteNewFile(pending, text, std::nullopt);
            pendings_.push_back(pending);
        }
        for (std::size_t index = 0; index < journal_.copies.size(); ++index) {
            const auto& copy = journal_.copies[index];
            Require(::rename(pendings_[index].c_str(), copy.c_str()) == 0, copy);
            if (copy != journal_.primary) Require(SyncFolder(copy.parent_path()), copy);
        }
        // The save stands from here even when the folder cannot be synced: it is carried through on the next open.
        SyncFolder(journal_.primary.parent_path());
    }

    /// Removes what a save that failed before its commitment made.
    void Discard() const {
        for (const auto& change : journal_.changes) {
            ::unlink(change.staged.c_str());
            if (change.replaces) ::unlink(change.backup.c_str());
        }
        for (const auto& pending : pendings_) ::unlink(pending.c_str());
        RemoveJournals(journal_);
    }

    /// A renaming failed: the commitment is taken back and the old files put back, or, when it cannot be taken back,
    /// the save is carried through. Called while the failure is being handled.
    void PutBackOrCarryThrough() {
        if (::rename(journal_.primary.c_str(), WithSuffix(journal_.primary, kUndoSuffix).c_str()) == 0) {
            SyncFolder(journal_.primary.parent_path());
            RethrowFailure(RollBack(journal_));
        }
        if (!RollForward(journal_)) RethrowFailure(/*allPutBack=*/false);
    }

    /// Passes the failure being handled on: a failed file call as the error that says what was saved, any other
    /// failure as it is, unless files could not be given back what they held.
    [[noreturn]] void RethrowFailure(bool allPutBack) const {
        try {
            throw;
        } catch (const FileCallFailed&) {
            throw allPutBack ? NotSaved() : HalfSaved();
        } catch (...) {
            if (allPutBack) throw;
            throw HalfSaved();
        }
    }

    /// Every file is in place, so the save has succeeded, whatever the tidying up meets.
    void Finish() noexcept {
        try {
            for (const auto& folder : folders_) SyncFolder(folder);
            // What stays behind is removed when a file of the set is next opened.
            RollForward(journal_);
        } catch (...) {
            // Removed at the next save into the folder, as a dead process's would be.
        }
    }

    /// The error for the failure being handled, when every file holds what it held before.
    QORError NotSaved() const {
        const auto [file, reason] = Failure();
        std::vector<std::filesystem::path> targets;
        for (const auto& each : files_) targets.push_back(each.file);
        return QORError{kSetNotSaved(file, reason, ListOf(targets))};
    }

    /// The error for the failure being handled, when some files could not be given back what they held.
    QORError HalfSaved() const {
        const auto [file, reason] = Failure();
        std::vector<std::filesystem::path> old;
        for (const auto& change : journal_.changes) {
            if (std::ranges::find(replaced_, change.target) == replaced_.end()) old.push_back(change.target);
        }
        return QORError{kSetHalfSaved(file, reason, ListOf(replaced_), ListOf(old))};
    }

    /// The file and the reason of the failure being handled: the document's file that the failing call was for, or
    /// the first of its folder when the call was for the save's own files there.
    std::pair<std::string, std::string> Failure() const {
        try {
            throw;
        } catch (const FileCallFailed& failed) {
            return {DocumentFileOf(failed.file).string(), std::strerror(failed.error)};
        } catch (const std::exception& error) {
            return {"The documents", error.what()};
        } catch (...) {
            return {"The documents", "an unknown failure"};
        }
    }

    std::filesystem::path DocumentFileOf(const std::filesystem::path& file) const {
        for (const auto& change : journal_.changes) {
            if (file == change.target || file == change.staged || file == change.backup) return change.target;
        }
        for (const auto& change : journal_.changes) {
            if (file == change.target.parent_path() || file.parent_path() == change.target.parent_path())
                return change.target;
        }
        return file;
    }

    const std::vector<FileContent>& files_;
    Journal journal_;
    std::vector<std::filesystem::path> folders_, pendings_, replaced_;
};

/// The token of a journal's file, a primary's undo mark included, or with `suffix` of an intent; absent for any other.
std::optional<std::string> TokenOfJournal(const std::filesystem::path& file, std::string_view suffix = kUndoSuffix) {
    std::string name = file.filename().string();
    if (name.ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
    } else if (suffix == kIntentSuffix) {
        return std::nullopt;
    }
    if (!name.starts_with(kJournalPrefix) || name.size() != kJournalPrefix.size() + kTokenLength) return std::nullopt;
    std::string token = name.substr(kJournalPrefix.size());
    const auto isHex = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    return std::ranges::all_of(token, isHex) ? std::optional{std::move(token)} : std::nullopt;
}

/// Whether the journal names only what a save of that token writes: its copies in distinct folders, the primary
/// among them, and beside each target the staged and kept files of their set names, in a folder with a copy.
bool IsWellFormed(const Journal& journal, const std::string& token) {
    const std::string name = std::string{kJournalPrefix} + token;
    std::vector<std::filesystem::path> folders;
    for (const auto& copy : journal.copies) {
        if (!copy.is_absolute() || copy != copy.lexically_normal() || copy.filename() != name) return false;
        if (std::ranges::find(folders, copy.parent_path()) != folders.end()) return false;
        folders.push_back(copy.parent_path());
    }
    if (std::ranges::find(journal.copies, journal.primary) == journal.copies.end()) return false;
    for (std::size_t index = 0; index < journal.changes.size(); ++index) {
        const Change& change = journal.changes[index];
        const auto folder = change.target.parent_path();
        if (!change.target.is_absolute() || change.target != change.target.lexically_normal() ||
            std::ranges::find(folders, folder) == folders.end() ||
            change.staged != folder / (".saving-" + token + "-" + std::to_string(index)) ||
            change.backup != folder / (".saved-" + token + "-" + std::to_string(index)))
            return false;
    }
    return true;
}

/// What is known of a journal's file: whether it is there with that text, surely not there, or neither.
enum class Presence { Holds, Absent, Unknown };

Presence PresenceOf(const std::filesystem::path& file, const std::string& text) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        // Only a folder that is there can tell that a file is not.
        struct stat folder {};
        const bool inAFolder =
            errno == ENOENT && ::stat(file.parent_path().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
        return inAFolder ? Presence::Absent : Presence::Unknown;
    }
    try {
        return ReadFile(file) == text ? Presence::Holds : Presence::Unknown;
    } catch (const QORError&) {
        return Presence::Unknown;
    }
}

bool Holds(const std::filesystem::path& file, const std::string& text) {
    return PresenceOf(file, text) == Presence::Holds;
}

/// A journal or an intent as found on disk, with its text.
struct FoundJournal {
    Journal journal;
    std::string text;
};

/// The journal or intent in `file`; absent when it does not read or is not well formed, and `unreadable` then tells
/// whether its text did not read at all.
std::optional<FoundJournal> ReadJournal(const std::filesystem::path& file, std::string_view suffix, bool& unreadable) {
    unreadable = false;
    const std::optional<std::string> token = TokenOfJournal(file, suffix);
    std::string text;
    try {
        text = ReadFile(file);
    } catch (const QORError&) {
        return std::nullopt;
    }
    std::optional<Journal> journal = Decode(text);
    unreadable = token && !journal;
    if (!token || !journal || !IsWellFormed(*journal, *token)) return std::nullopt;
    return FoundJournal{*std::move(journal), std::move(text)};
}

/// Removes what a save that died while it staged left in the folder of the intent in `file`, unless it got as far as
/// its commitment.
void EndAbandonedStaging(const std::filesystem::path& file) {
    bool unreadable = false;
    const auto found = ReadJournal(file, kIntentSuffix, unreadable);
    // An intent that does not read is one that a save died writing: nothing was staged after it yet.
    if (unreadable) ::unlink(file.c_str());
    if (!found) return;
    const Journal* const journal = &found->journal;
    // The journals are another text; only their absence matters here.
    const auto absent = [](const std::filesystem::path& journalFile) {
        return PresenceOf(journalFile, {}) == Presence::Absent;
    };
    if (!absent(journal->primary) || !absent(WithSuffix(journal->primary, kUndoSuffix))) return;
    const auto folder = file.parent_path();
    for (const auto& change : journal->changes) {
        if (change.target.parent_path() != folder) continue;
        ::unlink(change.staged.c_str());
        ::unlink(change.backup.c_str());
    }
    const auto copy = folder / journal->primary.filename();
    if (absent(copy)) {
        ::unlink(WithSuffix(copy, kPendingSuffix).c_str());
        ::unlink(file.c_str());
    }
}

/// Ends the save that the journal in `file` tells of, as far as the folders that it names vouch for it.
void EndInterruptedSave(const std::filesystem::path& file) {
    bool unreadable = false;
    const auto found = ReadJournal(file, kUndoSuffix, unreadable);
    if (!found) return;
    const Journal* const journal = &found->journal;
    const std::string& text = found->text;
    // Whether the save was committed is told by the primary's folder alone; while that cannot be read, as when it is
    // on a disk that is away, nothing is done.
    const Presence primary = PresenceOf(journal->primary, text);
    const Presence undoMark = PresenceOf(WithSuffix(journal->primary, kUndoSuffix), text);
    const bool committed = primary == Presence::Holds;
    const bool undoing = primary == Presence::Absent && undoMark == Presence::Holds;
    const bool neverCommitted = primary == Presence::Absent && undoMark == Presence::Absent;
    // A folder vouches for the save when it holds the same journal, or, for the primary's, its undo mark.
    const auto vouches = [&](const std::filesystem::path& folder) {
        const auto copy = folder / journal->primary.filename();
        return Holds(copy, text) || (undoing && copy == journal->primary);
    };
    const bool allVouch = std::ranges::all_of(
        journal->changes, [&](const Change& change) { return vouches(change.target.parent_path()); });
    if (committed) {
        // The journal of a folder goes only once every file of the save is in place, so a folder without one is done.
        Journal vouched = *journal;
        std::erase_if(vouched.changes, [&](const Change& change) { return !vouches(change.target.parent_path()); });
        std::erase_if(vouched.copies, [&](const auto& copy) { return copy != journal->primary && !Holds(copy, text); });
        RollForward(vouched);
    } else if (undoing && allVouch) {
        RollBack(*journal);
    } else if (neverCommitted && std::ranges::none_of(journal->changes, [](const Change& change) {
                   return IsWrittenFile(change.target, change.written);
               })) {
        // Never committed: only what the save staged goes, in the folders that vouch for it, the primary's by the
        // journal that it had yet to put in place. A target that holds what the save wrote tells otherwise.
        const auto vouchesForStaging = [&](const std::filesystem::path& folder) {
            return vouches(folder) || Holds(WithSuffix(folder / journal->primary.filename(), kPendingSuffix), text);
        };
        for (const auto& change : journal->changes) {
            if (!vouchesForStaging(change.target.parent_path())) continue;
            ::unlink(change.staged.c_str());
            if (change.replaces) ::unlink(change.backup.c_str());
        }
        for (const auto& copy : journal->copies) {
            if (const auto pending = WithSuffix(copy, kPendingSuffix); Holds(pending, text)) ::unlink(pending.c_str());
        }
        for (const auto& copy : journal->copies) {
            if (Holds(copy, text)) ::unlink(copy.c_str());
        }
    }
}

}  // namespace

void ReplaceFiles(const std::vector<FileContent>& files) {
    if (files.empty()) return;
    // A save that a dead process left must not be finished over this one later.
    std::vector<std::filesystem::path> folders;
    for (const auto& each : files) {
        if (std::ranges::find(folders, each.file.parent_path()) == folders.end())
            folders.push_back(each.file.parent_path());
    }
    for (const auto& folder : folders) FinishInterruptedSaves(folder);
    FileSetSave{files}.Run();
}

void FinishInterruptedSavesOnce(const std::filesystem::path& folder) noexcept {
    try {
        static std::set<std::filesystem::path> done;
        if (done.insert(folder).second) FinishInterruptedSaves(folder);
    } catch (...) {
        // Tried again at the next save into the folder.
    }
}

void FinishInterruptedSaves(const std::filesystem::path& folder) noexcept {
    try {
        std::vector<std::filesystem::path> journals;
        std::vector<std::filesystem::path> intents;
        // Read with the system's calls: the standard library's directory iterator ends the process when it cannot
        // allocate.
        const std::unique_ptr<DIR, int (*)(DIR*)> directory{::opendir(folder.c_str()), ::closedir};
        if (!directory) return;
        while (const dirent* entry = ::readdir(directory.get())) {
            const auto path = folder / entry->d_name;
            if (TokenOfJournal(path)) journals.push_back(path);
            if (TokenOfJournal(path, kIntentSuffix)) intents.push_back(path);
        }
        for (const auto& file : journals) EndInterruptedSave(file);
        for (const auto& file : intents) EndAbandonedStaging(file);
    } catch (...) {
        // Tried again at the next save into the folder.
    }
}
