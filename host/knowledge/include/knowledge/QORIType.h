#pragma once

#include <map>

#include "runtime/QORHandle.h"

class QORIType;
using QORIType_var = QORHandle<QORIType>;

/// A type of the knowledge layer.
class QORIType : public QORInterface {
public:
    virtual const QORUnicodeString& Name() const = 0;
    /// Null for the root of all types.
    virtual QORIType_var SuperType() const = 0;
};

struct QORAttributeInfos {
    QORUnicodeString name;
    /// The name in the user's language.
    QORUnicodeString NLSName;
};

class QORIAttributesDescription : public QORInterface {
public:
    virtual std::optional<QORAttributeInfos> FindAttribute(const QORUnicodeString& name) const = 0;
};
using QORIAttributesDescription_var = QORHandle<QORIAttributesDescription>;

/// The knowledge types of the process. "Feature" is there from the start; others come with their libraries.
class QORTypeDictionary {
public:
    static constexpr char kRootType[] = "Feature";

    QORTypeDictionary();

    /// Null when there is no such type.
    QORIType_var FindType(const QORUnicodeString& name) const;
    /// Replaces a type of the same name.
    QORIType_var AddType(const QORUnicodeString& name, const QORIType_var& superType,
                         QORList<QORAttributeInfos> attributes = {});
    /// Fails for a library that the host does not have.
    QORResult LoadLibrary(std::string_view name);

private:
    std::map<QORUnicodeString, QORIType_var> types_;
};

class QORGlobalFunctions {
public:
    static QORTypeDictionary& GetTypeDictionary();
};
