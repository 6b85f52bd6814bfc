#pragma once

#include "WZMUtilities/Export.h"
#include "knowledge/QORILqePatternItem.h"
#include "runtime/QORDictionary.h"

/// The attributes in which an item keeps the pattern that made it.
extern ExportedByWZMUtilities const QORUnicodeString patternId;
extern ExportedByWZMUtilities const QORUnicodeString patternVersion;

/// What every item of a knowledge pattern does alike: it records its pattern, and is deleted as any feature is.
class ExportedByWZMUtilities QORLqePatternItemInstanceBase : public QORExtension<QORILqePatternItemInstance> {
public:
    QORResult DeleteItem() override;
    QORResult GetPatternVersion(int& version) override;
    QORResult GetPatternId(QORUnicodeString& id) override;
    QORResult SetPatternIdAndVersion(int version, const QORUnicodeString& id) override;
};
