#include "build/PlacedFeatures.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalCCP.h"

namespace {

using testing::HasSubstr;

TEST(CopyAndDelete, AReferenceIsNotCopiedAndAnOutputIsNotDeletedAlone) {
    const Chain model, ends{{}, 0};
    const auto reference = ChainFeature(model);
    QORIUdfFeatureUser_var(reference)->AddOutput(model.points[1]);
    const QORIUdfFeatureInstance_var placed = PlaceChain(reference, ends);
    QORBaseUnknown_var output;
    placed->GetOutput(1, output);

    QORUnicodeString message;
    EXPECT_TRUE(QORICCPable_var(placed)->CanBeCopied({}, message));
    EXPECT_TRUE(QORICCPable_var(output)->CanBeCopied({}, message));
    EXPECT_TRUE(QORICCPable_var(placed)->CanBeDeleted({}, message));
    EXPECT_EQ(message, "");

    EXPECT_FALSE(QORICCPable_var(reference)->CanBeCopied({}, message));
    EXPECT_THAT(message.Utf8(), HasSubstr("cannot be copied"));
    EXPECT_FALSE(QORICCPable_var(output)->CanBeDeleted({output}, message));
    EXPECT_THAT(message.Utf8(), HasSubstr("cannot be deleted alone"));
    // With its owner it is no longer alone, but a user feature is a geometrical element, and what lies in one is
    // deleted only with it.
    message = "";
    EXPECT_FALSE(QORICCPable_var(output)->CanBeDeleted({output, placed}, message));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(QORIMechanicalCCP_var(reference)->IsCopyable());
    EXPECT_FALSE(QORIMechanicalCCP_var(output)->IsDeletable({}));
}

TEST(CopyAndDelete, AUserFeatureInsideAnotherIsNotDeleted) {
    QORUnicodeString message;
    EXPECT_FALSE(QORICCPable_var(Inside(Wrapped(BossFeature()), "UdfFeature"))->CanBeDeleted({}, message));
    EXPECT_EQ(message, "");
}

TEST(AdvancedPaste, IsFinishedByEachTopmostCopyUnlessLinksAreBroken) {
    const Chain chain{{}, 2};
    const QORICutAndPastableAdvanced_var container = chain.part.Container();
    QORBaseUnknown_Associations table;
    for (const auto& point : chain.points) table.Associate(point, nullptr);
    const QORPathElement target = QORPathOf(chain.set);
    EXPECT_EQ(container->FinishPaste(table, nullptr, target), 1);

    QORICutAndPastable_var(container)->Create(table);
    const QORISpecObject_var copy = table.IsAssociatedTo(chain.Last());
    EXPECT_EQ(container->FinishPaste(table, QORFormat::GetRegisteredFormat(QORFormat::kBreakLink), target), 1);
    EXPECT_FALSE(copy->GetFather());
    EXPECT_EQ(container->FinishPaste(table, nullptr, target), 3);
    EXPECT_EQ(copy->GetFather(), chain.set);
}

}  // namespace
