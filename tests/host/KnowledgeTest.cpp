/*
 * Checks which values parameters accept and how formulas and equalities carry a change from one
 * parameter to another. The parameter tests build a small part, set values, and read the outcome
 * from the parameter, from dependent geometry or from the error of an update. The last two tests
 * work on state that outlives a single test, the knowledge phase and the queue of delayed
 * messages, so they start from a baseline count or an emptied queue.
 */
#include "knowledge/QORCkeDelayedMessage.h"
#include "knowledge/QORLqeServices.h"
#include "support/Checks.h"
#include "support/SampleModels.h"

namespace {

using testing::HasSubstr;

TEST(Parameter, TakesOnlyAllowedValuesAndTellsOfEachChange) {
    const QORPartModeller part;
    const auto length = part.AddParameter("Length", 1.0);
    const auto colour = part.AddParameter("Colour", "red");
    // The flag beside each bound tells whether the bound itself is allowed: 0 is refused below and
    // 10 is accepted.
    length->SetRange({{{0, false}}, {{10, true}}});
    QORIParmTolerance_var(length)->SetTolerances({-0.1, 0.2});
    colour->SetPermittedValues({"red", "blue"});
    int changes = 0;
    const auto subscription = QOREvents::Subscribe(length, kValueChanged, [&](const auto&) { ++changes; });

    // 0.0 is the excluded bound and 10.5 lies above the range; the boolean and the string have the
    // wrong type, even though "3" reads as a number.
    for (const QORCkeValue& refused : {QORCkeValue{0.0}, {10.5}, {true}, {"3"}})
        EXPECT_EQ(length->Valuate(refused), QORResult::Fail);
    EXPECT_EQ(length->Valuate(10), QORResult::Ok);
    // For this real parameter 10 and 10.0 are the same value, so the second call succeeds without
    // raising another event.
    EXPECT_EQ(length->Valuate(10.0), QORResult::Ok);
    EXPECT_EQ(changes, 1);

    const QORPartModeller reopened{TemporaryFolder{}.Reopen(part.Document())};
    EXPECT_EQ(QORICkeParm_var(reopened.Find("Colour"))->Valuate("green"), QORResult::Fail);
    EXPECT_EQ(QORICkeParm_var(reopened.Find("Colour"))->Valuate("blue"), QORResult::Ok);
    EXPECT_EQ(QORICkeParm_var(reopened.Find("Length"))->Valuate(11), QORResult::Fail);
    EXPECT_EQ(QORIParmTolerance_var(reopened.Find("Length"))->GetTolerances()->upper, 0.2);
}

TEST(Formula, DrivesItsOutputWhileActive) {
    const QORPartModeller part;
    const auto a = part.AddParameter("A", 2.0);
    const auto b = part.AddParameter("B", 3);
    const auto sum = part.AddParameter("Sum", 0.0);
    // Sum = 1 + 2 * A - B, here 1 + 4 - 3 = 2.
    const auto formula = part.AddFormula(sum, 1, {{2, a}, {-1, b}});
    // An output that already has a formula refuses a second one.
    EXPECT_THROW(part.AddFormula(sum, 0, {}), QORError);
    part.Part()->Update();
    EXPECT_EQ(sum->AsReal(), 2);
    EXPECT_EQ(sum->Valuate(9), QORResult::Fail);

    formula->Deactivate();
    EXPECT_EQ(sum->Valuate(9), QORResult::Ok);
    formula->Activate();
    sum->SetRange({{}, {{5, true}}});
    // Setting A succeeds; the range of Sum is tested when the update computes 1 + 100 - 3 = 98,
    // which exceeds 5.
    a->Valuate(50);
    EXPECT_THAT(ErrorOf([&] { part.Part()->Update(); }), HasSubstr("Sum: The computed value 98 is not allowed"));
    LifeCycleObject_var(a)->remove();
    EXPECT_THAT(ErrorOf([&] { part.Part()->Update(); }),
                HasSubstr("Formula.1: A parameter of the formula has been deleted"));
}

TEST(Equality, HoldsWhicheverSideChanges) {
    const Chain chain;
    const auto leader = chain.part.AddParameter("Leader", 0.25);
    // The first parameter takes the value of the second, so the ratio becomes 0.25.
    QORICkeRelationFactory_var(chain.part.Container())->CreateEquality(chain.Ratio(), leader);
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(256, 0, 0));
    chain.Ratio()->Valuate(0.75);
    EXPECT_EQ(leader->AsReal(), 0.75);

    chain.part.AddFormula(leader, 0.125, {});
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(128, 0, 0));
    // The formula now drives the leader, so a change of the ratio could not be passed on to it and
    // is refused.
    EXPECT_EQ(chain.Ratio()->Valuate(0.5), QORResult::Fail);
}

TEST(Equality, ARealFollowsAnInteger) {
    const QORPartModeller part;
    const auto count = part.AddParameter("Count", 2);
    const auto length = part.AddParameter("Length", 0.0);
    QORICkeRelationFactory_var(part.Container())->CreateEquality(length, count);
    EXPECT_EQ(count->Valuate(3), QORResult::Ok);
    EXPECT_EQ(length->Value(), QORCkeValue{3.0});
    // Writing works backwards through the equality too, but the integer Count cannot hold 2.5.
    EXPECT_EQ(length->Valuate(2.5), QORResult::Fail);
}

TEST(KnowledgePhase, NestedStepsCloseWithTheirOwnWordAndTheOuterOneStaysOpen) {
    const int finished = QORLqeServices::CountFinished();
    {
        const KnowledgePhase outer{KnowledgePhase::Copying};
        {
            const KnowledgePhase valuating{KnowledgePhase::Valuating};
            EXPECT_EQ(QORLqeServices::GetPhase(), QORLqePhase::Valuating);
        }
        EXPECT_EQ(QORLqeServices::GetPhase(), QORLqePhase::Copying);
        { const KnowledgePhase end{KnowledgePhase::Copying, KnowledgePhase::Finished}; }
        // Only the step that closed with Finished has counted; the outer one is still open.
        EXPECT_EQ(QORLqeServices::CountFinished(), finished + 1);
        EXPECT_EQ(QORLqeServices::GetPhase(), QORLqePhase::Copying);
    }
    EXPECT_EQ(QORLqeServices::GetPhase(), QORLqePhase::Idle);
}

TEST(DelayedMessage, IsDroppedWhileMessagesAreSilencedAndKeptOtherwise) {
    QORCkeDelayedMessage::TakeAll();
    const QORCkeDelayedMessage message{QORCkeDelayedMessage::Kind::Warning, "Boss", "Warning", "Something"};
    {
        const QORCkeDelayedMessage::Silence outer;
        {
            const QORCkeDelayedMessage::Silence inner;
            message.Post();
        }
        // The inner silence has ended, but the outer one still holds, so this message is dropped
        // as well.
        message.Post();
    }
    EXPECT_TRUE(QORCkeDelayedMessage::TakeAll().empty());
    message.Post();
    EXPECT_EQ(QORCkeDelayedMessage::TakeAll().size(), 1);
}

}  // namespace
