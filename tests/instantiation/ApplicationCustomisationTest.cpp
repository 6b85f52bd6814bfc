/*
 * Lets an application move the results of a wireframe template into a set of its own and add an
 * entry to their contextual menu, and checks both on a placed chain. The adapter and the menu are
 * registered for the same result type, and both apply only while OwnCustomisation::ownSet is set.
 * PlacedChain sets that switch before it places the chain and clears it when it is destroyed, so a
 * test only has to build one and look at its result.
 */
#include "WZMUtilities/QOREUdfFeatureContextualSubMenu.h"
#include "WZMUtilities/QORUdfInstanceCustomizeAdapter.h"
#include "feature/QORIDescendants.h"
#include "own_feature/OwnFeatureTypes.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORTemplatePlacement.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORIContextualSubMenu.h"

namespace {

constexpr std::string_view kWireframeResult = "UserFeatureWZMGeom";

/// The example application, customised while a test says so: it files its wireframe results in its own set, and
/// offers an entry of its own on them.
class OwnCustomisation final : public QORUdfInstanceCustomizeAdapter {
public:
    // Doubles as the switch: while it is null, neither of the two registrations below applies. It
    // is static because Applies has no instance to ask.
    static inline QORISpecObject_var ownSet;
    static bool Applies(const QORBaseUnknown_var&) { return ownSet != nullptr; }

    QORResult AggregateResult(const QORMmiDestination&, QORUnicodeString&, QORBaseUnknown_var& made) override {
        // The result files itself in the set, and the same object goes back through made, so
        // nothing further is created.
        QORIDescendants_var(ownSet)->Append(Self());
        made = Self();
        return QORResult::Ok;
    }

    QORResult GetSubMenu(QORList<QORCmdAccess_var>& items) override {
        items.Append(QORCmdStarter("OwnMeasure"));
        return QORResult::Ok;
    }
};

const auto customisation = QORRegister<OwnCustomisation>("OwnCustomisation")
                               .On(kWireframeResult)
                               .AsWhen<QORIUdfInstanceCustomize>(OwnCustomisation::Applies);
const auto menu = QORRegister<QOREUdfFeatureContextualSubMenu>("OwnResultMenu")
                      .On(kWireframeResult)
                      .AsWhen<QORIContextualSubMenu>(OwnCustomisation::Applies);

/// The chain of the newer kind as a wireframe feature of the example, placed between two points of a new part.
struct PlacedChain {
    explicit PlacedChain(bool customised) {
        QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kWireframe);
        // Has to come before the placement below, because the result is aggregated while that
        // runs.
        if (customised) OwnCustomisation::ownSet = own;
        result = QORTemplatePlacement{reference, part.Part()}
                     .SetInput("Start", part.AddPoint(kStart))
                     .SetInput("End", part.AddPoint(kEnd))
                     .Finish()
                     .Last();
    }
    ~PlacedChain() { OwnCustomisation::ownSet = nullptr; }

    static constexpr QORMathPoint kStart{0, 0, 0}, kEnd{0, 2048, 0};

    // Comes first so that the flag is already on when ChainFeature() builds the reference: members
    // are initialised in the order of their declaration.
    QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    QORIUdfFeature_var reference = ChainFeature();
    QORPartModeller part;
    // Added before Current, so the result of the uncustomised pass is expected in the set that was
    // added last, not in this one.
    QORISpecObject_var own = part.AddSet(QORSetType::Unordered, "Own results");
    // Where the result goes by the standard rules.
    QORISpecObject_var current = part.AddSet(QORSetType::Unordered, "Current");
    QORISpecObject_var result;
};

TEST(ApplicationCustomisation, PutsTheResultWhereTheApplicationAggregatesIt) {
    for (const bool customised : {false, true}) {
        SCOPED_TRACE(customised);
        const PlacedChain placed{customised};
        ASSERT_TRUE(placed.result);
        EXPECT_EQ(placed.result->GetType(), kWireframeResult);
        EXPECT_EQ(placed.result->GetFather(), customised ? placed.own : placed.current);
        EXPECT_THAT(PositionOf(placed.result), IsAt(Chain::LastPoint(PlacedChain::kStart, PlacedChain::kEnd)));
        EXPECT_TRUE(IsConsistent(placed.part.Document()));
    }
}

TEST(ApplicationCustomisation, AddsItsEntriesBehindThoseOfAPlacedResult) {
    const PlacedChain placed{true};
    std::vector<std::string> entries;
    for (auto item = QORIContextualSubMenu_var(placed.result)->GetContextualSubMenu(); item; item = item->GetNext())
        entries.emplace_back(item->GetName());
    const auto separator = std::ranges::find(entries, "Separator5");
    // Ends the test when there is no separator, since std::next must not step past the end.
    ASSERT_NE(separator, entries.end());
    EXPECT_EQ(*std::next(separator), "OwnMeasure");
}

}  // namespace
