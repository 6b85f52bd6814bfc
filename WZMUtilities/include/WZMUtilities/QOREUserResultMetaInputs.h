#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIMetaInputs.h"

/// The meta-inputs of an application's user feature are those of the spec instance behind it. Every operation fails
/// for a result that has none.
class ExportedByWZMUtilities QOREUserResultMetaInputs : public QORExtension<QORIMetaInputs> {
public:
    QORResult GetMetaInputs(QOROptionalObjects& metaInputs, QOROptionalTexts& roles, bool all) override;
    QORResult GetRemainingInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult AddMetaInput(const QORUnicodeString& name, QORBaseUnknown_var& metaInput) override;
    QORResult DeleteMetaInput(const QORBaseUnknown_var& metaInput) override;
    QORResult GetForceInstanciation(int& force) override;
    QORResult SetForceInstanciation(int force) override;

private:
    QORIMetaInputs_var SpecInstance() const;
};
