/*
 * The tests replace a placed template instance by another and check where formulas, sketches,
 * lines and inputs point afterwards. A replacement takes options first, then a beginning call that
 * creates or accepts the new instance and moves the parameters, then EndReplace, which moves the
 * remaining links and may delete the old instance. Replaced runs these steps in one go; tests that
 * need something else between or around them call the interface directly. Refused replacements are
 * checked by comparing snapshots of the document or by looking at the old links again.
 */
#include "build/BossAtLevel.h"
#include "build/PlacedFeatures.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIPartReplaceInverse2.h"
#include "runtime/QORScopeExit.h"
#include "support/Snapshot.h"
#include "templates/QORITemplateInstanceReplace.h"

namespace {

// The height is set before the template is made, so instances placed from it start with that
// value. A formula that doubles the height then reads 24 for a boss of height 12, where the
// default boss of height 8 gives 16.
QORIUdfFeature_var BossOfHeight(double height) {
    const BossModel model;
    model.boss.Height()->Valuate(height);
    return BossFeature(model);
}

/// A user feature made of a chain of two points.
QORIUdfFeature_var TwoPointChain() {
    // The inputs get names so that tests can address them by role, as in SetNewInput("Start",
    // ...), without relying on their position.
    const Chain model{{}, 2};
    return QORTemplateDefinition::UserFeature("Two", model.points)
        .NameInput(model.start, "Start")
        .NameInput(model.end, "End")
        .Reference();
}

// The constructor performs the whole replacement and the fields keep what came out of it, so a
// test can look at both results and the new instance afterwards.
struct Replaced {
    Replaced(const QORITemplateInstanceReplace_var& old, const QORBaseUnknown_var& reference, bool deleteOld = true,
             bool runValuator = true) {
        QORUnicodeString message;
        // Options have to be set before the replacement begins, because the parameters already
        // move in the next call.
        old->SetReplaceOptions({.deleteOld = deleteOld, .runValuator = runValuator});
        begun = old->InstantiateAndReplace(reference, message, instance, valuated);
        // EndReplace is called even when the beginning failed. This lets the tests of refused
        // templates check that the end reports a failure as well.
        ended = old->EndReplace();
    }

    QORBaseUnknown_var instance;
    bool valuated = false;
    QORResult begun, ended;
};

TEST(InstanceReplace, MovesFeaturesFormulasAndTheNameToTheNewBoss) {
    // The two heights lie on either side of the old height of 8, so the top face that carries the
    // pocket moves down once and up once.
    for (const double height : {5.0, 12.0}) {
        SCOPED_TRACE(height);
        const Plate plate;
        const auto old = Named(PlaceBoss(BossFeature(), plate), "Mine");
        const auto centre = plate.PointAt(34, 30);
        // A circle of radius 1 cut to depth 1 removes a volume of pi, which is the amount
        // subtracted in the check below.
        plate.AddPocket(plate.AddCircle(QORPickFace(old, {34, 30, 18}), centre, 1), 1);
        const auto twice = plate.AddParameter("Twice", 0.0);
        // The formula is a constant plus weighted parameters: here 0 + 2 * height, so Twice should
        // end at 10 for a height of 5 and at 24 for 12.
        const auto formula = plate.AddFormula(twice, 0, {{2, HeightOf(old)}});
        plate.Volume();

        const Replaced replaced{old, BossOfHeight(height)};
        ASSERT_EQ(replaced.ended, QORResult::Ok);
        EXPECT_TRUE(replaced.valuated);
        // The handle itself turns empty once its object is deleted, so it can be tested but no
        // longer used.
        EXPECT_FALSE(old);
        EXPECT_EQ(QORAliasOf(replaced.instance), "Mine");
        // The pocket still counts in the new volume, which shows that its circle found the top
        // face of the new boss.
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(height) - std::numbers::pi, kTolerance);
        formula->Evaluate();
        EXPECT_EQ(twice->AsReal(), 2 * height);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(InstanceReplace, LeavesTheSelectionsOfTheOldFacesWithoutTheValuator) {
    const Plate plate;
    const auto old = PlaceBoss(BossFeature(), plate);
    const auto circle = plate.AddCircle(QORPickFace(old, {34, 30, 18}), plate.PointAt(34, 30), 1);
    plate.AddPocket(circle, 1);

    // The old boss is kept on purpose: without the valuator the circle still rests on its face,
    // and the last check reads that support.
    const Replaced replaced{old, BossOfHeight(12), /*deleteOld=*/false, /*runValuator=*/false};
    ASSERT_EQ(replaced.ended, QORResult::Ok);
    EXPECT_FALSE(replaced.valuated);
    const QORIBRepAccess_var face = QORSpecAttribute(circle, "Support").GetSpecObject();
    EXPECT_EQ(face->GetSupport(), old);
}

TEST(InstanceReplace, MovesTheFormulaThatDrivesAParameter) {
    const Plate plate;
    const auto old = PlaceBoss(BossFeature(), plate);
    // With no weighted parameters the formula is simply the constant 20. The new template brings a
    // height of 12, so a volume for 20 proves that the formula moved over and overrides the
    // template's own value.
    plate.AddFormula(HeightOf(old), 20, {});
    EXPECT_EQ(Replaced(old, BossOfHeight(12)).ended, QORResult::Ok);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(20), kTolerance);
}

TEST(InstanceReplace, MovesWhatStandsOnAnOutputAndCanKeepTheOldInstance) {
    const Chain ends{{}, 1};
    const auto reference = TwoPointChain();
    const auto old = PlaceChain(reference, ends);
    QORBaseUnknown_var output;
    QORBaseUnknown_var newOutput;
    QORIUdfFeatureInstance_var(old)->GetOutput(1, output);
    // The line starts at the old instance itself and ends at its first output, so both kinds of
    // link are checked: the start must move to the new instance, the end to the matching output.
    const auto line = ends.part.AddLine(old, output);

    const Replaced replaced{old, reference, /*deleteOld=*/false};
    ASSERT_EQ(replaced.ended, QORResult::Ok);
    QORIUdfFeatureInstance_var(replaced.instance)->GetOutput(1, newOutput);
    EXPECT_EQ(QORSpecAttribute(line, "Start").GetSpecObject(), replaced.instance);
    EXPECT_EQ(QORSpecAttribute(line, "End").GetSpecObject(), newOutput);
    // Both instances exist side by side here, so the new one must not carry the name of the old
    // one.
    EXPECT_NE(QORAliasOf(replaced.instance), old->GetDisplayName());
}

TEST(InstanceReplace, TakesTheOldInputsRoleForRoleWhileAnotherHolderCountsInThePresentedOrder) {
    const Chain ends{{}, 1};
    const auto reference = ChainFeature();
    // Swapping the presented order makes position and role disagree. Inputs carried over by
    // position in the wrong order would then land crosswise, with the start as End and the end as
    // Start.
    ASSERT_EQ(QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, 2), QORResult::Ok);
    const auto old = PlaceChain(reference, ends);
    const QORIUdfFeatureInstance_var holder = old;
    // This second handle to the old instance stays initialised during the whole replacement and is
    // reset only after the checks, so both uses of the inputs overlap.
    ASSERT_EQ(holder->Init(), QORResult::Ok);
    const auto start = InputOf(old, "Start");
    const auto end = InputOf(old, "End");
    // If both inputs were the same object, a mix-up of the two would go unnoticed.
    ASSERT_NE(start, end);

    const QORITemplateInstanceReplace_var replace = old;
    QORUnicodeString message;
    QORBaseUnknown_var instance;
    bool valuated = false;
    ASSERT_EQ(replace->InstantiateAndReplace(reference, message, instance, valuated), QORResult::Ok);
    ASSERT_EQ(replace->EndReplace(), QORResult::Ok);
    EXPECT_EQ(InputOf(instance, "Start"), start);
    EXPECT_EQ(InputOf(instance, "End"), end);
    holder->Reset();
}

TEST(InstanceReplace, LeavesTheLinksOfTheGivenInstancesOnTheOldOne) {
    // The second instance takes its Start from an output of the old one. With no instances given,
    // that input moves to the new output; with the second instance given, it stays on the old
    // output.
    for (const bool isGiven : {false, true}) {
        SCOPED_TRACE(isGiven);
        const Chain ends{{}, 1};
        const auto reference = TwoPointChain();
        const auto old = PlaceChain(reference, ends);
        const auto user = PlaceChain(reference, ends);
        QORBaseUnknown_var output;
        QORIUdfFeatureInstance_var(old)->GetOutput(1, output);
        QORIUdfFeatureInstance_var(user)->SetNewInput("Start", QORPathOf(output));

        const QORITemplateInstanceReplace_var replace = old;
        QORUnicodeString message;
        QORBaseUnknown_var instance;
        bool valuated = false;
        // An absent list and a list with one entry are different cases: the absent list leaves no
        // instance out of the move.
        replace->SetReplaceOptions(
            {.instances = isGiven ? QOROptionalObjects{QORListValQORBaseUnknown_var{user}} : std::nullopt});
        ASSERT_EQ(replace->InstantiateAndReplace(reference, message, instance, valuated), QORResult::Ok);
        ASSERT_EQ(replace->EndReplace(), QORResult::Ok);
        QORBaseUnknown_var newOutput;
        QORIUdfFeatureInstance_var(instance)->GetOutput(1, newOutput);
        EXPECT_EQ(InputOf(user, "Start"), isGiven ? output : newOutput);
    }
}

TEST(InstanceReplace, RefusesATemplateWithoutTheParameterAndChangesNothing) {
    const Plate plate;
    const auto old = PlaceBoss(BossFeature(), plate);
    // Taken just before the attempt. Replaced asks for deletion by default, so an equal snapshot
    // also shows that the old boss was not removed after the refusal.
    const std::string before = SnapshotOf(plate.Document());
    const Replaced replaced{old, BossAtLevel(QORUdfConfigLevel::Best)};
    EXPECT_EQ(replaced.begun, QORResult::Fail);
    EXPECT_EQ(replaced.ended, QORResult::Fail);
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
}

TEST(InstanceReplace, RefusesWhatIsNoTemplateAndChangesNothing) {
    const Plate plate;
    const QORITemplateInstanceReplace_var old = PlaceBoss(BossFeature(), plate);
    const auto point = plate.PointAt(90, 30);
    const std::string before = SnapshotOf(plate.Document());
    QORUnicodeString message;
    // Starts as true so that the later check proves the refused call wrote false and did not
    // merely leave the variable alone.
    bool valuated = true;
    // Deletion is requested, so the old instance survives only if the refusal also stops the
    // deletion.
    old->SetReplaceOptions({.deleteOld = true});
    EXPECT_EQ(old->ReplaceInstance(point, message, valuated), QORResult::Fail);
    EXPECT_EQ(old->EndReplace(), QORResult::Fail);
    EXPECT_FALSE(valuated);
    EXPECT_TRUE(old);
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(InstanceReplace, KeepsTheOldInstanceAndWhatStandsOnItsParameterWhenALinkCannotMove) {
    const Chain ends{{}, 1};
    const auto reference = ChainFeature();
    const auto old = PlaceChain(reference, ends);
    const auto other = PlaceChain(reference, ends);
    // This point stands on the old instance and the other instance stands on this point. Moving
    // the point over to the other instance would make the two depend on each other in a circle, so
    // that link cannot move.
    const auto between = ends.part.AddPointBetween(old, ends.end, 0.5);
    QORIUdfFeatureInstance_var(other)->SetNewInput("Start", QORPathOf(between));
    // The parameters move before the end is refused, which must give the formula back.
    const QORISpecObject_var formula =
        ends.part.AddFormula(ends.part.AddParameter("Twice", 0.0), 0, {{2, HeightOf(old)}});

    const QORITemplateInstanceReplace_var replace = old;
    QORUnicodeString message;
    bool valuated = false;
    replace->SetReplaceOptions({.deleteOld = true});
    // The beginning succeeds because it only moves parameters; the circle comes up at the end.
    // Success here is therefore no promise that EndReplace will succeed.
    EXPECT_EQ(replace->ReplaceInstance(other, message, valuated), QORResult::Ok);
    EXPECT_EQ(replace->EndReplace(), QORResult::Fail);
    EXPECT_TRUE(old && between->DependsOn(old));
    // Both sides are checked, since the formula must be back on the old height and must have let
    // go of the height it was moved to in between.
    EXPECT_TRUE(formula->DependsOn(QORISpecObject_var{HeightOf(old)}));
    EXPECT_FALSE(formula->DependsOn(QORISpecObject_var{HeightOf(other)}));
    EXPECT_TRUE(IsConsistent(ends.part.Document()));
}

TEST(InstanceReplace, FindsWhatPointsAtAParameterAlsoThroughAGhost) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const QORISpecObject_var height = HeightOf(boss);
    const auto twice = plate.AddParameter("Twice", 0.0);
    const QORISpecObject_var formula = plate.AddFormula(twice, 0, {{2, HeightOf(boss)}});
    const auto ghost = QORCreateFeature(plate.Container(), kApplicationsCatalog, "Ghost");
    // The ghost points at the height and the line starts at the ghost, so the line reaches the
    // height only through it.
    QORSpecAttribute{ghost, "Pointed"}.SetSpecObject(height);
    const auto line = plate.AddLine(ghost, plate.PointAt(0, 0));

    QORListValQORUnicodeString names;
    QORListValQORISpecObject_var features;
    ASSERT_EQ(QORIPartReplaceInverse2_var(height)->GetPointingFeatures(names, features), QORResult::Ok);
    // The lists run in parallel: the name at an index is the attribute through which the feature
    // at the same index points.
    ASSERT_EQ(names.Size(), features.Size());
    EXPECT_TRUE(features.Contains(formula));
    EXPECT_TRUE(features.Contains(line));
    EXPECT_FALSE(features.Contains(ghost));
    EXPECT_EQ(names[features.Locate(line)], "Start");
    // Each reported attribute must really hold the link. The formula holds the height itself,
    // while the line holds the ghost, which is itself left out of the result.
    for (int index = 1; index <= features.Size(); ++index)
        EXPECT_TRUE(QORSpecAttribute(features[index], names[index])
                        .GetSpecObjects()
                        .Contains(features[index] == line ? ghost : height));
}

}  // namespace

namespace {

TEST(InstanceReplace, EachSwitchOfTheTemplateServicesSkipsItsStep) {
    enum class On { Old, New };
    // One row of expectations. The pointer names the global switch to turn on and is null for the
    // plain run; the two sides say which boss the formula and the sketch belong to afterwards.
    struct Case {
        const char* name;
        bool* skip;
        On formula, sketch;
        // The last value also decides whether deletion is requested: not when the old boss should
        // stay, except for the delete switch, where it is requested and the switch has to prevent
        // it.
        bool valuated, oldKept;
    };
    const std::array cases{
        Case{"none", nullptr, On::New, On::New, true, false},
        Case{"no replace", &QORUdfReplaceNoReplace, On::Old, On::Old, false, true},
        Case{"no parameters", &QORUdfReplaceNoParametersReplace, On::Old, On::New, true, false},
        Case{"no outputs", &QORUdfReplaceNoOutputsReplace, On::New, On::New, true, false},
        Case{"no main", &QORUdfReplaceNoMainReplace, On::New, On::Old, false, true},
        // Parameters are replaced at once; the rest only at the end.
        Case{"no end", &QORUdfReplaceNoEndReplace, On::New, On::Old, true, true},
        Case{"no delete", &QORUdfReplaceNoDelete, On::New, On::New, true, true},
    };
    for (const auto& [name, skip, formulaOn, sketchOn, valuated, oldKept] : cases) {
        SCOPED_TRACE(name);
        const Plate plate;
        const auto old = PlaceBoss(BossFeature(), plate);
        const auto circle = plate.AddCircle(QORPickFace(old, {34, 30, 18}), plate.PointAt(34, 30), 1);
        plate.AddPocket(circle, 1);
        const auto twice = plate.AddParameter("Twice", 0.0);
        const auto formula = plate.AddFormula(twice, 0, {{2, HeightOf(old)}});
        plate.Volume();
        if (skip) *skip = true;
        // The switches are global. The guard turns this one off again even when an ASSERT ends the
        // test early; otherwise later replacements would skip the step too.
        const QORScopeExit restore{[skip] {
            if (skip) *skip = false;
        }};
        // The old boss is deleted only where everything has left it.
        const Replaced replaced{old, BossOfHeight(12), /*deleteOld=*/!oldKept || skip == &QORUdfReplaceNoDelete};

        // A skipped step does not count as a failure, so both calls report success in every row.
        ASSERT_EQ(replaced.begun, QORResult::Ok);
        ASSERT_EQ(replaced.ended, QORResult::Ok);
        EXPECT_EQ(replaced.valuated, valuated);
        EXPECT_EQ(bool(old), oldKept);
        formula->Evaluate();
        // 24 is twice the new height of 12 and 16 is twice the old height of 8, so the value tells
        // which boss the formula last read.
        EXPECT_EQ(twice->AsReal(), formulaOn == On::New ? 24 : 16);
        const QORIMfBRep_var face = QORSpecAttribute(circle, "Support").GetSpecObject();
        // The old handle is compared only in rows where the sketch stays behind, and in all of
        // those the old boss is kept, so the handle is still filled.
        EXPECT_EQ(face->GetSupport(), sketchOn == On::New ? QORISpecObject_var{replaced.instance} : old);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

}  // namespace
