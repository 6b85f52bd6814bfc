#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "feature/QORISpecUpdate.h"
#include "scripting/QORBaseObject.h"
#include "scripting/ScriptingInputs.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A placed user feature, or one of its outputs, as a macro sees it: a hybrid shape instance, which is also a shape
/// instance and a scripting object, each answering the base operations under its own journal numbers.
class QOREUdfFeatureJournaling final : public QORBaseObject,
                                       public QORBaseOperations<QOREUdfFeatureJournaling, QORIABase, 1>,
                                       public QORBaseOperations<QOREUdfFeatureJournaling, QORIAShapeInstance, 14>,
                                       public QORBaseOperations<QOREUdfFeatureJournaling, QORIAHybridShapeInstance, 17>,
                                       public QORIBaseAccess {
public:
    QORResult GetScriptingObject(QORBaseUnknown_var& object) override {
        object = nullptr;
        if (const QORIAHybridShapeInstance_var hybrid{*this}) {
            object = hybrid;
        } else if (const QORIAShapeInstance_var shape{*this}) {
            object = shape;
        } else {
            object = QORIABase_var{*this};
        }
        return OkOrFail(object != nullptr);
    }

    QORResult Compute() override {
        return Recorded(14, {}, [&] {
            const QORISpecObject_var feature = Self();
            if (!feature.Answers<QORISpecUpdate>()) return QORResult::Fail;
            // The update engine runs the feature's own update once its inputs are up to date.
            return QORTry([&] { feature->Update(); }) ? QORResult::Ok : QORResult::Fail;
        });
    }

    QORResult AppendHybridShape(const QORBaseUnknown_var& shape) override {
        return Recorded(15, {shape}, [&] {
            const QORISpecObject_var feature = shape ? QORBaseUnknown_var{shape->GetImpl()} : nullptr;
            const QORIDescendants_var children = Self();
            if (!feature || !children) return QORResult::Fail;
            children->Append(feature);
            return QORResult::Ok;
        });
    }

    QORResult RemoveHybridShape(const QORBaseUnknown_var& shape) override {
        return Recorded(16, {shape}, [] { return QORResult::Fail; });
    }

    QORResult GetInput(const QORScriptText& role, QORBaseUnknown_var& input) override {
        return Recorded(1, {role}, [&] { return OnlyScriptingObject(InputData(role, input), input); });
    }
    QORResult GetInputData(const QORScriptText& role, QORBaseUnknown_var& input) override {
        return Recorded(2, {role}, [&] { return InputData(role, input); });
    }
    QORResult PutInput(const QORScriptText& role, const QORBaseUnknown_var& object) override {
        return Recorded(3, {role, object}, [&] { return SetInput(role, object); });
    }
    QORResult PutInputData(const QORScriptText& role, const QORBaseUnknown_var& object) override {
        return Recorded(4, {role, object}, [&] { return SetInput(role, object); });
    }
    QORResult GetInputsNumber(int& count) override {
        return Recorded(5, {}, [&] {
            count = 0;
            const auto instance = Instance();
            return instance && Succeeded(instance->GetInputsNumber(count)) ? QORResult::Ok : QORResult::Fail;
        });
    }
    QORResult GetInputFromPosition(int position, QORBaseUnknown_var& input) override {
        return Recorded(6, {position}, [&] { return OnlyScriptingObject(InputDataAt(position, input), input); });
    }
    QORResult GetInputDataFromPosition(int position, QORBaseUnknown_var& input) override {
        return Recorded(7, {position}, [&] { return InputDataAt(position, input); });
    }

    QORResult GetParameter(const QORScriptText& role, QORBaseUnknown_var& parameter) override {
        return Recorded(8, {role}, [&] {
            parameter = nullptr;
            const auto instance = Instance();
            QORBaseUnknown_var found;
            if (!instance || Failed(instance->GetParameter(QORFromScriptText(role), found))) return QORResult::Fail;
            parameter = QORIAParameter_var{found};
            return OkOrFail(parameter != nullptr);
        });
    }
    QORResult GetParametersNumber(int& count) override {
        return Recorded(9, {}, [&] {
            count = 0;
            const auto instance = Instance();
            if (!instance) return QORResult::Fail;
            count = QOROrEmpty(Parameters(*instance)).Size();
            return QORResult::Ok;
        });
    }
    QORResult GetParameterFromPosition(int position, QORBaseUnknown_var& parameter) override {
        return Recorded(10, {position}, [&] {
            parameter = nullptr;
            const auto instance = Instance();
            if (!instance) return QORResult::Fail;
            const auto parameters = QOROrEmpty(Parameters(*instance));
            if (parameters.HasPosition(position)) parameter = QORIAParameter_var{parameters[position]};
            return OkOrFail(parameter != nullptr);
        });
    }

    QORResult GetOutput(const QORScriptText& role, QORBaseUnknown_var& output) override {
        return Recorded(11, {role}, [&] {
            return ScriptingObjectOf(
                [&](QORIUdfFeatureInstance& instance, QORBaseUnknown_var& found) {
                    return instance.GetOutput(QORFromScriptText(role), found);
                },
                output);
        });
    }
    QORResult GetOutputsNumber(int& count) override {
        return Recorded(12, {}, [&] {
            count = 0;
            const auto instance = Instance();
            return instance ? instance->GetOutputsNumber(count) : QORResult::Fail;
        });
    }
    QORResult GetOutputFromPosition(int number, QORBaseUnknown_var& output) override {
        return Recorded(13, {number}, [&] {
            return ScriptingObjectOf([&](QORIUdfFeatureInstance& instance,
                                         QORBaseUnknown_var& found) { return instance.GetOutput(number, found); },
                                     output);
        });
    }

private:
    QORResult GetParentObject(QORBaseUnknown_var& parent) override {
        return QORGetMacroObject(
            QORISpecObject_var { Self() } -> GetFather(), parent);
    }
    QORResult GetObjectName(QORScriptText& name) override {
        const QORIAlias_var alias = Self();
        if (!alias) return QORResult::Fail;
        name = QORToScriptText(alias->GetAlias());
        return QORResult::Ok;
    }
    QORResult SetObjectName(const QORScriptText& name) override {
        const QORIAlias_var alias = Self();
        if (!alias) return QORResult::Fail;
        alias->SetAlias(QORFromScriptText(name));
        return QORResult::Ok;
    }

    /// The placed-instance access, counting positions in the presented order for the length of one call. The access is
    /// shared by every holder of the feature, so the preparation is dropped again when the call ends.
    class PreparedInstance {
    public:
        explicit PreparedInstance(QORIUdfFeatureInstance_var instance) : instance_{std::move(instance)} {
            if (instance_) instance_->Init();
        }
        PreparedInstance(const PreparedInstance&) = delete;
        PreparedInstance& operator=(const PreparedInstance&) = delete;
        ~PreparedInstance() {
            if (instance_) instance_->Reset();
        }

        explicit operator bool() const { return instance_ != nullptr; }
        QORIUdfFeatureInstance* operator->() const { return &*instance_; }
        QORIUdfFeatureInstance& operator*() const { return *instance_; }

    private:
        QORIUdfFeatureInstance_var instance_;
    };

    /// Null for a feature that has no placed-instance access.
    PreparedInstance Instance() const { return PreparedInstance{QORIUdfFeatureInstance_var{Self()}}; }

    static QOROptionalObjects Parameters(QORIUdfFeatureInstance& instance) {
        QOROptionalObjects parameters;
        instance.GetParameters(parameters);
        return parameters;
    }

    using Hand = QORResult (*)(const QORBaseUnknown_var& found, QORBaseUnknown_var& handed);

    /// Runs `find` on the instance access, and hands out what it found as `hand` converts it.
    template <class Find>
    QORResult HandOut(Find find, Hand hand, QORBaseUnknown_var& object) const {
        object = nullptr;
        const auto instance = Instance();
        QORBaseUnknown_var found;
        if (!instance || Failed(find(*instance, found))) return QORResult::Fail;
        return hand(found, object);
    }
    template <class Find>
    QORResult ScriptingObjectOf(Find find, QORBaseUnknown_var& object) const {
        return HandOut(find, &QORGetScriptingObject, object);
    }
    /// An input that is no scripting object is handed out as it is.
    template <class Find>
    QORResult InputDataBy(Find find, QORBaseUnknown_var& input) const {
        return HandOut(find, &QORGetMacroObject, input);
    }

    QORResult InputData(const QORScriptText& role, QORBaseUnknown_var& input) const {
        return InputDataBy([&](QORIUdfFeatureInstance& instance,
                               QORBaseUnknown_var& found) { return instance.GetInput(QORFromScriptText(role), found); },
                           input);
    }
    QORResult InputDataAt(int position, QORBaseUnknown_var& input) const {
        return InputDataBy([&](QORIUdfFeatureInstance& instance,
                               QORBaseUnknown_var& found) { return instance.GetInput(position, found); },
                           input);
    }
    /// Keeps `object` only when it is a scripting object.
    static QORResult OnlyScriptingObject(QORResult found, QORBaseUnknown_var& object) {
        if (Failed(found)) return found;
        if (!object.Answers<QORIABase>()) object = nullptr;
        return OkOrFail(object != nullptr);
    }

    QORResult SetInput(const QORScriptText& role, const QORBaseUnknown_var& object) const {
        const auto instance = Instance();
        const auto pick = QORUdfPathOfScriptingObject(object);
        if (!instance || pick.IsEmpty()) return QORResult::Fail;
        return instance->SetNewInput(QORFromScriptText(role), pick);
    }
};

const auto registration = QORRegister<QOREUdfFeatureJournaling>("QOREUdfFeatureJournaling")
                              .On(kUdfFeature, kUdfFeatureOutput, "UserFeatureMechanicalShapeFeature",
                                  "UserFeatureMechanicalShapeFeatureOutput", "UserFeatureWZMGeom",
                                  "UserFeatureWZMGeomOutput", kUserFeatureSpec)
                              .As<QORIABase, QORIAShapeInstance, QORIAHybridShapeInstance, QORIBaseAccess>();

}  // namespace
