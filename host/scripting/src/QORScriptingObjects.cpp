/*
 * Finds the scripting counterpart of an engine object and supplies the answers that scripting
 * objects share. The lookup prefers what an object itself gives through QORIBaseAccess and
 * otherwise tries it as a QORIABase; the macro variant adds a last resort for objects that answer
 * neither. The extensions in the unnamed namespace are attached to types by the registrations at
 * the end. The boundary extension takes part on both sides: it answers the lookup with itself and
 * finds its parent through the macro variant.
 */
#include "document/QORDocumentServices.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORDictionary.h"
#include "scripting/QORBaseObject.h"

QORResult QORGetScriptingObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& scripting) {
    scripting = nullptr;
    if (const QORIBaseAccess_var access = object) {
        const auto result = access->GetScriptingObject(scripting);
        // A call that reports success but leaves the handle null counts as Fail, and there is no
        // second try through QORIABase.
        return scripting ? result : QORResult::Fail;
    }
    scripting = QORIABase_var{object};
    return OkOrFail(scripting != nullptr);
}

QORResult QORGetMacroObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& handed) {
    if (object.Answers<QORIBaseAccess>() || object.Answers<QORIABase>()) return QORGetScriptingObject(object, handed);
    // Success here does not promise a QORIABase: the caller may get the bare implementation
    // object. A null object ends in Fail.
    handed = object ? QORBaseUnknown_var{object->GetImpl()} : nullptr;
    return OkOrFail(handed != nullptr);
}

QORResult QORBaseObject::SetObjectName(const QORScriptText&) { return QORResult::Fail; }

QORResult QORBaseObject::GetApplication(QORBaseUnknown_var& application) {
    application = QORDocumentServices::GetSession();
    return OkOrFail(application != nullptr);
}

QORResult QORBaseObject::GetNamedItem(const QORScriptText&, QORBaseUnknown_var& item) {
    // Cleared so that a caller's earlier handle cannot pass for a found item.
    item = nullptr;
    return QORResult::Fail;
}

namespace {

class QOREParameterScripting final : public QORExtension<QORIAParameter> {
public:
    QORResult get_Value(double& value) override {
        // An integer parameter holding 3 reads as 3.0. With any other kind of value the call fails
        // and leaves the caller's variable untouched.
        const auto held = QORICkeParm_var { Self() } -> Value();
        if (const auto* real = std::get_if<double>(&held))
            value = *real;
        else if (const auto* integer = std::get_if<int>(&held))
            value = *integer;
        else
            return QORResult::Fail;
        return QORResult::Ok;
    }
    QORResult put_Value(double value) override {
        return QORICkeParm_var { Self() } -> Valuate(value);
    }
};

class QOREPartScripting final : public QORExtension<QORIAPart> {
public:
    QORResult get_Name(QORScriptText& name) override {
        name = QORToScriptText(QORISpecObject_var { Self() } -> GetDisplayName());
        return QORResult::Ok;
    }
};

/// A face or an edge, picked or kept as a selection feature, is its own scripting object: a boundary.
class QOREBoundaryScripting final : public QORBaseObject,
                                    public QORBaseOperations<QOREBoundaryScripting, QORIABase, 1>,
                                    public QORIABoundary,
                                    public QORIBaseAccess {
public:
    QORResult GetDesignatedElement(QORBaseUnknown_var& element) override {
        element = Self();
        return QORResult::Ok;
    }
    QORResult GetScriptingObject(QORBaseUnknown_var& object) override {
        object = QORIABase_var{*this};
        return QORResult::Ok;
    }

private:
    QORResult GetParentObject(QORBaseUnknown_var& parent) override {
        // A support without a scripting interface still yields a parent, namely its implementation
        // object.
        return QORGetMacroObject(Cell()->GetSupport(), parent);
    }
    /// "Face of Plate"
    QORResult GetObjectName(QORScriptText& name) override {
        static constexpr const char* kKinds[] = {"Vertex", "Edge", "Face"};
        const auto cell = Cell();
        // The dimension is the index into the names, so their order matters. Clamping keeps it in
        // range: 1 gives "Edge", while 3 would give "Face".
        name = QORToScriptText(QORUnicodeString{kKinds[std::clamp(cell->GetDimension(), 0, 2)]} + " of " +
                               QORAliasOf(cell->GetSupport()));
        return QORResult::Ok;
    }

    QORIBRepAccess_var Cell() const { return Self(); }
};

const auto parameters = QORRegister<QOREParameterScripting>("QOREParameterScripting")
                            .On("RealParameter", "IntegerParameter")
                            .As<QORIAParameter>();
const auto parts = QORRegister<QOREPartScripting>("QOREPartScripting").On(kMechanicalPart).As<QORIAPart>();
// QORIBaseAccess is listed so that the lookup reaches GetScriptingObject.
const auto boundaries = QORRegister<QOREBoundaryScripting>("QOREBoundaryScripting")
                            .On(kPickedCell, kGeometricalSubElement)
                            .As<QORIABase, QORIABoundary, QORIBaseAccess>();

}  // namespace
