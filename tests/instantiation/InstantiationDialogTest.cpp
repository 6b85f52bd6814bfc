/*
 * Exercises an instantiation step by step, as a dialog would drive it. Choosing the destination
 * already creates the copies and a set of editable parameters; Instantiate carries inputs, values,
 * constraints and formulas over to the copies, and EndInstantiate closes the session. Reset and
 * UpdatePreview may come in between. The later tests cover the instantiation modes, which are held
 * by the reference and not by the session, and insertion into an ordered set. Level flags and the
 * application frame are overridden for a scope, so their lifetime decides which behaviour a step
 * sees.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "instantiation/Instantiation.h"
#include "runtime/QORLevelFlags.h"
#include "support/AllocationFault.h"
#include "support/Snapshot.h"
#include "templates/QORTemplatePlacement.h"
#include "view/QORApplicationFrame.h"
#include "view/QORISelectionSet.h"

namespace {

using enum QORResult;
using testing::ElementsAre;
using testing::HasSubstr;

class InstantiationDialog : public testing::Test {
protected:
    // The points count from 1, so this is the ratio of the second point of the chain, which the
    // template does not publish by itself.
    QORICkeParm_var SecondRatio() const { return QORCke_GetParm(chain_.points[2], "Ratio"); }
    // Adds the role "Second" to the reference. The tests call it before Begin, so that the session
    // they open already presents the role.
    void PublishSecondRatio() const { QORTemplateDefinition{reference_}.Publish(SecondRatio(), "Second"); }

    Chain chain_;
    // Built from chain_, so it has to be declared after it.
    QORIUdfFeature_var reference_ = ChainTemplate(chain_);
    ChainSite site_;
    // Never handed to a session, yet it reads the error that the latest step has left behind.
    QORUdfInstantiationError error_;
};

TEST_F(InstantiationDialog, EndsOnlyAfterASuccessfulInstantiateAndIsThenSpent) {
    const auto placing = site_.Begin(reference_);
    // A missing destination fails, and such a failed attempt does not entitle the session to end.
    EXPECT_EQ(placing->Instantiate(nullptr), Fail);
    EXPECT_EQ(placing->EndInstantiate(), Fail);
    EXPECT_EQ(placing.Instantiate(), Ok);
    EXPECT_EQ(placing->EndInstantiate(), Ok);

    // Once ended, the session refuses further steps and no longer gives access to its copies.
    EXPECT_EQ(placing.Instantiate(), Fail);
    EXPECT_EQ(placing->SetNewInput(1, QORPathOf(site_.start)), Fail);
    EXPECT_EQ(placing->EndInstantiate(), Fail);
    EXPECT_FALSE(placing->GetInstantiated(chain_.Last()));
}

TEST_F(InstantiationDialog, InstantiateFailsWhenTheCopiesCannotBeInserted) {
    const QORLevelFlagOverride level{QORMmrLevelManagerCommon::SET_USE_INSTANTIATE_FOR_DUPLICATION};
    const auto set = site_.AddSet(QORSetType::Unordered);
    const Instantiation placing{reference_, site_.Part()};
    ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(set), kInsertInside), Ok);
    // The destination was valid when it was chosen. Removing it afterwards leaves Instantiate with
    // no place for the copies, which must come back as a result and not as an exception.
    set->Remove();
    EXPECT_EQ(placing.Instantiate(), Fail);
}

TEST_F(InstantiationDialog, UpdatePreviewAppliesLaterChangesAlsoAfterAReset) {
    const auto placing = site_.Begin(reference_);
    placing.Parameter("Ratio")->Valuate(0.25);
    ASSERT_EQ(placing.Instantiate(), Ok);
    placing->Reset();
    // Reset has put the template's own value back in place of the 0.25 entered above.
    EXPECT_EQ(placing.Parameter("Ratio")->AsReal(), 0.5);
    ASSERT_EQ(placing.Instantiate(), Ok);

    // The points of the site are named Start and End like the roles, so they can be matched by
    // name.
    EXPECT_EQ(placing->UseIdenticalName(site_.Part()), Ok);
    EXPECT_EQ(placing->UpdatePreview(), Ok);
    const QORISpecObject_var last = placing->GetInstantiated(chain_.Last());
    // All ratios are 0.5 again: ten halvings of 2048 leave 2, so the last point is at 2046.
    EXPECT_THAT(PositionOf(last), IsAt(0, 2046, 0));

    placing.SetInput("End", site_.AddPoint({0, 0, 2048}));
    placing.Parameter("Ratio")->Valuate(0.75);
    EXPECT_EQ(placing->UpdatePreview(), Ok);
    // The same copy has moved, without being created anew. A first ratio of 0.75 leaves 512 of
    // 2048, and nine halvings bring that down to 1, hence 2047 along the new direction.
    EXPECT_THAT(PositionOf(last), IsAt(0, 0, 2047));
}

TEST_F(InstantiationDialog, ConstraintsGoFromTheTemplateThroughTheDialogToTheCopy) {
    // Zero belongs to the range and one does not, which is why valuating 1.0 below is refused.
    const QORCkeRange range{{{0, true}}, {{1, false}}};
    chain_.Ratio()->SetRange(range);
    const auto placing = site_.Begin(reference_);
    const auto ratio = placing.Parameter("Ratio");
    // Asking twice gives the same object, so what is set on it through one handle is seen through
    // another.
    EXPECT_EQ(placing.Parameter("Ratio"), ratio);
    EXPECT_EQ(ratio->Valuate(1.0), Fail);
    // These constraints are set on the session's parameter and not on the template's, and must
    // reach the copy together with the range that came from the template.
    ratio->SetPermittedValues({0.5, 0.75});
    QORIParmTolerance_var(ratio)->SetTolerances({-0.1, 0.2});
    ratio->Valuate(0.75);
    ASSERT_EQ(placing.Instantiate(), Ok);

    const QORICkeParm_var copy = placing->GetInstantiated(chain_.Ratio());
    EXPECT_EQ(copy->AsReal(), 0.75);
    EXPECT_EQ(copy->GetRange(), range);
    EXPECT_EQ(copy->GetPermittedValues().Size(), 2);
    EXPECT_EQ(QORIParmTolerance_var(copy)->GetTolerances(), (QORIParmTolerance::Tolerances{-0.1, 0.2}));
}

TEST_F(InstantiationDialog, AFormulaMovesToTheCopyAndReadsTheOtherCopies) {
    PublishSecondRatio();
    QORICkeParm_var first;
    QORISpecObject_var second;
    {
        const auto placing = site_.Begin(reference_);
        // The formula is 0 + 1 * Ratio and reads the session's parameter. On the copy it has to
        // read the copied ratio instead, because the session's parameters do not outlast the
        // session.
        site_.AddFormula(placing.Parameter("Second"), 0, {{1, placing.Parameter("Ratio")}});
        ASSERT_EQ(placing.Instantiate(), Ok);
        first = placing->GetInstantiated(chain_.Ratio());
        second = placing->GetInstantiated(chain_.points[2]);
        EXPECT_EQ(placing->EndInstantiate(), Ok);
    }
    // The first point goes to 0.75 * 2048 = 1536. The formula gives the second ratio 0.75 as well,
    // so the second point is at 1536 + 0.75 * 512 = 1920.
    first->Valuate(0.75);
    EXPECT_THAT(PositionOf(second), IsAt(0, 1920, 0));
    EXPECT_TRUE(IsConsistent(site_.Document()));
}

TEST_F(InstantiationDialog, ChangesAreToldOnceAllIsSetAlsoWhenTheLastParameterHasAFormula) {
    PublishSecondRatio();
    const auto placing = site_.Begin(reference_);
    placing.Parameter("Ratio")->Valuate(0.75);
    // A formula without operands, always 0.25, on the parameter that is set last.
    site_.AddFormula(placing.Parameter("Second"), 0.25, {});
    // The copies can be asked for before Instantiate, which lets the test subscribe before any
    // value is carried over.
    const QORICkeParm_var second = placing->GetInstantiated(SecondRatio());
    std::vector<bool> secondWasSet;
    // Records, at the moment the first ratio reports its change, whether the second already has
    // its formula. A single true means one notice, sent after everything was set.
    const auto subscription =
        QOREvents::Subscribe(placing->GetInstantiated(chain_.Ratio()), kValueChanged,
                             [&](const auto&) { secondWasSet.push_back(second->Relation() != nullptr); });
    ASSERT_EQ(placing.Instantiate(), Ok);
    EXPECT_THAT(secondWasSet, ElementsAre(true));
}

TEST_F(InstantiationDialog, AValueThatTheCopyRefusesIsFatal) {
    // The copy takes over the access of its source, while the session's parameter still accepts
    // 0.75. The conflict shows up when Instantiate hands the value on.
    chain_.Ratio()->SetAccess(QORCkeAccess::ReadOnly);
    const auto placing = site_.Begin(reference_);
    placing.Parameter("Ratio")->Valuate(0.75);
    EXPECT_EQ(placing.Instantiate(), Fail);
    EXPECT_EQ(error_.GetSeverity(), QORUdfSeverity::Fatal);
    EXPECT_THAT(error_.GetErrorMessage().Utf8(), HasSubstr("could not be given their values"));
}

TEST_F(InstantiationDialog, NamesASingleCopyUniquelyAndSeveralNotAtAll) {
    const auto several = site_.Begin(reference_);
    several.Instantiate();
    // The template has several results and one name cannot go to all of them, so none gets it.
    EXPECT_EQ(several->SetDisplayName("Mine"), Fail);
    EXPECT_THAT(error_.GetErrorMessage().Utf8(), HasSubstr("Mine was not given"));
    EXPECT_FALSE(site_.Find("Mine"));

    // A chain of one point, so that there is a single copy to name.
    const Chain one{{}, 1};
    const auto single = site_.Begin(ChainTemplate(one));
    single.Instantiate();
    EXPECT_EQ(single->SetDisplayName("Mine"), Ok);
    const auto copy = single->GetInstantiated(one.Last());
    EXPECT_EQ(site_.Find("Mine"), copy);
    // The site has a point named Start already. The answer is False with a warning, a milder
    // outcome than the Fail above, and the copy does not take the name.
    EXPECT_EQ(single->SetDisplayName("Start"), False);
    EXPECT_NE(QORAliasOf(copy), "Start");
    EXPECT_EQ(error_.GetSeverity(), QORUdfSeverity::Warning);
    EXPECT_THAT(error_.GetErrorMessage().Utf8(), HasSubstr("Start is taken"));
}

TEST_F(InstantiationDialog, SelectionSetsFollowCopiesThatAreKeptWhenTheUserAgrees) {
    const QORLevelFlagOverride asks{QORUdfLevelManager::SELECTIONSET_CLONSET_ASK_INSTANTIATE};
    QOREUdfFeatureCommon{reference_}.SetAllowSelectionSetsPostProcessing(true);
    QORISelectionSetsFactory_var(chain_.part.Document())
        ->CreateSelectionSet("Tips")
        ->AddElement(QORPathOf(chain_.Last()));
    // Runs one whole session in which the frame gives the same answer to whatever is asked, then
    // lists the sets of the site. The site is shared by all calls, so sets from earlier calls are
    // counted again.
    const auto setsAfter = [&](QORDlgNotify::Answer answer, bool resets) {
        const QORApplicationFrame frame{[=](const auto&) { return answer; }};
        const auto placing = site_.Begin(reference_);
        placing.Instantiate();
        if (resets) placing->Reset();
        placing->EndInstantiate();
        return NamesOf(QORISelectionSetsFactory_var(site_.Document())->ListSelectionSets());
    };
    EXPECT_THAT(setsAfter(QORDlgNotify::Answer::No, false), ElementsAre());
    // Agreeing is of no use after a Reset, since the copies that the set would hold are gone.
    EXPECT_THAT(setsAfter(QORDlgNotify::Answer::Yes, true), ElementsAre());
    EXPECT_THAT(setsAfter(QORDlgNotify::Answer::Yes, false), ElementsAre("Tips"));

    // Without the switch the sets stay behind; without the question they follow the copies unasked.
    {
        const QORLevelFlagOverride off{QORUdfLevelManager::SELECTIONSET_CLONSET, false};
        // The one set is the "Tips" of the call before; this call has added none.
        EXPECT_EQ(setsAfter(QORDlgNotify::Answer::Yes, false).size(), 1U);
    }
    const QORLevelFlagOverride unasked{QORUdfLevelManager::SELECTIONSET_CLONSET_ASK_INSTANTIATE, false};
    // The answer No plays no part, as nothing is asked: the earlier set and a new one make two.
    EXPECT_EQ(setsAfter(QORDlgNotify::Answer::No, false).size(), 2U);
}

TEST_F(InstantiationDialog, SelectionSetsGoWithTheCopiesOfAnEndThatFailed) {
    QOREUdfFeatureCommon{reference_}.SetAllowSelectionSetsPostProcessing(true);
    QORISelectionSetsFactory_var(chain_.part.Document())
        ->CreateSelectionSet("Tips")
        ->AddElement(QORPathOf(chain_.Last()));
    // Lets the first allocation of EndInstantiate fail, then the second, and so on, until the step
    // finishes without reaching the failing one.
    for (std::int64_t failing = 1;; ++failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << failing << " of the end fails");
        // A new site for every round keeps the snapshot free of what earlier rounds have placed.
        const ChainSite site;
        const std::string before = SnapshotOf(site.Document());
        const auto placing = site.Begin(reference_);
        ASSERT_EQ(placing.Instantiate(), Ok);
        // Starts as Fail so that an end left by an exception counts as failed.
        QORResult ended = Fail;
        bool struck = false;
        {
            const AllocationFault fault{failing};
            try {
                ended = placing->EndInstantiate();
            } catch (const std::bad_alloc&) {
            } catch (const QORError&) {
            }
            // Read inside the block, because the fault is lifted when it closes.
            struck = fault.HasFailed();
        }
        if (Succeeded(ended)) {
            EXPECT_THAT(NamesOf(QORISelectionSetsFactory_var(site.Document())->ListSelectionSets()),
                        ElementsAre("Tips"));
        } else {
            // After a failed end the session can still be reset, and that must remove the copies
            // together with any selection sets already made for them.
            EXPECT_EQ(placing->Reset(), Ok);
            EXPECT_EQ(SnapshotOf(site.Document()), before);
        }
        // An unstruck run means that all allocations have been tried. Stopping on a failed
        // expectation keeps the loop from running on with a broken state.
        if (!struck || HasFailure()) break;
    }
}

TEST(InstantiationModes, StepModesNeedOrderedFeaturesOnBothSidesAndAnotherDocument) {
    // Opens a session, counts the modes on offer and checks that instance mode is accepted exactly
    // when there are three. The destination comes first, as the offer depends on it.
    const auto modesFor = [](const QORIUdfFeature_var& reference, const QORPartModeller& part) {
        const Instantiation placing{reference, part.Part()};
        const QORIUdfInstantiatePrivate_var modes = reference;
        QOROptionalTexts names;
        QOROptionalTexts texts;
        modes->GetInstantiationModes(names, texts);
        EXPECT_EQ(modes->SetInstantiationMode(kInstanceMode), names->Size() == 3 ? Ok : Fail);
        return names->Size();
    };
    const BossModel model;
    const auto solids = QORTemplateDefinition::CopyTemplate("Pad", {model.boss.padSketch, model.boss.pad}).Reference();
    EXPECT_EQ(modesFor(solids, Plate{}), 3);
    EXPECT_EQ(modesFor(solids, ChainSite{}), 1);
    // The template was made from this very document, so the classical mode is the only one left.
    EXPECT_EQ(modesFor(solids, model.plate), 1);
    EXPECT_EQ(modesFor(ChainTemplate(), Plate{}), 1);

    const QORPartModeller part;
    const auto ordered = part.AddSet(QORSetType::Ordered);
    part.AddPoint({1, 2, 3});
    // The template holds the ordered set itself, and it gets three modes even in the kind of site
    // where the solids got one.
    EXPECT_EQ(modesFor(QORTemplateDefinition::CopyTemplate("Set", {ordered}).Reference(), ChainSite{}), 3);
}

TEST(InstantiationModes, OnlyTheClassicalOneMovesTheCurrentFeatureAndReportsFailedUpdates) {
    const BossModel model;
    const auto solids = QORTemplateDefinition::CopyTemplate("Pad", {model.boss.padSketch, model.boss.pad}).Reference();
    for (const auto& mode : {kClassicalMode, kInstanceMode}) {
        SCOPED_TRACE(mode);
        const bool isClassical = mode == kClassicalMode;
        const QORApplicationFrame frame;
        const Plate plate;
        const Instantiation withoutInputs{solids, plate.Part()};
        const QORIUdfInstantiatePrivate_var modes = solids;
        // Set on the reference, between choosing the destination and Instantiate.
        ASSERT_EQ(modes->SetInstantiationMode(mode), Ok);
        ASSERT_EQ(withoutInputs.Instantiate(), Ok);
        const QORISpecObject_var pad = withoutInputs->GetInstantiated(model.boss.pad);
        EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), isClassical ? pad : plate.MainBody());

        // A pad without height cannot be built, which gives the following steps a failed update to
        // report.
        QORCke_GetParm(pad, "Height")->Valuate(0);
        withoutInputs->OnPreview();
        withoutInputs->OnOk();
        // OnPreview and OnOk together show one message, and EndInstantiate adds the second.
        // Instance mode stays silent throughout.
        EXPECT_EQ(frame.GetShown().size(), isClassical ? 1U : 0U);
        EXPECT_EQ(withoutInputs->EndInstantiate(), Ok);
        EXPECT_EQ(frame.GetShown().size(), isClassical ? 2U : 0U);

        QORUnicodeString modeAfter;
        modes->GetInstantiationMode(modeAfter);
        // Instance mode holds for one session: after the end the reference is back in the
        // classical mode.
        EXPECT_EQ(modeAfter, kClassicalMode);
    }
}

TEST(OrderedInsertion, WarnsOfLinksToWhatFollowsAndCutsThem) {
    const QORPartModeller part;
    part.AddSet(QORSetType::Ordered);
    const auto start = part.AddPoint({0, 0, 0});
    const auto end = part.AddPoint({8, 0, 0});
    const auto middle = part.AddPointBetween(start, end, 0.5);
    const auto reference = QORTemplateDefinition::CopyTemplate("Middle", {middle}).Reference();

    const QORApplicationFrame frame;
    const QORUdfInstantiationError error;
    const Instantiation placing{reference, start};
    // Inserting right after the start puts the copy ahead of the end point, on which it may then
    // not depend.
    ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(start), "After"), QORResult::Ok);
    const auto copy = FinishAll(placing)[1];
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_EQ(frame.GetShown()[0].style, QORDlgNotify::Style::Warning);
    EXPECT_THAT(frame.GetShown()[0].text.Utf8(), HasSubstr("have been cut"));
    EXPECT_TRUE(copy->DependsOn(start));
    EXPECT_FALSE(copy->DependsOn(end));
    // The source point keeps both its links and stays halfway between 0 and 8.
    EXPECT_THAT(PositionOf(middle), IsAt(4, 0, 0));
}

}  // namespace
