/*
 * Places a boss template for a small application that makes its own results and has a say in where
 * they may go. FixtureBuilder is chosen by the name of the reference and records the results it
 * makes; FixturePlaces applies to the recorded ones and judges a destination by its name. Site
 * sets up the reference, the plate and the named targets; its tests try destinations and then call
 * Reset, after which nothing made for the placement may remain. The last test does not rename its
 * reference, so it shows what happens when no application makes the results.
 */
#include "WZMUtilities/QORUdfInstanceCustomizeAdapter.h"
#include "feature/QORIAlias.h"
#include "feature/QORStartUp.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

// Serves both as the prefix that selects the references and as the name given to the results,
// which lets a test find them again by name.
constexpr char kApplication[] = "Fixtures";

/// An application whose results are plain results of the base type, for the references named after it.
class FixtureBuilder final : public QORExtension<QORIUserFeatureBuilder> {
public:
    // "Fixtures boss", the name that Site gives its reference, passes. A reference that keeps its
    // own name is left without a builder.
    static bool Applies(const QORBaseUnknown_var& reference) {
        return QORISpecObject_var(reference)->GetName().StartsWith(kApplication);
    }

    QORResult CreateApplicativeUserFeature(const QORIContainer_var& container, QORBaseUnknown_var& feature) override {
        feature = QORCreateFeature(container, "QORUdfDesign2.feat", kUserFeatureResult, kApplication);
        // FixturePlaces::Applies looks the result up in this list, so a result that is not
        // recorded here would be judged by the standard check alone.
        results.Append(feature);
        return OkOrFail(feature != nullptr);
    }

    /// What it has made, for the customisation to know its own.
    static inline QORListValQORBaseUnknown_var results;
    // Differs from the method above in the type it creates, and in that the output is not recorded
    // in results.
    QORResult CreateApplicativeUserFeatureOutput(const QORIContainer_var& container,
                                                 QORBaseUnknown_var& feature) override {
        feature = QORCreateFeature(container, "QORUdfDesign2.feat", kUserFeatureResultOutput, kApplication);
        return OkOrFail(feature != nullptr);
    }
};

/// Decides by the name of the target: it takes "Allowed", refuses "Refused" itself, and refuses a name that begins with
/// "Standard" while leaving the standard check to run; of any other place it knows nothing.
class FixturePlaces final : public QORUdfInstanceCustomizeAdapter {
public:
    static bool Applies(const QORBaseUnknown_var& result) { return FixtureBuilder::results.Contains(result); }

    // The outcome lies in valid and standardCheck together. "Allowed" gives true and false,
    // "Refused" gives false and false, and "Standard" or "Standard set" gives false and true.
    QORResult IsDestinationValid(const QORMmiDestination& place, bool& valid, QORUnicodeString& message,
                                 bool& standardCheck, bool& further) override {
        // What it answered besides for an earlier place is not handed back to it.
        EXPECT_FALSE(further);
        // Set before the early return, so that even a place it knows nothing of leaves a value
        // behind that the next call must not see.
        further = true;
        const QORUnicodeString name = QORAliasOf(place.target);
        const bool standard = name.StartsWith("Standard");
        // Leaves before valid, message and standardCheck are written, so an unknown place has no
        // half-made answer.
        if (name != "Allowed" && name != "Refused" && !standard) return QORResult::NotImplemented;
        valid = name == "Allowed";
        message = "Not there";
        standardCheck = standard;
        return QORResult::Ok;
    }
};

const auto builder = QORRegister<FixtureBuilder>("FixtureBuilder")
                         .On(kUserFeatureSpec)
                         .AsWhen<QORIUserFeatureBuilder>(FixtureBuilder::Applies);
const auto places = QORRegister<FixturePlaces>("FixturePlaces")
                        .On(kUserFeatureResult)
                        .AsWhen<QORIUdfInstanceCustomize>(FixturePlaces::Applies);

/// A boss of the newer kind for the fixture application, and a part to place it in, with an ordered set of points.
struct Site {
    // The new name makes FixtureBuilder apply. The four points share one position, as only their
    // names matter; the two sets are already there, since members are initialised before this body
    // runs.
    Site() {
        QORISpecObject_var(reference)->SetName(QORUnicodeString{kApplication} + " boss");
        for (const char* name : {"Allowed", "Refused", "Standard", "Unknown"}) Named(plate.AddPoint({1, 2, 3}), name);
    }

    QORResult InsertInside(const QORUnicodeString& name) {
        // Drops the text of an earlier attempt, so that a message read afterwards belongs to this
        // one.
        error.Clean();
        return instantiate->SetDestinationPathOfInsertion(QORPathOf(Target(name)), "Inside");
    }
    // Compares the whole alias, so "Standard" does not find "Standard set". Gives null when no
    // member has the name.
    QORISpecObject_var Target(const QORUnicodeString& name) const {
        for (const auto& feature : plate.Container()->ListMembers()) {
            if (QORAliasOf(feature) == name) return feature;
        }
        return nullptr;
    }
    int FeatureCount() const { return plate.Container()->ListMembers().Size(); }

    QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    QORIUdfFeature_var reference = BossFeature();
    Plate plate;
    QORISpecObject_var set = plate.AddSet(QORSetType::Ordered, "Plain");
    QORISpecObject_var standardSet = plate.AddSet(QORSetType::Ordered, "Standard set");
    // Another interface of the same reference, so what is done through it concerns the template
    // that GetInstantiated is asked about.
    QORIUdfInstantiate_var instantiate = reference;
    QORUdfInstantiationError error;
};

TEST(ApplicationPlace, TheApplicationDecidesBeforeTheStandardCheck) {
    // In the two "Standard" rows FixturePlaces refuses and lets the standard check run. That check
    // refuses the point as well, and its message is the one seen; it has nothing against the
    // ordered set, so "Not there" remains. "Unknown" and "Plain" come back as NotImplemented,
    // which leaves the standard check alone to decide.
    const struct {
        const char* target;
        QORResult answer;
        std::string message;
    } cases[] = {
        // The points take nothing inside by the standard rules.
        {"Allowed", QORResult::Ok, ""},
        {"Refused", QORResult::Fail, "Not there"},
        {"Standard", QORResult::Fail, "Fixtures boss cannot be inserted inside Standard."},
        // A refusal stands when the standard check that runs after it would take the place.
        {"Standard set", QORResult::Fail, "Not there"},
        {"Unknown", QORResult::Fail, "Fixtures boss cannot be inserted inside Unknown."},
        {"Plain", QORResult::Ok, ""},
    };
    for (const auto& [target, answer, message] : cases) {
        SCOPED_TRACE(target);
        Site site;
        const int before = site.FeatureCount();
        EXPECT_EQ(site.InsertInside(target), answer);
        // An empty message matches any text, so the rows that succeed are judged by the answer and
        // the result.
        EXPECT_THAT(site.error.GetErrorMessage().Utf8(), testing::StartsWith(message));
        const auto result = QORUserServicesResult::GetSpecInstance(site.instantiate->GetInstantiated(site.reference));
        EXPECT_EQ(result != nullptr, answer == QORResult::Ok);
        // The result that the decision needed goes with a cancel.
        site.instantiate->Reset();
        EXPECT_EQ(site.FeatureCount(), before);
        EXPECT_TRUE(IsConsistent(site.plate.Document()));
    }
}

TEST(ApplicationPlace, AProposedPlaceMakesTheResultThatTheFirstDestinationKeeps) {
    Site site;
    const int before = site.FeatureCount();
    QORPathElement place;
    QORUnicodeString mode;
    // Only the part is handed to the call below, so it is the current feature that leads to the
    // set as the proposed place.
    site.plate.SetCurrentFeature(site.set);
    ASSERT_EQ(site.instantiate->GetDefaultDestinationOfInsertion(QORPathOf(site.plate.Part()), place, mode),
              QORResult::Ok);
    EXPECT_EQ(place.FindElement<QORISpecObject>(), site.set);
    const auto proposed = site.plate.Container()->FindByName(kApplication);
    // The proposal alone has already made a result, and just one. The list counts from 1, as
    // proposed[1] below shows.
    ASSERT_EQ(proposed.Size(), 1);

    QORPathElement path;
    QORBaseUnknown_var destination;
    ASSERT_EQ(site.instantiate->SetDestinationPath(QORPathOf(site.plate.Part()), path, destination), QORResult::Ok);
    // The same object as before: the destination takes over the proposed result instead of making
    // a second.
    EXPECT_EQ(site.instantiate->GetInstantiated(site.reference), proposed[1]);
    EXPECT_EQ(site.InsertInside("Refused"), QORResult::Fail);
    EXPECT_EQ(site.instantiate->Reset(), QORResult::Ok);
    EXPECT_EQ(site.FeatureCount(), before);
}

TEST(ApplicationPlace, EachDestinationTakesTheOnlySpecificationThereIs) {
    Site site;
    // Adds up truth values, so the count grows by one for each member that is a specification.
    const auto specifications = [&] {
        int count = 0;
        for (const auto& feature : site.plate.Container()->ListMembers()) count += feature.IsAKindOf(kUserFeatureSpec);
        return count;
    };
    QORPathElement path;
    QORBaseUnknown_var destination;
    // The second round is the one that matters: it has to find the specification of the first and
    // not add another.
    for (int time = 1; time <= 2; ++time) {
        ASSERT_EQ(site.instantiate->SetDestinationPath(QORPathOf(site.plate.Part()), path, destination), QORResult::Ok);
        EXPECT_EQ(specifications(), 1);
    }
    EXPECT_EQ(site.InsertInside("Allowed"), QORResult::Ok);
    EXPECT_EQ(specifications(), 1);
    const auto result = site.instantiate->GetInstantiated(site.reference);
    // Both attributes must lead to the one specification that was counted, not to separate ones.
    EXPECT_EQ(QORSpecAttribute(result, "UserFeatureSpecLink").GetSpecObject(),
              QORSpecAttribute(result, "UserFeatureSpec").GetSpecObject());
    EXPECT_EQ(site.instantiate->Reset(), QORResult::Ok);
    EXPECT_EQ(specifications(), 0);
    EXPECT_TRUE(IsConsistent(site.plate.Document()));
}

TEST(ApplicationPlace, AReferenceWhoseTypeNoApplicationMakesSaysSoAndWhatToDo) {
    const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    const QORIUdfFeature_var reference = BossFeature();
    const Plate plate;
    const int before = plate.Container()->ListMembers().Size();
    // Never passed to the calls below, yet it is where their messages are read, so it has to exist
    // before them.
    const QORUdfInstantiationError error;
    const QORIUdfInstantiate_var instantiate = reference;
    QORPathElement path;
    QORBaseUnknown_var destination;
    EXPECT_EQ(instantiate->SetDestinationPath(QORPathOf(plate.Part()), path, destination), QORResult::Fail);
    EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Fatal);
    EXPECT_THAT(error.GetErrorMessage().Utf8(),
                testing::HasSubstr("without a type, and no application makes its results. Give it the type"));
    // A failed destination still has to be reset, and that succeeds; the second attempt then
    // starts afresh.
    EXPECT_EQ(instantiate->Reset(), QORResult::Ok);

    // With a type that nobody makes, the advice changes from giving a type to loading the
    // application.
    QORIUdfFeatureUser_var(reference)->SetType("Lost");
    EXPECT_EQ(instantiate->SetDestinationPath(QORPathOf(plate.Part()), path, destination), QORResult::Fail);
    EXPECT_THAT(error.GetErrorMessage().Utf8(),
                testing::HasSubstr("of the type \"Lost\", and no application makes its results. Load the application"));
    EXPECT_EQ(instantiate->Reset(), QORResult::Ok);
    EXPECT_EQ(plate.Container()->ListMembers().Size(), before);
}

}  // namespace
