#pragma once

#include "WZMUtilities/Export.h"
#include "mechanical/ObjectCCP_SPEC.h"
#include "view/QORINavigateObject.h"

// Behaviours of the features of late type "UserFeatureSpec": the references of the newer kind of user feature, and the
// spec instances that their placed results keep hidden.

/// A reference may be deleted but never copied; a hidden spec instance is not deleted by itself.
class ExportedByWZMUtilities QOREUserSpecCCPable : public QORExtension<QORICCPable> {
public:
    bool CanBeDeleted(const QORListValQORBaseUnknown_var& others, QORUnicodeString& message) override;
    bool CanBeCopied(const QORListValQORBaseUnknown_var& others, QORUnicodeString& message) override;
};

/// A pasted reference is filed in the set of pasted user features of its part, unless it came along inside a result.
/// What a reference is cut from is redrawn.
class ExportedByWZMUtilities QOREUserSpecCutAndPastable : public ObjectCCP_SPEC {
public:
    void Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) override;
    void BoundaryRemove(const QORListValQORISpecObject_var& objects, const QORFormat* format) override;
};

/// The icon that the reference was given, else that of user features.
class ExportedByWZMUtilities QOREUserSpecIcon : public QORExtension<QORIIcon> {
public:
    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString& name) override;
};
