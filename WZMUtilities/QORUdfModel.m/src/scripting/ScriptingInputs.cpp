#include "scripting/ScriptingInputs.h"

#include "scripting/QORIABase.h"

QORPathElement QORUdfPathOfScriptingObject(const QORBaseUnknown_var& object) {
    if (!object) return {};
    if (const QORIABoundary_var boundary = object) {
        QORBaseUnknown_var element;
        return Succeeded(boundary->GetDesignatedElement(element)) ? QORPathOf(element) : QORPathElement{};
    }
    return QORPathOf(QORBaseUnknown_var{object->GetImpl()});
}
