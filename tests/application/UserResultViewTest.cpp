/*
 * Checks what a placed user feature, its outputs and its builder answer through their interfaces,
 * both while the result is linked to its spec instance and after that link is cut. PlacedChain
 * gives a wireframe result between two points, and BossResult a solid one. Three adapters are
 * registered for the whole run of the program, so each applies only to the one object in its
 * static member: a test sets that member before it asks for the interface, and a QORScopeExit
 * clears it again for the tests that follow.
 */
#include "WZMUtilities/QOREUserResult.h"
#include "WZMUtilities/QORIUserResultPrivate.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "drafting/QORIDftGenRequest.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORIVisuChildren.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORMsgCatalog.h"
#include "runtime/QORScopeExit.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/UserResults.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORTemplatePlacement.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

using testing::ElementsAre;

/// The chain of three points placed as a wireframe result of the example application, with its outputs "Near" and
/// "Far".
struct PlacedChain {
    // The members with initialisers below are made before this body runs, so the model, the part
    // and both points exist here. The type is set before the placement, and PlainOutputIcon counts
    // on it: it is registered for outputs of the type UserFeatureWZMGeomOutput.
    PlacedChain() {
        newer.user->SetType(OwnFeatureTypes::kWireframe);
        result = QORTemplatePlacement{newer.reference, part.Part()}
                     .SetInput("Start", start)
                     .SetInput("End", end)
                     .Finish()
                     .Last();
    }

    // Numbers count from 1. The result code is dropped, so a test sees a failure only in the
    // object it gets, which starts as null.
    QORBaseUnknown_var Output(int number) const {
        QORBaseUnknown_var output;
        QORIUdfFeatureInstance_var(result)->GetOutput(number, output);
        return output;
    }

    const NewerChain newer;
    const QORPartModeller part;
    // Both points are made in part, so they must stay declared after it. With 2048 as the
    // distance, the second output lies at 1536, three quarters of the way.
    const QORISpecObject_var start = part.AddPoint({0, 0, 0}), end = part.AddPoint({0, 2048, 0});
    QORISpecObject_var result;
};

/// Leaves a result without its spec instance.
void CutFromSpecInstance(const QORISpecObject_var& result) {
    QORSpecAttribute{result, QORUdfKeys::strUserFeatureSpecLink}.Unset();
    QORSpecAttribute{result, QORUdfKeys::strUserFeatureSpec}.Unset();
}

TEST(UserResultInstance, AnswersForItsInputsAndOutputsByNumberAsItsSpecInstanceNamesThem) {
    const PlacedChain placed;
    const QORIUdfFeatureInstance_var instance = placed.result;
    int inputs = -1;
    ASSERT_EQ(instance->GetInputsNumber(inputs), QORResult::Ok);
    ASSERT_EQ(inputs, 2);
    for (int position = 1; position <= inputs; ++position) {
        QORUnicodeString role;
        // The checks below choose the expected point by role, so they hold in whatever order the
        // inputs are numbered. Without a role they would mean nothing, hence the ASSERT.
        ASSERT_EQ(instance->GetInputRole(position, role), QORResult::Ok);
        QORBaseUnknown_var byNumber;
        QORBaseUnknown_var byRole;
        EXPECT_EQ(instance->GetInput(position, byNumber), QORResult::Ok);
        instance->GetInput(role, byRole);
        EXPECT_EQ(byNumber, byRole);
        EXPECT_EQ(byNumber, QORBaseUnknown_var{role == "Start" ? placed.start : placed.end});
    }
    QORBaseUnknown_var source;
    EXPECT_EQ(instance->GetSourceInput("Start", source), QORResult::NotImplemented);
    QOROptionalObjects links;
    EXPECT_EQ(instance->GetExternalLinks(links), QORResult::NotImplemented);
    EXPECT_FALSE(links);
    EXPECT_EQ(instance->Reset(), QORResult::NotImplemented);

    int outputs = 0;
    ASSERT_EQ(instance->GetOutputsNumber(outputs), QORResult::Ok);
    EXPECT_EQ(outputs, 2);
    QORBaseUnknown_var near;
    QORBaseUnknown_var beyond;
    instance->GetOutput("Near", near);
    EXPECT_EQ(placed.Output(1), near);
    EXPECT_THAT(PositionOf(placed.Output(2)), IsAt(0, 1536, 0));
    // With two outputs, 3 lies just past the end and 0 just before the start, as numbering begins
    // at 1.
    EXPECT_EQ(instance->GetOutput(3, beyond), QORResult::Fail);
    EXPECT_EQ(instance->GetOutput(0, beyond), QORResult::Fail);
}

TEST(UserResultInstance, FiltersANewInputByNumberAndByRole) {
    const PlacedChain placed;
    const QORIUdfFeatureInstance_var instance = placed.result;
    const auto elsewhere = placed.part.AddPoint({5, 5, 5});
    int start = 0;
    QORUnicodeString role;
    // Looks for the number of the input called Start instead of assuming it. The loop ends only at
    // that role, so the template must keep an input of this name.
    for (int position = 1; role != "Start"; ++position) {
        instance->GetInputRole(position, role);
        start = position;
    }
    QORPathElement byNumber;
    QORPathElement byRole;
    QORPathElement unknown;
    EXPECT_EQ(instance->FilterInput(start, QORPathOf(elsewhere), byNumber), QORResult::Ok);
    EXPECT_EQ(byNumber.GetLeaf(), QORBaseUnknown_var{elsewhere});
    EXPECT_EQ(instance->FilterInput("Start", QORPathOf(elsewhere), byRole), QORResult::Ok);
    EXPECT_EQ(byRole.GetLeaf(), QORBaseUnknown_var{elsewhere});
    EXPECT_EQ(instance->FilterInput("Nothing", QORPathOf(elsewhere), unknown), QORResult::Fail);
    // Filtering changes nothing.
    QORBaseUnknown_var input;
    instance->GetInput("Start", input);
    EXPECT_EQ(input, QORBaseUnknown_var{placed.start});
}

TEST(UserResultInstance, WithoutItsSpecInstanceAnswersNothing) {
    const PlacedChain placed;
    // Cutting this link is enough: the questions below are answered with the help of the spec
    // instance, so they fail, even those that use the known name Start.
    QORSpecAttribute{placed.result, QORUdfKeys::strUserFeatureSpecLink}.Unset();
    const QORIUdfFeatureInstance_var instance = placed.result;
    int inputs = -1;
    EXPECT_EQ(instance->GetInputsNumber(inputs), QORResult::Fail);
    // The count is set to 0 on failure, not left at -1, so a caller that loops up to it does
    // nothing.
    EXPECT_EQ(inputs, 0);
    QORUnicodeString role;
    QORBaseUnknown_var input;
    QORPathElement filtered;
    EXPECT_EQ(instance->GetInputRole(1, role), QORResult::Fail);
    EXPECT_EQ(instance->GetInput(1, input), QORResult::Fail);
    EXPECT_EQ(instance->GetInput("Start", input), QORResult::Fail);
    EXPECT_EQ(instance->FilterInput(1, QORPathOf(placed.start), filtered), QORResult::Fail);
    EXPECT_EQ(instance->SetNewInput("Start", QORPathOf(placed.start)), QORResult::Fail);
}

TEST(UserResultInstance, NamesTheFeaturesInsideThatItsOutputsPublish) {
    const PlacedChain placed;
    const QORISpecObject_var spec = QORUserServicesResult::GetSpecInstance(placed.result);
    const QORIUdfFeatureInstancePrivate_var instance = placed.result;
    // The outputs that the host makes name their feature inside otherwise; one that an application makes may publish
    // one.
    QORListValQORBaseUnknown_var published;
    EXPECT_EQ(instance->GetInternalFeaturesPublishedByUdfOutputs(published), QORResult::Ok);
    EXPECT_TRUE(published.IsEmpty());
    const auto inside = QORUserServicesResult::GetInternalOutput(placed.Output(2));
    // Gives the second output a list of links that holds its own feature inside. The first output
    // gets none, so exactly one feature must be found below.
    QORISpecAttrAccess_var(placed.Output(2))
        ->AddAttribute(QORISpecAttrKey::ListOf(strUdfOutputs, QORAttrKind::Link))
        .SetSpecObject(inside);
    EXPECT_EQ(instance->GetInternalFeaturesPublishedByUdfOutputs(published), QORResult::Ok);
    ASSERT_THAT(published, ElementsAre(inside));
    EXPECT_TRUE(QORISpecObject_var(inside)->IsUnder(spec));
    EXPECT_THAT(PositionOf(inside), IsAt(0, 1536, 0));

    QOROptionalObjects components;
    EXPECT_EQ(instance->GetInternalComponents(components), QORResult::Ok);
    EXPECT_EQ(QOROrEmpty(components),
              QORListValQORBaseUnknown_var{QORSpecAttribute(spec, "UdfComponents").GetSpecObjects()});
    CutFromSpecInstance(placed.result);
    EXPECT_EQ(instance->GetInternalComponents(components), QORResult::Fail);
}

TEST(UserResultOutputs, ListsTheOutputsWithTheNamesOfTheFeaturesInside) {
    const PlacedChain placed;
    QOROptionalObjects outputs;
    QOROptionalTexts names;
    EXPECT_EQ(QORITemplateOutputs_var(placed.result)->GetListOutputs(outputs, names), QORResult::Ok);
    EXPECT_THAT(QOROrEmpty(outputs), ElementsAre(placed.Output(1), placed.Output(2)));
    // These are the names of the features inside, not the roles such as Near by which GetOutput
    // finds the same outputs.
    EXPECT_THAT(QOROrEmpty(names), ElementsAre("First", "Second"));
}

TEST(UserResultOutput, ShowsTheIconAndNameOfTheFeatureInsideAndIsNeverDeletedAlone) {
    const PlacedChain placed;
    const auto output = placed.Output(1);
    const QORIIcon_var inside = QORUserServicesResult::GetInternalOutput(output);
    ASSERT_TRUE(inside);
    const QORIIcon_var icon = output;
    QORUnicodeString name;
    EXPECT_EQ(icon->GetIconName(name), QORResult::Ok);
    EXPECT_EQ(name, "I_PointBetween");
    // Compares the two results instead of fixing one: the output must answer just as its feature
    // inside does. Both calls set the same name, so it does not matter which runs first.
    EXPECT_EQ(icon->SetIconName("I_Output"), inside->SetIconName("I_Output"));

    const QORIAlias_var alias = output;
    EXPECT_EQ(alias->GetAlias(), "First");
    alias->SetAlias("Other");
    // The output shows the name of the feature inside but must not pass a new one back to it.
    EXPECT_EQ(QORIAlias_var(inside)->GetAlias(), "First");

    QORUnicodeString message;
    // An output cannot be deleted alone, and a message from the catalog gives the reason; copying
    // it stays allowed.
    EXPECT_FALSE(QORICCPable_var(output)->CanBeDeleted({}, message));
    EXPECT_EQ(message, (QORMessage{"QORUdfFeatureError", "ImpossibleDeleteUDF"}()));
    EXPECT_TRUE(QORICCPable_var(output)->CanBeCopied({}, message));

    const QORISlaveGeometry_var slave = output;
    EXPECT_TRUE(slave->IsSlave());
    EXPECT_EQ(slave->IsSlaveTo(), placed.result);

    // Without a feature inside, there is nothing to show.
    QORSpecAttribute{output, QORUdfKeys::strUserFeatureComponent}.Unset();
    // icon and alias were obtained while the feature inside was still linked, so they must look it
    // up at each call. The icon then reports Fail, while the alias, which has no result code,
    // comes back empty.
    EXPECT_EQ(icon->GetIconName(name), QORResult::Fail);
    EXPECT_EQ(icon->SetIconName("I_Output"), QORResult::Fail);
    EXPECT_TRUE(alias->GetAlias().IsEmpty());
}

/// The plain output icon as an application would use it, for the outputs of one placement only.
struct PlainOutputIcon final : QOREUserResultOutputIcon {
    // Static, because the condition given to AsWhen receives only the output and must find the
    // chosen one without help from the test.
    static inline QORBaseUnknown_var applies;
};
const auto plainOutputIcon = QORRegister<PlainOutputIcon>("PlainOutputIcon")
                                 .On("UserFeatureWZMGeomOutput")
                                 .AsWhen<QORIIcon>([](const QORBaseUnknown_var& output) {
                                     // The first half keeps the adapter out while no output is
                                     // chosen, also for a null output, which would equal a null
                                     // applies.
                                     return PlainOutputIcon::applies && output == PlainOutputIcon::applies;
                                 });

TEST(UserResultOutput, MayShowTheOutputIconWhateverItStandsFor) {
    const PlacedChain placed;
    // Must be set before icon is asked for below, or the condition would not hold and the icon of
    // the feature inside would answer.
    PlainOutputIcon::applies = placed.Output(2);
    const QORScopeExit forget{[] { PlainOutputIcon::applies = nullptr; }};
    const QORIIcon_var icon = placed.Output(2);
    // False is neither Ok nor Fail: the plain icon takes no new name and reports no error. Its
    // name stays I_UDFOutput, and the feature inside keeps its own icon.
    EXPECT_EQ(icon->SetIconName("I_Far"), QORResult::False);
    EXPECT_EQ(QORIconNameOf(placed.Output(2)), "I_UDFOutput");
    EXPECT_EQ(QORIconNameOf(QORUserServicesResult::GetInternalOutput(placed.Output(2))), "I_PointBetween");
}

TEST(UserResultPresentation, ShowsTheIconOfItsSpecInstanceAndItsOutputsApart) {
    const PlacedChain placed;
    const QORISpecObject_var spec = QORUserServicesResult::GetSpecInstance(placed.result);
    const QORIIcon_var icon = placed.result;
    QORUnicodeString name;
    EXPECT_EQ(icon->GetIconName(name), QORResult::Ok);
    EXPECT_EQ(name, "I_NewUdf");
    // The new name is stored on the spec instance, so strUdfIcon there and the icon read through
    // the result must agree.
    EXPECT_EQ(icon->SetIconName("I_Chain"), QORResult::Ok);
    EXPECT_EQ(QORSpecAttribute(spec, strUdfIcon).GetString(), "I_Chain");
    EXPECT_EQ(QORIconNameOf(placed.result), "I_Chain");

    const QORISpecVisibleChild_var children = placed.result;
    const auto hiddenChild = [&](const QORBaseUnknown_var& child) {
        return QORILqeHideFeatures_var(placed.result)->HideChild(child);
    };
    // Apart is expected for an output and a parameter of the result. The input point and null both
    // fall back to WithFather.
    EXPECT_EQ(children->VisibilityChildStatus(placed.Output(1)), QORChildStatus::Apart);
    QORBaseUnknown_var ratio;
    ASSERT_EQ(QORIUdfFeatureInstance_var(placed.result)->GetParameter("Ratio", ratio), QORResult::Ok);
    EXPECT_EQ(children->VisibilityChildStatus(ratio), QORChildStatus::Apart);
    EXPECT_TRUE(hiddenChild(ratio));
    EXPECT_EQ(children->VisibilityChildStatus(placed.start), QORChildStatus::WithFather);
    EXPECT_EQ(children->VisibilityChildStatus(nullptr), QORChildStatus::WithFather);
    const QORILqeHideFeatures_var hidden = placed.result;
    EXPECT_TRUE(hidden->HideChild(spec));
    // Apart does not mean hidden: the parameter is both, but an output stays visible. Null is not
    // hidden either.
    EXPECT_FALSE(hidden->HideChild(placed.Output(1)));
    EXPECT_FALSE(hidden->HideChild(nullptr));
    const QORIMfAnalyseComponent_var analysed = placed.result;
    EXPECT_TRUE(analysed->IsAnalysedApart(QORUdfKeys::strUserFeatureOutputs));
    EXPECT_FALSE(analysed->IsAnalysedApart(QORUdfKeys::strUserFeatureParameters));

    // A result whose link is broken shows the icon of user features, and says that it failed.
    QORSpecAttribute{placed.result, QORUdfKeys::strUserFeatureSpecLink}.Unset();
    // Fails, yet still fills in a name. It is I_NewUdf and no longer I_Chain, since the name set
    // above is kept on the spec instance, which the result has now lost.
    EXPECT_EQ(icon->GetIconName(name), QORResult::Fail);
    EXPECT_EQ(name, "I_NewUdf");
    EXPECT_EQ(icon->SetIconName("I_Other"), QORResult::Fail);
}

TEST(UserResultCoupling, HandsOutTheParametersOfTheResultBesideThoseOfItsSpecInstance) {
    const BossResult placed;
    const QORIUserResultPrivate_var coupling = placed.result;
    const QORListValQORBaseUnknown_var* external = nullptr;
    const QORListValQORBaseUnknown_var* internal = nullptr;
    // The call hands out pointers to lists, so its success is asserted before they are followed.
    ASSERT_EQ(coupling->GetCachedParameters(external, internal), QORResult::Ok);
    QORBaseUnknown_var height;
    QORIUdfFeatureInstance_var(placed.result)->GetParameter("Height", height);
    EXPECT_THAT(*external, ElementsAre(height));
    ASSERT_EQ(internal->Size(), 1);
    EXPECT_TRUE(QORISpecObject_var((*internal)[1])->IsUnder(QORUserServicesResult::GetSpecInstance(placed.result)));
    EXPECT_EQ(QORICkeParm_var((*internal)[1])->AsReal(), 8);
}

TEST(UserResultKnowledge, PublishesTheParametersOfTheResultAndTheActivityOfEachOutput) {
    const PlacedChain placed;
    const QORIParmPublisher_var result = placed.result;
    QORListValQORISpecObject_var all;
    result->GetAllChildren(QORIdOf<QORICkeParm>(), all);
    QOROptionalObjects parameters;
    QORIUdfFeatureInstance_var(placed.result)->GetParameters(parameters);
    ASSERT_EQ(QOROrEmpty(parameters).Size(), 1);
    EXPECT_TRUE(all.Contains(QORISpecObject_var(QOROrEmpty(parameters)[1])));

    // An output publishes its activity alone, once it has one.
    const QORIParmPublisher_var output = placed.Output(1);
    QORListValQORISpecObject_var direct;
    QORListValQORISpecObject_var features;
    output->GetDirectChildren(QORIdOf<QORICkeParm>(), direct);
    EXPECT_TRUE(direct.IsEmpty());
    // Makes the activity by hand: until the output holds it as an attribute, the output publishes
    // no parameter, as the empty list above shows.
    const QORICkeParm_var activity =
        QORICkeParmFactory_var(placed.part.Container())->CreateLiteral("Activity", QORCkeValue{true});
    QORISpecAttrAccess_var(placed.Output(1))
        ->AddAttribute(QORISpecAttrKey::Single(QORMmrActivityServices::strActivity, QORAttrKind::Component))
        .SetSpecObject(activity);
    output->GetDirectChildren(QORIdOf<QORICkeParm>(), direct);
    EXPECT_THAT(direct, ElementsAre(QORISpecObject_var(activity)));
    output->GetDirectChildren(QORIdOf<QORIUdfFeature>(), features);
    EXPECT_TRUE(features.IsEmpty());
    // GetAllChildren stays empty although the activity is a direct child, while the recursive
    // QORPublished does find it. Code that wants the activity of an output must not rely on
    // GetAllChildren.
    output->GetAllChildren(QORIdOf<QORICkeParm>(), features);
    EXPECT_TRUE(features.IsEmpty());
    EXPECT_THAT(QORPublished<QORICkeParm>(output, QORVisitDepth::Recursive), ElementsAre(activity));
}

TEST(UserResultBehaviour, IsWhatItsFeatureInsideIs) {
    const BossResult boss;
    const PlacedChain chain;
    const PlacedChain bare;
    // bare is placed just like chain, so the last row below shows that the answer depends on the
    // spec instance and not on the type of the result.
    CutFromSpecInstance(bare.result);
    // A row holds a result with its expected answers to IsASolid and IsAShape: the boss is a
    // solid, the chain a shape, and the cut one neither. No row is a datum or a volume.
    for (const auto& [result, solid, shape] : {std::tuple{boss.result, QORResult::Ok, QORResult::Fail},
                                               {chain.result, QORResult::Fail, QORResult::Ok},
                                               {bare.result, QORResult::Fail, QORResult::Fail}}) {
        SCOPED_TRACE(result->GetType());
        const QORIMf3DBehavior_var behaviour = result;
        EXPECT_EQ(behaviour->IsASolid(), solid);
        EXPECT_EQ(behaviour->IsAShape(), shape);
        EXPECT_EQ(behaviour->IsADatum(), QORResult::Fail);
        EXPECT_EQ(QORIMf3DBehavior2_var(result)->IsAVolume(), QORResult::Fail);
    }
}

TEST(UserResultInputDescription, ModifiesTheSolidBeforeIt) {
    const BossResult placed;
    const QORIInputDescription_var description = placed.result;
    // The solid that comes before the boss in the order of the body. It must be both the main
    // input and the only modified feature.
    const QORISpecObject_var before =
        QORIShapeFeatureBody_var(placed.result)->GetPreviousShapeFeature()->GetResultFeature();
    ASSERT_TRUE(before);
    ASSERT_EQ(description->GetFeatureType(), QORIInputDescription::FeatureType::Modification);
    QORBaseUnknown_var main;
    QORListValQORBaseUnknown_var modified;
    QORListValQORBaseUnknown_var dimensioning;
    EXPECT_EQ(description->GetMainInput(main), QORResult::Ok);
    EXPECT_EQ(main, QORBaseUnknown_var{before});
    EXPECT_EQ(description->GetListOfModifiedFeatures(modified), QORResult::Ok);
    EXPECT_THAT(modified, ElementsAre(before));
    // The pocket inside tells nothing of what dimensions it.
    EXPECT_EQ(description->GetListOfDimensioningFeatures(dimensioning), QORResult::Fail);
    EXPECT_TRUE(dimensioning.IsEmpty());
}

TEST(UserResultVisualisation, DrawsItsOutputs) {
    const PlacedChain placed;
    QOROptionalObjects drawn;
    QORIVisuChildren_var(placed.result)->GetChildrenToVisualize(drawn);
    // The order is checked too: it must follow the numbers of the outputs.
    EXPECT_THAT(QOROrEmpty(drawn), ElementsAre(placed.Output(1), placed.Output(2)));
}

TEST(UserResultPresentation, IsNeverSwitchedOffByItselfAndTakesNoFurtherKnowledgeChildren) {
    const BossResult placed;
    const QORIMechanicalProperties_var properties = placed.result;
    // Must have no effect here: the result does not become inactive, and after an update the
    // volume still includes the boss.
    properties->InActivate();
    EXPECT_FALSE(properties->IsInactive());
    placed.plate.Part()->Update();
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    properties->Activate();
    EXPECT_FALSE(properties->IsInactive());

    const QORIParmPublisher_var publisher = placed.result;
    const QORICkeParm_var extra =
        QORICkeParmFactory_var(placed.plate.Container())->CreateLiteral("Extra", QORCkeValue{1.0});
    // Append returns nothing to check, which is why the test looks for extra in the list
    // afterwards.
    publisher->Append(QORISpecObject_var(extra));
    EXPECT_FALSE(publisher->AllowUserAppend());
    EXPECT_FALSE(publisher->GetContainer());
    QORListValQORISpecObject_var direct;
    publisher->GetDirectChildren(QORIdOf<QORICkeParm>(), direct);
    EXPECT_FALSE(direct.Contains(QORISpecObject_var(extra)));
    ASSERT_FALSE(direct.IsEmpty());
    // direct[1] is a real child, as asserted above, so a removal would show. The list must come
    // back unchanged.
    publisher->RemoveChild(direct[1]);
    QORListValQORISpecObject_var again;
    publisher->GetDirectChildren(QORIdOf<QORICkeParm>(), again);
    EXPECT_EQ(again, direct);
}

/// The builder adapter as an application would use it without a type word, for one reference only.
struct PlainBuilder final : QORUserFeatureBuilderAdapter {
    static inline QORBaseUnknown_var applies;
};
const auto plainBuilder = QORRegister<PlainBuilder>("PlainBuilder")
                              .On(kUserFeatureSpec)
                              .AsWhen<QORIUserFeatureBuilder>([](const QORBaseUnknown_var& reference) {
                                  return PlainBuilder::applies && reference == PlainBuilder::applies;
                              });

TEST(UserFeatureBuilder, WithoutATypeWordMakesNothing) {
    const NewerChain newer;
    PlainBuilder::applies = newer.reference;
    const QORScopeExit forget{[] { PlainBuilder::applies = nullptr; }};
    const QORHandle<QORUserFeatureBuilderAdapter> builder = QORIUserFeatureBuilder_var(newer.reference);
    // Makes sure that PlainBuilder was chosen; with another builder in its place the answers below
    // would say nothing about a missing type word.
    ASSERT_NE(dynamic_cast<PlainBuilder*>(&*builder), nullptr);
    EXPECT_TRUE(builder->GetStartupName().IsEmpty());
    EXPECT_TRUE(builder->GetOutputStartupName().IsEmpty());
    EXPECT_TRUE(builder->GetCatalogName().IsEmpty());
    QORBaseUnknown_var made;
    // With no start-up names to go by, neither object can be made, and made must stay null so that
    // it is not mistaken for a result.
    EXPECT_EQ(builder->CreateApplicativeUserFeature(newer.chain.part.Container(), made), QORResult::Fail);
    EXPECT_EQ(builder->CreateApplicativeUserFeatureOutput(newer.chain.part.Container(), made), QORResult::Fail);
    EXPECT_FALSE(made);
    const QORStartUp* startup = nullptr;
    EXPECT_EQ(builder->GetApplicativeStartup(startup), QORResult::Fail);
    EXPECT_EQ(startup, nullptr);
}

TEST(UserFeatureBuilder, FindsTheStartUpOfItsResultsInItsTypesCatalog) {
    const NewerChain newer;
    // The type word is set before the builder is asked for; the test above shows that a builder
    // without one finds no start-up.
    newer.user->SetType(OwnFeatureTypes::kWireframe);
    const QORHandle<QORUserFeatureBuilderAdapter> builder = QORIUserFeatureBuilder_var(newer.reference);
    ASSERT_TRUE(builder);
    const QORStartUp* startup = nullptr;
    EXPECT_EQ(builder->GetApplicativeStartup(startup), QORResult::Ok);
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(startup->GetLateType().GetName(), "UserFeatureWZMGeom");
}

/// The drafting adapter as an application would use it unchanged, for the results of one placement only.
struct PlainDrafting final : QORUserResultDraftingAdapter {
    static inline QORBaseUnknown_var applies;
};
const auto plainDrafting = QORRegister<PlainDrafting>("PlainDrafting")
                               .On("UserFeatureMechanicalShapeFeature")
                               .AsWhen<QORIDftGenRequest, QORIGenDrwThreadableList>([](const QORBaseUnknown_var& r) {
                                   return PlainDrafting::applies && r == PlainDrafting::applies;
                               });

TEST(UserResultDrafting, GivesTheThreadsOfTheFeaturesInsideIt) {
    struct Symbols : QORIDftGenSRFactory {
        QORBaseUnknown_var CreateThreadSymbol(QORMathPoint centre, double, bool) override {
            // Turns a symbol into a point at the given centre, whose position the test can read
            // later. The other two arguments play no part.
            return drawing.AddPoint(centre);
        }
        QORPartModeller drawing;
    } factory;
    const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    const BossModel model;
    // The thread must be on the pocket before BossFeature makes the reference from the model, so
    // that the placed result carries it inside.
    QORSetThread(model.boss.pocket, "Metric", 5, 0.8);
    const QORIUdfFeature_var reference = BossFeature(model);
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    const Plate plate;
    const auto result = QORTemplatePlacement{reference, plate.Part()}
                            .SetInput("Support", plate.TopPlane())
                            .SetInput("Centre", plate.PointAt(100, 100))
                            .Finish()
                            .Last();
    plate.Part()->Update();
    // Can only be set once the result exists, and must be set before the interfaces are asked for.
    PlainDrafting::applies = result;
    const QORScopeExit forget{[] { PlainDrafting::applies = nullptr; }};
    ASSERT_NE(dynamic_cast<PlainDrafting*>(&*QORIDftGenRequest_var(result)), nullptr);

    QORList<QORDftThread> threads;
    EXPECT_EQ(QORIGenDrwThreadableList_var(result)->GiveThread({0, 0, 1}, "Metric", threads, result), QORResult::Ok);
    ASSERT_EQ(threads.Size(), 1);
    EXPECT_EQ(threads[1].pitch, 0.8);
    QORListValQORBaseUnknown_var symbols;
    EXPECT_EQ(QORIDftGenRequest_var(result)->GetSymbolicRep({}, factory, QORIdOf<QORISpecObject>(), symbols),
              QORResult::Ok);
    ASSERT_EQ(symbols.Size(), 1);
    // x and y are those of the Centre input, so the symbol stands where the result was placed on
    // this plate.
    EXPECT_THAT(PositionOf(symbols[1]), IsAt(100, 100, 18));
}

}  // namespace
