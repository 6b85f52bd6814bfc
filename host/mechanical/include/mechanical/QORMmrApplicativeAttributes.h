#pragma once

#include "knowledge/QORICkeParm.h"
#include "mechanical/QORBrpScope.h"
#include "mechanical/QORIMfBRep.h"

// A picked face answers `QORIVisProperties`, and can be given named values. Both are kept by the feature on which it
// was picked, and hold for the same face of the solid features behind that one. What is set inside a user feature
// shows outside only through the data that its build puts on the nodes of its scope.

/// The data "VisProp" of a node: a version of 16 bits, then red, green, blue and opacity, of 32 bits each.
inline const QORBytes kVisPropertiesKey{'V', 'i', 's', 'P', 'r', 'o', 'p', 0};
/// What that data has for a colour or an opacity that is not set.
inline constexpr std::uint32_t kNoVisProperty = 0xFFFFFFFF;

/// The key of the data for a named value: a version and a kind, of 16 bits each, then its name and its value as texts.
inline QORBytes QORAttributeKeyOf(const QORUnicodeString& name) {
    const std::string key = "CKE" + name.Utf8();
    return {key.begin(), key.end()};
}

class QORMmrApplicativeAttributes {
public:
    static void SetAttributeOnFace(const QORIBRepAccess_var& face, const QORUnicodeString& name,
                                   const QORCkeValue& value);
    /// The parameters that were set on a face, each named as its attribute.
    static QORList<QORICkeParm_var> GetAttributesOnFace(const QORIBRepAccess_var& face);
    /// The data, by key, of the attributes that a face has from inside a user feature.
    static std::map<QORBytes, QORBytes> GetCarriedAttributes(const QORIBRepAccess_var& face);
    /// The value of an attribute as text, also of one that comes from inside a user feature.
    static std::optional<QORUnicodeString> GetAttributeText(const QORIBRepAccess_var& face,
                                                            const QORUnicodeString& name);
};

class QORMmrBRepAttributeServices {
public:
    struct Needs {
        bool looks = false;
        bool attributes = false;
    };
    /// Whether anything inside the feature of a scope has looks, or attributes on faces, to carry over.
    static Needs IsSynchronizationNecessary(const QORBrpScope& scope);
};
