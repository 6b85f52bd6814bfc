/*
 * Gives a user feature or its output a body of its own, copied from the main result that its
 * components computed. Build reads the configuration, whose level decides which steps apply, then
 * BuildResult drops the old report and scope, copies the body, retypes the journal, stores it and
 * transfers face properties. CheckInputs runs last and can still refuse the result. An error at
 * any point drops what was stored, is kept on the feature as its update error and goes on to the
 * caller.
 */
#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/FaceProperties.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORModelEvents.h"

namespace {

using Level = QORUdfConfigLevel;

constexpr char kNoSolution[] = "No solution in userfeature output computation";

/// Builds a user feature or one of its outputs. The components have computed the geometry; this takes a copy of the
/// body of one of them, and reports which cell of the copy is which.
class QOREUdfFeatureBuild final : public QORExtension<QORIBuild> {
public:
    QORResult Build() override {
        const QORIUpdateError_var lastError = Self();
        lastError->UnsetUpdateError();
        QORUdfConfigData configuration;
        GetConfigUDF(Self(), configuration);
        if (configuration.mustBeStored && configuration.software) StoreConfigUDF(Self(), *configuration.software);

        // A solid whose stored level is below Level::Solids skips the computation and keeps what
        // it has; the events below are raised all the same. Anything that is not a solid is built
        // at every level.
        if (!QORIsASolid(Self()) || configuration.level >= Level::Solids) {
            // Armed before the work starts and dismissed only after CheckInputs, so that an
            // exception from either call leaves no half-built report or scope behind.
            QORScopeExit dropResult{[this] { QORUserServicesBuild::DeleteProcReportAndScope(Self()); }};
            try {
                BuildResult(configuration);
                CheckInputs();
            } catch (const QORError& cause) {
                const QORMfErrUpdate error{Self(), cause.GetNLSMessage()};
                lastError->SetUpdateError(error);
                throw error;  // NOLINT(misc-throw-by-value-catch-by-reference): the error that the feature keeps
            }
            dropResult.Dismiss();
        }
        QOREvents::Raise(Self(), QORModify);
        QOREvents::Raise(Self(), kNotifiedActive);
        return QORResult::Ok;
    }

private:
    /// The feature itself, or the one whose output it is.
    QORISpecObject_var UserFeature() const {
        return Self().Answers<QORIUdfFeatureUser>() ? QORISpecObject_var{Self()}
                                                    : QORISpecObject_var(Self())->GetFather();
    }

    void BuildResult(const QORUdfConfigData& configuration) const {
        // The main result and its body are fetched before the old report and scope of this feature
        // are deleted.
        const QORISpecObject_var mainResult = FindMainResult();
        const QORBody_var mainBody = QORBodyOf(mainResult);
        QORUserServicesBuild::DeleteProcReportAndScope(Self());
        // An inactive feature without a body, or one that creates its shape, ends here with its
        // old result deleted and none in its place. For an active feature a missing body is an
        // error instead.
        if (QORIsInactive(Self())) {
            // An inactive solid hands on the body that enters it.
            if (!mainBody ||
                QORIInputDescription_var(Self())->GetFeatureType() != QORIInputDescription::FeatureType::Modification)
                return;
        } else if (!mainBody) {
            throw QORError{msg::kErrorInvalidInput()};
        }
        if (mainResult.Answers<QORIMf3DAxisSystem>() && QORUdfLevelManager::USERFEATURE_AXISSYSTEM.IsOn())
            return QORISpecObject_var(Self())->SetImplementationValue({mainBody});

        QORTopoJournal report;
        const bool byAddedCells = QORIsASolid(Self()) && configuration.level >= Level::SolidsFromAddedCells;
        const QORBody_var body =
            byAddedCells
                ? DuplicateAddedCells(*mainBody, configuration.software.value_or(QORSoftwareConfiguration{}), report)
                : CloneMainBody(mainBody, report);
        if (!body) throw QORError{kNoSolution};
        // Retyping changes the journal in place, so it must come before StoreProcReport receives
        // it.
        if (configuration.level >= Level::RetypedReport) RetypeReport(mainResult, report);
        QORUserServicesBuild::StoreProcReport(Self(), *body, *mainBody, report);
        // Works on the feature's scope, which was deleted above, and therefore has to wait until
        // the report is stored.
        if (configuration.level >= Level::FaceProperties) TransferFaceProperties(Self(), mainResult);
    }

    QORISpecObject_var FindMainResult() const {
        QORBaseUnknown_var standIn;
        if (const QORIUdfFeatureUser_var own = Self(); own && QORIsInactive(own)) own->GetInactiveResult(own, standIn);
        if (standIn) return standIn;

        const QORISpecObject_var result = QORUserServicesResult::GetInternalOutput(Self());
        const QORIShapeFeatureBody_var solid = result;
        // For a solid the body is on the result feature and not on the solid that the internal
        // output names.
        return solid ? solid->GetResultFeature() : result;
    }

    QORBody_var DuplicateAddedCells(const QORBody& mainBody, const QORSoftwareConfiguration& software,
                                    QORTopoJournal& report) const {
        const auto cells = mainBody.GetExpectedCellsForReporting();
        // Begins with all reported cells of the main body and takes away those of the input. With
        // cells 1 to 8 in the main body and 1 to 6 in the input, 7 and 8 remain as added. Without
        // an input body all eight count as added.
        std::unordered_set<QORCell> added{cells.begin(), cells.end()};
        if (const QORBody_var input = QORIShapeInOutAccess_var(Self())->GetInputBody()) {
            for (const QORCell cell : input->GetExpectedCellsForReporting()) added.erase(cell);
        }
        QORBody_var body = QORMfTopoServices::DuplicateBody(mainBody, added, report, software);
        if (body) QORMfJournalToolsBox::ManageNoCopy(report, mainBody, *body);
        return body;
    }

    static QORBody_var CloneMainBody(const QORBody_var& mainBody, QORTopoJournal& report) {
        QORCloneManager cloner;
        cloner.Add(mainBody);
        for (const QORCell cell : mainBody->GetExpectedCellsForReporting()) cloner.Add(cell);
        // A failed clone becomes a null body, which BuildResult turns into the kNoSolution error;
        // the journal is then not filled.
        if (!QORTry([&] { cloner.Run(); })) return nullptr;
        cloner.Report(report, QORJournalType::Modification);
        return cloner.ReadImage();
    }

    /// The cells that the components made count as made by the user feature; all others as only changed by it.
    /// When every cell of the main result comes from the components, so does everything that the report tells of.
    void RetypeReport(const QORISpecObject_var& mainResult, QORTopoJournal& report) const {
        // The outcome of QORTry is not looked at, so trouble in finding the makers of the cells
        // does not fail the build; the journal then goes on with the types it has.
        QORTry([&] {
            bool allInternal = false;
            const std::unordered_set<QORCell> internal = ListInternalCells(mainResult, allInternal);
            for (QORTopoJournal::Item& item : report.items) {
                // An item that comes from several cells cannot be put down to one maker, so it
                // counts as Creation only when allInternal is true. An item from the single cell 7
                // is a Creation if 7 is among the internal cells, and otherwise a Modification.
                const bool isOwn =
                    allInternal || (item.firstObjects.size() == 1 && internal.contains(item.firstObjects.front()));
                item.type = isOwn ? QORJournalType::Creation : QORJournalType::Modification;
                item.information.reset();
            }
        });
    }

    /// The cells of the main result's scope that the components made; `all` tells whether they made every one.
    std::unordered_set<QORCell> ListInternalCells(const QORIGeometricalElement_var& mainResult, bool& all) const {
        std::unordered_set<QORCell> cells;
        const QORBrpScope_var scope = mainResult ? mainResult->GetScope() : nullptr;
        const QORISpecObject_var userFeature = UserFeature();
        if (!scope || !userFeature) return cells;
        const QORIContainer_var container = userFeature->GetFeatContainer();
        std::size_t made = 0;
        for (const QORBrpObject& node : scope->Nodes()) {
            // A node belongs to the components if the feature that first made it still exists in
            // the container and lies under the user feature. A maker that is no longer found
            // counts as foreign.
            if (const auto maker = container->FindByTag(node.initialFeature); maker && maker->IsUnder(userFeature)) {
                cells.insert(node.cell);
                ++made;
            }
        }
        // Counts nodes and not the set, since two nodes with the same cell would make the set
        // smaller than the scope. With 10 nodes and 10 made the answer is true, with 9 it is
        // false, and an empty scope also gives false.
        all = made > 0 && made == scope->Nodes().size();
        return cells;
    }

    /// An input can be gone without any component failing for it.
    void CheckInputs() const {
        // Applies only to active instances of kUdfFeature: outputs and inactive features may lack
        // an input. The level flag switches the check off altogether.
        if (QORUdfLevelManager::UDF_IGNORE_MISSING_OPTIONAL_INPUT.IsOn() || !IsAKindOf(kUdfFeature) ||
            !QORUdfIsAInstance(Self()) || QORIsInactive(Self()))
            return;
        const QOREUdfFeatureCommon common{Self()};
        int count = 0;
        common.GetInputsNumber(count);
        // Inputs are numbered from 1. The first missing one throws, and Build then drops the
        // result that BuildResult has just stored.
        for (int number = 1; number <= count; ++number) {
            if (!common.GetInput(number)) throw QORError{msg::kErrorInvalidInput()};
        }
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureBuild>("QOREUdfFeatureBuild").On(kUdfFeature, kUdfFeatureOutput).As<QORIBuild>();

}  // namespace
