/*
 * Checks what an instantiation offers to a dialog: previews, formats, display names, parameters,
 * external links and input roles. The table of chain kinds runs the same model through a copy
 * template and two sorts of user feature, with a level flag that has to be on while the newer sort
 * is used. Other tests take a generic template, a set, a relation and a duplication request
 * through the same interfaces. The link test follows a full course: give one input, instantiate,
 * list the links, cut them, then end.
 */
#include "document/QORDocumentServices.h"
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "instantiation/Instantiation.h"
#include "mechanical/QORICutAndPastable.h"
#include "own_feature/OwnFeatureTypes.h"
#include "product/QORIProduct.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"
#include "templates/QORMmrDuplicateObject.h"

namespace {

using enum QORResult;
using testing::Not;

/// The chain as each kind of template that an instantiation dialog shows.
struct Kind {
    const char* name;
    // Builds the template from a chain owned by the caller, so a test can compare results with
    // that chain's own objects.
    QORIUdfFeature_var (*make)(const Chain&);
    // True where the result is a copy of the components, false where it is one user feature. The
    // expected preview, renaming and need to instantiate again depend on it.
    bool copiesComponents;
    // Gives the value for the NEW_USERFEATURE override, which tests set up before calling make.
    bool newer;
};

/// Its result is of an application's type; the kind's level flag stays on while it is used.
QORIUdfFeature_var NewerChainFeature(const Chain& chain) {
    auto reference = ChainFeature(chain);
    // The type is set on the finished reference, so apart from this it is the same feature that
    // ChainFeature gives.
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kWireframe);
    return reference;
}

const std::array kChainKinds{
    Kind{"copy template", ChainTemplate, true, false},
    Kind{"user feature", ChainFeature, false, false},
    Kind{"newer user feature", NewerChainFeature, false, true},
};

TEST(DialogView, EveryKindPreviewsThePartItComesFromAndOnlyCopiesShowATreeInGraphMode) {
    for (const bool graphMode : {false, true}) {
        // Both overrides are local to their loops, so a setting does not reach into the next pass.
        const QORLevelFlagOverride level{QORClonsetGraphMode, graphMode};
        for (const auto& [name, make, copiesComponents, newer] : kChainKinds) {
            SCOPED_TRACE(std::string{name} + (graphMode ? " in graph mode" : ""));
            const QORLevelFlagOverride kind{QORUdfLevelManager::NEW_USERFEATURE, newer};
            const Chain chain;
            const QORIUdfUIInstantiate_var view{make(chain)};
            QORString interfaceName;
            QORUdfPreviewMode mode{};
            EXPECT_EQ(view->GetPreviewInterfaces(interfaceName, mode), Ok);
            // Both conditions are needed: of the six combinations, only the copy template in graph
            // mode shows a tree. The previewed object is the source part in either view.
            const bool tree = graphMode && copiesComponents;
            EXPECT_EQ(interfaceName, tree ? "QORINavigateObject" : "QORI3DGeoVisu");
            EXPECT_EQ(mode, tree ? QORUdfPreviewMode::Tree : QORUdfPreviewMode::Geometry3D);
            QORBaseUnknown_var preview;
            EXPECT_EQ(view->GetPreviewObject(preview), Ok);
            EXPECT_EQ(preview, chain.part.Part());
            QORUnicodeString text;
            EXPECT_NE(view->GetPreviewText(text), Ok);
        }
    }
}

TEST(DialogView, AGenericTemplatePreviewsTheRootOfItsDocumentAndKeepsItsOneFormat) {
    const SumModel sum;
    QORBaseUnknown_var preview;
    EXPECT_EQ(QORIUdfUIInstantiate_var(sum.reference)->GetPreviewObject(preview), Ok);
    EXPECT_EQ(preview, sum.source);

    const QORISpecObject_var target = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const QORIUdfInstantiate_var instantiate{sum.reference};
    // Without a target there is no first input to report. The placement below, made with a target,
    // does report it.
    EXPECT_EQ(instantiate->GetOldInput(1), nullptr);
    const Instantiation placing{sum.reference, target};
    EXPECT_EQ(placing->GetOldInput(1), sum.width);
    EXPECT_EQ(placing->GetOldInput(2), nullptr);
    // Setting a format fails even for the one already in use, which the query below still returns.
    EXPECT_EQ(placing->SetCurrentFormat("Specifications"), Fail);
    QORUnicodeString format;
    EXPECT_EQ(placing->GetCurrentFormat(format), Ok);
    EXPECT_EQ(format, "Specifications");
}

TEST(DialogView, ListsTheLinksThatStillLeadIntoTheTemplatesDocumentUntilTheyAreCut) {
    for (const auto& [name, make, copiesComponents, newer] : kChainKinds) {
        SCOPED_TRACE(name);
        const QORLevelFlagOverride kind{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const Chain chain;
        const auto reference = make(chain);
        const ChainSite site;
        const Instantiation placing{reference, site.Part()};
        QOROptionalObjects links;
        // Only one of the two inputs is given on purpose, so that a link back to the template's
        // document remains to be listed.
        ASSERT_EQ(placing.SetInput("Start", site.start), Ok);
        ASSERT_EQ(placing.Instantiate(), Ok);

        // "End" is still the template's own, in another document.
        ASSERT_EQ(placing->GetExternalLinks(links), Ok);
        ASSERT_TRUE(links);
        EXPECT_FALSE(links->IsEmpty());
        for (const auto& link : *links) EXPECT_TRUE(link.Answers<QORIExternalLink>());

        // The part has a point of the same name.
        ASSERT_EQ(placing->UseIdenticalName(site.Part()), Ok);
        // Copies follow new inputs in a preview; a user feature is placed again.
        EXPECT_EQ(placing->UpdatePreview(), Ok);
        // Without this second run a user feature would keep its link to the old input, and the
        // list below would not be empty.
        if (!copiesComponents) {
            ASSERT_EQ(placing.Instantiate(), Ok);
        }
        ASSERT_EQ(placing->GetExternalLinks(links), Ok);
        // An unset list and an empty one both count as having no links left.
        EXPECT_TRUE(QOROrEmpty(links).IsEmpty());
        // One copy takes a name; ten do not.
        EXPECT_EQ(placing->SetDisplayName("Tip"), copiesComponents ? Fail : Ok);
        // The name is read back from the instantiated feature and not from the dialog, so it must
        // have reached the object.
        if (!copiesComponents) {
            EXPECT_EQ(QORAliasOf(placing->GetInstantiated(reference)), "Tip");
        }
        EXPECT_EQ(placing->EndInstantiate(), Ok);
        EXPECT_THAT(SnapshotOf(site.Document()), Not(HasAnotherFarLink()));
    }
}

}  // namespace

namespace {

TEST(DialogView, ToolsAndDuplicationsHaveNoParametersToOfferAndNoModesToChoose) {
    const Chain chain;
    const QORPartModeller source;
    const auto formula =
        source.AddFormula(source.AddParameter("Result", 0.0), 1, {{2, source.AddParameter("Term", 3.0)}});
    // The request is built straight from the chain's points, without a template, and is then used
    // through the same interfaces as one.
    const auto request = QORMake<QORMmrDuplicateObject>(QORListValQORBaseUnknown_var{chain.points});
    struct Case {
        const char* name;
        QORBaseUnknown_var placed;
        QORUnicodeString displayName;
        QORBaseUnknown_var preview;
    };
    // A null preview means that asking for one must fail, as it does for the relation. The set and
    // the duplication both show the part that holds the chain.
    const std::array cases{Case{"set", chain.set, "Chain", chain.part.Part()},
                           Case{"relation", formula, QORICkeNaming_var(formula)->GetKnowledgeName(), nullptr},
                           Case{"duplication", request, "Duplicate Selection", chain.part.Part()}};
    for (const auto& [name, placed, displayName, preview] : cases) {
        SCOPED_TRACE(name);
        const QORIUdfInstantiate_var instantiate{placed};
        QORUnicodeString shown;
        EXPECT_EQ(instantiate->GetDisplayName(shown), Ok);
        EXPECT_EQ(shown, displayName);
        QOROptionalObjects parameters;
        QOROptionalTexts roles;
        EXPECT_EQ(instantiate->GetParameters(parameters, roles), Ok);
        // The call succeeds but leaves both lists unset, which differs from returning empty ones.
        EXPECT_FALSE(parameters);
        EXPECT_FALSE(roles);
        QORBaseUnknown_var previewed;
        EXPECT_EQ(QORIUdfUIInstantiate_var(placed)->GetPreviewObject(previewed), preview ? Ok : Fail);
        EXPECT_EQ(previewed, preview);
        QOROptionalTexts modes;
        QOROptionalTexts texts;
        const QORIUdfInstantiatePrivate_var modesOf{placed};
        if (placed != request) {
            EXPECT_EQ(modesOf->GetInstantiationModes(modes, texts), Fail);
        }
    }
}

TEST(DialogView, ADuplicationTakesEveryPickAndNamesItsInputsAfterThem) {
    const Chain chain;
    const auto request = QORMake<QORMmrDuplicateObject>(QORListValQORBaseUnknown_var{chain.points});
    const QORIUdfFeature_var asTemplate{request};
    QORListValQORBaseUnknown_var components;
    QORUnicodeString message;
    // The end point is not one of the duplicated points but something they depend on, and it is
    // still accepted as a component.
    EXPECT_EQ(asTemplate->AddComponents(QORPathOf(chain.end), components, message), Ok);
    EXPECT_TRUE(components.Contains(chain.end));
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    ASSERT_EQ(asTemplate->GetListInputs(inputs, roles), Ok);
    // Stops the test before the loop reads roles 1 and 2 out of a shorter or unset list.
    ASSERT_EQ(QOROrEmpty(roles).Size(), 2);
    for (const int number : {1, 2}) {
        QORUnicodeString role;
        EXPECT_EQ(asTemplate->GetInputRole(number, role), Ok);
        EXPECT_EQ(role, (*roles)[number]);
    }
    // The role is read again afterwards, since success alone would not show that the new name
    // replaced the derived one.
    EXPECT_EQ(asTemplate->SetInputRole(2, "Goal"), Ok);
    QORUnicodeString role;
    asTemplate->GetInputRole(2, role);
    EXPECT_EQ(role, "Goal");
}

}  // namespace

namespace {

TEST(DialogView, ARepeatedCopyLeavesThePartReadyToPasteAgainWhereTheFirstWent) {
    const QORLevelFlagOverride level{QORUdfLevelManager::CLONSET_QZM9SP1};
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        const Chain chain;
        const auto reference = ChainTemplate(chain);
        const ChainSite site;
        site.AddSet(QORSetType::Ordered);
        const auto before = site.AddPoint({1, 0, 0});
        // Has to precede Begin: the current feature decides that the copy goes right after this
        // point.
        site.SetCurrentFeature(before);
        const auto placing = site.Begin(reference);
        ASSERT_EQ(QORIUdfInstantiatePrivate_var(placing.object)->SetRepeatMode(repeat), Ok);
        ASSERT_EQ(placing.Instantiate(), Ok);
        // Read before EndInstantiate. With repeat on, the target is the point the first copy
        // followed and not the copy itself, so another paste starts from the same place; with it
        // off there is no target.
        EXPECT_EQ(QORIPrtContCCPManagement_var(site.Container())->GetRepeatTarget(), repeat ? before : nullptr);
        // Holds in both passes: repeating changes what is remembered, not where the first copy
        // lands.
        EXPECT_EQ(QORIMechanicalFeature_var(before)->GetNext(), placing->GetInstantiated(chain.points[1]));
        EXPECT_EQ(placing->EndInstantiate(), Ok);
    }
}

}  // namespace
