/*
 * Exercises user features through the role-based interface QORIInstance, on small models that each
 * test builds for itself. A test typically places a copy of a reference feature, reads and writes
 * values by role name, and checks the returned QORResult together with the resulting geometry or
 * value, so that several refused writes are also seen to change nothing. The values to write come
 * from two helpers, one for literals and one for object references. Later tests turn to published
 * children, instantiation with a type, and rights that outlast a save.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/PlacedFeatures.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIObjectRightsManager.h"
#include "knowledge/QORIParmPublisher.h"
#include "support/UserResults.h"
#include "templates/QORUserServices.h"

namespace {

using testing::ElementsAre;

QORIValue_var Literal(const QORCkeValue& value) {
    return QORParmDictionary::GetVolatileFactory().CreateLiteral({}, value);
}

QORIValue_var ReferenceTo(const QORBaseUnknown_var& object) {
    return QORParmDictionary::GetVolatileFactory().CreateObjectReference({}, object);
}

TEST(KnowledgeInstance, ReadsAndWritesInputsAndOutputsByRole) {
    const Chain model;
    const Chain ends{{}, 0};
    const QORIUdfFeatureUser_var reference = ChainFeature(model);
    reference->AddOutput(model.points[1]);
    // The added output has number 2, since the reference already has its own result as output 1;
    // the role set here is what GetValue looks up below.
    reference->SetOutputRole(2, "Middle");
    const QORIInstance_var chain = PlaceChain(reference, ends);
    EXPECT_EQ(chain->GetValue("End")->AsObject(), ends.end);
    // The output is fetched once and measured twice, so the second measurement also shows that a
    // changed input moves the same object instead of making another.
    const QORISpecObject_var middle = chain->GetValue("Middle")->AsObject();
    EXPECT_THAT(PositionOf(middle), IsAt(512, 0, 0));

    QORListValQORUnicodeString changed;
    const auto listener = QOREvents::Subscribe(chain, kAttributeChanged,
                                               [&](const QORIValue_var& value) { changed.Append(value->Name()); });
    const auto end = ends.part.AddPoint({0, 100, 0});
    EXPECT_EQ(chain->SetValue("End", ReferenceTo(end)), QORResult::Ok);
    // The output lies half way between the ends: with the new end at (0, 100, 0) it comes to (0,
    // 50, 0).
    EXPECT_THAT(PositionOf(middle), IsAt(0, 50, 0));

    // An input takes neither null nor a plain number, and an output cannot be written even with an
    // object that would suit an input. An unknown role gives a null value, not an error.
    EXPECT_EQ(chain->SetValue("End", nullptr), QORResult::Fail);
    EXPECT_EQ(chain->SetValue("End", Literal(1.0)), QORResult::Fail);
    EXPECT_EQ(chain->SetValue("Middle", ReferenceTo(end)), QORResult::Fail);
    EXPECT_FALSE(chain->GetValue("Nothing"));
    // One entry for the one write that succeeded: the three refused writes and the reads raise no
    // event.
    EXPECT_THAT(changed, ElementsAre("End"));
}

TEST(KnowledgeInstance, GivesTheInputWhereAParameterHasTheSameRole) {
    const Chain ends{{}, 0};
    const QORIUdfFeature_var reference = ChainFeature();
    QOROptionalObjects published;
    reference->GetParameters(published);
    // Roles need not be unique across kinds: a parameter may take the role of an existing input.
    // GetValue then answers with the input, so the expectation below compares against the end
    // point and not the parameter.
    ASSERT_EQ(reference->SetParameterRole(QOROrEmpty(published)[1], "End"), QORResult::Ok);
    const QORIInstance_var chain = PlaceChain(reference, ends);
    EXPECT_EQ(chain->GetValue("End")->AsObject(), ends.end);
}

TEST(KnowledgeInstance, WritesAParameterUnlessAFormulaDrivesIt) {
    const Plate plate;
    const QORIInstance_var boss = PlaceBoss(BossFeature(), plate);
    // GetValue hands out the parameter itself, so it compares equal to the one found on the boss.
    EXPECT_EQ(boss->GetValue("Height"), HeightOf(boss));
    EXPECT_EQ(boss->SetValue("Height", Literal(12.0)), QORResult::Ok);
    EXPECT_EQ(boss->SetValue("Height", Literal(QORUnicodeString{"tall"})), QORResult::Fail);
    // Height 12 is still in force here, which shows that the refused text did not disturb the
    // earlier write.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12), kTolerance);

    // From here the formula owns the height and sets it to 16. The write of 9 must fail, and the
    // volume must match 16 rather than 9 or the earlier 12.
    plate.AddFormula(HeightOf(boss), 16, {});
    EXPECT_EQ(boss->SetValue("Height", Literal(9.0)), QORResult::Fail);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(16), kTolerance);
}

TEST(KnowledgeInstance, AUserResultAnswersByTheRolesOfItsSpecInstance) {
    const BossResult placed;
    const Plate& plate = placed.plate;
    const QORIInstance_var result = placed.result;
    ASSERT_TRUE(result);
    EXPECT_THAT(PositionOf(result->GetValue("Centre")->AsObject()), IsAt(100, 100, 10));
    // Writing to the result reaches the placed boss behind it: after the part's update the plate's
    // volume is that of a boss 12 high.
    EXPECT_EQ(result->SetValue("Height", Literal(12.0)), QORResult::Ok);
    plate.Part()->Update();
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12), kTolerance);

    const auto elsewhere = plate.PointAt(40, 40);
    EXPECT_EQ(result->SetValue("Centre", ReferenceTo(elsewhere)), QORResult::Ok);
    EXPECT_EQ(result->GetValue("Centre")->AsObject(), elsewhere);
    EXPECT_FALSE(result->GetValue("Nothing"));
    ASSERT_TRUE(result->Type());
    // The result has the type that its spec instance gets from the common helper, with the user
    // feature type as the fallback.
    EXPECT_EQ(result->Type(),
              QOREUdfFeatureCommon{placed.Spec()}.GetType(QOREUdfFeatureCommon::Fallback::UserFeatureType));
    QORList<QORIType_var> types;
    result->ListSupportedTypes(types);
    EXPECT_TRUE(types.Contains(QOREUdfFeatureCommon::GetUserFeatureType()));
}

TEST(KnowledgeInstance, ChangesTheBlackBoxFlagUntilItIsProtected) {
    const QORIInstance_var reference = ChainFeature();
    // The loop ends on false, so the flag is open when the protected state is tried below. The
    // final reading of true can therefore only come from the write of 2.
    for (const bool closed : {true, false}) {
        EXPECT_EQ(reference->SetValue(strUdfBlackBox, Literal(closed)), QORResult::Ok);
        EXPECT_EQ(reference->GetValue(strUdfBlackBox)->AsLiteral(), QORCkeValue{closed});
    }
    // Besides the two booleans, 2 is accepted and 7 is not. Writing 2 closes the box for good: it
    // reads as true, and a later false is refused.
    EXPECT_EQ(reference->SetValue(strUdfBlackBox, Literal(7)), QORResult::Fail);
    EXPECT_EQ(reference->SetValue(strUdfBlackBox, Literal(2)), QORResult::Ok);
    EXPECT_EQ(reference->SetValue(strUdfBlackBox, Literal(false)), QORResult::Fail);
    EXPECT_EQ(reference->GetValue(strUdfBlackBox)->AsLiteral(), QORCkeValue{true});
}

TEST(KnowledgeInstance, PublishesTheUsersAttributesAndItsOwnParametersButNotItsInside) {
    const QORIInstance_var chain = PlaceChain(ChainFeature(), Chain{{}, 0});
    const QORIDynamicAttributes_var attributes = chain;
    // The feature already publishes a parameter called Ratio, so a second attribute of that name
    // is refused, while the unused name Price is accepted.
    EXPECT_EQ(attributes->Add("Ratio", 1), QORResult::Fail);
    EXPECT_EQ(attributes->Add("Price", 1), QORResult::Ok);
    EXPECT_EQ(attributes->Rename("Price", "Cost"), QORResult::Ok);
    EXPECT_EQ(chain->SetValue("Cost", Literal(5)), QORResult::Ok);
    EXPECT_EQ(chain->GetValue("Cost")->AsInteger(), 5);

    const auto published = QORPublished<QORISpecObject>(chain, QORVisitDepth::Recursive);
    // The user's attribute appears under its new name, beside the feature's own two parameters.
    // Parameters from inside the feature must not show up even though the visit is recursive.
    EXPECT_THAT(NamesOf(published), ElementsAre("Cost", "Ratio", "Activity"));
    QORListValQORISpecObject_var all;
    QORIParmPublisher_var(chain)->GetAllChildren(QORIdOf<QORICkeParm>(), all);
    EXPECT_EQ(all, published);

    struct Refusing : QORIVisitor {
        // Accepts the first child (1 < 2) and refuses the second (2 < 2 is false). With three
        // children published, a count of 2 proves that a refusal ends the visit.
        QORResult Visit(const QORBaseUnknown_var&) override { return OkOrFail(++visits < 2); }
        int visits = 0;
    } visitor;
    QORIParmPublisher_var(chain)->VisitChildren(visitor, QORVisitDepth::Recursive);
    EXPECT_EQ(visitor.visits, 2);
    EXPECT_EQ(attributes->Remove("Cost"), QORResult::Ok);
    EXPECT_FALSE(chain->GetValue("Cost"));
}

TEST(KnowledgeInstance, VisitsTheChildrenOfItsChildrenOnlyWhenAskedTo) {
    const Chain ends{{}, 0};
    const QORIParmPublisher_var chain = PlaceChain(ChainFeature(), ends);
    const auto note = ends.part.AddPoint({});
    // The parameter hangs under the point and the point under the chain, so "Deep" is a
    // grandchild: found 0 times among direct children and once in a recursive visit.
    QORIParmPublisher_var(note)->Append(QORICkeParmFactory_var(ends.part.Container())->CreateLiteral("Deep", 1.0));
    chain->Append(note);
    for (const auto depth : {QORVisitDepth::DirectChildren, QORVisitDepth::Recursive}) {
        SCOPED_TRACE(static_cast<int>(depth));
        const auto names = NamesOf(QORPublished<QORICkeParm>(chain, depth));
        EXPECT_EQ(std::ranges::count(names, "Deep"), depth == QORVisitDepth::Recursive ? 1 : 0);
    }
}

TEST(KnowledgeInstance, IsInstantiatedWithTheTypeOfItsTemplateAndThenGivenItsInputs) {
    const QORIInstanciation_var reference = ChainFeature();
    // Until a type is set, the reference answers with the general user feature type.
    EXPECT_EQ(QORIInstance_var(reference)->Type()->Name(), "UserFeature");
    const QORIType_var type = QORGlobalFunctions::GetTypeDictionary().AddType("ChainType", nullptr);
    QORIUdfFeatureUser_var(reference)->SetType("ChainType");

    const Chain ends{{}, 0};
    QORListValQORBaseUnknown_var made;
    const auto listener = QOREvents::Subscribe(reference, kInstanciated,
                                               [&](const QORIInstance_var& instance) { made.Append(instance); });
    QORIInstance_var chain;
    // Without a destination nothing is made, and the list of events below holds only the second,
    // successful call's instance.
    EXPECT_EQ(reference->InstanciateObject(nullptr, "Lost", chain), QORResult::Fail);
    ASSERT_EQ(reference->InstanciateObject(ends.set, "Mine", chain), QORResult::Ok);
    EXPECT_EQ(ends.part.Find("Mine"), chain);
    EXPECT_THAT(made, ElementsAre(chain));
    // The instance exists before it has its inputs; they are given afterwards by role, and only
    // then is its position compared with the expected last point.
    EXPECT_EQ(chain->SetValue("Start", ReferenceTo(ends.start)), QORResult::Ok);
    EXPECT_EQ(chain->SetValue("End", ReferenceTo(ends.end)), QORResult::Ok);
    EXPECT_THAT(PositionOf(chain), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));
    EXPECT_TRUE(IsConsistent(ends.part.Document()));

    EXPECT_EQ(chain->Type(), type);
    // The type set on the reference does not hide the general ones: the instance still supports
    // both of these.
    for (const char* name : {"UserFeature", "Point"})
        EXPECT_TRUE(chain->IsSupporting(QORGlobalFunctions::GetTypeDictionary().FindType(name))) << name;
}

TEST(ObjectRights, OfAUserFeatureAreThoseOfItsManagerAndAreSaved) {
    const Chain ends{{}, 0};
    const QORIObjectRightsManager_var manager = Named(PlaceChain(ChainFeature(), ends), "Mine");
    // The first successful call settles who may change the rights; a different name is refused
    // afterwards, even for another right.
    EXPECT_EQ(manager->SetRight(QORObjectRight::Run, QORProtectionType::Sealed, "Author"), QORResult::Ok);
    EXPECT_EQ(manager->SetRight(QORObjectRight::Edit, QORProtectionType::Sealed, "Other"), QORResult::Fail);

    const TemporaryFolder folder;
    const QORIObjectRightsRuntime_var rights = QORPartModeller{folder.Reopen(ends.part.Document())}.Find("Mine");
    for (const bool isAuthor : {false, true}) {
        const QORUnicodeString asker = isAuthor ? "Author" : "";
        // Each flag starts as the opposite of what is expected, so a call that left it untouched
        // would be noticed. With Run sealed, the author gets true for all three, and anyone else
        // gets false, false, true.
        bool editable = !isAuthor;
        bool browsable = !isAuthor;
        bool runnable = false;
        rights->IsEditable(editable, asker);
        rights->IsBrowsable(browsable, asker);
        rights->IsRunnable(runnable, asker);
        EXPECT_THAT((std::array{editable, browsable, runnable}), ElementsAre(isAuthor, isAuthor, true));
    }
}

}  // namespace
