#pragma once

#include "feature/QORISpecObject.h"
#include "view/QORPathElement.h"

// Small services that all kinds of template use.

/// The name under which an object is shown in dialogs and reports. A face or edge is named after its support.
QORUnicodeString GetUdfSpecDisplayName(const QORBaseUnknown_var& object);

/// A text that stands for a feature within its container, whatever it is renamed to.
QORUnicodeString GetUnicalString(const QORBaseUnknown_var& object);

class QORUdfServicesSpec {
public:
    /// The tag of a feature, in decimal.
    static QORUnicodeString GetDiezele(const QORBaseUnknown_var& object) {
        return QORUnicodeString::FromNumber(QORMfGetDiezele(object));
    }
};

/// The name of the catalog that defines a feature's type, without ".feat".
std::string_view QORUdfCatalogName(const QORISpecObject_var& feature);

/// Brings the members of each body and ordered set into that set's order; all else keeps its place in the list.
void QORUdfOrderShapes(QORListValQORISpecObject_var& features);

/// Moves the annotations to the end of the list, behind all that they may refer to.
void QORUdfOrderTPS(QORListValQORBaseUnknown_var& components);

/// The body that a boolean operation consumes; null for anything else.
QORISpecObject_var QORUdfToolFromBoolean(const QORBaseUnknown_var& operation);

/// The members of geometrical sets that take a feature directly as an input.
QORListValQORISpecObject_var QORUdfGetMyWZMDependantSpecs(const QORISpecObject_var& feature);

class QORUserServicesExternalView {
public:
    /// Whether what was picked may be a component in its own right. Absent when the pick is no feature.
    static std::optional<bool> CanBeRootComponent(const QORPathElement& pick, QORUnicodeString& message);
};

class QORUserServicesSet {
public:
    /// `Ok` for the set in which a part hides the spec instances of its placed user features, else `False`.
    static QORResult IsHiddenSpecInstanceSet(const QORBaseUnknown_var& set);
    /// The property that marks that set.
    static inline const QORUnicodeString kHiddenSpecInstances = "HiddenSpecInstances";
};

/// The name of a role in the user's language, when the knowledge type of `feature` has one for it; else the role.
QORUnicodeString GetNlsRole(const QORBaseUnknown_var& feature, const QORUnicodeString& role);

/// Deletes a feature, closing the chain of its body around it. Does nothing for one that is gone already.
void RemoveUdfFeature(const QORBaseUnknown_var& feature);

/// The paths to the features that bear `name` and are of the same sort as `input`, in the document of the current
/// editor and in the parts that it assembles. A parameter may also be named by its relative name.
QORList<QORPathElement> FindListOfPossibleReplacingElementFor(const QORBaseUnknown_var& input,
                                                              const QORUnicodeString& name);

/// What the part of `root` publishes under `name`, when it is of the same sort as `input`; else null.
QORISpecObject_var FindPossibleReplacingPublicationsFor(const QORBaseUnknown_var& input, const QORUnicodeString& name,
                                                        const QORISpecObject_var& root);
