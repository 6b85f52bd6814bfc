#include "knowledge/QORICkeParm.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORDictionary.h"
#include "scripting/QORIABase.h"

namespace {

class QOREParameterScripting final : public QORExtension<QORIAParameter> {
public:
    QORResult get_Value(double& value) override {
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

const auto parameters = QORRegister<QOREParameterScripting>("QOREParameterScripting")
                            .On("RealParameter", "IntegerParameter")
                            .As<QORIAParameter>();
const auto parts = QORRegister<QOREPartScripting>("QOREPartScripting").On(kMechanicalPart).As<QORIAPart>();

}  // namespace
