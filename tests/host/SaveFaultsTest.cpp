#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <sstream>

#include "product/QORIProduct.h"
#include "runtime/QORScopeExit.h"
#include "support/Checks.h"
#include "support/SampleModels.h"

// The calls by which a save reaches the file system are taken over here, so that a test can make any one of them fail,
// or kill the process at it. Until a fault is armed they do what they always do.

namespace {

enum class Fault { Fail, Kill };

struct Armed;
Armed* armed = nullptr;
/// Whether the file system is one without second names for a file, as many that removable disks and shares have.
bool withoutHardLinks = false;

/// Strikes the `at`th call of the file system that is made while it lives. Writes are cut into small pieces
/// meanwhile, so that a save takes many of them.
struct Armed {
    Armed(Fault kind, int call, int failure = EIO) : fault{kind}, at{call}, error{failure} { armed = this; }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    ~Armed() { armed = nullptr; }

    Fault fault;
    int at;
    /// What the failing call sets `errno` to.
    int error;
    int calls = 0;
    bool hit = false;
};

/// Counts a call; answers whether it is to fail, and does not return when it is to die.
bool Strikes() {
    if (!armed || ++armed->calls != armed->at) return false;
    armed->hit = true;
    if (armed->fault == Fault::Kill) std::raise(SIGKILL);
    errno = armed->error;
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

int link(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("link");
    if (Strikes()) return -1;
    if (withoutHardLinks) {
        errno = EPERM;
        return -1;
    }
    return next(from, to);
}

int unlink(const char* path) {
    static auto* const next = Next<int(const char*)>("unlink");
    return Strikes() ? -1 : next(path);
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

    /// Those that a user sees, and once the file has been opened again, any at all.
    int FilesInFolder() const {
        return static_cast<int>(std::ranges::count_if(
            std::filesystem::directory_iterator{folder.Path()},
            [](const auto& entry) { return !entry.path().filename().string().starts_with("."); }));
    }
    int FilesInFolderOnceOpened() const {
        const pid_t child = fork();
        if (child == 0) {
            QORDocumentServices::CloseAll();
            _exit(QORTry([&] { QORDocumentServices::Open(file); }) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator{folder.Path()}));
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "part";
    Chain chain;
    std::string old, fresh;
};

/// The names of the hidden files of a folder and those under it.
std::vector<std::string> HiddenFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (const auto name = entry.path().filename().string(); name.starts_with(".")) names.push_back(name);
    }
    return names;
}

/// Runs `work` in a child process, which ends with it; answers whether it succeeded.
bool InAChild(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(QORTry(work) ? 0 : 1);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs `work` in a child process that is killed at the `call`th call of the file system; answers whether the child
/// ran to its end before that call came.
bool FinishesBeforeCall(int call, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        const Armed fault{Fault::Kill, call};
        _exit(QORTry(work) ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return true;
}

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
        EXPECT_EQ(part.FilesInFolder(), 1);
        EXPECT_EQ(part.FilesInFolderOnceOpened(), 1) << "a temporary file stayed behind";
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
        if (FinishesBeforeCall(call, [&] { Documents::Save(part.chain.part.Document()); })) break;
        const std::string text = TextOf(part.file);
        old += text == part.old;
        fresh += text == part.fresh;
        EXPECT_TRUE(text == part.old || text == part.fresh) << "a mixture";
        EXPECT_EQ(part.FilesInFolderOnceOpened(), 1) << "what the save left behind";
        const std::string opened = TextOf(part.file);
        EXPECT_TRUE(opened == part.old || opened == part.fresh) << "a mixture";
        part.Restore();
    }
    EXPECT_GT(old, 6);
    EXPECT_GE(fresh, 1);
}

using Files = std::map<std::string, std::string>;

/// The files of a folder and those under it that a user sees, by their paths from the folder.
Files VisibleFilesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
            files[relative(entry.path(), folder).string()] = TextOf(entry.path());
    }
    return files;
}

/// A product of two parts, saved, then changed: the chain's ratio is set and a new part is added, so that a save
/// replaces two files, leaves one and writes one anew. `old` holds the files as saved, `fresh` as the save of the
/// change writes them. The chain can have a folder of its own, "parts", beside that of the others, "main", so that the
/// set spans two.
struct ChangedProduct {
    explicit ChangedProduct(bool chainApart = false)
        : main{chainApart ? "main/" : ""}, chainFile{chainApart ? "parts/Chain.QORPart" : "Chain.QORPart"} {
        product->Rename("Product.QORProduct");
        chain.part.Document()->Rename("Chain.QORPart");
        other.Document()->Rename("Other.QORPart");
        if (chainApart) {
            std::filesystem::create_directory(folder / "main");
            std::filesystem::create_directory(folder / "parts");
            Documents::SaveAs(chain.part.Document(), folder / chainFile);
        }
        Components()->AddComponent(PrdGiveDocRootProduct(chain.part.Document()));
        Components()->AddComponent(PrdGiveDocRootProduct(other.Document()));
        Save();
        old = VisibleFilesIn(folder.Path());
        chain.Ratio()->Valuate(0.25);
        added.Document()->Rename("Added.QORPart");
        Components()->AddComponent(PrdGiveDocRootProduct(added.Document()));
        EXPECT_TRUE(InAChild([&] { Save(); }));
        fresh = VisibleFilesIn(folder.Path());
        Restore();
    }

    QORIAProducts_var Components() const { return QORIAProducts_var{PrdGiveDocRootProduct(product)}; }
    void Save() const { Documents::SaveAll(product, folder / main); }

    /// Puts the old files back.
    void Restore() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Path()}) {
            if (!entry.is_directory()) remove(entry.path());
        }
        for (const auto& [name, text] : old) std::ofstream{folder / name} << text;
    }

    /// What `StorageNames` gives before the save and after it.
    std::vector<std::string> OldNames() const {
        return {main + "Product.QORProduct", chainFile, main + "Other.QORPart", ""};
    }
    std::vector<std::string> NewNames() const {
        return {main + "Product.QORProduct", chainFile, main + "Other.QORPart", main + "Added.QORPart"};
    }

    /// The files that the documents say that they are in; none for one that has none.
    std::vector<std::string> StorageNames() const {
        std::vector<std::string> names;
        for (const auto& document : {product, chain.part.Document(), other.Document(), added.Document()}) {
            const auto& file = document->GetStorageName();
            names.push_back(file.empty() ? "" : relative(file, folder.Path()).string());
        }
        return names;
    }

    std::string main, chainFile;
    TemporaryFolder folder;
    QORDocument_var product = Documents::New(kProductDocument);
    Chain chain;
    QORPartModeller other, added;
    Files old, fresh;
};

TEST(SaveUnderFaults, TheChangedProductReplacesTwoFilesKeepsOneAndWritesOne) {
    const ChangedProduct fixture;
    ASSERT_EQ(fixture.old.size(), 3);
    ASSERT_EQ(fixture.fresh.size(), 4);
    EXPECT_NE(fixture.fresh.at("Chain.QORPart"), fixture.old.at("Chain.QORPart"));
    EXPECT_NE(fixture.fresh.at("Product.QORProduct"), fixture.old.at("Product.QORProduct"));
    EXPECT_EQ(fixture.fresh.at("Other.QORPart"), fixture.old.at("Other.QORPart"));
}

TEST(SaveUnderFaults, AFailedCallLeavesEveryFileAndEveryDocumentAsItWas) {
    // A full disk; a disk that fails, under a set in two folders, and on a disk without hard links.
    struct Trial {
        int failure;
        bool chainApart, withoutLinks;
    };
    for (const auto& [failure, chainApart, withoutLinks] :
         {Trial{ENOSPC, false, false}, Trial{EIO, true, false}, Trial{EIO, false, true}}) {
        const QORScopeExit linksBack{[] { withoutHardLinks = false; }};
        int failures = 0;
        for (int call = 1;; ++call) {
            SCOPED_TRACE(testing::Message() << std::strerror(failure) << (chainApart ? " in two folders" : "")
                                            << (withoutLinks ? " without hard links" : "") << " at call " << call);
            withoutHardLinks = false;
            const ChangedProduct fixture{chainApart};
            withoutHardLinks = withoutLinks;
            std::string error;
            {
                const Armed fault{Fault::Fail, call, failure};
                error = ErrorOf([&] { fixture.Save(); });
                if (!fault.hit) break;
            }
            if (error == "no error") {
                // Only syncing folders and removing what the save no longer needs come after the renamings.
                EXPECT_EQ(VisibleFilesIn(fixture.folder.Path()), fixture.fresh);
                EXPECT_EQ(fixture.StorageNames(), fixture.NewNames());
                EXPECT_FALSE(fixture.product->IsDirty());
                continue;
            }
            ++failures;
            EXPECT_THAT(error, HasSubstr(std::strerror(failure)));
            EXPECT_THAT(error, HasSubstr("None of the documents was saved"));
            EXPECT_THAT(error, HasSubstr("Added.QORPart"));
            EXPECT_EQ(VisibleFilesIn(fixture.folder.Path()), fixture.old);
            EXPECT_EQ(fixture.StorageNames(), fixture.OldNames());
            EXPECT_TRUE(fixture.product->IsDirty());
            EXPECT_TRUE(fixture.chain.part.Document()->IsDirty());

            // Nothing of the failed save stands in the way of the next one.
            fixture.Save();
            EXPECT_EQ(VisibleFilesIn(fixture.folder.Path()), fixture.fresh);
            EXPECT_EQ(fixture.StorageNames(), fixture.NewNames());
        }
        // Three files written in pieces, synced and renamed, and a journal for them.
        EXPECT_GT(failures, 20);
    }
}

TEST(SaveUnderFaults, AProcessKilledAtAnyCallLeavesTheOldSetOrTheNewOneOnceAFileIsOpened) {
    for (const bool chainApart : {false, true}) {
        SCOPED_TRACE(chainApart ? "in two folders" : "in one folder");
        const ChangedProduct fixture{chainApart};
        int old = 0;
        int fresh = 0;
        for (int call = 1;; ++call) {
            SCOPED_TRACE(call);
            if (FinishesBeforeCall(call, [&] { fixture.Save(); })) break;
            const auto openInASessionOfItsOwn = [&](const std::string& file) {
                EXPECT_TRUE(InAChild([&] {
                    Documents::CloseAll();
                    Documents::Open(fixture.folder / file);
                })) << file;
            };
            // The user opens one of the parts; with two folders, first the one apart while the other is away.
            if (chainApart) {
                std::filesystem::rename(fixture.folder / "main", fixture.folder / "away");
                openInASessionOfItsOwn(fixture.chainFile);
                std::filesystem::rename(fixture.folder / "away", fixture.folder / "main");
                openInASessionOfItsOwn(fixture.chainFile);
            }
            openInASessionOfItsOwn(fixture.main + "Other.QORPart");
            const Files files = VisibleFilesIn(fixture.folder.Path());
            old += files == fixture.old;
            fresh += files == fixture.fresh;
            EXPECT_TRUE(files == fixture.old || files == fixture.fresh) << "a mixture";
            EXPECT_THAT(HiddenFilesIn(fixture.folder.Path()), testing::IsEmpty()) << "what the save left behind";
            fixture.Restore();
        }
        EXPECT_GT(old, 20);
        EXPECT_GE(fresh, 3);
    }
}

TEST(SaveUnderFaults, ASetWhoseFolderCannotBeWrittenIsNotSavedAndCanBeSavedElsewhere) {
    const ChangedProduct fixture;
    std::ofstream{fixture.folder / "not a folder"} << "text";
    const std::string error = ErrorOf([&] { Documents::SaveAll(fixture.product, fixture.folder / "not a folder"); });
    EXPECT_THAT(error, HasSubstr("Not a directory"));
    EXPECT_THAT(error, HasSubstr("None of the documents was saved"));
    auto expected = fixture.old;
    expected["not a folder"] = "text";
    EXPECT_EQ(VisibleFilesIn(fixture.folder.Path()), expected);
    EXPECT_EQ(fixture.StorageNames(), fixture.OldNames());

    std::filesystem::create_directory(fixture.folder / "elsewhere");
    Documents::SaveAll(fixture.product, fixture.folder / "elsewhere");
    EXPECT_EQ(fixture.added.Document()->GetStorageName(), fixture.folder / "elsewhere/Added.QORPart");
    EXPECT_EQ(fixture.fresh.at("Chain.QORPart"), TextOf(fixture.folder / "Chain.QORPart"));
}

/// Whether the folder holds a committed journal and a staged file that it has yet to put in place.
bool HoldsAStoppedSave(const std::filesystem::path& folder) {
    bool journal = false;
    bool staged = false;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        const auto name = entry.path().filename().string();
        // A journal's name is the prefix and a token, with nothing after.
        journal = journal || (name.starts_with(".saveset-") && name.find('.', 1) == std::string::npos);
        staged = staged || name.starts_with(".saving-");
    }
    return journal && staged;
}

/// The files are those that the last save wrote, and stay so when one of them is opened.
void ExpectTheLastSaveStands(const ChangedProduct& fixture) {
    const Files saved = VisibleFilesIn(fixture.folder.Path());
    EXPECT_NE(saved.at("Chain.QORPart"), fixture.fresh.at("Chain.QORPart"));
    ASSERT_TRUE(InAChild([&] {
        Documents::CloseAll();
        Documents::Open(fixture.folder / "Product.QORProduct");
    }));
    EXPECT_EQ(VisibleFilesIn(fixture.folder.Path()), saved);
    EXPECT_FALSE(HoldsAStoppedSave(fixture.folder.Path()));
}

TEST(SaveUnderFaults, ASaveThatAProcessLeftHalfDoneIsFinishedBeforeTheNextAndNeverOverIt) {
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "the part alone" : "the whole set");
        const ChangedProduct fixture;
        for (int call = 1;; ++call) {
            ASSERT_FALSE(FinishesBeforeCall(call, [&] { fixture.Save(); })) << "no call left a save half done";
            if (HoldsAStoppedSave(fixture.folder.Path())) break;
            fixture.Restore();
        }
        // This session never saw the other one die, and saves a later change into the same folder. The set finds
        // the new part's file that the other one put in place, and saves nothing.
        fixture.chain.Ratio()->Valuate(0.75);
        if (!alone) {
            EXPECT_THAT(ErrorOf([&] { fixture.Save(); }), HasSubstr("Added.QORPart exists already"));
            EXPECT_EQ(VisibleFilesIn(fixture.folder.Path()), fixture.fresh);
            EXPECT_FALSE(HoldsAStoppedSave(fixture.folder.Path()));
            continue;
        }
        Documents::Save(fixture.chain.part.Document());
        ExpectTheLastSaveStands(fixture);
    }
}

std::string Field(const std::string& text) { return std::to_string(text.size()) + ":" + text; }

/// A committed journal that tells a save to put a file of this folder in place of `target`.
void PlantJournal(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const std::string token = "0123456789abcdef";
    const auto staged = folder / (".saving-" + token + "-0");
    std::ofstream{staged} << "overwritten";
    struct stat status {};
    ASSERT_EQ(stat(staged.c_str(), &status), 0);
    const auto journal = folder / (".saveset-" + token);
    std::ofstream{journal} << "QORSaveSet 1\n"
                           << Field(journal.string()) << Field("1") << Field(journal.string()) << Field("1")
                           << Field("R") << Field(target.string()) << Field(staged.string())
                           << Field((target.parent_path() / (".saved-" + token + "-0")).string())
                           << Field(std::to_string(status.st_dev)) << Field(std::to_string(status.st_ino));
}

TEST(SaveUnderFaults, AJournalFoundBesideADocumentActsOnNoFolderThatHoldsNoneOfItsCopies) {
    const TemporaryFolder shared;
    const TemporaryFolder elsewhere;
    const Chain chain;
    Documents::SaveAs(chain.part.Document(), shared / "Host.QORPart");
    Documents::CloseAll();
    std::ofstream{elsewhere / "victim.txt"} << "precious";
    // As if a save of a file in `elsewhere` had stopped, without the journal that such a save leaves there.
    PlantJournal(shared.Path(), elsewhere / "victim.txt");
    Documents::Open(shared / "Host.QORPart");
    EXPECT_EQ(TextOf(elsewhere / "victim.txt"), "precious");
    EXPECT_TRUE(std::filesystem::exists(shared / ".saveset-0123456789abcdef")) << "a foreign journal is left alone";
}

TEST(SaveUnderFaults, ANewFileThatADeadSaveIsToPutInPlaceIsNotSavedOver) {
    const ChangedProduct fixture;
    for (int call = 1;; ++call) {
        ASSERT_FALSE(FinishesBeforeCall(call, [&] { fixture.Save(); })) << "no call left the new part out";
        if (HoldsAStoppedSave(fixture.folder.Path()) && !std::filesystem::exists(fixture.folder / "Added.QORPart"))
            break;
        fixture.Restore();
    }
    // Another set of this session has a new part of the same name.
    const QORDocument_var product = Documents::New(kProductDocument);
    product->Rename("Second.QORProduct");
    const QORPartModeller part;
    part.Document()->Rename("Added.QORPart");
    QORIAProducts_var { PrdGiveDocRootProduct(product) } -> AddComponent(PrdGiveDocRootProduct(part.Document()));
    EXPECT_THAT(ErrorOf([&] { Documents::SaveAll(product, fixture.folder.Path()); }), HasSubstr("exists already"));
    EXPECT_EQ(TextOf(fixture.folder / "Added.QORPart"), fixture.fresh.at("Added.QORPart"));
}

}  // namespace
