/*
 * The tests check when a technological result that hangs on a placed user feature goes out of
 * date. The fixture builds a template with three parameters in one part, places it in another and
 * brings the result up to date once. A test then changes a parameter and calls IsRebuilt, which
 * reports whether the result had become out of date and updates it again, so that each question
 * starts afresh. Whether a change reaches the result depends on the watch, which Watch,
 * StopWatching, an undo or the removal of the feature switch on or off.
 */
#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "build/PlacedFeatures.h"
#include "drafting/QORTechnologicalResults.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIParmPublisher.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"

namespace {

/// As an application that attaches technological results to user features would declare it.
const auto generators = QORRegister<QORMarker<QORITerTechResGenerator>>("UserFeatureTechnologicalResultGenerator")
                            .On(kUdfFeature)
                            .As<QORITerTechResGenerator>();

/// A placed user feature that assembles a body with the parameters "Torque", "NoPropagateTR" and "PropagateTROff".
class TechnologicalResults : public testing::Test {
protected:
    // The template is built in the local plate and placed in plate_, so the parameters that the
    // tests change are those of the placed feature and not the ones created here. The three start
    // at 1.0, and the tests set other values to cause a real change.
    TechnologicalResults() {
        const Plate model;
        const auto support = model.TopPlane();
        const auto centre = model.PointAt(50, 50);
        const auto stud = model.AddBody("Stud");
        model.AddPad(model.AddCircle(support, centre, 3), 5);
        for (const char* name : {"Torque", "NoPropagateTR", "PropagateTROff"})
            QORIParmPublisher_var(stud)->Append(QORICkeParmFactory_var(model.Container())->CreateLiteral(name, 1.0));
        model.SetCurrentFeature(model.MainBody());
        placed_ = Named(PlaceBoss(QORTemplateDefinition::UserFeature("Stud", {model.AddAssemble(stud)})
                                      .NameInput(support, "Support")
                                      .NameInput(centre, "Centre")
                                      .Reference(),
                                  plate_),
                        "Stud");
        // Placing it is enough for it to watch its parameters.
        result_ = QORCreateTechnologicalResult(placed_);
        // This first update gives a known starting point; without it the first IsRebuilt could
        // answer true for a result that had never been computed.
        result_->Update();
    }

    QORITerTechResUpdateEvents_var Events() const { return placed_; }

    QORICkeParm_var Parameter(const QORUnicodeString& name) const { return ParameterOf(placed_, name); }

    // It is static and takes the feature because a reopened document has a feature other than
    // placed_. An unknown name gives null.
    static QORICkeParm_var ParameterOf(const QORISpecScan_var& feature, const QORUnicodeString& name) {
        for (const auto& parameter : QORThoseAnswering<QORICkeParm>(feature->Scan())) {
            if (parameter->Name() == name) return parameter;
        }
        return nullptr;
    }

    // Asking has a side effect: after one change, a first call answers true and a second one
    // false.
    bool IsRebuilt() const {
        const bool outOfDate = !result_->IsUpToDate();
        result_->Update();
        return outOfDate;
    }

    const Plate plate_;
    QORISpecObject_var placed_, result_;
};

TEST_F(TechnologicalResults, FollowTheWatchedParameters) {
    const auto torque = Parameter("Torque");
    torque->Valuate(7.0);
    EXPECT_TRUE(IsRebuilt());
    EXPECT_TRUE(QORTechnologicalValuesOf(result_).Contains("Torque=7"));
    // These two parameters belong to the same feature as "Torque", but a new value of theirs does
    // not put the result out of date.
    for (const char* name : {"NoPropagateTR", "PropagateTROff"}) {
        Parameter(name)->Valuate(7.0);
        EXPECT_FALSE(IsRebuilt()) << name;
    }

    // Setting the same tolerances a second time is no change, so the second round expects the
    // result to be still up to date.
    for (const bool isNew : {true, false}) {
        QORIParmTolerance_var(torque)->SetTolerances({-0.1, 0.1});
        EXPECT_EQ(IsRebuilt(), isNew);
    }
    torque->SetRange({});
    EXPECT_TRUE(IsRebuilt());
}

TEST_F(TechnologicalResults, AreLeftAloneOnceTheWatchEnds) {
    const auto torque = Parameter("Torque");
    EXPECT_EQ(Events()->Watch(torque), QORResult::Ok);
    EXPECT_EQ(Events()->Watch(nullptr), QORResult::Ok);
    EXPECT_EQ(Events()->Watch(plate_.pad), QORResult::Fail);
    // Placing the feature already started a watch on "Torque" and Watch was called once more
    // above, yet one StopWatching ends it and the next fails: watches are not counted.
    EXPECT_EQ(Events()->StopWatching(torque), QORResult::Ok);
    EXPECT_EQ(Events()->StopWatching(torque), QORResult::Fail);
    torque->Valuate(2.0);
    EXPECT_FALSE(IsRebuilt());

    Events()->Watch(nullptr);
    Events()->StopWatching(nullptr);
    torque->Valuate(3.0);
    EXPECT_FALSE(IsRebuilt());

    // This parameter belongs to the plate and not to the feature, so it is followed only through
    // the explicit Watch. Removing the feature ends that watch too, while result_ can still be
    // asked.
    const auto outside = plate_.AddParameter("Outside", 1.0);
    Events()->Watch(outside);
    LifeCycleObject_var(placed_)->remove();
    outside->Valuate(2.0);
    EXPECT_FALSE(IsRebuilt());
}

TEST_F(TechnologicalResults, StandStillDuringAnUndoAndFollowAgainAfterItAndAfterOpening) {
    const auto torque = Parameter("Torque");
    // BeforeUndo and AfterUndo form a bracket: a value set between them is not noticed, one set
    // after them is.
    QORICkeManageUndo_var(placed_)->BeforeUndo();
    torque->Valuate(4.0);
    EXPECT_FALSE(IsRebuilt());
    QORICkeManageUndo_var(placed_)->AfterUndo();
    torque->Valuate(5.0);
    EXPECT_TRUE(IsRebuilt());

    const TemporaryFolder folder;
    const auto reopened = QORPartModeller{folder.Reopen(plate_.Document())}.Find("Stud");
    const auto result = QORCreateTechnologicalResult(reopened);
    result->Update();
    // No Watch is called on the reopened feature, so the watch has come back without help.
    // IsRebuilt is of no use here because it asks the result of the fixture.
    ParameterOf(reopened, "Torque")->Valuate(6.0);
    EXPECT_FALSE(result->IsUpToDate());
}

TEST_F(TechnologicalResults, ArePropagatedForAGeneratorOnlyUnderTheirFlag) {
    for (const bool on : {true, false}) {
        // The override lives for one round of the loop, so each round sets its own value. The pad
        // and null are refused under either setting.
        const QORLevelFlagOverride flag{QORTerTechnoResultFlags::TR_PROPAGATE_USERFEATURE, on};
        EXPECT_EQ(QORUdfFeatureTechResUpdatePrecond(placed_), on);
        EXPECT_FALSE(QORUdfFeatureTechResUpdatePrecond(plate_.pad));
        EXPECT_FALSE(QORUdfFeatureTechResUpdatePrecond(nullptr));
    }
}

TEST(TechnologicalResultsOfABoss, HaveNothingToPropagateWithoutAnAssembly) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    QORListValQORBaseUnknown_var parameters;
    EXPECT_EQ(QORITerTechResParameterSetToPropagate_var(boss)->GetParametersToPropagate(parameters), QORResult::Fail);
    EXPECT_TRUE(parameters.IsEmpty());
    // Having no parameters to propagate makes the query above fail, but a watch with null is still
    // accepted.
    EXPECT_EQ(QORITerTechResUpdateEvents_var(boss)->Watch(nullptr), QORResult::Ok);
}

}  // namespace
