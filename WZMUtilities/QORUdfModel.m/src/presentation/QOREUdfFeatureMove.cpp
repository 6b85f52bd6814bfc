/*
 * Tells the move command which objects to move in place of a user feature: those of its inputs
 * that answer QORIMove. Both ways of asking share ListMovableParents, which reads the inputs
 * afresh on each call.
 */
#include "mechanical/QORIMove.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A user feature has no position of its own: it moves when its inputs do.
class QOREUdfFeatureMove final : public QORExtension<QORIAncestry, QORIMove> {
public:
    QORResult GetMovableParents(QORListValQORBaseUnknown_var& parents) override {
        parents = ListMovableParents();
        return QORResult::Ok;
    }

    QORListValQORBaseUnknown_var ListMovableParents() override {
        QORListValQORBaseUnknown_var parents;
        const QORIUdfFeatureInstance_var instance = Self();
        int count = 0;
        // The count stays 0 without an instance, so the loop below never uses the null handle.
        if (instance) instance->GetInputsNumber(count);
        // Inputs are numbered from 1, so the last position is the count itself.
        for (int position = 1; position <= count; ++position) {
            QORBaseUnknown_var input;
            instance->GetInput(position, input);
            if (input.Answers<QORIMove>()) parents.Append(input);
        }
        return parents;
    }

    void Move(QORMathVector) override {}
    QORListValQORBaseUnknown_var GetMovedObjects() override { return {Self()}; }
};

const auto registration =
    QORRegister<QOREUdfFeatureMove>("QOREUdfFeatureMove").On(kUdfFeature).As<QORIAncestry, QORIMove>();

}  // namespace
