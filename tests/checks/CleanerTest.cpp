/*
 * Checks the rules that find and repair damage in placed user features and copy templates. A
 * typical test builds a sound instance, harms one attribute, role table entry or input, runs a
 * check and compares the text of the finding. It then cleans and checks again, and makes sure that
 * the inputs and the volume are as before. The same repair is also reached without a report,
 * through a rule called directly or through an update with the auto-clean flag on. Damage that
 * cannot be repaired has to stay reported.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "WZMUtilities/QORUdfChkRuleInputs.h"
#include "build/PlacedFeatures.h"
#include "cleaner/QORCleaner.h"
#include "feature/QORStartUp.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"

namespace {

using Feature = const QORISpecObject_var&;
using testing::HasSubstr;
using testing::Not;

QORCleanerReport Checked(const QORDocument_var& document) {
    QORCleanerReport report;
    report.Check(document);
    return report;
}

// Adds an attribute to the feature and nothing to its role table, so an input added in this way
// alone is not declared.
QORSpecAttribute Add(const QORISpecAttrAccess_var& feature, const QORUnicodeString& name) {
    return feature->AddAttribute(QORISpecAttrKey::Single(name, QORAttrKind::Connection));
}

QORSpecAttribute FirstInput(Feature boss) { return {boss, "UdfInputSpec1"}; }
// The entry joins those already in the table, which is why writing the first one again makes it
// occur twice.
void AddEntry(Feature boss, const QORUnicodeString& entry) {
    QORSpecAttribute(boss, strUdfInputsRoleTable).SetString(entry);
}

/// Declares what the formula inside the boss, or a new feature below it, holds in `attribute`.
void DeclareInRelation(Feature boss, bool below, const QORUnicodeString& attribute) {
    const auto formula = Inside(boss, kRelation);
    QORISpecObject_var owner = formula;
    // The new feature becomes a component of the formula, so an input that points to it leads
    // through the relation to something below it.
    if (below) {
        owner = QORCreateFeature(boss->GetFeatContainer(), kMechanicalCatalog, kLine);
        QORISpecAttrAccess_var(formula)
            ->AddAttribute(QORISpecAttrKey::Single("Piece", QORAttrKind::Component))
            .SetSpecObject(owner);
    }
    // The attribute and its table entry are added together, so the input counts as declared; the
    // tag after the # is 9999.
    Add(boss, "UdfInputSpec8").Designate({owner, attribute});
    AddEntry(boss, "UdfInputSpec8-0#9999");
}

TEST(Cleaner, FindsAndRepairsEachDamageOfAnInstance) {
    // Each case does its damage to a boss of its own. An empty detail is contained in any text, so
    // for those cases the finding's message and the repair are what counts.
    const struct {
        const char* detail;
        void (*damage)(Feature);
    } cases[] = {
        // The name begins as those of the sound entries do.
        {"", [](Feature boss) { AddEntry(boss, "UdfInputSpec-0#1"); }},
        {"not tied to a component. It is held in UdfInputSpec1",
         [](Feature boss) { FirstInput(boss).SetSpecObject(FirstInput(boss).GetSpecObject()); }},
        {"", [](Feature boss) { FirstInput(boss).Unset(); }},
        {"more than once",
         [](Feature boss) { AddEntry(boss, QORSpecAttribute(boss, strUdfInputsRoleTable).GetString(1)); }},
        {"not declared. It is held in UdfInputSpec10", [](Feature boss) { Add(boss, "UdfInputSpec10"); }},
        {"leads inside a relation", [](Feature boss) { DeclareInRelation(boss, true, "Start"); }},
        {"repeats that of a relation",
         [](Feature boss) {
             // The relation's input is no error by itself. The second one, with the same tag 9999,
             // makes the one error that is reported.
             DeclareInRelation(boss, false, "Terms");
             Add(boss, "UdfInputSpec9");
             AddEntry(boss, "UdfInputSpec9-0#9999");
         }},
        {"wrong kind of result", [](Feature boss) { QORSpecAttribute(boss, strUdfShapeFeature).SetInteger(0); }},
        {"published parameter Far",
         [](Feature boss) {
             // The parameter belongs to a temporary part of its own, outside the boss and its
             // document.
             QORISpecAttrAccess_var(boss)
                 ->AddAttribute(QORISpecAttrKey::ListOf(strUdfParameters, QORAttrKind::Link))
                 .SetSpecObject(QORPartModeller{}.AddParameter("Far", 1.0));
             QORSpecAttribute(boss, strUdfParamRoles).SetStrings({"Far"});
         }},
    };
    const auto reference = BossFeature();
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const Plate plate;
        const auto boss = PlaceBoss(reference, plate);
        const auto centre = InputOf(boss, "Centre");
        const auto support = InputOf(boss, "Support");
        test.damage(boss);
        auto report = Checked(plate.Document());
        ASSERT_EQ(report.GetFindings().size(), 1U);
        const QORCheckRule& rule = *report.GetFindings()[0].rule;
        EXPECT_EQ(rule.GetMessage(), "Invalid input declaration, 1 error(s) to clean.");
        EXPECT_THAT(rule.GetDetail().Utf8(), HasSubstr(test.detail));

        report.Clean();
        EXPECT_EQ(report.GetCleanMessages().Size(), 1);
        EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
        EXPECT_EQ(InputOf(boss, "Centre"), centre);
        EXPECT_EQ(InputOf(boss, "Support"), support);
        // An input that reads correctly may still miss one of its places, so it is replaced as
        // well: afterwards nothing in the boss may depend on the old centre.
        QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(plate.PointAt(90, 90)));
        EXPECT_FALSE(boss->DependsOn(centre));
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    }
}

TEST(Cleaner, RepairsOrLeavesWholeAnInstanceThatLostAnAttribute) {
    const struct {
        const char* attribute;
        /// Empty when the rule finds nothing to clean.
        const char* detail;
    } cases[] = {
        {"UdfInputsRoleTable", "has no table of its inputs"},
        {"UdfInputSpec1", "error(s)"},
        {"UdfInputSpec2", "error(s)"},
        {"UdfOrderedInputs", ""},
        {"UdfShapeFeature", "wrong kind of result"},
        {"UdfParamRoles", ""},
    };
    const auto reference = BossFeature();
    for (const auto& [attribute, detail] : cases) {
        SCOPED_TRACE(attribute);
        const Plate plate;
        const auto boss = PlaceBoss(reference, plate);
        const auto centre = InputOf(boss, "Centre");
        const auto support = InputOf(boss, "Support");
        // Without this check a misspelt name would remove nothing, and the cases with an empty
        // detail would pass unnoticed.
        ASSERT_TRUE(QORSpecAttribute(boss, attribute));
        QORISpecAttrAccess_var(boss)->RemoveAttribute(attribute);

        auto report = Checked(plate.Document());
        if (*detail == '\0') {
            EXPECT_TRUE(report.GetFindings().empty());
        } else {
            ASSERT_EQ(report.GetFindings().size(), 1U);
            const QORCheckRule& rule = *report.GetFindings()[0].rule;
            // The expected text may stand in the message, as error(s) does, or in the detail, so
            // both are searched.
            EXPECT_THAT((rule.GetMessage() + rule.GetDetail()).Utf8(), HasSubstr(detail));
        }
        EXPECT_NO_THROW(report.Clean());
        EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
        EXPECT_EQ(InputOf(boss, "Centre"), centre);
        EXPECT_EQ(InputOf(boss, "Support"), support);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
        QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(plate.PointAt(90, 90)));
        EXPECT_FALSE(boss->DependsOn(centre));
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(Cleaner, AtUpdateRepairsAnInstanceThatLostItsRoleTable) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    QORISpecAttrAccess_var(boss)->RemoveAttribute(strUdfInputsRoleTable);
    // There is no Clean here: asking for the volume starts the update, and under the flag that
    // repairs the instance.
    const QORLevelFlagOverride flag{QORUdfLevelManager::AUTOCLEAN_UPDATE_CORRUPT_UDF};
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
}

TEST(Cleaner, NamesAnInputHeldDirectlyThatNoComponentUsesAndLeavesItToTheUser) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    FirstInput(boss).SetSpecObject(plate.PointAt(5, 5));
    QORUdfChkRuleInputs rule;
    QORUnicodeString report;
    // No component uses this point, so there is nothing to tie the input to. Cleaning returns 1,
    // and the check after it still finds 1 error.
    EXPECT_EQ(rule.CleanUserFeature(boss, QORUdfCleanMode::Clean, report), 1);
    EXPECT_THAT(report.Utf8(), HasSubstr("not tied to a component. It is held in UdfInputSpec1"));
    EXPECT_EQ(rule.CheckObject(boss), QORResult::Fail);
    EXPECT_EQ(rule.GetMessage(), "Invalid input declaration, 1 error(s) to clean.");
}

TEST(Cleaner, ComparesTagsWhole) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    DeclareInRelation(boss, false, "Terms");
    Add(boss, "UdfInputSpec9");
    // The relation's entry ends in this tag and a further digit.
    AddEntry(boss, "UdfInputSpec9-0#999");
    QORUdfChkRuleInputs rule;
    EXPECT_EQ(rule.CheckObject(boss), QORResult::Fail);
    EXPECT_EQ(rule.GetMessage(), "Invalid input declaration, 1 error(s) to clean.");
    // The tag 9999 ends in 999, so a comparison of endings would report a repeated relation here.
    // The one error has to be another.
    EXPECT_THAT(rule.GetDetail().Utf8(), Not(HasSubstr("relation")));
}

TEST(Cleaner, WithdrawsPublishedParametersThatCannotBeListed) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const QORISpecAttrAccess_var access = boss;
    access->RemoveAttribute(strUdfParameters);
    // A plain text takes the name of the list, so the parameters cannot be read as a list. The
    // repair empties the attribute.
    access->AddAttribute(QORISpecAttrKey::Single(strUdfParameters, QORAttrKind::Text)).SetString("Height");
    auto report = Checked(plate.Document());
    ASSERT_EQ(report.GetFindings().size(), 1U);
    EXPECT_THAT(report.GetFindings()[0].rule->GetDetail().Utf8(), HasSubstr("published parameter"));
    report.Clean();
    EXPECT_FALSE(QORSpecAttribute(boss, strUdfParameters).TestAttributeValue());
    EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(Cleaner, RepairsTheVoidInputsOfEachInstanceOfADocument) {
    const Plate plate;
    const auto reference = BossFeature();
    const auto first = PlaceBoss(reference, plate, 30);
    const auto second = PlaceBoss(reference, plate, 80);
    FirstInput(first).Unset();
    FirstInput(second).Unset();
    const std::string referenceBefore = SnapshotOf(QORDocumentOf(reference));

    // Called on a reference, the repair for a single instance changes nothing, as the snapshots
    // show.
    QORUdfChkRuleInputs::CleanUserFeatureInstanceWithVoidInput(reference);
    EXPECT_EQ(SnapshotOf(QORDocumentOf(reference)), referenceBefore);
    QORUdfChkRuleInputs::CleanAllUserFeatureInstanceWithVoidInput(plate.Document());
    EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), kTolerance);
}

TEST(Cleaner, KeepsTheInputsOfAnInstanceThatLostItsRoleTable) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto centre = InputOf(boss, "Centre");
    const auto support = InputOf(boss, "Support");
    // The table is emptied and not removed, so the inputs are reported as not declared, where a
    // removed table is reported as missing.
    QORSpecAttribute(boss, strUdfInputsRoleTable).Unset();
    auto report = Checked(plate.Document());
    ASSERT_EQ(report.GetFindings().size(), 1U);
    EXPECT_THAT(report.GetFindings()[0].rule->GetDetail().Utf8(), HasSubstr("not declared"));
    report.Clean();
    EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
    EXPECT_EQ(InputOf(boss, "Centre"), centre);
    EXPECT_EQ(InputOf(boss, "Support"), support);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(Cleaner, ReportsWhatItCannotRepair) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    FirstInput(boss).Designate({plate.pad, "Profile"});
    QORUdfChkRuleInputs rule;
    EXPECT_EQ(rule.CheckObject(boss), QORResult::Fail);
    EXPECT_THAT(rule.GetDetail().Utf8(), HasSubstr("a feature outside it"));

    QORUnicodeString text;
    // The pad is not an instance, so the text names it and says that it has no table.
    rule.CleanUserFeature(plate.pad, QORUdfCleanMode::Detect, text);
    EXPECT_EQ(text, "Plate has no table of its inputs.");
}

TEST(Cleaner, LeavesASoundDocumentAloneAndDeletesACopyTemplateThatLostAComponent) {
    const Plate plate;
    const Chain chain{plate};
    const auto copyTemplate = ChainTemplate(chain);
    PlaceChain(ChainFeature(chain), chain);
    PlaceBoss(Wrapped(BossFeature()), plate);
    // A check may not change anything, so the snapshot is taken again after it.
    const std::string before = SnapshotOf(plate.Document());
    EXPECT_TRUE(Checked(plate.Document()).GetFindings().empty());
    EXPECT_EQ(SnapshotOf(plate.Document()), before);

    chain.Last()->Remove();
    // This makes the second of the two errors: a component is gone, and the template's input is
    // now the start of a temporary chain.
    QORSpecAttribute(copyTemplate, strUdfTemplateInputs).SetSpecObject(Chain{}.start);
    auto report = Checked(plate.Document());
    ASSERT_EQ(report.GetFindings().size(), 1U);
    EXPECT_EQ(report.GetFindings()[0].rule->GetMessage(), "Invalid Clonset definition, 2 error(s) to clean.");
    report.Clean();
    EXPECT_FALSE(copyTemplate);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(Cleaner, RunsAtUpdateOnlyUnderItsFlag) {
    const Plate plate;
    FirstInput(PlaceBoss(BossFeature(), plate)).Unset();
    // The same damaged document fails to update without the flag and updates with it.
    EXPECT_THAT(ErrorOf([&] { plate.Volume(); }), HasSubstr("input"));
    const QORLevelFlagOverride flag{QORUdfLevelManager::AUTOCLEAN_UPDATE_CORRUPT_UDF};
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(Cleaner, AnInputTiedOutsideIsLeftWholeAndTheInstanceStillBuildsAndTakesNewInputs) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const QORUnicodeString role = QORSpecAttribute(boss, strUdfInputsRole).GetString(2);
    // The first input is about to point to this attribute of the pad, so writing a new input
    // through it would change the pad's profile. The value is noted to show that this does not
    // happen.
    const auto profile = QORSpecAttribute(plate.pad, "Profile").GetSpecObject();
    FirstInput(boss).Designate({plate.pad, "Profile"});
    auto report = Checked(plate.Document());
    ASSERT_EQ(report.GetFindings().size(), 1U);
    report.Clean();
    QORIUdfFeatureInstance_var(boss)->SetNewInput(role, QORPathOf(plate.PointAt(90, 90)));
    EXPECT_EQ(QORSpecAttribute(plate.pad, "Profile").GetSpecObject(), profile);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(Cleaner, InputsDeclaredAnewKeepTheirOwnRolesWhateverTheOrderOfTheRoleList) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto centre = InputOf(boss, "Centre");
    const auto support = InputOf(boss, "Support");
    const QORSpecAttribute roles{boss, strUdfInputsRole};
    const auto list = roles.GetStrings();
    // The list counts from 1 and holds four strings for two inputs. Its halves are swapped, 1 2 3
    // 4 to 3 4 1 2, and the table is removed, so the repair cannot rely on the order to match
    // inputs with roles.
    roles.SetStrings({list[3], list[4], list[1], list[2]});
    QORISpecAttrAccess_var(boss)->RemoveAttribute(strUdfInputsRoleTable);
    auto report = Checked(plate.Document());
    report.Clean();
    EXPECT_EQ(InputOf(boss, "Centre"), centre);
    EXPECT_EQ(InputOf(boss, "Support"), support);
}

TEST(Cleaner, ANewInputOfAnInstanceThatLostOnePlaceIsRefusedUntilItIsCleaned) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto centre = InputOf(boss, "Centre");
    const auto places = QOREUdfFeatureCommon{boss}.FindInput(QOREUdfFeatureCommon{boss}.GetInputPos("Centre"));
    ASSERT_GE(places.Size(), 2);
    // Centre is held at two places or more in the boss; the second is taken away.
    QORISpecAttrAccess_var(boss)->RemoveAttribute(places[2]);
    const auto moved = plate.PointAt(90, 90);
    // The call refuses as a whole: a place that is left may not take the new point either, or the
    // boss would depend on both points.
    EXPECT_EQ(QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(moved)), QORResult::Fail);
    EXPECT_FALSE(boss->DependsOn(moved));

    Checked(plate.Document()).Clean();
    EXPECT_EQ(QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(moved)), QORResult::Ok);
    EXPECT_FALSE(boss->DependsOn(centre));
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

}  // namespace
