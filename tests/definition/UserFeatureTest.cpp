#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"
#include "view/QORIVisProperties.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using Feature = QORISpecObject_var;
using Objects = QORListValQORBaseUnknown_var;
using Texts = QORListValQORUnicodeString;
using Values = QORList<QORCkeValue>;

/// What an operation hands out through its last argument; it must succeed.
template <class Object, class Interface, class Value>
Value Ask(const Object& object, QORResult (Interface::*operation)(Value&)) {
    Value value{};
    EXPECT_EQ((QORHandle<Interface>{object}.operator->()->*operation)(value), QORResult::Ok);
    return value;
}

std::vector<std::string> OutputsOf(const QORIUdfFeatureUser_var& user) {
    return NamesOf(QOROrEmpty(Ask(user, &QORIUdfFeatureUser::GetOutputs)));
}

Texts OutputRolesOf(const QORIUdfFeatureUser_var& user) {
    Texts roles;
    for (QORUnicodeString role; Succeeded(user->GetOutputRole(roles.Size() + 1, role));) roles.Append(role);
    return roles;
}

Feature SecondaryOutputOf(const QORIUdfFeatureUser_var& user) {
    return QOROrEmpty(Ask(user, &QORIUdfFeatureUser::GetOutputElements))[1];
}

QORICkeParm_var FirstParameterOf(const QORIUdfFeatureInstance_var& instance) {
    return QOROrEmpty(Ask(instance, &QORIUdfFeatureInstance::GetParameters))[1];
}

QORICkeParm_var ConfigurationOf(const QORIUdfFeatureUser_var& user) {
    return Ask(user, &QORIUdfFeatureUser::GetConfigurationParameter);
}

int CurrentOf(const QORIUdfFeatureUser_var& user) { return Ask(user, &QORIUdfFeatureUser::GetCurrentConfiguration); }

std::pair<QORResult, std::string> Verify(const QORIUdfFeature_var& reference, const QOROptionalObjects& components) {
    QORUnicodeString report;
    const QORResult result = reference->VerifyComponents(components, report);
    return {result, report.Utf8()};
}

Feature PlaceChain(const QORBaseUnknown_var& reference, const Chain& target, const QORUnicodeString& name = {}) {
    return QORTemplatePlacement{reference, target.set}
        .SetInput("Start", target.start)
        .SetInput("End", target.end)
        .Finish(name)
        .Last();
}

/// The chain as a user feature, with its points named "P1" to "P10".
class UserFeature : public testing::Test {
protected:
    UserFeature() {
        for (int number = 1; number <= 10; ++number) Named(Point(number), "P" + QORUnicodeString::FromNumber(number));
        reference = ChainFeature(chain);
        user = reference;
    }

    Feature Point(int number) const { return chain.points[number]; }
    QORIUdfFeature_var NewReference() const {
        return QORIUdfFactory_var(chain.part.Container())->CreateUserFeature("New");
    }

    /// The outputs are P10 and P1 in configuration "Far", and P3 and P2 in "Near", which is current.
    void Configure() const {
        user->AddOutput(Point(1));
        user->AddConfiguration("Far");
        user->AddConfiguration("Near");
        EXPECT_EQ(user->SetOutput(1, Point(3)), QORResult::Ok);
        EXPECT_EQ(user->SetOutput(2, Point(2)), QORResult::Ok);
    }

    const Chain chain;
    QORIUdfFeature_var reference;
    QORIUdfFeatureUser_var user;
};

TEST_F(UserFeature, ItsConfigurationSwitchesBothOutputsAndWhatStandsOnThem) {
    Configure();
    const Chain target{{}, 0};
    const Feature placed = PlaceChain(reference, target, "Placed");
    EXPECT_EQ(placed->GetFather(), target.set);
    target.part.SetCurrentFeature(target.set);
    Named(target.part.AddLine(target.start, SecondaryOutputOf(placed)), "Line");

    const auto expectSwitching = [](const QORPartModeller& part) {
        const Feature instance = part.Find("Placed");
        const Feature line = part.Find("Line");
        EXPECT_THAT(PositionOf(line), IsAt(384, 0, 0));
        EXPECT_THAT(PositionOf(instance), IsAt(896, 0, 0));
        EXPECT_EQ(ConfigurationOf(instance)->Valuate(QORUnicodeString{"Nowhere"}), QORResult::Fail);
        EXPECT_EQ(ConfigurationOf(instance)->Valuate(QORUnicodeString{"Far"}), QORResult::Ok);
        EXPECT_THAT(PositionOf(line), IsAt(256, 0, 0));
        EXPECT_THAT(PositionOf(instance), IsAt(1023, 0, 0));
        QORIUdfFeatureUser_var(instance)->SetCurrentConfiguration(2);
        EXPECT_TRUE(IsConsistent(part.Document()));
    };
    expectSwitching(target.part);
    QORIUdfFeatureUser_var(PlaceChain(reference, target))->SetCurrentConfiguration(1);
    EXPECT_EQ(CurrentOf(reference), 2);
    expectSwitching(QORPartModeller{TemporaryFolder{}.Reopen(target.part.Document())});
}

TEST_F(UserFeature, CanHoldAPlacedUserFeatureAndUseItsOutputs) {
    Configure();
    for (const Chain& middle : {chain, Chain{{}, 0}}) {
        const Feature inner = PlaceChain(reference, middle);
        middle.part.SetCurrentFeature(middle.set);
        const Feature between = middle.part.AddPointBetween(inner, SecondaryOutputOf(inner), 0.5);
        const QORIUdfFeatureUser_var outer = QORTemplateDefinition::UserFeature("Outer", {between, inner})
                                                 .NameInput(middle.start, "Start")
                                                 .NameInput(middle.end, "End")
                                                 .Publish(FirstParameterOf(inner), "Share")
                                                 .Reference();
        EXPECT_EQ(Ask(outer, &QORIUdfFeature::GetInputsNumber), 2);
        ASSERT_EQ(outer->SetOutput(1, between), QORResult::Ok);

        Chain target{{}, 0};
        target.end = target.part.AddPoint({0, 2048, 0});
        EXPECT_THAT(PositionOf(PlaceChain(outer, target, "Placed")), IsAt(0, 1664, 0));

        const QORPartModeller opened{TemporaryFolder{}.Reopen(target.part.Document())};
        EXPECT_EQ(FirstParameterOf(opened.Find("Placed"))->Valuate(0.75), QORResult::Ok);
        EXPECT_THAT(PositionOf(opened.Find("Placed")), IsAt(0, 1856, 0));
        EXPECT_THAT(PositionOf(inner), IsAt(896, 0, 0));
        EXPECT_TRUE(IsConsistent(opened.Document()));
        EXPECT_TRUE(IsConsistent(middle.part.Document()));
    }
}

TEST(SolidUserFeature, CanHoldAPlacedOne) {
    const Plate middle;
    const Plate target;
    const auto place = [](const QORBaseUnknown_var& reference, const Plate& plate, const Feature& support,
                          const Feature& centre) {
        return QORTemplatePlacement{reference, plate.Part()}
            .SetInput("Support", support)
            .SetInput("Centre", centre)
            .Finish()
            .Last();
    };
    const Feature support = middle.TopPlane();
    const Feature centre = middle.PointAt(50, 50);
    const auto outer = QORTemplateDefinition::UserFeature("Outer", {place(BossFeature(), middle, support, centre)})
                           .NameInput(support, "Support")
                           .NameInput(centre, "Centre")
                           .Reference();
    for (const double x : {30, 90}) place(outer, target, target.TopPlane(), target.PointAt(x, 30));
    EXPECT_NEAR(target.Volume(), Plate::kVolume + 2 * Boss::Volume(8), 1e-6);
    EXPECT_TRUE(IsConsistent(target.Document()));
}

TEST_F(UserFeature, AddsNamesAndRemovesOutputs) {
    QORIVisProperties_var(Point(2))->SetPropertiesAtt(QORVisProperty::Colour, 0xFF0000);
    // An input is no component, and is not added: that is no success.
    for (const auto& [output, answer] :
         {std::pair{Point(1), QORResult::Ok}, {chain.start, QORResult::Fail}, {Point(2), QORResult::Ok}})
        EXPECT_EQ(user->AddOutput(output), answer);
    EXPECT_THAT(OutputsOf(user), ElementsAre("P10", "P1", "P2"));
    EXPECT_EQ(user->SetOutputRole(3, "Second"), QORResult::Ok);
    for (const int number : {-1, 0, 1, 4}) EXPECT_EQ(user->SetOutputRole(number, "Stray"), QORResult::Fail);
    for (const int number : {-1, 0, 4}) EXPECT_EQ(user->SetOutput(number, Point(5)), QORResult::Fail);
    EXPECT_EQ(user->SetOutput(1, chain.start), QORResult::Fail);
    EXPECT_EQ(OutputRolesOf(user), (Texts{"Main result", "P1", "Second"}));

    const Objects internal = *Ask(user, &QORIUdfFeatureUser::GetOutputs);
    for (const auto& [output, answer] : {std::pair{internal[1], QORResult::Fail},
                                         {internal[2], QORResult::Ok},
                                         {QORBaseUnknown_var{chain.start}, QORResult::Fail},
                                         {QORBaseUnknown_var{}, QORResult::Fail}})
        EXPECT_EQ(user->RemoveOutput(output), answer);
    EXPECT_THAT(OutputsOf(user), ElementsAre("P10", "P2"));
    EXPECT_EQ(OutputRolesOf(user), (Texts{"Main result", "Second"}));
    EXPECT_EQ(QORAliasOf(SecondaryOutputOf(user)), "Second");
    EXPECT_EQ(QORIVisProperties_var(SecondaryOutputOf(user))->GetOwnProperty(QORVisProperty::Colour), 0xFF0000);
    EXPECT_TRUE(IsConsistent(TemporaryFolder{}.Reopen(chain.part.Document())));
}

TEST_F(UserFeature, RecordsNoRoleForAnOutputThatCannotBeMade) {
    QORISpecAttrAccess_var(user)->RemoveAttribute(strUdfOutputsElts);
    EXPECT_EQ(user->AddOutput(Point(1)), QORResult::Fail);
    EXPECT_EQ(OutputRolesOf(user), Texts{"Main result"});
}

TEST(SolidUserFeature, TakesASolidOnlyAsItsMainOutput) {
    const BossModel model;
    const QORIUdfFeatureUser_var user = BossFeature(model);
    EXPECT_EQ(user->AddOutput(model.boss.pad), QORResult::InvalidArgument);
    EXPECT_EQ(user->AddOutput(Named(model.boss.padSketch, "Outline")), QORResult::Ok);
    EXPECT_EQ(user->SetOutput(2, model.boss.pad), QORResult::Fail);
    EXPECT_THAT(OutputsOf(user), ElementsAre("BossPocket", "Outline"));

    EXPECT_EQ(user->SetOutput(1, model.boss.pocketSketch), QORResult::Ok);
    EXPECT_FALSE(QORUdfIsAShapeFeature(user));
    EXPECT_EQ(user->SetOutput(1, model.boss.pad), QORResult::Ok);
    EXPECT_TRUE(QORUdfIsAShapeFeature(user));
}

TEST_F(UserFeature, ANewOutputServesEveryConfiguration) {
    for (int count = 0; count < 3; ++count) user->AddConfiguration({});
    EXPECT_EQ(ConfigurationOf(user)->AsString(), "Config.3");
    user->SetCurrentConfiguration(1);
    for (const auto& name : {strUdfOutputs, strUdfOutputsRole}) QORSpecAttribute{user, name}.Unset();
    EXPECT_THAT(Verify(reference, chain.points), Pair(QORResult::Ok, HasSubstr("no output yet")));

    EXPECT_EQ(user->SetOutput(1, Point(5)), QORResult::Ok);
    user->AddOutput(Point(1));
    user->SetCurrentConfiguration(3);
    EXPECT_THAT(OutputsOf(user), ElementsAre("P5", "P1"));
    EXPECT_EQ(OutputRolesOf(user), (Texts{"Main result", "P1"}));
}

TEST_F(UserFeature, ARemovedConfigurationTakesItsOutputsAndItsValueAlong) {
    Configure();
    user->AddConfiguration({});
    EXPECT_THAT(OutputsOf(user), ElementsAre("P3", "P2"));
    user->SetOutput(1, Point(7));
    user->SetCurrentConfiguration(2);
    for (const int number : {0, 4, 1}) EXPECT_EQ(user->RemoveConfiguration(number), QORResult::Ok);
    EXPECT_EQ(ConfigurationOf(user)->GetPermittedValues(),
              (Values{QORUnicodeString{"Near"}, QORUnicodeString{"Config.3"}}));
    EXPECT_THAT(OutputsOf(user), ElementsAre("P3", "P2"));

    // The usual name of a third configuration is taken.
    user->AddConfiguration({});
    EXPECT_EQ(CurrentOf(user), 3);
    EXPECT_EQ(Ask(user, &QORIUdfFeatureUser::GetConfigurationsNumber), 3);
    for (const int number : {3, 1, 1}) user->RemoveConfiguration(number);
    EXPECT_EQ(CurrentOf(user), 0);
    EXPECT_EQ(Ask(user, &QORIUdfFeatureUser::GetConfigurationsNumber), 0);
    EXPECT_THAT(OutputsOf(user), ElementsAre("P7", "P2"));
}

TEST_F(UserFeature, ARenamedConfigurationStaysCurrent) {
    Configure();
    for (const int number : {1, 0, 3}) user->SetCurrentConfiguration(number);
    for (const int number : {1, 0, 3}) user->SetConfigurationName(number, "Distant");
    EXPECT_EQ(ConfigurationOf(user)->AsString(), "Distant");
    EXPECT_THAT(OutputsOf(user), ElementsAre("P10", "P1"));
    Texts names;
    for (const int number : {0, 1, 2, 3}) {
        QORUnicodeString name;
        user->GetConfigurationName(number, name);
        names.Append(name);
    }
    EXPECT_EQ(names, (Texts{"Default", "Distant", "Near", "Default"}));
}

TEST_F(UserFeature, FindsItsKnowledgeTypeAndTheTypeThatItDerivesFrom) {
    const QORIType_var userFeature = QOREUdfFeatureCommon::GetUserFeatureType();
    ASSERT_TRUE(userFeature);
    const QORIType_var rail = QORGlobalFunctions::GetTypeDictionary().AddType("Guide rail", userFeature);
    const QOREUdfFeatureCommon common{reference};
    using enum QOREUdfFeatureCommon::Fallback;
    const struct {
        const char* type;
        QORIType_var plain, withFallback, super;
    } cases[] = {
        {"Guide rail", rail, rail, userFeature},
        {"Nowhere declared", nullptr, userFeature, nullptr},
    };
    for (const auto& [type, plain, withFallback, super] : cases) {
        SCOPED_TRACE(type);
        ASSERT_EQ(user->SetType(type), QORResult::Ok);
        EXPECT_EQ(common.GetType(None), plain);
        EXPECT_EQ(common.GetType(UserFeatureType), withFallback);
        EXPECT_EQ(common.GetCustomerSuperType(), super);
    }
}

TEST_F(UserFeature, ItsReservedOperationsFailAndChangeNothing) {
    const std::string before = SnapshotOf(chain.part.Document());
    EXPECT_EQ(user->ReservedOperation1(), QORResult::Fail);
    EXPECT_EQ(user->ReservedOperation2(), QORResult::Fail);
    EXPECT_EQ(SnapshotOf(chain.part.Document()), before);
}

TEST_F(UserFeature, APlacedBlackBoxCannotBeOpened) {
    user->SetAllowExplode(true);
    const QORIUdfFeatureUser_var placed = PlaceChain(reference, chain);
    for (const auto& feature : {user, placed}) feature->SetBlackBox(QORUdfBlackBox::WhiteBox);
    EXPECT_EQ(Ask(user, &QORIUdfFeatureUser::GetBlackBox), QORUdfBlackBox::WhiteBox);
    EXPECT_EQ(Ask(placed, &QORIUdfFeatureUser::GetBlackBox), QORUdfBlackBox::BlackBox);
    EXPECT_TRUE(Ask(placed, &QORIUdfFeatureUser::GetAllowExplode));
}

TEST_F(UserFeature, AnInputStandsInWhileItIsInactive) {
    user->SetInactiveInput(1, 1);
    user->SetInactiveInput(1, 2);
    user->SetInactiveInput(2, 1);
    const Chain target{{}, 0};
    const QORIUdfFeatureUser_var placed = PlaceChain(reference, target);
    QORBaseUnknown_var result;
    placed->GetInactiveResult(placed, result);
    EXPECT_EQ(result, target.end);
    placed->GetInactiveResult((*Ask(placed, &QORIUdfFeatureUser::GetGeometricalComponents))[1], result);
    EXPECT_FALSE(result);
}

TEST_F(UserFeature, PublishesAParameterThroughOneCopyThatBearsItsRole) {
    const QORICkeParm_var ratio = (*Ask(reference, &QORIUdfFeature::GetParameters))[1];
    EXPECT_TRUE(Ask(reference, &QORIUdfFeature::GetInternalParameters)->Contains(ratio));
    EXPECT_EQ(reference->AddParameter(ratio), QORResult::Ok);
    EXPECT_EQ(reference->AddParameter(Point(1)), QORResult::Fail);
    EXPECT_EQ(reference->SetParameterRole(ratio, "`First share`"), QORResult::Ok);
    EXPECT_THAT(NamesOf(QOREUdfFeatureCommon{reference}.GetCopiedUdfParameters()), ElementsAre("First share"));
    EXPECT_EQ(ratio->Name(), "Ratio");
    QORUnicodeString role;
    EXPECT_EQ(reference->GetParameterRole(ratio, role), QORResult::Ok);
    EXPECT_EQ(role, "First share");

    EXPECT_EQ(reference->RemoveParameter(ratio), QORResult::Ok);
    EXPECT_EQ(reference->RemoveParameter(ratio), QORResult::Fail);
    EXPECT_EQ(reference->GetParameterRole(ratio, role), QORResult::Fail);
    EXPECT_EQ(reference->SetParameterRole(ratio, "Stray"), QORResult::Fail);
    EXPECT_EQ(ratio->Valuate(0.0), QORResult::Ok);
    EXPECT_THAT(PositionOf(PlaceChain(reference, chain)), IsAt(1022, 0, 0));
    EXPECT_EQ(reference->AddParameter(ratio), QORResult::Ok);
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

TEST_F(UserFeature, WithoutAParameterListItNeitherPublishesNorNames) {
    const QORICkeParm_var ratio = chain.Ratio();
    const Feature copy = QOREUdfFeatureCommon{reference}.GetCopiedUdfParameters()[1];
    QORISpecAttrAccess_var(reference)->RemoveAttribute(strUdfUdfParameters);
    QORUnicodeString role = "Stale";
    EXPECT_EQ(reference->GetParameterRole(ratio, role), QORResult::Fail);
    EXPECT_EQ(role, "");
    EXPECT_EQ(reference->SetParameterRole(ratio, "Share"), QORResult::Fail);
    EXPECT_EQ(reference->AddParameter(ratio), QORResult::Fail);
    EXPECT_EQ(reference->RemoveParameter(ratio), QORResult::Fail);
    EXPECT_EQ(chain.part.Container()->FindByTag(copy->GetTag()), copy);
    EXPECT_EQ(QORICkeParm_var(copy)->Name(), "Ratio");
}

TEST_F(UserFeature, AParameterThatIsListedItselfBearsItsRoleUntilItIsWithdrawn) {
    const QORIUdfFeature_var listing = NewReference();
    QORISpecAttrAccess_var(listing)->AddAttribute(QORISpecAttrKey::ListOf(strUdfParameters, QORAttrKind::Link));
    const QORList<QORICkeParm_var> parameters{chain.part.AddParameter("A", 1.0), chain.part.AddParameter("B", 2.0)};
    parameters[1]->SetAccess(QORCkeAccess::UserDeletable);
    for (const auto& parameter : parameters) EXPECT_EQ(listing->AddParameter(parameter), QORResult::Ok);
    EXPECT_EQ(parameters[1]->GetAccess(), QORCkeAccess::User);
    for (const char* role : {"Width", "Depth"}) listing->SetParameterRole(parameters[2], role);
    EXPECT_EQ(listing->SetParameterRole(chain.Ratio(), "Stray"), QORResult::Fail);
    EXPECT_THAT(NamesOf(parameters), ElementsAre("A", "Depth"));
    for (const auto& parameter : parameters) EXPECT_EQ(listing->RemoveParameter(parameter), QORResult::Ok);
    EXPECT_THAT(NamesOf(parameters), ElementsAre("A", "B"));
}

TEST_F(UserFeature, LeavesParametersAloneWhileTheirRolesAreOutOfStep) {
    const QORIUdfFeature_var listing = NewReference();
    QORISpecAttrAccess_var(listing)->AddAttribute(QORISpecAttrKey::ListOf(strUdfParameters, QORAttrKind::Link));
    const QOREUdfFeatureCommon common{listing};
    EXPECT_FALSE(common.UseCopiedParameters());
    EXPECT_TRUE(QOREUdfFeatureCommon{reference}.UseCopiedParameters());

    QORList<QORICkeParm_var> parameters;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        parameters.Append(chain.part.AddParameter(name, 1.0));
        ASSERT_EQ(listing->AddParameter(parameters.Last()), QORResult::Ok);
    }
    const auto rolesOf = [&] {
        std::vector<std::string> roles;
        for (const auto& parameter : QOROrEmpty(common.GetParameters())) {
            QORUnicodeString role;
            common.GetParameterRole(parameter, role);
            roles.push_back(role.Utf8());
        }
        return roles;
    };
    const std::vector<std::string> before = rolesOf();
    ASSERT_EQ(listing->RemoveParameter(parameters[3]), QORResult::Ok);
    EXPECT_EQ(common.GetParameterPos(parameters[4]), 3);
    EXPECT_THAT(rolesOf(), ElementsAre(before[0], before[1], before[3], before[4]));
    EXPECT_EQ(common.GetParameter(QORUnicodeString{before[3]}), parameters[4]);
    EXPECT_FALSE(common.GetParameter(QORUnicodeString{before[2]}));

    QORSpecAttribute{listing, strUdfParamRoles}.RemovePosition(4);
    const QORICkeParm_var stray = chain.part.AddParameter("F", 1.0);
    EXPECT_EQ(listing->AddParameter(stray), QORResult::Fail);
    EXPECT_EQ(listing->SetParameterRole(parameters[1], "Stray"), QORResult::Fail);
    EXPECT_EQ(listing->RemoveParameter(parameters[1]), QORResult::Fail);
    EXPECT_EQ(common.GetParameterPos(stray), 0);
    EXPECT_EQ(QOROrEmpty(common.GetParameters()).Size(), 4);
    EXPECT_EQ(QORSpecAttribute(listing, strUdfParamRoles).GetListSize(), 3);
}

TEST_F(UserFeature, VerificationNamesWhatItCannotHold) {
    const Chain other;
    const auto container = chain.part.Container();
    const Feature datum = QORMfImportServices::CreateDatum(chain.start, container);
    QORMmrPlace(datum, QORMmiDestination::At(chain.set));
    const std::pair<Feature, std::string> cases[] = {
        {chain.part.AddParameter("Length", 1.0), "at least one geometrical element"},
        {chain.part.OriginPlane(), "cannot be part of a template"},
        {datum, "is an isolated datum"},
        {QORMfImportServices::CreateImport(other.start, container), "Break the link"},
    };
    for (const auto& [component, text] : cases) {
        const auto faulty = NewReference();
        faulty->SetComponents(Objects{component});
        EXPECT_THAT(Verify(faulty, Objects{component}), Pair(QORResult::Fail, HasSubstr(text)));
    }
    for (const bool checked : {true, false}) {
        const QORLevelFlagOverride level{QORUdfLevelManager::USERFEATURE_CHECK_EMPTY_CREATION, checked};
        EXPECT_EQ(Verify(NewReference(), std::nullopt).first, OkOrFail(!checked));
    }
}

TEST_F(UserFeature, VerificationNamesEveryPlaceOfAnInputThatCannotStandInForItself) {
    QORIMechanicalProperties_var(chain.end)->InActivate();
    const auto [result, report] = Verify(reference, chain.points);
    EXPECT_EQ(result, QORResult::Fail);
    EXPECT_THAT(report, StartsWith("These inputs could not be replaced"));
    for (const char* place : {"P1 (End) cannot take its input End\n", "P10 (End) cannot take its input End\n"})
        EXPECT_THAT(report, HasSubstr(place));
    EXPECT_THAT(report, testing::Not(HasSubstr("input Start")));
}

TEST_F(UserFeature, WarnsOnceThatTheOrderOfItsInputsIsLost) {
    const QORIUdfFeaturePrivate_var presentation = reference;
    ASSERT_EQ(presentation->SwapOrderedInputsPosition(1, 2), QORResult::Ok);
    EXPECT_THAT(Verify(reference, chain.points), Pair(QORResult::Ok, ""));
    Objects inputs;
    Texts roles;
    presentation->GetOrderedInputsList(inputs, roles);
    EXPECT_EQ(roles, (Texts{"End", "Start"}));

    const Objects last{Point(10)};
    reference->SetComponents(last);
    EXPECT_THAT(Verify(reference, last), Pair(QORResult::Ok, StartsWith("The inputs have changed")));
    EXPECT_THAT(Verify(reference, last), Pair(QORResult::Ok, ""));
    EXPECT_EQ(presentation->GetOrderedInputsList(inputs, roles), QORResult::Ok);
    EXPECT_THAT(NamesOf(inputs), ElementsAre("P9", "End"));
}

TEST_F(UserFeature, IsAReferenceUnlessItStandsInAPart) {
    const Feature loose = QORCreateFeature(chain.part.Container(), "QORUdfDesign.feat", "UdfFeature");
    const struct {
        const char* what;
        QORBaseUnknown_var feature;
        QORUdfRole role;
    } cases[] = {
        {"in the template set", reference, QORUdfRole::Reference},
        {"without father", loose, QORUdfRole::Reference},
        {"placed", PlaceChain(reference, chain), QORUdfRole::Instance},
        {"a point", Point(1), QORUdfRole::None},
        {"nothing", nullptr, QORUdfRole::None},
    };
    for (const auto& [what, feature, role] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(QOREUdfFeatureCommon{feature}.IsAReference(), role);
        EXPECT_EQ(QORUdfIsAReference(feature), role == QORUdfRole::Reference);
        EXPECT_EQ(QORUdfIsAInstance(feature), role == QORUdfRole::Instance);
    }
}

TEST_F(UserFeature, AnInputIsHeldInEveryPlaceThatUsesIt) {
    const QOREUdfFeatureCommon common{reference};
    EXPECT_EQ(common.GetInputPos("End"), 2);
    EXPECT_EQ(common.GetInputPos("Nothing"), 0);
    EXPECT_EQ(common.FindInput(1).Size(), 1);
    const Texts places = common.FindInput(2);
    ASSERT_EQ(places.Size(), 10);

    // A tag text that only reads like that of the input, as a number, is another one.
    const QORUnicodeString tag = QORUnicodeString::FromNumber(chain.end->GetTag());
    for (const QORUnicodeString& other : {tag + "7", tag + "x", "0" + tag, " " + tag, "+" + tag}) {
        SCOPED_TRACE(other.Utf8());
        const QORSpecAttribute table{reference, strUdfInputsRoleTable};
        table.SetString("UdfInputSpec1-0#" + other);
        EXPECT_EQ(common.FindInput(2), places);
        table.RemovePosition(table.GetListSize());
    }

    QORSpecAttribute{reference, places[1]}.GetDesignated().Unset();
    EXPECT_FALSE(common.GetInput(2));
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    common.GetListInputs(inputs, roles);
    EXPECT_THAT(NamesOf(*inputs), ElementsAre("Start", "End"));

    const Feature other = Point(10);
    EXPECT_TRUE(common.ManageNewInput(2, QORPathOf(other), QORUdfReplaceMode::Apply));
    for (const auto& place : places) EXPECT_EQ(QORSpecAttribute(reference, place).GetSpecObject(), other);
}

TEST_F(UserFeature, CountsAnInputWithoutTagButNeverReadsIt) {
    const QOREUdfFeatureCommon common{reference};
    const QORSpecAttribute stored{reference, strUdfInputsRole};
    stored.SetString("no tag");
    stored.SetString("Lost");
    int count = 0;
    EXPECT_EQ(common.GetInputsNumber(count), QORResult::Ok);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(common.GetInputRole(3), "Lost");
    EXPECT_FALSE(common.GetInput(3));
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    common.GetListInputs(inputs, roles);
    EXPECT_THAT(NamesOf(*inputs), ElementsAre("Start", "End"));
    QORList<QORTag> tags;
    EXPECT_EQ(common.GetUnorderedInputDiezeleList(tags), QORResult::Fail);
    EXPECT_EQ(tags.Size(), 2);

    // A last tag without a role is no input.
    stored.SetString("7");
    EXPECT_EQ(common.GetInputsNumber(count), QORResult::Ok);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(QOREUdfFeatureCommon{Point(1)}.GetInputsNumber(count), QORResult::Fail);
    EXPECT_EQ(count, 3);
}

TEST_F(UserFeature, IgnoresNumbersOutsideItsInputs) {
    const QOREUdfFeatureCommon common{reference};
    const std::string before = SnapshotOf(chain.part.Document());
    for (const int number : {std::numeric_limits<int>::min(), -1, 0, 3, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(number);
        common.SetInputRole(number, "Stray");
        EXPECT_EQ(common.GetInputRole(number), "");
        EXPECT_FALSE(common.GetInput(number));
        EXPECT_TRUE(common.FindInput(number).IsEmpty());
        EXPECT_FALSE(common.ManageNewInput(number, QORPathOf(Point(1)), QORUdfReplaceMode::Apply));
        EXPECT_EQ(QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, number), QORResult::Fail);
    }
    Objects inputs;
    Texts roles;
    EXPECT_EQ(common.GetOrderedInputsList(inputs, roles), QORResult::Ok);
    EXPECT_EQ(roles, (Texts{"Start", "End"}));
    EXPECT_EQ(SnapshotOf(chain.part.Document()), before);
}

}  // namespace
