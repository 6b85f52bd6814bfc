#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureInstance.h"

/// The base of an application's customisation of its user-feature results. It decides nothing and adds nothing: each
/// operation answers `NotImplemented` and leaves its arguments alone. An application overrides what it needs.
class ExportedByWZMUtilities QORUdfInstanceCustomizeAdapter : public QORExtension<QORIUdfInstanceCustomize> {
public:
    QORResult IsDestinationValid(const QORMmiDestination& place, bool& valid, QORUnicodeString& message,
                                 bool& standardCheck, bool& reserved) override;
    QORResult AggregateResult(const QORMmiDestination& place, QORUnicodeString& message,
                              QORBaseUnknown_var& made) override;
    QORResult GetSubMenu(QORList<QORCmdAccess_var>& items) override;
};
