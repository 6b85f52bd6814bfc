/*
 * Drives the scripting interfaces as a macro would: it opens a saved template, places it on a
 * plate, and then reads and changes the placed result. SavedBoss writes the template to a file and
 * closes its document, so that the factory has to open it again; Macro opens it and sets the first
 * destination, and Place goes from the inputs to the end of one placement. The order is
 * OpenReference, optionally SetInsertionMode, SetDestination, then PutInputData and GetParameter,
 * Instantiate, EndInstantiation; the next placement starts again at SetDestination, and
 * CloseReference releases the reference. Results are judged by the plate's volume, by the order of
 * features and by the journal of calls.
 */
#include <fstream>

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "document/QORDocumentServices.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "scripting/QORIABase.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using enum QORResult;

/// A part document that holds the boss, as a user feature alone or also as a copy template, both named "Boss"; or as a
/// user feature that also gives the sketch of its pocket as the output "Hole"; or whose two inputs share the role "On";
/// or whose centre has the role "`Centre`", in back quotes.
struct SavedBoss {
    // Both puts two templates of one name in the file, so opening "Boss" has to choose between
    // them; the other kinds hold the user feature alone.
    enum class Kinds { UserFeature, Both, WithHole, OneRole, QuotedCentre };

    // Builds the model, applies the variation and saves last, so that the file holds the finished
    // template. The checks are EXPECT because ASSERT returns from its function, which a
    // constructor does not allow.
    explicit SavedBoss(Kinds kinds = Kinds::UserFeature) {
        const BossModel model;
        if (kinds == Kinds::Both) BossTemplate(model);
        const QORIUdfFeatureUser_var feature = BossFeature(model);
        if (kinds == Kinds::WithHole) {
            // The reference counts this added output as number 2. A placed instance gives it to a
            // macro as position 1, as the test of outputs by role shows.
            EXPECT_EQ(feature->AddOutput(model.boss.pocketSketch), QORResult::Ok);
            feature->SetOutputRole(2, "Hole");
        }
        if (kinds == Kinds::OneRole) {
            for (const int number : {1, 2}) EXPECT_EQ(QORIUdfFeature_var(feature)->SetInputRole(number, "On"), Ok);
        }
        if (kinds == Kinds::QuotedCentre) QOREUdfFeatureCommon{feature}.SetInputRole(2, "`Centre`");
        QORDocumentServices::SaveAs(model.plate.Document(), file);
        // Closed here, the document is among the open ones again only after a factory has loaded
        // the file, which is what Opened looks for.
        QORDocumentServices::Close(model.plate.Document());
    }

    /// The document of the reference, once the factory has opened it.
    QORDocument_var Opened() const {
        // Compares the files themselves rather than the spelling of their paths, so two different
        // paths to one file still match.
        for (const auto& document : QORDocumentServices::ListDocuments()) {
            if (std::filesystem::equivalent(document->GetStorageName(), file)) return document;
        }
        return nullptr;
    }
    // False both for an open document without a lock and for one that is not open at all, so a
    // false answer does not prove that the document was closed.
    bool IsLocked() const { return Opened() && Opened()->IsLocked(); }

    // The order of these three members matters: file is built from folder, and path from file, by
    // initialisers that run in order of declaration.
    TemporaryFolder folder;
    std::filesystem::path file = folder / "Boss.QORPart";
    QORScriptText path = QORToScriptText(file.string());
};

/// A plate and its instance factory, open on the boss and ready for inputs.
struct Macro {
    // Leaves the factory with its destination set, so the first Place can follow at once. A failed
    // call here is recorded but does not stop the test.
    explicit Macro(const SavedBoss& saved) {
        EXPECT_EQ(factory->OpenReference(L"Boss", saved.path), Ok);
        EXPECT_EQ(factory->SetDestination(), Ok);
    }

    /// Places a boss on the top face at (x, y) and answers it.
    QORBaseUnknown_var Place(double x, double y) const {
        // Uses up the destination that was set before: a caller that places twice must call
        // SetDestination in between. The reference stays open afterwards, and the answer is null
        // if nothing was handed out.
        EXPECT_EQ(factory->PutInputData(L"Support", plate.TopFace()), Ok);
        EXPECT_EQ(factory->PutInputData(L"Centre", plate.PointAt(x, y)), Ok);
        QORBaseUnknown_var instance;
        EXPECT_EQ(factory->Instantiate(instance), Ok);
        EXPECT_EQ(factory->EndInstantiation(), Ok);
        return instance;
    }

    // Must stay before factory, whose initialiser asks the plate for its part.
    Plate plate;
    QORIAInstanceFactory_var factory = plate.Part();
};

/// Remembers each call that the hooks see: its journal number, and after it its result.
class Journal final : public QORCallRecorder {
public:
    // Entries are added on entry here and on return in AfterCall. For calls that follow one
    // another without nesting, the same index in both lists therefore means the same call.
    void BeforeCall(const QORCall& call) override { before.push_back(call.journalNumber); }
    void AfterCall(const QORCall& call, QORResult result) override { after.emplace_back(call.journalNumber, result); }

    std::vector<int> before;
    std::vector<std::pair<int, QORResult>> after;
};

TEST(InstanceFactory, PlacesTwoBossesAndEachIsAHybridShapeInstance) {
    const SavedBoss saved;
    const Macro macro{saved};
    const auto first = macro.Place(60, 100);
    // The first placement has ended but the reference is still open, so a new destination is
    // enough; OpenReference would fail here.
    ASSERT_EQ(macro.factory->SetDestination(), Ok);
    const auto second = macro.Place(140, 100);
    EXPECT_EQ(macro.factory->CloseReference(), Ok);

    // Both bosses keep the default height of 8, and they stand apart at x = 60 and x = 140, so
    // their volumes simply add up.
    EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), 1e-6);
    EXPECT_FALSE(saved.IsLocked());
    for (const auto& instance : {first, second}) {
        EXPECT_TRUE(instance.Answers<QORIAHybridShapeInstance>());
        EXPECT_TRUE(instance.Answers<QORIAShapeInstance>());
    }
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsConsistent(macro.plate.Document()));
}

TEST(InstanceFactory, TakesAParameterAndAPointMadeAfterTheDestinationWasSet) {
    // With Both, the name opens the copy template instead of the user feature, so the same steps
    // are tried on either kind of template.
    for (const auto kinds : {SavedBoss::Kinds::UserFeature, SavedBoss::Kinds::Both}) {
        SCOPED_TRACE(static_cast<int>(kinds));
        const SavedBoss saved{kinds};
        const Macro macro{saved};
        macro.Place(60, 100);
        ASSERT_EQ(macro.factory->SetDestination(), Ok);
        // Made after SetDestination on purpose: the factory must accept an input that did not
        // exist when the destination was chosen.
        const auto centre = macro.plate.PointAt(140, 100);
        EXPECT_EQ(macro.factory->PutInputData(L"Support", macro.plate.TopFace()), Ok);
        EXPECT_EQ(macro.factory->PutInputData(L"Centre", centre), Ok);
        QORBaseUnknown_var height;
        // The parameter is fetched between SetDestination and Instantiate, so the value written to
        // it applies to the boss that is about to be made.
        ASSERT_EQ(macro.factory->GetParameter(L"Height", height), Ok);
        EXPECT_EQ(QORIAParameter_var(height)->put_Value(12), Ok);
        QORBaseUnknown_var instance;
        EXPECT_EQ(macro.factory->Instantiate(instance), Ok);
        EXPECT_EQ(macro.factory->EndInstantiation(), Ok);
        EXPECT_EQ(macro.factory->CloseReference(), Ok);

        // The heights are 8 for the first boss and 12 for the second: the new value must neither
        // reach back to the instance already placed nor get lost.
        EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);
        EXPECT_TRUE(IsConsistent(macro.plate.Document()));
    }
}

TEST(InstanceFactory, APointMadeInTheBodyAfterTheDestinationWasSetComesBeforeTheInstance) {
    const SavedBoss saved;
    const Macro macro{saved};
    const auto first = macro.Place(60, 100);
    ASSERT_EQ(macro.factory->SetDestination(), Ok);
    // The point follows the part's current feature, which is the place that the instance was given; the instance
    // then goes after it.
    const auto centre = macro.plate.AddPoint({140, 100, 10});
    EXPECT_EQ(macro.factory->PutInputData(L"Support", macro.plate.TopFace()), Ok);
    EXPECT_EQ(macro.factory->PutInputData(L"Centre", centre), Ok);
    QORBaseUnknown_var instance;
    EXPECT_EQ(macro.factory->Instantiate(instance), Ok);
    EXPECT_EQ(macro.factory->EndInstantiation(), Ok);
    // Walks the body from the first boss: next comes the point, then the second boss. The instance
    // depends on the point, so the point has to come earlier.
    EXPECT_EQ(QORIMechanicalFeature_var(first)->GetNext(), centre);
    EXPECT_EQ(QORIMechanicalFeature_var(centre)->GetNext(), instance);
    EXPECT_EQ(QORIAHybridShapeInstance_var(instance)->Compute(), Ok);
    EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), 1e-6);
}

TEST(InstanceFactory, NamesAnInputByItsRoleAsDefinedOrWithoutBackQuotesUnlessTheyCount) {
    const SavedBoss saved{SavedBoss::Kinds::QuotedCentre};
    // With quotes not counting, both spellings reach the input defined as "`Centre`". With quotes
    // counting, the text must match exactly, so plain "Centre" is refused in the last row.
    const struct {
        const wchar_t* role;
        bool quotesCount;
        QORResult answer;
    } cases[] = {
        {L"`Centre`", false, Ok},
        {L"Centre", false, Ok},
        {L"`Centre`", true, Ok},
        {L"Centre", true, Fail},
    };
    for (const auto& [role, quotesCount, answer] : cases) {
        SCOPED_TRACE(testing::Message() << QORFromScriptText(role).Utf8() << (quotesCount ? ", quotes count" : ""));
        // Declared before the macro, so the flag is in force from the opening of the reference
        // until after the macro is destroyed.
        const QORLevelFlagOverride flag{QORUdfLevelManager::BACKQUOTES_UDF, quotesCount};
        const Macro macro{saved};
        EXPECT_EQ(macro.factory->PutInputData(L"Support", macro.plate.TopFace()), Ok);
        EXPECT_EQ(macro.factory->PutInputData(role, macro.plate.PointAt(60, 100)), answer);
        QORBaseUnknown_var instance;
        // A refused input resets the factory, so there is nothing left to instantiate in the
        // failing case.
        if (answer == Ok) {
            EXPECT_EQ(macro.factory->Instantiate(instance), Ok);
        }
        // Closes the reference in both cases, also where Instantiate was not followed by
        // EndInstantiation. The result is not checked.
        macro.factory->CloseReference();
    }
}

TEST(InstanceFactory, RolesThatDifferOnlyByBackQuotesEachReachTheirOwnInput) {
    const TemporaryFolder folder;
    const auto file = folder / "Chain.QORPart";
    {
        // The inner block ends the life of the model and its handles before the factory opens the
        // file that was saved from it.
        const Chain chain;
        const QOREUdfFeatureCommon common{ChainFeature(chain)};
        // Input 1, the start of the chain, is called "End", and input 2, its end, is called
        // "`End`". Without their quotes the two names are the same.
        common.SetInputRole(1, "End");
        common.SetInputRole(2, "`End`");
        QORDocumentServices::SaveAs(chain.part.Document(), file);
        QORDocumentServices::Close(chain.part.Document());
    }
    // Quotes do not count here, which is the case where the two roles could be confused: an exact
    // match has to win over one that ignores the quotes.
    const QORLevelFlagOverride flag{QORUdfLevelManager::BACKQUOTES_UDF, false};
    const Plate plate;
    const QORIAInstanceFactory_var factory = plate.Part();
    ASSERT_EQ(factory->OpenReference(L"Chain", QORToScriptText(file.string())), Ok);
    ASSERT_EQ(factory->SetDestination(), Ok);
    // Input 2 is given first. If the factory treated the roles as one and filled them in turn,
    // this point would become the start and the chain would run the other way.
    EXPECT_EQ(factory->PutInputData(L"`End`", plate.PointAt(1024, 0)), Ok);
    EXPECT_EQ(factory->PutInputData(L"End", plate.PointAt(0, 0)), Ok);
    QORBaseUnknown_var instance;
    EXPECT_EQ(factory->Instantiate(instance), Ok);
    EXPECT_EQ(factory->EndInstantiation(), Ok);
    // The start is the point given as "End" and the end is the one given as "`End`"; both lie at a
    // height of 10, on top of the plate.
    EXPECT_THAT(PositionOf(QORISpecObject_var(instance)), IsAt(Chain::LastPoint({0, 0, 10}, {1024, 0, 10})));
}

TEST(InstanceFactory, OpensTheCopyTemplateBeforeAUserFeatureOfTheSameName) {
    const SavedBoss saved{SavedBoss::Kinds::Both};
    const Macro macro{saved};
    const auto instance = macro.Place(60, 100);
    // A user feature's instance would answer this interface, so its absence shows that the copy
    // template was chosen. The volume then shows that one boss was placed, not one from each
    // template.
    EXPECT_FALSE(instance.Answers<QORIAHybridShapeInstance>());
    EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
}

TEST(InstanceFactory, RefusesCallsOutOfOrderAndChangesNothing) {
    const SavedBoss saved;
    const Plate plate;
    const QORIAInstanceFactory_var factory = plate.Part();
    QORBaseUnknown_var object;
    // With no reference open, each step of the sequence fails. CloseReference is the exception:
    // closing nothing succeeds, so a macro can call it without knowing the state.
    EXPECT_EQ(factory->SetInsertionMode(L"After"), Fail);
    EXPECT_EQ(factory->SetDestination(), Fail);
    EXPECT_EQ(factory->PutInputData(L"Centre", plate.PointAt(0, 0)), Fail);
    EXPECT_EQ(factory->GetParameter(L"Height", object), Fail);
    EXPECT_EQ(factory->Instantiate(object), Fail);
    EXPECT_EQ(factory->EndInstantiation(), Fail);
    EXPECT_EQ(factory->CloseReference(), Ok);

    ASSERT_EQ(factory->OpenReference(L"Boss", saved.path), Ok);
    // A second opening is refused and the first one stays in force, as the lock checked below
    // shows.
    EXPECT_EQ(factory->OpenReference(L"Boss", saved.path), Fail);
    // A reference is open but has no destination yet, so inputs and instantiation are still
    // refused.
    EXPECT_EQ(factory->PutInputData(L"Centre", plate.PointAt(0, 0)), Fail);
    EXPECT_EQ(factory->Instantiate(object), Fail);
    // The mode is case-sensitive: "inside" fails here, while "Inside" is accepted a few lines
    // below.
    EXPECT_EQ(factory->SetInsertionMode(L"inside"), Fail);
    EXPECT_TRUE(saved.IsLocked());
    // The reference is still open: the macro goes on.
    EXPECT_EQ(factory->SetInsertionMode(L"Inside"), Ok);
    EXPECT_EQ(factory->SetDestination(), Ok);
    // Once the destination is set, neither it nor the insertion mode can be changed for this
    // placement.
    EXPECT_EQ(factory->SetDestination(), Fail);
    EXPECT_EQ(factory->SetInsertionMode(L"After"), Fail);
    EXPECT_EQ(factory->CloseReference(), Ok);
    EXPECT_FALSE(saved.IsLocked());
    EXPECT_NEAR(plate.Volume(), Plate::kVolume, 1e-6);
}

// Unlike the early refusals of the previous test, which leave the reference open, these failures
// come after SetDestination and take the factory back to its closed state.
TEST(InstanceFactory, AFailedStepResetsTheFactoryAndUnlocksTheReference) {
    const SavedBoss saved;
    // Each step runs on a macro of its own, because a failure leaves the factory closed and the
    // next step would then fail for that reason alone.
    const std::vector<std::pair<std::string, std::function<QORResult(const Macro&)>>> steps{
        {"unknown role", [](const Macro& macro) { return macro.factory->PutInputData(L"Apex", nullptr); }},
        {"unknown parameter",
         [](const Macro& macro) {
             QORBaseUnknown_var parameter;
             return macro.factory->GetParameter(L"Width", parameter);
         }},
        {"end before instantiating", [](const Macro& macro) { return macro.factory->EndInstantiation(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        const Macro macro{saved};
        // Shows that the lock was there before the step; without this, the check that it is gone
        // would prove nothing.
        ASSERT_TRUE(saved.IsLocked());
        EXPECT_EQ(step(macro), Fail);
        EXPECT_FALSE(saved.IsLocked());
        // SetDestination would succeed on an open reference without a destination, so its failure
        // shows that the reference was given up along with the destination.
        EXPECT_EQ(macro.factory->SetDestination(), Fail);
        EXPECT_EQ(macro.factory->CloseReference(), Ok);
        EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume, 1e-6);
    }
}

TEST(InstanceFactory, OpeningAnUnknownNameOrAMissingOrDamagedFileFailsAndLocksNothing) {
    const SavedBoss saved;
    const auto damaged = saved.folder / "Damaged.QORPart";
    // The text breaks off inside an array. The temporary stream closes at the end of the
    // statement, so the content is on disk before the factory reads the file.
    std::ofstream{damaged} << "{ \"features\": [ 1, 2";
    const auto catalog = saved.folder / "NotAPart.QORCatalog";
    std::ofstream{catalog} << "{}";
    const Plate plate;
    const QORIAInstanceFactory_var factory = plate.Part();
    // The file itself is good and only the name is unknown, so the document is found and read, yet
    // must not stay locked.
    EXPECT_EQ(factory->OpenReference(L"Pillar", saved.path), Fail);
    EXPECT_FALSE(saved.IsLocked());
    for (const auto& file : {saved.folder / "Missing.QORPart", damaged, catalog}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(factory->OpenReference(L"Boss", QORToScriptText(file.string())), Fail);
    }
    // Looks at every open document, not just the saved one, since the failed openings concerned
    // other files as well.
    EXPECT_TRUE(std::ranges::none_of(QORDocumentServices::ListDocuments(),
                                     [](const QORDocument_var& document) { return document->IsLocked(); }));
    // Closed, the factory opens the next reference as if nothing had happened.
    EXPECT_EQ(factory->OpenReference(L"Boss", saved.path), Ok);
    EXPECT_EQ(factory->CloseReference(), Ok);
}

TEST(InstanceFactory, AddInstancePlacesOnTheProposedInputsAndLeavesNothingWhenAStepFails) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        const BossModel model;
        const auto boss = BossFeature(model);
        // The right is taken from the document that holds the reference. The plate is in another
        // document, so placing the boss there counts as a copy between documents.
        if (!allowed)
            QORMmrRightServices::Forbid(model.plate.Document(), QORMmrRightServices::Right::CopyToOtherDocuments);
        const Plate plate;
        // Counted before the call, so that features left behind by a refused placement show up as
        // a larger number.
        const auto members = plate.Container()->ListMembers().Size();
        const QORIAInstanceFactory_var factory = plate.Part();
        QORBaseUnknown_var instance;
        // AddInstance takes the reference object directly: no OpenReference, destination or input
        // is given beforehand.
        EXPECT_EQ(factory->AddInstance(boss, instance), allowed ? Ok : Fail);
        EXPECT_EQ(instance.Answers<QORIAHybridShapeInstance>(), allowed);
        EXPECT_EQ(plate.Container()->ListMembers().Size() > members, allowed);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

// First counts how many features a successful AddInstance creates, then repeats it once for each
// of them with that creation failing. If the count is 3, the loop runs with failing = 1, 2 and 3.
TEST(InstanceFactory, AddInstanceThatFailsLateHandsOutNothingAndLeavesThePartAsItWas) {
    const BossModel model;
    const auto boss = BossFeature(model);
    const int steps = [&] {
        const Plate plate;
        // A fault number of 0 makes no creation fail and only counts them. The plate is made
        // before the counter, so its own features are left out, and the numbers fit the loop
        // below, where the plate also comes first.
        const QORFaultOverride counting{QORFaultSite::FeatureCreation, 0};
        QORBaseUnknown_var instance;
        EXPECT_EQ(QORIAInstanceFactory_var(plate.Part())->AddInstance(boss, instance), Ok);
        return counting.Count();
    }();
    ASSERT_GT(steps, 0);
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        const Plate plate;
        const auto before = plate.Container()->ListMembers().Size();
        QORBaseUnknown_var instance;
        {
            // The fault lasts for this block only, so the checks after it run under normal
            // conditions.
            const QORFaultOverride fault{QORFaultSite::FeatureCreation, failing};
            EXPECT_EQ(QORIAInstanceFactory_var(plate.Part())->AddInstance(boss, instance), Fail);
            // Makes sure that the refusal came from the injected fault and not from some other
            // cause.
            EXPECT_TRUE(fault.HasFailed());
        }
        EXPECT_EQ(instance, nullptr);
        EXPECT_EQ(plate.Container()->ListMembers().Size(), before);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume, 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(InstanceFactory, TheHooksSeeEveryCallWithItsJournalNumberAndResult) {
    const SavedBoss saved;
    // Created before the macro, so that the OpenReference and SetDestination calls of its
    // constructor are recorded as well.
    Journal journal;
    const Macro macro{saved};
    macro.Place(60, 100);
    QORScriptText name;
    macro.factory->get_Name(name);
    QORBaseUnknown_var parent;
    EXPECT_EQ(macro.factory->get_Parent(parent), Ok);
    macro.factory->SetInsertionMode(L"Sideways");
    macro.factory->CloseReference();
    EXPECT_EQ(name, L"QORIAInstanceFactory");
    EXPECT_EQ(parent, QORIAPart_var{macro.plate.Part()});
    // In order: OpenReference 2, SetDestination 4, two PutInputData 5, Instantiate 7,
    // EndInstantiation 8, get_Name 12, get_Parent 11, SetInsertionMode 3, CloseReference 9. The
    // calls on the plate leave no entry.
    EXPECT_THAT(journal.before, testing::ElementsAre(2, 4, 5, 5, 7, 8, 12, 11, 3, 9));
    EXPECT_EQ(journal.after.size(), journal.before.size());
    // Index 8, the ninth call, is SetInsertionMode with the unknown mode "Sideways". A call that
    // fails is reported like any other, with its result.
    EXPECT_EQ(journal.after[8], std::pair(3, Fail));
}

TEST(PlacedFeatureScripting, AMacroReadsAndSetsInputsAndReadsParametersAndOutputs) {
    const SavedBoss saved;
    const Macro macro{saved};
    const QORIAHybridShapeInstance_var boss = macro.Place(60, 100);
    ASSERT_TRUE(boss);

    // Starts at a value that no count can have, so a call that left it untouched would be noticed.
    int count = -1;
    EXPECT_EQ(boss->GetInputsNumber(count), Ok);
    EXPECT_EQ(count, 2);
    // The face is a boundary, a scripting object; the point has none, and is handed out as it is.
    QORBaseUnknown_var support;
    QORBaseUnknown_var centre;
    EXPECT_EQ(boss->GetInput(L"Support", support), Ok);
    EXPECT_TRUE(support.Answers<QORIABoundary>());
    // GetInput hands out scripting objects only, so it fails for the point and leaves null, while
    // GetInputData answers the same input as the plain object.
    EXPECT_EQ(boss->GetInput(L"Centre", centre), Fail);
    EXPECT_EQ(centre, nullptr);
    EXPECT_EQ(boss->GetInputData(L"Centre", centre), Ok);
    EXPECT_THAT(PositionOf(centre), IsAt(60, 100, 10));
    QORBaseUnknown_var atPosition;
    // Position 2 is the centre, so access by position must give the same object as access by role,
    // and GetInputFromPosition must fail just as GetInput does.
    EXPECT_EQ(boss->GetInputDataFromPosition(2, atPosition), Ok);
    EXPECT_EQ(atPosition, centre);
    EXPECT_EQ(boss->GetInputFromPosition(2, atPosition), Fail);
    EXPECT_EQ(boss->GetInput(L"Apex", atPosition), Fail);

    // Its published parameter is a literal copy, which the placed instance gives by position only.
    QORBaseUnknown_var height;
    QORBaseUnknown_var none;
    EXPECT_EQ(boss->GetParametersNumber(count), Ok);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(boss->GetParameterFromPosition(1, height), Ok);
    EXPECT_EQ(boss->GetParameterFromPosition(2, none), Fail);
    EXPECT_EQ(boss->GetParameter(L"Height", none), Fail);
    double value = 0;
    EXPECT_EQ(QORIAParameter_var(height)->get_Value(value), Ok);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(boss->GetOutputsNumber(count), Ok);
    EXPECT_EQ(count, 0);
    QORBaseUnknown_var output;
    EXPECT_EQ(boss->GetOutputFromPosition(1, output), Fail);
    EXPECT_EQ(boss->GetOutput(L"Main result", output), Fail);
    EXPECT_EQ(output, nullptr);

    // A new input, and a new value, given as a macro holds them.
    EXPECT_EQ(boss->PutInputData(L"Centre", macro.plate.PointAt(100, 60)), Ok);
    EXPECT_EQ(boss->GetInputData(L"Centre", centre), Ok);
    EXPECT_THAT(PositionOf(centre), IsAt(100, 60, 10));
    // Setting is more liberal than reading: PutInput accepts the point, although GetInput could
    // not hand one out.
    EXPECT_EQ(boss->PutInput(L"Centre", macro.plate.PointAt(140, 60)), Ok);
    EXPECT_EQ(boss->PutInput(L"Apex", macro.plate.PointAt(0, 0)), Fail);
    EXPECT_EQ(boss->PutInput(L"Centre", nullptr), Fail);
    EXPECT_EQ(QORIAParameter_var(height)->put_Value(12), Ok);
    // The boss has moved and grown from 8 to 12, and after Compute the volume contains it once, at
    // its new height.
    EXPECT_EQ(boss->Compute(), Ok);
    EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
    // The centre is still the last one accepted, at (140, 60): the two refused calls before the
    // computation changed nothing.
    EXPECT_EQ(boss->GetInputData(L"Centre", centre), Ok);
    EXPECT_THAT(PositionOf(centre), IsAt(140, 60, 10));
    // The temporary folder lives until the end of the whole statement, so it still exists while
    // the reopened document is checked.
    EXPECT_TRUE(IsConsistent(TemporaryFolder{}.Reopen(macro.plate.Document())));
}

TEST(PlacedFeatureScripting, ANameAFatherAndTheBaseOperationsUnderTheJournalNumbersOfEachInterface) {
    const SavedBoss saved;
    const Macro macro{saved};
    const auto placed = macro.Place(60, 100);
    QORBaseUnknown_var scripting;
    ASSERT_EQ(QORIBaseAccess_var(placed)->GetScriptingObject(scripting), Ok);
    EXPECT_TRUE(scripting.Answers<QORIAHybridShapeInstance>());

    // Starts after the placement, so the list at the end holds just the calls made from here on.
    const Journal journal;
    QORScriptText name;
    // The name is set through one interface and read back through another, and the alias agrees:
    // all of them share a single name.
    EXPECT_EQ(QORIABase_var(placed)->put_Name(L"Left boss"), Ok);
    EXPECT_EQ(QORIAShapeInstance_var(placed)->get_Name(name), Ok);
    EXPECT_EQ(name, L"Left boss");
    EXPECT_EQ(QORAliasOf(placed), "Left boss");
    QORBaseUnknown_var parent;
    QORBaseUnknown_var item;
    QORBaseUnknown_var application;
    EXPECT_EQ(QORIAHybridShapeInstance_var(placed)->get_Parent(parent), Ok);
    EXPECT_EQ(parent, QORISpecObject_var(placed)->GetFather());
    EXPECT_EQ(QORIAHybridShapeInstance_var(placed)->GetItem(L"Anything", item), Fail);
    EXPECT_EQ(QORIABase_var(placed)->get_Application(application), Ok);
    // The father is not a shape that was appended to this instance, so there is nothing to remove.
    EXPECT_EQ(QORIAHybridShapeInstance_var(placed)->RemoveHybridShape(parent), Fail);

    const auto extra = macro.plate.PointAt(0, 0);
    EXPECT_EQ(QORIAHybridShapeInstance_var(placed)->AppendHybridShape(extra), Ok);
    EXPECT_EQ(QORIAHybridShapeInstance_var(placed)->AppendHybridShape(nullptr), Fail);
    EXPECT_EQ(extra->GetFather(), placed);
    // In order: put_Name 4, get_Name 16, get_Parent 18, GetItem 21, get_Application 1,
    // RemoveHybridShape 16, AppendHybridShape 15 twice. The number 16 appears for two different
    // methods because the numbering belongs to the interface through which the call is made.
    EXPECT_THAT(journal.before, testing::ElementsAre(4, 16, 18, 21, 1, 16, 15, 15));
}

}  // namespace

namespace {

TEST(InstanceFactory, APointMadeInTheBodyAfterAnInstanceGoesBeforeTheNextCopies) {
    const SavedBoss saved{SavedBoss::Kinds::Both};
    const Plate plate;
    const QORIAInstanceFactory_var factory = plate.Part();
    ASSERT_EQ(factory->OpenReference(L"Boss", saved.path), Ok);
    QORListValQORISpecObject_var centres;
    for (const double x : {60.0, 140.0}) {
        ASSERT_EQ(factory->SetDestination(), Ok);
        // After the first boss the place is after its last copy, where the new point is made too.
        centres.Append(plate.AddPoint({x, 100, 10}));
        EXPECT_EQ(factory->PutInputData(L"Support", plate.TopFace()), Ok);
        EXPECT_EQ(factory->PutInputData(L"Centre", centres.Last()), Ok);
        QORBaseUnknown_var height;
        ASSERT_EQ(factory->GetParameter(L"Height", height), Ok);
        // The height follows from x, which tells the two bosses apart in the volume: 60 / 5 = 12
        // for the first and 140 / 5 = 28 for the second.
        EXPECT_EQ(QORIAParameter_var(height)->put_Value(x / 5), Ok);
        QORBaseUnknown_var instance;
        EXPECT_EQ(factory->Instantiate(instance), Ok);
        EXPECT_EQ(factory->EndInstantiation(), Ok);
    }
    EXPECT_EQ(factory->CloseReference(), Ok);

    // Lists count from 1. With ten children, for instance, the second point must be number 6 and
    // the copies made from it numbers 7 to 10.
    const auto body = QORIDescendants_var(plate.MainBody())->GetDirectChildren();
    // The second point, then the four copies of the second boss.
    EXPECT_EQ(body.Locate(centres[2]), body.Size() - 4);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12) + Boss::Volume(28), 1e-6);
    EXPECT_TRUE(IsConsistent(TemporaryFolder{}.Reopen(plate.Document())));
}

}  // namespace

namespace {

TEST(InstanceFactory, UnderTheOldPlacementTheDestinationIsThePartItself) {
    // A death test gives the switch a process that has not read it yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Expectations that fail in the child process are not seen by the parent, so the child passes
    // them on through its exit code: 0 when all held, 1 otherwise. Leaving through _Exit skips
    // static destructors and exit handlers.
    EXPECT_EXIT(
        {
            setenv("Old_VB_QX_Instantiate", "", 1);
            const SavedBoss saved;
            const Macro macro{saved};
            macro.Place(60, 100);
            EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
            EXPECT_TRUE(IsConsistent(macro.plate.Document()));
            std::_Exit(testing::Test::HasFailure());
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

TEST(InstanceFactory, GivesInputsThatShareARoleInTurn) {
    const SavedBoss saved{SavedBoss::Kinds::OneRole};
    const Macro macro{saved};
    // Both inputs answer to "On". The first call fills input 1, the support, and the second fills
    // input 2, the centre, so the order of these calls decides which is which.
    EXPECT_EQ(macro.factory->PutInputData(L"On", macro.plate.TopFace()), Ok);
    EXPECT_EQ(macro.factory->PutInputData(L"On", macro.plate.PointAt(60, 100)), Ok);
    QORBaseUnknown_var instance;
    EXPECT_EQ(macro.factory->Instantiate(instance), Ok);
    EXPECT_EQ(macro.factory->EndInstantiation(), Ok);
    EXPECT_NEAR(macro.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
}

TEST(PlacedFeatureScripting, AMacroFindsAnOutputByItsRole) {
    const SavedBoss saved{SavedBoss::Kinds::WithHole};
    const Macro macro{saved};
    const QORIAHybridShapeInstance_var boss = macro.Place(60, 100);
    ASSERT_TRUE(boss);
    int count = 0;
    EXPECT_EQ(boss->GetOutputsNumber(count), Ok);
    // The added output alone is counted: the main result is not among the outputs that a macro
    // sees, which is why position 1 is the hole.
    EXPECT_EQ(count, 1);
    QORBaseUnknown_var hole;
    QORBaseUnknown_var first;
    ASSERT_EQ(boss->GetOutput(L"Hole", hole), Ok);
    EXPECT_TRUE(hole.Answers<QORIABase>());
    EXPECT_EQ(boss->GetOutputFromPosition(1, first), Ok);
    EXPECT_EQ(first, hole);
    EXPECT_EQ(boss->GetOutput(L"Rim", first), Fail);
}

TEST(PlacedFeatureScripting, AMacroCountsPositionsInThePresentedOrderAndLeavesOtherHoldersTheirOwn) {
    const BossModel model;
    const auto reference = BossFeature(model);
    // After the swap the presented order is Centre, Support, while the order of the roles stays
    // Support, Centre. The rest of the test tells the two apart by what position 1 gives.
    ASSERT_EQ(QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, 2), Ok);
    const Plate plate;
    const auto placed = QORTemplatePlacement{reference, plate.Part()}
                            .SetInput("Support", plate.TopFace())
                            .SetInput("Centre", plate.PointAt(60, 100))
                            .Finish()[1];
    // Two handles on the same placed object: holder uses the template interface and macro the
    // scripting one, so a state that one leaves behind could be seen by the other.
    const QORIUdfFeatureInstance_var holder = placed;
    const QORIAHybridShapeInstance_var macro = placed;
    const auto roleAt = [&](int position) {
        QORUnicodeString role;
        holder->GetInputRole(position, role);
        return role.Utf8();
    };

    QORBaseUnknown_var first;
    EXPECT_EQ(macro->GetInputDataFromPosition(1, first), Ok);
    EXPECT_THAT(PositionOf(first), IsAt(60, 100, 10));
    // The holder never asked for the presented order, and still counts in the order of the roles.
    EXPECT_EQ(roleAt(1), "Support");
    // Number 2 is the centre in the order of the roles. The macro then finds the new point at its
    // position 1, since it counts in the presented order.
    EXPECT_EQ(holder->SetNewInput(2, QORPathOf(plate.PointAt(100, 60))), Ok);
    EXPECT_EQ(macro->GetInputDataFromPosition(1, first), Ok);
    EXPECT_THAT(PositionOf(first), IsAt(100, 60, 10));

    // One that did keeps it across the macro's calls, until it drops it.
    ASSERT_EQ(holder->Init(), Ok);
    // The count itself is not checked: the call is there to see whether a macro's access ends the
    // presented order that the holder asked for with Init.
    int count = 0;
    EXPECT_EQ(macro->GetInputsNumber(count), Ok);
    EXPECT_EQ(roleAt(1), "Centre");
    ASSERT_EQ(holder->Reset(), Ok);
    EXPECT_EQ(roleAt(1), "Support");
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
}

}  // namespace
