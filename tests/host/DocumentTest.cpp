/*
 * Checks what a document keeps when it is saved, closed and opened again, how links between
 * documents behave meanwhile, and how a failed open or save leaves files and session. The tests
 * build small parts, send them through files in a temporary folder and compare values, positions,
 * dirty states or error texts afterwards. Open documents are shared by the whole process, so
 * several tests close them first, to make the next Open read the file.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "feature/QORStartUp.h"
#include "support/Checks.h"
#include "support/SampleModels.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using Documents = QORDocumentServices;

// Copies the stream buffer unformatted, so spaces and line breaks survive. A file that is empty or
// cannot be opened gives an empty string.
std::string TextOf(const std::filesystem::path& file) {
    return (std::ostringstream{} << std::ifstream{file}.rdbuf()).str();
}

TEST(Document, KeepsEveryKindOfAttributeItsIdentityAndItsDirtyState) {
    const TemporaryFolder folder;
    const auto catalog = Documents::New(kCatalogDocument);
    const QORISpecAttrAccess_var feature =
        QORCreateFeature(catalog->GetMainContainer(), "Features.feat", "QORFeatureGroup", "Größe \"1\"\n");
    // These values are easily damaged by a text format: 0.1 + 0.2 is not the double 0.3 and is
    // compared exactly, the text is not ASCII, and the bytes include 0 and 255. The feature's name
    // adds quotes and a line break.
    const std::vector<std::pair<QORAttrKind, QORAttrValue>> values{{QORAttrKind::Boolean, true},
                                                                   {QORAttrKind::Integer, -7},
                                                                   {QORAttrKind::Real, 0.1 + 0.2},
                                                                   {QORAttrKind::Text, QORUnicodeString{"é"}},
                                                                   {QORAttrKind::Bytes, QORBytes{0, 255, 16}}};
    for (const auto& [kind, value] : values)
        feature->AddAttribute(QORISpecAttrKey::Single(std::string{QORNameOf(kind)}, kind)).SetValue(value);
    // An attribute without a value must come back as present but unvalued, and one that was
    // removed must not come back at all.
    feature->AddAttribute(QORISpecAttrKey::Single("Unvalued", QORAttrKind::Text));
    feature->RemoveAttribute("_FtrList");
    const std::string identity = catalog->GetIdentity();
    EXPECT_TRUE(catalog->IsDirty());

    const auto reopened = folder.Reopen(catalog);
    // Reopening closes the first document, which clears the handles to it and to its feature.
    EXPECT_FALSE(catalog || feature);
    EXPECT_EQ(reopened->GetIdentity(), identity);
    // Another spelling of the same path has to give the document that is already open, not a
    // second copy of it.
    EXPECT_EQ(Documents::Open(folder / "." / "reopened"), reopened);
    const auto read = reopened->GetMainContainer()->FindByName("Größe \"1\"\n")[1];
    for (const auto& [kind, value] : values)
        EXPECT_EQ((QORSpecAttribute{read, std::string{QORNameOf(kind)}}.GetValue()), value);
    const QORSpecAttribute unvalued{read, "Unvalued"};
    EXPECT_TRUE(unvalued && !unvalued.TestAttributeValue());
    EXPECT_FALSE((QORSpecAttribute{read, "_FtrList"}));
    EXPECT_TRUE(QORSpecIsInCatalog(read));
    EXPECT_FALSE(reopened->IsDirty());
    unvalued.SetString("now");
    EXPECT_TRUE(reopened->IsDirty());
}

TEST(Document, CannotBeClosedWhileLocked) {
    const auto document = Documents::New(kPartDocument);
    {
        // The inner scope releases the lock at its end, so the same Close that is refused here
        // succeeds afterwards.
        const QORDocumentLock lock{document};
        EXPECT_THAT(ErrorOf([&] { Documents::Close(document); }), HasSubstr("in use"));
    }
    Documents::Close(document);
    EXPECT_FALSE(document);
}

TEST(Document, LinksLoadOnDemandMoveWithTheirFolderAndReadAsAbsentWhenTheFileIsGone) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "a/parts");
    {
        const Chain chain;
        const QORPartModeller user;
        const auto middle = Named(user.AddPointBetween(chain.start, chain.end, 0.5), "Middle");
        Documents::SaveAs(chain.part.Document(), folder / "a/parts/chain");
        Documents::Close(chain.part.Document());
        Documents::SaveAs(user.Document(), folder / "a/user");
        EXPECT_THAT(PositionOf(middle), IsAt(512, 0, 0));
        Documents::CloseAll();
    }
    // The whole folder moves, so a path stored as "a/parts/chain" from the root would now lead
    // nowhere. Only the place of the chain relative to the user part is unchanged.
    std::filesystem::rename(folder / "a", folder / "b");

    const QORPartModeller user{Documents::Open(folder / "b/user")};
    // Opening the user part alone must not load the chain; the count is taken before a position is
    // asked for.
    EXPECT_EQ(Documents::ListDocuments().Size(), 1);
    EXPECT_THAT(PositionOf(user.Find("Middle")), IsAt(512, 0, 0));
    const QORPartModeller chain{Documents::Open(folder / "b/parts/chain")};
    // With the start at x = 0, moving the end to 10 puts the middle at 5. The recomputed position
    // does not make the user part dirty, because nothing that it stores has been edited.
    QORCke_GetParm(chain.Find("End"), "X")->Valuate(10);
    EXPECT_THAT(PositionOf(user.Find("Middle")), IsAt(5, 0, 0));
    EXPECT_FALSE(user.Document()->IsDirty());

    Documents::Close(chain.Document());
    const QORSpecAttribute link{user.Find("Middle"), "End"};
    std::filesystem::remove(folder / "b/parts/chain");
    EXPECT_FALSE(link.GetSpecObject());
    // The new chain has the same path and content but is a different document, so the link must
    // not settle for the file name.
    Documents::SaveAs(Chain{}.part.Document(), folder / "b/parts/chain");
    EXPECT_FALSE(link.GetSpecObject()) << "another document under the same name is not the linked one";
    EXPECT_TRUE(IsConsistent(user.Document()));
}

TEST(Document, ADamagedForeignOrNewerFileIsRefusedByName) {
    const TemporaryFolder folder;
    const auto file = folder / "part";
    Documents::SaveAs(Chain{}.part.Document(), file);
    // Without this, Open would return the document that is still open for this path and never read
    // the altered text.
    Documents::CloseAll();
    const std::string sound = TextOf(file);
    // Changes the first occurrence only. If the old text is missing, find gives npos and replace
    // throws std::out_of_range, so a case cannot silently test the unaltered file after the format
    // changes.
    const auto with = [&](const std::string& old, const std::string& replacement) {
        return std::string{sound}.replace(sound.find(old), old.size(), replacement);
    };

    // Each case pairs a file text with a part of the expected message. Most alter one spot of a
    // sound file, so the tags count: feature 5 is the MainBody, so naming it under Parameters as
    // well gives it two fathers, and turning tag 3 into 2 collides with the existing 2. The long
    // runs of brackets check that deep nesting is refused rather than followed.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a document"},
        {"solid cube", "not a document"},
        {R"({"format":"other"})", "not a document"},
        {std::string(100'000, '['), "not a document"},
        {with(R"("version":1)", R"("version":2)"), "newer version"},
        {sound.substr(0, sound.size() / 2), "cut short"},
        {with(R"("MainBody":[5])", R"("MainBody":)" + std::string(100, '[') + "5" + std::string(100, ']')),
         "nest deeper"},
        {with(R"("version":1)", R"("version":"1")"), "no version"},
        {with(R"("type":"QORPart")", R"("type":"Point")"), "no kind of document"},
        {with(R"("type":"QORPrtCont")", R"("type":"Point")"), "container is unknown"},
        {with(R"("type":"QORPart")", R"("type":"NoKindOfDocument")"), "no kind of document"},
        {with(R"("type":"QORPrtCont")", R"("type":"NoKindOfContainer")"), "container is unknown"},
        {with("Literals.feat", "Other.feat"), "needs the feature catalog Other.feat"},
        {with(R"("type":"Point")", R"("type":"Blob")"), "unknown type"},
        {with(R"("tag":3,)", R"("tag":2,)"), "tag 2"},
        {with(R"("tag":3,)", R"("tag":-3,)"), "out of range"},
        {with(R"("MainBody":[5])", R"("MainBody":[999])"), "leads nowhere"},
        {with(R"("MainBody":[5])", R"("MainBody":[5,5])"), "several values"},
        {with(R"("MainBody":[5])", R"("Main":[5])"), "unknown attribute"},
        {with(R"("Parameters":[6])", R"("Parameters":[5])"), "two fathers"},
        {with(R"("Parameters":[6])", R"("Parameters":[1])"), "cannot be placed under"},
        {with(R"("Value":[0.5])", R"("Value":["half"])"), "wrong kind"},
        {with(R"("container":"Part","tag":1)", R"("container":"Part","tag":2)"), "main features are missing"},
    };
    for (const auto& [text, reason] : cases) {
        // The temporary stream is destroyed at the end of the statement, so the text is written
        // out before Open reads it.
        std::ofstream{file} << text;
        EXPECT_THAT(ErrorOf([&] { Documents::Open(file); }), AllOf(HasSubstr(file.string()), HasSubstr(reason)));
        EXPECT_TRUE(Documents::ListDocuments().IsEmpty()) << reason;
    }
    EXPECT_THAT(ErrorOf([&] { Documents::Open(folder / "absent"); }), HasSubstr("absent cannot be read"));
    // Two cases above name types that do not exist. Reading them must not register those names.
    EXPECT_FALSE(QORLateType::Find("NoKindOfDocument") || QORLateType::Find("NoKindOfContainer"))
        << "what a file names must not stay behind for as long as the process";
}

TEST(Document, ASaveThatCannotFinishSaysWhyAndLeavesTheOldFile) {
    const TemporaryFolder folder;
    const Chain chain;
    Documents::SaveAs(chain.part.Document(), folder / "part");
    const std::string old = TextOf(folder / "part");
    // Gives the document an unsaved change, so a save that got through would alter the file and
    // clear the dirty state.
    chain.Ratio()->Valuate(0.25);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit, to 100 bytes. The hard limit stays, since an ordinary process
    // could not raise it again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with EFBIG, the source of "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = ErrorOf([&] { Documents::Save(chain.part.Document()); });
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(error, HasSubstr("part cannot be saved: File too large"));
    EXPECT_THAT(ErrorOf([&] { Documents::SaveAs(chain.part.Document(), folder / "no/part"); }),
                HasSubstr("No such file"));
    EXPECT_THAT(ErrorOf([&] { Documents::SaveAs(Plate{}.Document(), folder / "part"); }),
                HasSubstr("another open document"));
    EXPECT_EQ(TextOf(folder / "part"), old);
    // A single entry in the folder means that the failed saves left no partial file beside the old
    // one.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator{folder.Path()}), 1);
    EXPECT_TRUE(chain.part.Document()->IsDirty());
}

TEST(Document, WhatDependsOnAClosedDocumentFollowsItWhenItIsOpenedAgain) {
    const TemporaryFolder folder;
    const Chain chain;
    const QORPartModeller user;
    const auto middle = user.AddPointBetween(chain.start, chain.end, 0.5);
    // Computes the middle once before the chain is closed, so the 5 below also shows that the
    // earlier 512 is not kept.
    EXPECT_THAT(PositionOf(middle), IsAt(512, 0, 0));

    const QORPartModeller reopened{folder.Reopen(chain.part.Document())};
    QORCke_GetParm(reopened.Find("End"), "X")->Valuate(10);
    EXPECT_THAT(PositionOf(middle), IsAt(5, 0, 0));
}

TEST(Document, BecomesDirtyWhenALinkedDocumentGetsAnotherFile) {
    const TemporaryFolder folder;
    const Chain chain;
    const QORPartModeller user;
    user.AddLine(chain.start, chain.end);
    // The user part is saved while the chain has no file yet. Saving the chain then changes what
    // the user part must store for its link, so that part becomes dirty although nobody edited it.
    Documents::SaveAs(user.Document(), folder / "user");
    Documents::SaveAs(chain.part.Document(), folder / "chain");
    EXPECT_TRUE(user.Document()->IsDirty());
    EXPECT_FALSE(chain.part.Document()->IsDirty());

    Documents::Save(user.Document());
    // Saving the chain to the file it already has changes nothing for the link, so the user part
    // stays clean this time.
    Documents::Save(chain.part.Document());
    EXPECT_FALSE(user.Document()->IsDirty());
}

}  // namespace
