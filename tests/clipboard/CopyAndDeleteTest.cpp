/*
 * Checks when a reference, a placed instance, its output and a nested user feature may be copied
 * or deleted, and how an advanced paste is finished. The fixture places a chain feature once and
 * keeps its first output, and the tests ask about these through the general interface QORICCPable
 * and the mechanical QORIMechanicalCCP. Refusals come with a message in some cases and silently in
 * others, and both are checked. The paste test works on a table that leads from originals to
 * copies.
 */
#include <array>

#include "build/PlacedFeatures.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalCCP.h"
#include "templates/QORUdfTypes.h"

namespace {

using testing::HasSubstr;

/// A chain feature with its first point as output, placed once.
class CopyAndDelete : public testing::Test {
protected:
    // The body runs after all members are initialised, so the instance exists by the time its
    // output is fetched. Outputs are numbered from 1.
    CopyAndDelete() { QORIUdfFeatureInstance_var(placed)->GetOutput(1, output); }

    // Adds the output and hands the same reference back, so that this can happen inside a member
    // initialiser, before the instance is placed from it.
    static QORIUdfFeature_var WithOutput(const QORIUdfFeatureUser_var& reference, const QORISpecObject_var& output) {
        reference->AddOutput(output);
        return reference;
    }

    // Members are initialised in the order of their declaration: the reference needs the model,
    // and the instance needs both the reference and the ends. Moving one of them up would use an
    // object that is not yet built.
    const Chain model;
    const Chain ends{{}, 0};
    const QORIUdfFeature_var reference = WithOutput(ChainFeature(model), model.points[1]);
    const QORISpecObject_var placed = PlaceChain(reference, ends);
    QORBaseUnknown_var output;
};

TEST_F(CopyAndDelete, AReferenceIsNotCopiedAndAnOutputIsNotDeletedAlone) {
    QORUnicodeString message;
    EXPECT_TRUE(QORICCPable_var(placed)->CanBeCopied({}, message));
    EXPECT_TRUE(QORICCPable_var(output)->CanBeCopied({}, message));
    EXPECT_TRUE(QORICCPable_var(placed)->CanBeDeleted({}, message));
    // One look at the message covers the three calls above, since none of them may write to it
    // when it agrees.
    EXPECT_EQ(message, "");

    EXPECT_FALSE(QORICCPable_var(reference)->CanBeCopied({}, message));
    EXPECT_THAT(message.Utf8(), HasSubstr("cannot be copied"));
    EXPECT_FALSE(QORICCPable_var(output)->CanBeDeleted({output}, message));
    EXPECT_THAT(message.Utf8(), HasSubstr("cannot be deleted alone"));
    // With its owner it is no longer alone, but a user feature is a geometrical element, and what lies in one is
    // deleted only with it.
    message = "";
    // The refusal gives no reason, which can be seen only because the text of the earlier refusal
    // was cleared.
    EXPECT_FALSE(QORICCPable_var(output)->CanBeDeleted({output, placed}, message));
    EXPECT_EQ(message, "");
}

TEST_F(CopyAndDelete, AnswersTheMechanicalCommandsAsTheGeneralOnes) {
    struct Case {
        const char* what;
        QORISpecObject_var feature;
        bool copyable;
        bool deletableAlone;
    };
    // The entries name Case because the type and size of the array are deduced from them, which
    // bare braces would not allow.
    const std::array cases{
        Case{"reference", reference, false, true},
        Case{"instance", placed, true, true},
        Case{"output", output, true, false},
    };
    for (const auto& [what, feature, copyable, deletableAlone] : cases) {
        SCOPED_TRACE(what);
        const QORIMechanicalCCP_var commands = feature;
        EXPECT_EQ(commands->IsCopyable(), copyable);
        EXPECT_EQ(commands->IsDraggable(), copyable);
        // The output is refused with an empty list as well, so it need not be named in the list to
        // count as deleted alone.
        EXPECT_EQ(commands->IsDeletable({}), deletableAlone);
        EXPECT_TRUE(commands->ListCompanions().IsEmpty());
        // The anchor is the origin and the x direction for all three, whatever the feature's own
        // position.
        EXPECT_THAT(commands->GetAnchorPoint(), IsAt(0, 0, 0));
        EXPECT_THAT(commands->GetAnchorDirection(), IsAt(1, 0, 0));
    }
}

TEST(UserFeatureDeletion, IsRefusedInsideAnotherUserFeature) {
    QORUnicodeString message;
    EXPECT_FALSE(QORICCPable_var(Inside(Wrapped(BossFeature()), "UdfFeature"))->CanBeDeleted({}, message));
    EXPECT_EQ(message, "");
}

TEST(UserFeatureDeletion, IsRefusedInAGeometricalSetThatIsClosedToTheUser) {
    for (const bool isPrivate : {false, true}) {
        SCOPED_TRACE(isPrivate);
        const QORPartModeller part;
        const auto owner = QORCreateFeature(part.Container(), kApplicationsCatalog, "GeometricalFeatureWithASet");
        QORIDescendants_var(part.MainBody())->Append(owner);
        const auto set = QORCreateFeature(part.Container(), kMechanicalCatalog, kWZMTool);
        QORSpecAttribute{owner, "Set"}.SetSpecObject(set);
        // This flag is the one difference between the two turns. With false the feature in the set
        // can be deleted, with true it cannot, and the message stays empty both times.
        QORSpecAttribute{owner, "SetIsPrivate"}.SetBoolean(isPrivate);
        const auto feature = QORCreateFeature(part.Container(), "QORUdfDesign.feat", kUdfFeature);
        QORIDescendants_var(set)->Append(feature);

        QORUnicodeString message;
        EXPECT_EQ(QORICCPable_var(feature)->CanBeDeleted({}, message), !isPrivate);
        EXPECT_EQ(message, "");
    }
}

TEST(AdvancedPaste, IsFinishedByEachTopmostCopyUnlessLinksAreBroken) {
    const Chain chain{{}, 2};
    const QORICutAndPastableAdvanced_var container = chain.part.Container();
    QORBaseUnknown_Associations table;
    // Originals are entered without copies, so the first FinishPaste has no copy to finish and
    // answers 1.
    for (const auto& point : chain.points) table.Associate(point, nullptr);
    const QORPathElement target = QORPathOf(chain.set);
    EXPECT_EQ(container->FinishPaste(table, nullptr, target), 1);

    QORICutAndPastable_var(container)->Create(table);
    const QORISpecObject_var copy = table.IsAssociatedTo(chain.Last());
    // With the break-link format the copy is left without a father and the answer is again 1. The
    // same table without a format gives 3 and puts the copy into the target set.
    EXPECT_EQ(container->FinishPaste(table, QORFormat::GetRegisteredFormat(QORFormat::kBreakLink), target), 1);
    EXPECT_FALSE(copy->GetFather());
    EXPECT_EQ(container->FinishPaste(table, nullptr, target), 3);
    EXPECT_EQ(copy->GetFather(), chain.set);
}

}  // namespace
