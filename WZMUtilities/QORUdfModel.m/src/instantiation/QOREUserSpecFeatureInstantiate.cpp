#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/LiteralCopies.h"
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "instantiation/InsertionPlace.h"
#include "instantiation/QOREUdfFeatureInstantiate.h"
#include "instantiation/UserFeatureInsertion.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORLqeServices.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORModelEvents.h"

namespace {

using Common = QOREUdfFeatureCommon;

/// Places a user feature of the newer kind. What is placed is a result of the application's type, made when the
/// first destination is known; the reference is copied as the result's spec instance, on which the inputs are
/// replaced. The result is what is named, inserted, made current and reported.
class QOREUserSpecFeatureInstantiate final : public QOREUdfFeatureInstantiate {
public:
    ~QOREUserSpecFeatureInstantiate() override { QOREUserSpecFeatureInstantiate::Reset(); }

    /// The namesakes go to the specification copy, as the inputs that the user picks; they do not count as set.
    QORResult UseIdenticalName(const QORBaseUnknown_var& destination) override {
        const Common inputs{instance_};
        int count = 0;
        if (!instance_ || Failed(inputs.GetInputsNumber(count))) return QORResult::Fail;
        const QORISpecObject_var root =
            destination.Answers<QORISpecObject>() ? destination : QORBaseUnknown_var{destination_.part};
        const KnowledgePhase phase{KnowledgePhase::Copying};
        for (int number = 1; number <= count; ++number) {
            if (setInputs_.Contains(number)) continue;
            const auto namesake =
                QORUserServicesInstanciate::FindNamesake(inputs.GetInput(number), inputs.GetInputRole(number), root);
            if (!namesake.IsEmpty()) inputs.ManageNewInput(number, namesake, QORUdfReplaceMode::Apply);
        }
        return QORResult::Ok;
    }

    QORResult GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) override {
        parameters.reset();
        roles.reset();
        if (!instance_) return QORResult::Fail;
        parameters = Common{instance_}.GetParameters();
        if (!parameters || parameters->IsEmpty()) return QORResult::Ok;
        roles.emplace();
        for (const auto& parameter : *parameters) {
            QORUnicodeString role;
            Common{instance_}.GetParameterRole(parameter, role);
            roles->Append(role);
        }
        return QORResult::Ok;
    }

    QORResult GetExternalLinks(QOROptionalObjects& links) override {
        links = QORExternalLinksObject{result_}.GetExternalLinks();
        return QORResult::Ok;
    }

    QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& source) override {
        return source == Self() ? result_ : nullptr;
    }
    QORResult GetInstantiatedElements(QOROptionalObjects& elements) override {
        if (result_) QOREnsure(elements).Append(result_);
        return OkOrFail(result_ != nullptr);
    }
    QORResult GetToHLObject(QORBaseUnknown_var& object) override {
        const QORBody_var solid = result_ && result_->IsUpToDate() ? QORBodyOf(result_) : nullptr;
        if (solid) object = solid;
        return OkOrFail(solid != nullptr);
    }
    QORResult SetDisplayName(const QORUnicodeString& name) override { return GiveName(result_, name); }
    QORResult GetPreviewText(QORUnicodeString&) override { return QORResult::NotImplemented; }

    QORResult Instantiate(const QORBaseUnknown_var& destination) override {
        if (!result_ || !instance_) return QORResult::Fail;
        // Inputs chosen once the result is in place are those that it must present.
        if (result_->GetFather()) return QORUserServicesInputs::ReportInputsSpec(instance_, result_);
        const KnowledgePhase phase{KnowledgePhase::Copying};
        result_->SetAutoNameFather(destination_.part);
        RestoreInsertionPoint();
        CopyParameters();
        QORUserServicesInputs::ReportInputsSpec(instance_, result_);
        QORResult result = QORResult::Ok;
        if (QORUserServicesResult::GetMainOutput(result_) &&
            (!AggregatedByApplication(destination) || !result_->GetFather()))
            result = Insert();
        if (result_->GetFather()) QOREvents::Raise(result_->GetFather(), QORCreate, result_);
        RestoreComponents(instance_);
        if (const QORIShapeFeatureBody_var solid = result_) QORUdfSetInWorkObject(solid->GetPreviousShapeFeature());
        return result;
    }

    QORResult EndInstantiate() override {
        // A result that was never inserted would stay in the document without a place.
        if (result_ && !result_->GetFather()) return QORResult::Fail;
        const KnowledgePhase phase{KnowledgePhase::Copying, /*closeWith=*/KnowledgePhase::Finished};
        if (result_) {
            QORUdfSetInWorkObject(result_);
            QORUserServicesKnowledge::AdviseSpecificEvent(result_, QORUserServicesKnowledge::kInstantiation);
        }
        if (const QORITerTechResUpdateEvents_var results = Reference()) results->Watch(nullptr);
        if (instance_) {
            if (result_) QORUserServicesInputs::ReportInputsSpec(instance_, result_);
            StandMetaInputsOnInstance();
            CutLinksInto(QORDocumentOf(Reference()));
        }
        if (result_) QORUserServicesResult::CreateCallBacks(result_);
        result_ = nullptr;
        destination_ = {};
        ForgetInstance();
        templateLock_.Release();
        return QORResult::Ok;
    }

    QORResult Reset() override {
        RemoveResult();
        return QOREUdfFeatureInstantiate::Reset();
    }

private:
    /// The application of the result may decide on a place; else the rules of the body or set that would take the
    /// result decide, and an insertion must be able to take it there. Makes the result when there is none yet.
    bool AcceptsPlace(const QORMmiDestination& place) override {
        const QORIContainer_var container = place.target->GetFeatContainer();
        if (result_ && result_->GetFeatContainer() != container) RemoveResult();
        if (!MakeResult(container)) return false;
        if (const QORIUdfInstanceCustomize_var application = result_) {
            bool valid = false;
            bool standardCheck = true;
            QORUnicodeString message;
            reserved_ = false;
            // A call that fails has decided nothing.
            if (Succeeded(application->IsDestinationValid(place, valid, message, standardCheck, reserved_))) {
                if (valid) return true;
                // The refusal stands. A standard check that it leaves to run words it only when it refuses as well.
                const bool standardRefuses = standardCheck && !PassesStandardCheck(place);
                QORUdfInstantiationError::Report(
                    standardRefuses ? QORUserServicesInstanciate::BuildDestinationError(Reference(), place) : message,
                    QORUdfSeverity::Error);
                return false;
            }
        }
        if (PassesStandardCheck(place)) return true;
        QORUdfInstantiationError::Report(QORUserServicesInstanciate::BuildDestinationError(Reference(), place),
                                         QORUdfSeverity::Error);
        return false;
    }

    /// The result is of the application's own type; without an application that makes it, nothing can be placed.
    bool MakeResult(const QORIContainer_var& container) {
        if (!result_) result_ = QORUserServicesInstanciate::InstApplicativeResult(Reference(), container);
        if (result_) return true;
        QORUnicodeString type;
        QOREUdfFeatureCommon{Reference()}.GetType(type);
        const QORUnicodeString name = GetUdfSpecDisplayName(Reference());
        QORUdfInstantiationError::Report(
            type.IsEmpty() ? msg::kErrorNoApplicationType(name) : msg::kErrorNoApplicationResult(name, type),
            QORUdfSeverity::Fatal);
        return false;
    }

    bool PassesStandardCheck(const QORMmiDestination& place) const {
        return result_ && Succeeded(CheckInsertionPlace(result_, place)) &&
               Succeeded(QORUserServicesInstanciate::IsValidInsertionOperation(result_, place));
    }

    /// Whether the application has put the result at the place given to `Instantiate` itself.
    bool AggregatedByApplication(const QORBaseUnknown_var& destination) const {
        const QORIUdfInstanceCustomize_var application = result_;
        QORUnicodeString message;
        QORBaseUnknown_var made;
        return application &&
               Succeeded(application->AggregateResult({destination, QORMmiPositioning::None}, message, made));
    }

    /// A new destination takes a new spec instance; the earlier one goes, and so do the outputs made from it, which
    /// would otherwise stay on the result showing features that are gone.
    void RemoveInstance() override {
        if (instance_ && result_) {
            QORSpecAttribute{result_, QORUdfKeys::strUserFeatureSpecLink}.Unset();
            QORUserServicesAttributes::UnsetAttributeValue({result_, QORUdfKeys::strUserFeatureOutputs});
        }
        QOREUdfFeatureInstantiate::RemoveInstance();
    }

    void RemoveResult() {
        if (!result_) return;
        RemoveInstance();
        RemoveUdfFeature(std::exchange(result_, nullptr));
    }

    QORResult CopyReference() override {
        if (!HasAllItsOutputs()) return QORResult::Fail;
        const KnowledgePhase phase{KnowledgePhase::Copying};
        const QORIContainer_var container = destination_.Container();
        // A result made for another part cannot serve this one.
        if (result_ && result_->GetFeatContainer() != container) RemoveResult();
        if (!MakeResult(container) || !CheckDocumentRights()) return QORResult::Fail;
        RemoveInstance();
        setInputs_.RemoveAll();
        try {
            instance_ = QORUserServicesInstanciate::MechanicalInstanciateForCopy(Reference(), container);
        } catch (const QORError& error) {
            QORUdfInstantiationError::Report(error.GetNLSMessage(), QORUdfSeverity::Fatal);
            return QORResult::Fail;
        }
        QORSpecAttribute{result_, QORUdfKeys::strUserFeatureSpec}.SetSpecObject(instance_);
        QORSpecAttribute{result_, QORUdfKeys::strUserFeatureSpecLink}.SetSpecObject(instance_);
        QORIAlias_var(result_)->SetAlias(Reference()->GetDisplayName());
        QORUserServices::TransferProperties(Reference(), result_);
        QORUserServices::ReplugFirstResultIN(instance_, result_);
        // The spec instance is among what goes with the result.
        if (QORUILevelManager::AUTONAME_FOR_UDF.IsOn()) NameComponentsInDestination(result_);

        const QORBaseUnknown_Associations table = FillWholeList(Reference(), instance_);
        UpdateLinks(instance_, table);
        for (const auto& [source, copy] : table) QORUserServices::TransferProperties(source, copy);
        RestoreComponents(instance_);
        return InstantiateOutputs(container);
    }

    /// A result that lacks one of its further outputs is not made: the failure goes to the placement, which undoes it.
    QORResult InstantiateOutputs(const QORIContainer_var& container) const {
        if (QORSpecAttribute{instance_, QORUdfKeys::strOutputs}.GetListSize() < 2) return QORResult::Ok;
        QORListValQORISpecObject_var outputs;
        if (Failed(QORUserServicesInstanciate::InstApplicativeOutputs(instance_, container, outputs)))
            return QORResult::Fail;
        const QORSpecAttribute held{result_, QORUdfKeys::strUserFeatureOutputs};
        // The outputs that the result does not hold yet go with a failure; those that it holds go with it.
        int kept = 0;
        QORScopeExit unmake{[&] {
            for (int number = kept + 1; number <= outputs.Size(); ++number) outputs[number]->Remove();
        }};
        for (const auto& output : outputs) {
            held.SetSpecObject(output);
            ++kept;
        }
        unmake.Dismiss();
        auto roles = QORSpecAttribute{instance_, strUdfOutputsRole}.GetStrings();
        if (roles.Size() < 2) return QORResult::Ok;
        roles.RemovePosition(1);
        for (int number = 1; number <= outputs.Size(); ++number) {
            // An output that takes no name keeps the one it has.
            if (const QORIAlias_var alias = outputs[number]; alias && number <= roles.Size())
                alias->SetAlias(roles[number]);
            const QORISpecObject_var component =
                QORSpecAttribute{outputs[number], QORUdfKeys::strUserFeatureComponent}.GetSpecObject();
            if (component && !QORIsASolid(component)) QORUserServices::TransferProperties(component, outputs[number]);
        }
        return QORResult::Ok;
    }

    /// The result shows copies of the published parameters as its own; they take the roles as names, and keep the
    /// range, permitted values and tolerances of their sources, so that the result refuses what its spec instance
    /// would.
    void CopyParameters() const {
        const QORICkeParmFactory_var factory = instance_->GetFeatContainer();
        const QORSpecAttribute held{result_, QORUdfKeys::strUserFeatureParameters};
        if (!factory || !held) return;
        for (const QORICkeParm_var parameter : QOROrEmpty(Common{instance_}.GetParameters())) {
            QORUnicodeString role;
            Common{instance_}.GetParameterRole(parameter, role);
            const QORICkeParm_var copy = factory->CreateLiteral(role, parameter->Value());
            if (!copy) continue;
            const QORISpecObject_var made = copy;
            QORScopeExit unmake{[&] { made->Remove(); }};
            CopyTypedLiteral(parameter, copy);
            held.SetSpecObject(copy);
            unmake.Dismiss();
        }
    }

    /// A solid result goes into the body at the part's current feature, any other result after it.
    QORResult Insert() const {
        if (const QORIPrtProceduralView_var solid = result_) {
            return OkOrFail(QORTry([&] { solid->InsertInBody(nullptr); }));
        }
        return OkOrFail(
            QORTry([&] { QORMmrPlace(result_, QORMmiDestination::At(destination_.part->GetCurrentFeature())); }));
    }

    QORISpecObject_var result_;
    /// What the application's decision on a place gave besides; kept for it, and not used here.
    bool reserved_ = false;
};

const auto registration = QORRegister<QOREUserSpecFeatureInstantiate>("QOREUserSpecFeatureInstantiate")
                              .On(kUserFeatureSpec)
                              .As<QORIUdfInstantiate, QORIUdfUIInstantiate>();

}  // namespace
