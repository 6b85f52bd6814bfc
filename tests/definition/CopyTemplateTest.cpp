/*
 * Checks how a copy template reference holds its definition: components, inputs with roles,
 * published parameters and a preview image. The tests build a reference from the sample chain or
 * boss, change it through its interfaces and read it back, in the first two tests from a saved and
 * reopened document. Inputs have two orders: the one in which GetListInputs gives them, and a
 * presented one, which SwapOrderedInputsPosition changes. Positions and list indexes count from 1.
 * Several out arguments start with a telltale value, so that a call which should write, or should
 * not, is caught.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Objects = QORListValQORBaseUnknown_var;
using Texts = QORListValQORUnicodeString;

// Gives the roles in definition order, which a swap of the presented order leaves as it was;
// PresentedRolesOf gives the other order. An absent role list becomes an empty one.
Texts RolesOf(const QORIUdfFeature_var& reference) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    EXPECT_EQ(reference->GetListInputs(inputs, roles), QORResult::Ok);
    return QOROrEmpty(roles);
}

/// Red on the left and blue on the right.
QORPixelImage Flag() {
    // Columns 0 to 31 are red and 32 to 63 blue, so an image that came back mirrored would fail
    // the pixel checks in the first test.
    QORPixelImage image{64, 32, QORPixelFormat::RGBA};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x)
            image.SetPixel(x, y, x < 32 ? QORPixelImage::Pixel{200, 0, 0} : QORPixelImage::Pixel{0, 0, 200});
    }
    return image;
}

TEST(CopyTemplate, KeepsItsWholeDefinitionThroughSaveAndOpen) {
    const struct {
        QORIUdfFeature_var reference;
        int components;
        QORUnicodeString first, second, parameter;
        double value;
    } cases[] = {
        {ChainTemplate(), 10, "Start", "End", "Ratio", 0.5},
        {BossTemplate(), 5, "Support", "Centre", "Height", 8},
        {BossTemplate(BossModel{BossModel::On::Face}), 5, "Support", "Centre", "Height", 8},
    };
    for (const auto& [reference, components, first, second, parameter, value] : cases) {
        const QORUnicodeString name = QORAliasOf(reference);
        SCOPED_TRACE(name.Utf8());
        EXPECT_EQ(RolesOf(reference), (Texts{first, second}));
        // Only the presented order changes here. After opening, RolesOf must still give first,
        // second while PresentedRolesOf gives second, first, which shows that both orders are
        // saved.
        ASSERT_EQ(QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, 2), QORResult::Ok);
        ASSERT_EQ(reference->SetPreview(Flag()), QORResult::Ok);
        std::optional<QORPixelImage> before;
        std::optional<QORPixelImage> after;
        // The opened preview is compared with what the reference returns here, not with Flag()
        // itself, whose colours are matched to within 5 further down.
        reference->GetPreview(before);

        // The TemporaryFolder object lives until the end of this declaration, so all that follows
        // works on the opened document after that object is gone.
        const QORPartModeller part{TemporaryFolder{}.Reopen(QORDocumentOf(reference))};
        const auto templates = QOROrEmpty(QORIUdfFactory_var(part.Container())->ListCopyTemplates());
        // Has to stop the test on failure, because templates[1] below needs an element to be
        // there.
        ASSERT_THAT(NamesOf(templates), ElementsAre(name.Utf8()));
        const QORIUdfFeature_var opened = templates[1];

        QORUnicodeString report;
        EXPECT_EQ(opened->VerifyComponents(std::nullopt, report), QORResult::Ok);
        EXPECT_EQ(report, "");
        EXPECT_EQ(QOROrEmpty(opened->GetReferenceComponents()).Size(), components);
        EXPECT_EQ(RolesOf(opened), (Texts{first, second}));
        EXPECT_EQ(PresentedRolesOf(opened), (Texts{second, first}));
        EXPECT_EQ(PublishedRolesOf(opened), Texts{parameter});
        EXPECT_EQ(QORICkeParm_var(QOREUdfFeatureCommon{opened}.GetParameter(parameter))->AsReal(), value);

        EXPECT_EQ(opened->GetPreview(after), QORResult::Ok);
        ASSERT_TRUE(after);
        EXPECT_EQ(after, before);
        // Both samples lie well inside their half, 24 columns from the border at x = 32, so
        // colours blurred at the border do not matter. A red of 195 to 205 passes.
        EXPECT_NEAR(after->GetPixel(8, 16).red, 200, 5);
        EXPECT_NEAR(after->GetPixel(56, 16).blue, 200, 5);
        EXPECT_TRUE(IsConsistent(part.Document()));
    }
}

TEST(CopyTemplate, NeedsNoInputs) {
    const QORPartModeller part;
    part.AddSet(QORSetType::Unordered);
    const auto from = part.AddPoint({0, 0, 0});
    const auto to = part.AddPoint({1, 0, 0});
    QORTemplateDefinition::CopyTemplate("Stroke", {from, to, part.AddLine(from, to)});

    const QORIUdfFeature_var opened = QORPartModeller{TemporaryFolder{}.Reopen(part.Document())}.Find("Stroke");
    QORUnicodeString report;
    // Hands the reference its own stored components, where the test above passes no list; both
    // ways have to succeed with an empty report.
    EXPECT_EQ(opened->VerifyComponents(opened->GetReferenceComponents(), report), QORResult::Ok);
    EXPECT_EQ(report, "");
    EXPECT_EQ(QOROrEmpty(opened->GetReferenceComponents()).Size(), 3);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int count = -1;
    EXPECT_EQ(opened->GetInputsNumber(count), QORResult::Ok);
    EXPECT_EQ(count, 0);
}

TEST(CopyTemplate, IgnoresNumbersOutsideItsInputs) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    const QORIUdfFeaturePrivate_var presentation = reference;
    ASSERT_EQ(presentation->SwapOrderedInputsPosition(1, 2), QORResult::Ok);
    // The chain has inputs 1 and 2. The numbers try both sides of that range, 3 being the first
    // one past it, and the largest int would overflow if the code added one to it.
    for (const int number : {-1, 0, 3, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(number);
        // Both start with a value that the getters must leave alone: an unknown number gives Ok
        // and writes nothing, whereas a swap with such a number fails.
        QORBaseUnknown_var input = chain.set;
        QORUnicodeString role = "untouched";
        EXPECT_EQ(reference->GetInput(number, input), QORResult::Ok);
        EXPECT_EQ(reference->GetInputRole(number, role), QORResult::Ok);
        EXPECT_EQ(reference->SetInputRole(number, "Stray"), QORResult::Ok);
        EXPECT_EQ(input, chain.set);
        EXPECT_EQ(role, "untouched");
        EXPECT_EQ(presentation->SwapOrderedInputsPosition(1, number), QORResult::Fail);
        // Puts the bad number first, through the helper class, where the line above has it second.
        EXPECT_EQ(QOREUdfFeatureCommon{reference}.SwapOrderedInputsPosition(number, 1), QORResult::Fail);
    }
    // The swap made before the loop still stands, so the refused swaps have changed nothing. The
    // list size shows that no "Stray" role was appended either.
    EXPECT_EQ(PresentedRolesOf(reference), (Texts{"End", "Start"}));
    EXPECT_EQ(QORSpecAttribute(reference, strUdfTemplateRoles).GetListSize(), 4);
}

TEST(CopyTemplate, NamesAnInputAfterItselfUntilItIsGivenARole) {
    const Chain chain;
    const auto reference = QORTemplateDefinition::CopyTemplate("Chain", chain.points).Reference();
    Named(chain.start, "Left");
    // Without a role of its own the input shows the current name of its feature, so "Left" appears
    // although the renaming came after the definition.
    EXPECT_EQ(RolesOf(reference), (Texts{"Left", "End"}));
    reference->SetInputRole(1, "First try");
    // The second call replaces the first role. From then on renaming the feature has no effect on
    // what RolesOf gives.
    reference->SetInputRole(1, "From");
    Named(chain.start, "Renamed");
    EXPECT_EQ(RolesOf(reference), (Texts{"From", "End"}));
}

TEST(CopyTemplate, SaysOnceThatNewInputsHaveResetTheOrder) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    ASSERT_EQ(QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, 2), QORResult::Ok);

    const Objects tail{chain.Last()};
    QORUnicodeString report;
    QORUnicodeString secondReport;
    // VerifyComponents does more than check: with the last point as the only component it drops
    // the swapped order, after which there is no presented order at all. The second call finds
    // nothing left to reset and its report stays empty.
    EXPECT_EQ(reference->VerifyComponents(tail, report), QORResult::Ok);
    EXPECT_THAT(report.Utf8(), HasSubstr("their order has been reset"));
    EXPECT_EQ(PresentedRolesOf(reference), std::nullopt);
    EXPECT_EQ(reference->VerifyComponents(tail, secondReport), QORResult::Ok);
    EXPECT_EQ(secondReport, "");
}

TEST(CopyTemplate, StoresSolidsInTheOrderOfTheirBodyAndOffersTheirFreeParameters) {
    const BossModel model;
    const Boss& boss = model.boss;
    const auto reference = BossTemplate(model);
    // The solids are given as pocket, pad but come back as pad, pocket.
    reference->SetComponents(Objects{boss.pocket, boss.pad});
    EXPECT_EQ(reference->GetReferenceComponents(), (Objects{boss.pad, boss.pocket}));

    QOROptionalObjects offered;
    reference->GetInternalParameters(offered);
    EXPECT_EQ(offered, Objects{boss.Height()});
}

TEST(CopyTemplate, WithdrawsTheParametersOfComponentsThatLeave) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    // Three parameters are published when Define runs. It leaves out points[2], so "Second" goes
    // with it, while "Ratio" and "Third" belong to components that stay.
    QORTemplateDefinition{reference}
        .Publish(QORCke_GetParm(chain.points[2], "Ratio"), "Second")
        .Publish(QORCke_GetParm(chain.points[3], "Ratio"), "Third")
        .Define({chain.points[1], chain.points[3]});
    EXPECT_EQ(PublishedRolesOf(reference), (Texts{"Ratio", "Third"}));
}

TEST(CopyTemplate, PublishesAParameterUnderItsRelativeName) {
    const Chain chain;
    const auto reference = QORTemplateDefinition::CopyTemplate("Chain", chain.points).Reference();
    // The blank in the new name matters for the last check, where this part of the path is the one
    // that gets backquotes.
    Named(chain.points[1], "First point");
    EXPECT_EQ(reference->AddParameter(chain.start), QORResult::Fail);
    EXPECT_EQ(reference->AddParameter(chain.Ratio()), QORResult::Ok);
    EXPECT_EQ(PublishedRolesOf(reference), Texts{"Chain\\First point\\Ratio"});
    // The parameter is not added again after the flag changes, so the quoted form shows that the
    // name is worked out when it is read.
    const QORLevelFlagOverride quotes{QORUdfLevelManager::BACKQUOTES_UDF};
    EXPECT_EQ(PublishedRolesOf(reference), Texts{"Chain\\`First point`\\Ratio"});
}

TEST(CopyTemplate, LeavesParameterListsOfDifferentLengthsAlone) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    // Stores a role that has no parameter to go with it. Adding, renaming and removing must then
    // all fail, since they could pair a role with the wrong parameter.
    QORSpecAttribute{reference, strUdfParamRoles}.SetString("Stray");
    EXPECT_EQ(reference->AddParameter(QORCke_GetParm(chain.Last(), "Ratio")), QORResult::Fail);
    EXPECT_EQ(reference->SetParameterRole(chain.Ratio(), "Other"), QORResult::Fail);
    EXPECT_EQ(reference->RemoveParameter(chain.Ratio()), QORResult::Fail);
    EXPECT_EQ(PublishedRolesOf(reference), Texts{"Ratio"});
}

TEST(CopyTemplate, TellsAMissingPreviewFromADamagedOne) {
    const auto reference = ChainTemplate();
    std::optional<QORPixelImage> image;
    ASSERT_EQ(reference->SetPreview(Flag()), QORResult::Ok);
    // An image without pixels is refused; std::nullopt is the way to take a preview away, as
    // further down. The refusal has to leave the stored image in place, because the next step cuts
    // 20 bytes off it.
    EXPECT_EQ(reference->SetPreview(QORPixelImage{}), QORResult::Fail);

    const QORSpecAttribute stored{reference, strUdfPreview};
    QORBytes bytes = stored.GetBytes();
    bytes.resize(bytes.size() - 20);
    stored.SetBytes(bytes);
    EXPECT_EQ(reference->GetPreview(image), QORResult::Fail);

    EXPECT_EQ(reference->SetPreview(std::nullopt), QORResult::Ok);
    // Filled on purpose: a missing preview gives Ok and must clear the variable, while the damaged
    // one above gave Fail.
    image = Flag();
    EXPECT_EQ(reference->GetPreview(image), QORResult::Ok);
    EXPECT_FALSE(image);
}

TEST(CopyTemplate, HasNoChildrenToHideSinceItsComponentsStayInThePart) {
    const Chain chain;
    const QORIUdfFeaturePrivate_var reference = ChainTemplate(chain);
    QORUdfChildrenVisibility mode = QORUdfChildrenVisibility::AsDefined;
    EXPECT_EQ(reference->SetChildrenVisibilityMode(QORUdfChildrenVisibility::Hidden), QORResult::NotImplemented);
    EXPECT_EQ(reference->GetChildrenVisibilityMode(mode), QORResult::NotImplemented);
    EXPECT_EQ(mode, QORUdfChildrenVisibility::AsDefined);
}

}  // namespace
