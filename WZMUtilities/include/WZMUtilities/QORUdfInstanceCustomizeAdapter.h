#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureInstance.h"

/// What an application derives the customisation of its user features from: each operation that it does not override
/// answers `NotImplemented` and touches none of its arguments, so that the caller does as it would without one.
class ExportedByWZMUtilities QORUdfInstanceCustomizeAdapter : public QORExtension<QORIUdfInstanceCustomize> {
public:
    QORUdfInstanceCustomizeAdapter() = default;
    ~QORUdfInstanceCustomizeAdapter() override = default;

    QORResult IsDestinationValid(const QORMmiDestination& destination, bool& valid, QORUnicodeString& message,
                                 bool& standardCheck, bool& handled) override;
    QORResult AggregateResult(const QORMmiDestination& destination, QORUnicodeString& message,
                              QORBaseUnknown_var& aggregate) override;
    QORResult GetSubMenu(QORList<QORCmdAccess_var>& items) override;
};
