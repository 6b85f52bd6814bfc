/*
 * Runs the checks made on the components of a template, singly through QOREUdfFeatureCommon and
 * together through VerifyComponents. RunCheck and Verify turn both ways into the same pair of
 * result and UTF-8 report, so the same matchers serve either. The tests build small models, put
 * one thing to be found into them and compare the verdict: Fail with a line for a finding, Ok with
 * text for a warning, kClean for neither. Level flags hold while their override object lives, so
 * the block around an override decides which calls it affects.
 */
#include <cstdlib>

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using Common = QOREUdfFeatureCommon;
using Objects = QORListValQORBaseUnknown_var;
using Verdict = std::pair<QORResult, std::string>;

// Equality compares both halves of the pair, so a check that returns Ok but writes a warning does
// not pass for this verdict.
const Verdict kClean{QORResult::Ok, ""};

QORIUdfFeature_var NewTemplate(const QORPartModeller& part) {
    return QORIUdfFactory_var(part.Container())->CreateCopyTemplate();
}

// Passing std::nullopt leaves the choice of components to the template, which then verifies those
// it has stored. The report is new for each call, so no text carries over from an earlier verdict.
Verdict Verify(const QORIUdfFeature_var& reference, const QOROptionalObjects& components) {
    QORUnicodeString report;
    const QORResult result = reference->VerifyComponents(components, report);
    return {result, report.Utf8()};
}

// Takes a pointer to a member of Common and calls it on a temporary, which is enough because the
// answer comes back through the result and the report. Options holds what a check wants beyond
// these two arguments, such as the BRepCheck of VerifyBRep, and is empty for the others.
template <class Check, class... Options>
Verdict RunCheck(Check check, const QOROptionalObjects& components, Options... options) {
    QORUnicodeString report;  // NOLINT(misc-const-correctness): the check writes into it
    const QORResult result = (Common{nullptr}.*check)(components, report, options...);
    return {result, report.Utf8()};
}

/// A failure whose report has a header and then that line alone.
auto FailsWith(const std::string& line) { return Pair(QORResult::Fail, EndsWith(":\n    " + line + "\n")); }

// Places the feature at the set of the chain before naming it. Tests can then pass the set alone
// as component and still have the feature checked.
QORISpecObject_var Put(const Chain& chain, const QORISpecObject_var& feature, const QORUnicodeString& name) {
    QORMmrPlace(feature, QORMmiDestination::At(chain.set));
    return Named(feature, name);
}

QORISpecObject_var AddImport(const Chain& chain, const QORISpecObject_var& source, const QORUnicodeString& name) {
    return Put(chain, QORMfImportServices::CreateImport(source, chain.part.Container()), name);
}

// The boss stands on a face of the plate, which is not among the components, and still no check
// objects. The second turn passes no list at all, to a template that has just been made and was
// given no components.
TEST(Verification, FindsNothingInTheBossNorWithoutComponents) {
    const BossModel model{BossModel::On::Face};
    for (const QOROptionalObjects& components : {QOROptionalObjects{model.boss.Features()}, QOROptionalObjects{}}) {
        // VerifyBRep stands apart from the inner loop because it takes one argument more; the
        // other five share a signature and fit one list of member pointers.
        EXPECT_EQ(RunCheck(&Common::VerifyBRep, components, Common::BRepCheck::Errors), kClean);
        for (const auto check : {&Common::VerifyDatum, &Common::VerifyExternalLink, &Common::VerifyImportLink,
                                 &Common::VerifyListAttributes, &Common::VerifyRelation}) {
            EXPECT_EQ(RunCheck(check, components), kClean);
        }
        EXPECT_EQ(Verify(NewTemplate(model.plate), components), kClean);
    }
}

TEST(Verification, FindsAnInputThatCannotBeReplacedAlsoAmongTheStoredComponents) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    Named(chain.points[1], "First");
    // An inactive start point is what the link of First cannot take. The verdict has to be the
    // same for components that are passed and for those stored in the template.
    QORIMechanicalProperties_var(Named(chain.start, "Off"))->InActivate();
    EXPECT_THAT(Verify(reference, chain.points), FailsWith("First (Start) cannot take its input Off"));
    EXPECT_THAT(Verify(reference, std::nullopt), FailsWith("First (Start) cannot take its input Off"));
}

TEST(Verification, FindsAFaceThatAFeatureOutsideHasMade) {
    const BossModel model;
    // The face is picked on the pad of the boss, at the height of the plate's top, so it belongs
    // to the result of the pad although the plate made it. Above rests on this face, and the plate
    // is not in the list.
    const auto platesTop = QORPickFace(model.boss.pad, {10, 10, 10});
    const Objects components{model.boss.pad, Named(model.plate.AddOffsetPlane(platesTop, 1), "Above")};

    EXPECT_THAT(RunCheck(&Common::VerifyBRep, components, Common::BRepCheck::Errors),
                FailsWith("BossPad\\Face, used by Above, depends on Plate, which is not a component."));
    // The same components get Fail from the single check but only a warning, with Ok, from the
    // template as a whole.
    EXPECT_THAT(
        Verify(NewTemplate(model.plate), components),
        Pair(QORResult::Ok, EndsWith(":\n    Above (BossPad\\Face) depends on a shape outside the template.\n")));
}

TEST(Verification, OnlyWarnsOfAColouredFace) {
    const BossModel model;
    const auto face = QORPickFace(model.boss.pad, {10, 10, 10})->Featurize(model.plate.Container());
    QORSpecAttribute{face, "Support"}.Unset();
    // The property marks the face as one that carries a colour. The dependence on Plate is still
    // found, but the result is Ok and the report opens with the colours instead of an error.
    QORIProperty_var(face)->AddProperty("FeatureForColor");
    QORSpecAttribute{model.boss.pad, QORMechanicalKeys::strSelections}.SetSpecObject(face);
    EXPECT_THAT(RunCheck(&Common::VerifyBRep, Objects{model.boss.pad}, Common::BRepCheck::Errors),
                Pair(QORResult::Ok, AllOf(StartsWith("The colours"), HasSubstr("used by BossPad, depends on Plate"))));
}

TEST(Verification, FindsADatumInsideASet) {
    const Chain chain;
    Put(chain, QORMfImportServices::CreateDatum(chain.start, chain.part.Container()), "Frozen");
    // Only the set is passed, so the check has to look at its members to reach the datum. The
    // expected line starts with a space of its own, which makes five after the line break.
    EXPECT_THAT(RunCheck(&Common::VerifyDatum, Objects{chain.set}), FailsWith(" (Frozen) is an isolated datum."));
}

TEST(Verification, FindsALinkIntoAnotherDocumentUnlessItOnlyBringsAValue) {
    const Chain chain;
    const Chain other;
    // The equality links the two documents through a value alone. FailsWith accepts a single line
    // after the header, so the test also fails if this link is reported beside Borrowed.
    QORICkeRelationFactory_var(chain.part.Container())->CreateEquality(chain.Ratio(), other.Ratio());
    AddImport(chain, other.start, "Borrowed");
    EXPECT_THAT(RunCheck(&Common::VerifyExternalLink, Objects{chain.set}),
                FailsWith(" (Borrowed) has such a link. Break the link, or leave the feature out."));

    // A copy template lists the links of its components in the part, a user feature those of its own copies.
    const QORIUdfFactory_var factory = chain.part.Container();
    for (const QORIUdfFeature_var& reference : {factory->CreateCopyTemplate(), factory->CreateUserFeature("Linked")}) {
        SCOPED_TRACE(QORISpecObject_var(reference)->GetType());
        reference->SetComponents(Objects{chain.set});
        QOROptionalObjects links;
        EXPECT_EQ(reference->GetExternalLinks(links), QORResult::Ok);
        // Two links are listed although the check above reports one line: a link can be counted
        // here without being a finding there.
        EXPECT_EQ(QOROrEmpty(links).Size(), 2);
    }
}

TEST(Verification, FindsAnImportOfWhatIsNoComponent) {
    const Chain chain;
    const auto reference = NewTemplate(chain.part);
    // The start point lies outside the set and the last point inside it, so of the two imports
    // just the first may be reported.
    AddImport(chain, chain.start, "Outside");
    AddImport(chain, chain.Last(), "Inside");
    EXPECT_THAT(Verify(reference, Objects{chain.set}),
                FailsWith(" (Outside) imports an element that is not a component."));
    for (const QORLevelFlag flag : {QORUILevelManager::CCPIMPORT, QORUdfLevelManager::ENABLE_EXTREF_INQX}) {
        // The override ends with each turn of the loop, which shows that either flag is enough
        // without the other.
        const QORLevelFlagOverride allowed{flag};
        EXPECT_EQ(Verify(reference, Objects{chain.set}), kClean);
    }
}

TEST(Verification, AcceptsAnImportFromAnotherDocumentOnlyWhenAllowedAndInStep) {
    const Chain chain;
    const Chain other;
    const Objects components{AddImport(chain, other.points[1], "Borrowed")};
    const auto isRefused = FailsWith(" (Borrowed) imports an element of another document.");
    other.points[1]->Update();
    EXPECT_THAT(RunCheck(&Common::VerifyImportLink, components), isRefused);

    const QORLevelFlagOverride allowed{QORUILevelManager::CCPIMPORT};
    EXPECT_EQ(RunCheck(&Common::VerifyImportLink, components), kClean);
    // A new ratio moves the source after the import was accepted. The flag is still set, so the
    // second refusal comes from the import being out of step and not from the other document as
    // such.
    other.Ratio()->Valuate(0.25);
    EXPECT_THAT(RunCheck(&Common::VerifyImportLink, components), isRefused);
}

TEST(Verification, RefusesAnImportFromAnotherDocumentAlsoWhereItWasMadeForAnInput) {
    const Chain chain;
    const Chain other;
    other.points[1]->Update();
    const QORISpecObject_var import =
        Named(QORMfImportServices::CreateImport(other.points[1], chain.part.Container()), "Borrowed");
    // The import is not put into the set; it is reached as the end input of a point that is.
    // Passing the set therefore tests that the check follows inputs too.
    QORSetInput(QORSpecAttribute{chain.points[2], QORMechanicalKeys::strEnd}, import);
    const Objects components{chain.set};
    const auto isRefused = FailsWith(" (Borrowed) imports an element of another document.");
    EXPECT_THAT(RunCheck(&Common::VerifyImportLink, components), isRefused);
    EXPECT_THAT(Verify(NewTemplate(chain.part), components),
                Pair(QORResult::Fail, HasSubstr("(Borrowed) imports an element of another document.")));
    {
        // Here the text alone is examined: the import may no longer be named, while the result and
        // other lines are left open.
        const QORLevelFlagOverride silenced{QORUdfLevelManager::ENABLE_EXTREF_INQX};
        EXPECT_THAT(Verify(NewTemplate(chain.part), components).second, testing::Not(HasSubstr("Borrowed")));
    }
    const QORLevelFlagOverride allowed{QORUILevelManager::CCPIMPORT};
    EXPECT_EQ(RunCheck(&Common::VerifyImportLink, components), kClean);
}

TEST(Verification, FindsARelationThatReadsAParameterOutside) {
    const BossModel model;
    // The formula is a component but the Height it reads is not, and that parameter is what the
    // report names.
    EXPECT_THAT(RunCheck(&Common::VerifyRelation, Objects{model.boss.pocket, model.boss.formula}),
                FailsWith(" (Height) is not part of the template."));
}

TEST(Verification, FindsAComponentThatComesBeforeItsInput) {
    const QORPartModeller part;
    const QORIDescendants_var set = part.AddSet(QORSetType::Ordered);
    const auto late = Named(part.AddPoint({0, 0, 0}), "Late");
    const auto early = Named(part.AddPointBetween(late, late, 0.5), "Early");
    // Position 1 is the front of the ordered set, so Early now precedes the point it is built
    // from. Late is used for both ends of Early, yet the report has one line for the pair. Late
    // itself is not a component.
    set->MoveChild(early, 1);
    EXPECT_EQ(Verify(NewTemplate(part), Objects{early}),
              Verdict(QORResult::Fail,
                      "These components use features that come after them:\n"
                      "Early uses Late, which comes after it \n"
                      "Reorder them, so that each feature follows its inputs.\n"));
}

/// The verdict on the chain with constraints whose lists hold only inputs, no inputs, and some of each.
Verdict VerifyChainWithLists() {
    const Chain chain;
    const std::pair<const char*, Objects> lists[] = {{"All", {chain.start, chain.end}},
                                                     {"None", {chain.points[1], chain.Last()}},
                                                     {"Mixed", {chain.start, chain.end, chain.Last()}}};
    for (const auto& [name, elements] : lists) {
        const auto constraint = QORCreateFeature(chain.part.Container(), kApplicationsCatalog, "Constraint");
        // Each call adds an element to the list, so Mixed ends up with two inputs of the chain and
        // one of its components.
        for (const auto& element : elements) QORSpecAttribute{constraint, "Elements"}.SetSpecObject(element);
        Put(chain, constraint, name);
    }
    const auto reference = NewTemplate(chain.part);
    reference->SetComponents(Objects{chain.set});
    return Verify(reference, Objects{chain.set});
}

TEST(Verification, LeavesListsAloneUnlessAsked) { EXPECT_EQ(VerifyChainWithLists(), kClean); }

TEST(Verification, WarnsOfAListThatHoldsInputsInPartWhenAsked) {
    // The variable stays set for the rest of the process, so the test that expects silence about
    // lists has to run before this one.
    setenv("DISABLE_LIST_ATTRIBUTES", "", 1);
    // Mixed follows the header directly and ends the report, so neither All nor None is named.
    EXPECT_THAT(VerifyChainWithLists(), Pair(QORResult::Ok, EndsWith("is placed:\nMixed")));
}

}  // namespace
