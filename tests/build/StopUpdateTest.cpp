/*
 * Checks a feature that halts the update of its body with a message while it is active. The
 * helpers add a stop at the end of a main body, paste a feature and count the stops among a body's
 * direct children. The first tests mark the pad as out of date, ask for an update or a volume, and
 * look at what was rebuilt before the stop took effect. The others cover where a stop may be
 * pasted and when it travels with a body.
 */
#include "build/PlacedFeatures.h"
#include "feature/QORIDescendants.h"
#include "feature/QORISpecUpdate.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORICutAndPastable.h"
#include "view/QORINavigateObject.h"
#include "view/QORNavigController.h"

namespace {

QORIStopUpdateFeature_var AddStop(const QORPartModeller& part) {
    auto stop = QORIUdfFactory_var(part.Container())->CreateStopUpdate();
    QORIDescendants_var(part.MainBody())->Append(stop);
    return stop;
}

// Pastes one feature and returns the first of the pasted ones; the list counts from 1. A refusal
// leaves by an exception before the index is reached, which is how ErrorOf gets its text below.
QORISpecObject_var Paste(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                         std::string_view format = QORFormat::kLinked) {
    return QORICutAndPastable_var(target->GetFeatContainer())
        ->Paste({feature}, QORPathOf(target), *QORFormat::GetRegisteredFormat(format))[1];
}

int StopsIn(const QORIDescendants_var& body) {
    return body->GetDirectChildren(QORIdOf<QORIStopUpdateFeature>()).Size();
}

TEST(StopUpdate, StopsTheUpdateOfItsBodyWithItsMessageWhileItIsActive) {
    const Plate plate;
    const auto stop = AddStop(plate);
    const auto boss = PlaceBoss(BossFeature(), plate);
    // Starts with a text of its own, so that the empty result shows that GetMessage has written to
    // it.
    QORUnicodeString message = "unread";
    stop->GetMessage(message);
    EXPECT_EQ(message, "");
    stop->SetMessage("Check the plate first.");
    EXPECT_THAT(NamesOf(QORPublished<QORICkeParm>(stop, QORVisitDepth::Recursive)), testing::ElementsAre("Message"));
    EXPECT_EQ(QORIIcon_var(stop)->SetIconName("I_Mine"), QORResult::Fail);
    EXPECT_EQ(QORIconNameOf(stop), "I_Update");
    // It is shown in the tree under the body that it stops, with what it holds.
    const QORNavigController tree{plate.Part()};
    const auto node = tree.FindNode(stop);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetImageName(), "I_Update");
    const QORIParmPublisher_var held = stop;
    QORListValQORISpecObject_var direct;
    QORListValQORISpecObject_var all;
    held->GetDirectChildren(QORIdOf<QORICkeParm>(), direct);
    held->GetAllChildren(QORIdOf<QORICkeParm>(), all);
    EXPECT_THAT(NamesOf(all), testing::ElementsAre("Message"));
    EXPECT_EQ(all, direct);

    // The children stand as pad, stop, boss. The update rebuilds the pad, then meets the stop, so
    // the boss behind it stays out of date.
    plate.pad->SetUpToDate(false);
    EXPECT_THAT(ErrorOf([&] { plate.Volume(); }), testing::HasSubstr("Check the plate first."));
    EXPECT_TRUE(plate.pad->IsUpToDate());
    EXPECT_FALSE(boss->IsUpToDate());

    // The next volume runs the update past the inactive stop, so the boss adds its height of 8.
    QORIMechanicalProperties_var(stop)->InActivate();
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(StopUpdate, TheFirstActiveStopAmongItsBodysOwnChildrenStopsIt) {
    const Plate plate;
    const QORIDescendants_var body = plate.MainBody();
    // Made in one order, placed in the other: the order of the children counts, not that of their making.
    const auto late = AddStop(plate);
    const auto early = QORIUdfFactory_var(plate.Container())->CreateStopUpdate();
    // Taking the position of the later stop pushes that one behind.
    body->AddChild(early, body->GetPosition(late));
    late->SetMessage("late");
    early->SetMessage("early");
    // A stop in another body holds up only that one.
    const QORIDescendants_var other = plate.AddBody();
    other->Append(QORIUdfFactory_var(plate.Container())->CreateStopUpdate());

    plate.pad->SetUpToDate(false);
    EXPECT_THAT(ErrorOf([&] {
                    QORISpecObject_var { body } -> Update();
                }),
                testing::HasSubstr("early"));
    // With the first stop inactive the next one takes over, and no error is left on the first.
    QORIMechanicalProperties_var(early)->InActivate();
    EXPECT_THAT(ErrorOf([&] {
                    QORISpecObject_var { body } -> Update();
                }),
                testing::HasSubstr("late"));
    EXPECT_FALSE(QORIUpdateError_var(early)->GetUpdateError());
    body->RemoveChild(late);
    EXPECT_NO_THROW(QORISpecObject_var { body } -> Update());
    EXPECT_TRUE(plate.pad->IsUpToDate());
}

TEST(StopUpdate, IsPastedOnlyOntoABodyThatHasNone) {
    const auto stop = AddStop(QORPartModeller{});
    const Plate plate;
    EXPECT_EQ(Paste(stop, plate.MainBody())->GetFather(), plate.MainBody());

    // The count is taken after the one accepted paste, to show that the refused ones leave no new
    // member behind.
    const int members = plate.Container()->ListMembers().Size();
    for (const auto& target : {plate.MainBody(), plate.inputs, plate.pad})
        EXPECT_EQ(ErrorOf([&] { Paste(stop, target); }), "Paste not allowed");
    EXPECT_EQ(plate.Container()->ListMembers().Size(), members);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(StopUpdate, GoesWithItsBodyOnlyAsSpecifiedInThePart) {
    const QORPartModeller source;
    const QORPartModeller part;
    AddStop(source);
    EXPECT_EQ(StopsIn(Paste(source.MainBody(), part.MainBody())), 1);
    // The stops are counted in the pasted body that is returned; the main body it was pasted onto
    // keeps none.
    EXPECT_EQ(StopsIn(Paste(source.MainBody(), part.MainBody(), QORFormat::kBreakLink)), 0);
    EXPECT_EQ(StopsIn(part.MainBody()), 0);
}

}  // namespace
