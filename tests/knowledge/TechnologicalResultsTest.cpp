#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "build/PlacedFeatures.h"
#include "drafting/QORTechnologicalResults.h"
#include "knowledge/QORIParmPublisher.h"

namespace {

/// A placed user feature that assembles a body with the parameters "Torque" and "NoPropagateTR".
class TechnologicalResults : public testing::Test {
protected:
    TechnologicalResults() {
        const Plate model;
        const auto support = model.TopPlane(), centre = model.PointAt(50, 50), stud = model.AddBody("Stud");
        model.AddPad(model.AddCircle(support, centre, 3), 5);
        for (const char* name : {"Torque", "NoPropagateTR"})
            QORIParmPublisher_var(stud)->Append(QORICkeParmFactory_var(model.Container())->CreateLiteral(name, 1.0));
        model.SetCurrentFeature(model.MainBody());
        placed_ = PlaceBoss(QORTemplateDefinition::UserFeature("Stud", {model.AddAssemble(stud)})
                                .NameInput(support, "Support")
                                .NameInput(centre, "Centre")
                                .Reference(),
                            plate_);
        result_ = QORCreateTechnologicalResult(placed_);
        result_->Update();
        EXPECT_EQ(Events()->Watch(nullptr), QORResult::Ok);
    }

    QORITerTechResUpdateEvents_var Events() const { return placed_; }

    QORICkeParm_var Parameter(const QORUnicodeString& name) const {
        for (const auto& parameter : QORThoseAnswering<QORICkeParm>(QORISpecScan_var(placed_)->Scan())) {
            if (parameter->Name() == name) return parameter;
        }
        return nullptr;
    }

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
    Parameter("NoPropagateTR")->Valuate(7.0);
    EXPECT_FALSE(IsRebuilt());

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
    EXPECT_EQ(Events()->Watch(plate_.pad), QORResult::Fail);
    EXPECT_EQ(Events()->StopWatching(torque), QORResult::Ok);
    EXPECT_EQ(Events()->StopWatching(torque), QORResult::Fail);
    torque->Valuate(2.0);
    EXPECT_FALSE(IsRebuilt());

    Events()->Watch(nullptr);
    Events()->StopWatching(nullptr);
    torque->Valuate(3.0);
    EXPECT_FALSE(IsRebuilt());

    const auto outside = plate_.AddParameter("Outside", 1.0);
    Events()->Watch(outside);
    LifeCycleObject_var(placed_)->remove();
    outside->Valuate(2.0);
    EXPECT_FALSE(IsRebuilt());
}

}  // namespace
