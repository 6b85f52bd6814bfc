#include "document/QORDocumentServices.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QOREnvironment.h"
#include "runtime/QORLevelFlags.h"
#include "scripting/QORBaseObject.h"
#include "scripting/ScriptingInputs.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

constexpr QOREnvironmentSwitch kOldInstantiate{"Old_VB_QX_Instantiate"};
const QORUnicodeString kSpecificationsFormat = "Specifications";
const QORUnicodeString kFactoryName = "QORIAInstanceFactory";

/// What a macro is given for a new instance: its scripting object, or the instance itself when it has none.
QORResult MacroObjectOfInstance(const QORISpecObject_var& made, QORBaseUnknown_var& instance) {
    instance = nullptr;
    return made ? QORGetMacroObject(made, instance) : QORResult::Fail;
}

/// The instance factory of a part: a macro's use of one template reference at a time.
class QOREUdfFactoryJournaling final : public QORBaseObject,
                                       public QORBaseOperations<QOREUdfFactoryJournaling, QORIAInstanceFactory, 10> {
public:
    QOREUdfFactoryJournaling() { KeepWithImpl(); }

    QORResult AddInstance(const QORBaseUnknown_var& reference, QORBaseUnknown_var& instance) override {
        return Recorded(1, {reference}, [&] {
            const QORIUdfInstantiate_var instantiate = reference;
            const auto here = QORUdfPathAnalyse::FromElemToPath(Self(), {});
            if (!instantiate || here.IsEmpty()) return QORResult::Fail;
            QORISpecObject_var made;
            bool ended = false;
            // A step that failed, or that the modeler broke off with an error, leaves no half-placed instance
            // behind: the reset takes it away.
            QORTry([&] {
                instantiate->SetCurrentFormat(kSpecificationsFormat);
                QORPathElement destinationPath;
                QORBaseUnknown_var destination;
                const bool placed = Succeeded(instantiate->SetDestinationPath(here, destinationPath, destination)) &&
                                    Succeeded(instantiate->Instantiate(destination));
                made = placed ? instantiate->GetInstantiated(reference) : nullptr;
                ended = placed && made && Succeeded(instantiate->EndInstantiate());
            });
            instantiate->Reset();
            if (!ended) return QORResult::Fail;
            return MacroObjectOfInstance(made, instance);
        });
    }

    QORResult OpenReference(const QORScriptText& name, const QORScriptText& path) override {
        return Recorded(2, {name, path}, [&] {
            if (open_) return QORResult::Fail;
            QORDocument_var document;
            try {
                document = QORDocumentServices::Open(QORFromScriptText(path).Utf8());
            } catch (const QORError&) {
                return QORResult::Fail;
            }
            if (!document.IsAKindOf(kPartDocument)) return QORResult::Fail;
            lock_ = std::make_unique<QORDocumentLock>(document);
            const QORIUdfFactory_var factory = document->FindContainer(kPartContainerName);
            reference_ = factory ? Find(*factory, QORFromScriptText(name)) : nullptr;
            instantiation_ = reference_;
            if (!instantiation_) {
                lock_.reset();
                return QORResult::Fail;
            }
            open_ = true;
            return QORResult::Ok;
        });
    }

    QORResult SetInsertionMode(const QORScriptText& mode) override {
        return Recorded(3, {mode}, [&] {
            const auto text = QORFromScriptText(mode);
            if (!IsOpen() || destinationSet_ || (text != kInsertInside && text != kInsertAfter)) return QORResult::Fail;
            mode_ = text;
            return QORResult::Ok;
        });
    }

    QORResult SetDestination() override {
        return Recorded(4, {}, [&] {
            if (!IsOpen() || destinationSet_) return QORResult::Fail;
            QORResult result = kOldInstantiate.IsSet() ? QORResult::Fail : SetDestinationAtCurrentFeature();
            if (result != QORResult::Ok) result = SetDestinationInPart();
            if (result != QORResult::Ok) return ResetWith(result);
            destinationSet_ = true;
            return result;
        });
    }

    QORResult PutInputData(const QORScriptText& role, const QORBaseUnknown_var& object) override {
        return Recorded(5, {role, object}, [&] {
            if (!IsReady()) return QORResult::Fail;
            std::optional<QORListValQORISpecObject_var> inputs;
            QOROptionalTexts roles;
            if (const auto listed = instantiation_->GetListInputs(inputs, roles); Failed(listed))
                return ResetWith(listed);
            // Of several inputs that share the role, the next that has no new input yet takes the object. A role as
            // it was defined comes first. Unless back quotes count, one is also found without them, as roles are
            // read; two roles that differ only by back quotes are then told apart by the exact one.
            const auto listed = QOROrEmpty(roles);
            const auto positionAmong = [&](const auto& matches) {
                int first = 0;
                for (int number = 1; number <= listed.Size(); ++number) {
                    if (!matches(listed[number])) continue;
                    if (!instantiation_->GetNewInput(number)) return number;
                    if (first == 0) first = number;
                }
                return first;
            };
            const auto wanted = QORFromScriptText(role);
            int position = positionAmong([&](const auto& text) { return text == wanted; });
            if (position == 0 && !QORUdfLevelManager::BACKQUOTES_UDF.IsOn()) {
                const auto plain = QORCkeValueServices::SuppressBackQuote(wanted);
                position = positionAmong(
                    [&](const auto& text) { return QORCkeValueServices::SuppressBackQuote(text) == plain; });
            }
            if (position == 0) return ResetWith(QORResult::Fail);
            if (!object) return QORResult::Ok;
            const auto result = instantiation_->SetNewInput(position, QORUdfPathOfScriptingObject(object));
            return result == QORResult::Fail ? ResetWith(result) : result;
        });
    }

    QORResult GetParameter(const QORScriptText& name, QORBaseUnknown_var& parameter) override {
        return Recorded(6, {name}, [&] {
            if (!IsReady()) return QORResult::Fail;
            QOROptionalObjects parameters;
            QOROptionalTexts names;
            const auto listed = instantiation_->GetParameters(parameters, names);
            if (Failed(listed)) return ResetWith(listed);
            const int position = QOROrEmpty(names).Locate(QORFromScriptText(name));
            if (position == 0 || !parameters || !parameters->HasPosition(position)) return ResetWith(QORResult::Fail);
            parameter = QORIAParameter_var{(*parameters)[position]};
            return parameter ? QORResult::Ok : listed;
        });
    }

    QORResult Instantiate(QORBaseUnknown_var& instance) override {
        return Recorded(7, {}, [&] {
            if (!IsReady() || !destination_) return QORResult::Fail;
            QORResult result = instantiation_->Instantiate(destination_);
            if (Succeeded(result)) {
                const auto made = instantiation_->GetInstantiated(reference_);
                const auto handed = MacroObjectOfInstance(made, instance);
                // An instance without a scripting object of its own is handed out as it is, and does not fail.
                if (made.Answers<QORIBaseAccess>()) result = handed;
            }
            return result == QORResult::Fail ? ResetWith(result) : result;
        });
    }

    QORResult EndInstantiation() override {
        return Recorded(8, {}, [&] {
            if (!IsReady()) return ResetWith(QORResult::Fail);
            if (instantiation_->EndInstantiate() == QORResult::Fail) return ResetWith(QORResult::Fail);
            const auto reset = instantiation_->Reset();
            if (reset != QORResult::Ok) return ResetWith(reset);
            destinationSet_ = false;
            return QORResult::Ok;
        });
    }

    QORResult CloseReference() override {
        return Recorded(9, {}, [&] {
            if (open_) ResetFactory();
            open_ = false;
            return QORResult::Ok;
        });
    }

private:
    static constexpr char kPartContainerName[] = "Part";

    QORResult GetParentObject(QORBaseUnknown_var& parent) override {
        parent = QORIAPart_var{Self()};
        return OkOrFail(parent != nullptr);
    }
    QORResult GetObjectName(QORScriptText& name) override {
        name = QORToScriptText(kFactoryName);
        return QORResult::Ok;
    }

    bool IsOpen() const { return instantiation_ && open_; }
    bool IsReady() const { return IsOpen() && destinationSet_; }

    static QORISpecObject_var Find(QORIUdfFactory& factory, const QORUnicodeString& name) {
        for (const auto& list : {factory.ListCopyTemplates(), factory.ListUserFeatures()}) {
            for (const auto& reference : QOROrEmpty(list)) {
                if (GetUdfSpecDisplayName(reference) == name) return reference;
            }
        }
        return nullptr;
    }

    QORResult SetDestinationAtCurrentFeature() {
        const auto current = QORIPrtPart_var { Self() } -> GetCurrentFeature();
        const auto path = QORUdfPathAnalyse::FromElemToPath(current, {});
        if (!current || path.IsEmpty()) return QORResult::Fail;
        const auto mode = !mode_.IsEmpty()                                      ? mode_
                          : QORMmrSetServices::IsASet(current) == QORResult::Ok ? kInsertInside
                                                                                : kInsertAfter;
        const auto result = instantiation_->SetDestinationPathOfInsertion(path, mode);
        if (result == QORResult::Ok) destination_ = Self();
        return result;
    }

    QORResult SetDestinationInPart() {
        const auto path = QORUdfPathAnalyse::FromElemToPath(Self(), {});
        instantiation_->SetCurrentFormat(kSpecificationsFormat);
        QORPathElement destinationPath;
        QORBaseUnknown_var destination;
        const auto result = instantiation_->SetDestinationPath(path, destinationPath, destination);
        destination_ = destination ? destination : Self();
        return result;
    }

    QORResult ResetWith(QORResult result) {
        ResetFactory();
        return result;
    }

    /// Also unlocks the reference's document, so that no failed step leaves it locked.
    void ResetFactory() {
        if (instantiation_) instantiation_->Reset();
        instantiation_ = nullptr;
        reference_ = nullptr;
        destination_ = nullptr;
        open_ = destinationSet_ = false;
        lock_.reset();
    }

    std::unique_ptr<QORDocumentLock> lock_;
    QORISpecObject_var reference_;
    QORIUdfInstantiate_var instantiation_;
    QORBaseUnknown_var destination_;
    bool open_ = false;
    bool destinationSet_ = false;
    QORUnicodeString mode_;
};

const auto registration =
    QORRegister<QOREUdfFactoryJournaling>("QOREUdfFactoryJournaling").On(kMechanicalPart).As<QORIAInstanceFactory>();

}  // namespace
