#pragma once

#include <map>

#include "runtime/QORHandle.h"

class QORIType;
using QORIType_var = QORHandle<QORIType>;

/// The late type of the knowledge types themselves.
inline constexpr std::string_view kKnowledgeType = "QORCkeType";

/// A type of the knowledge layer.
class QORIType : public QORInterface {
public:
    virtual const QORUnicodeString& Name() const = 0;
    /// Null for the root of all types.
    virtual QORIType_var SuperType() const = 0;
};

/// One attribute of a type.
struct QORAttributeInfos {
    QORUnicodeString name;
    /// The name in the user's language.
    QORUnicodeString NLSName;
    /// What its values are; null where any value will do.
    QORIType_var type = {};
    /// Whether rules see it, whether they may only read it, and whether it is kept with the object.
    bool shown = true;
    bool readOnly = false;
    bool persistent = true;
    QORUnicodeString comment = {};
};

class QORIAttributesDescription : public QORInterface {
public:
    /// Looks among the type's own attributes, then among those of its super types.
    virtual std::optional<QORAttributeInfos> FindAttribute(const QORUnicodeString& name) const = 0;
};
using QORIAttributesDescription_var = QORHandle<QORIAttributesDescription>;

/// The knowledge types of the process, each in a package. "Feature" is there from the start; others come with their
/// libraries, and users declare types of their own.
class QORTypeDictionary {
public:
    static constexpr char kRootType[] = "Feature";
    /// The types of the literals, which derive from none.
    static constexpr char kReal[] = "Real";
    static constexpr char kInteger[] = "Integer";
    static constexpr char kBoolean[] = "Boolean";
    static constexpr char kString[] = "String";
    /// The package of the types that come with the host and its libraries.
    static constexpr char kStandardPackage[] = "Standard";

    QORTypeDictionary();

    /// Null when there is no such type.
    QORIType_var FindType(const QORUnicodeString& name) const;
    /// Replaces a type of the same name, and puts it in the standard package.
    QORIType_var AddType(const QORUnicodeString& name, const QORIType_var& superType,
                         QORList<QORAttributeInfos> attributes = {});
    /// Fails for a library that the host does not have.
    QORResult LoadLibrary(std::string_view name);

    /// A type that no package holds, and that the dictionary does not find until it is registered. Null, and no type,
    /// for an empty name or without a super type.
    QORIType_var CreateType(const QORUnicodeString& name, const QORUnicodeString& NLSName,
                            const QORIType_var& superType, QORList<QORAttributeInfos> attributes);
    void AddPackage(const QORUnicodeString& package);
    /// Fails for a package that was never added. With `exclusive`, the type leaves any other package.
    QORResult AddTypeToPackage(const QORIType_var& type, const QORUnicodeString& package, bool exclusive);
    /// Makes a created type known by its name.
    void RegisterType(const QORIType_var& type);
    /// Empty for a type that no package holds.
    QORUnicodeString GetPackageOf(const QORIType_var& type) const;
    /// Gives a type of the package new attributes of its own. Fails, changing nothing, for a type that is not there.
    QORResult UpdateType(const QORUnicodeString& name, const QORUnicodeString& package,
                         QORList<QORAttributeInfos> attributes);

    /// Declares types that users have defined to the knowledge language. Each must be known and have attributes of
    /// distinct names, its super types' included; else `message` says which is not, and it fails.
    QORResult DeclareUserTypes(const QORUnicodeString& name, const QORList<QORIType_var>& types,
                               QORUnicodeString& message) const;

private:
    std::map<QORUnicodeString, QORIType_var> types_;
    std::map<QORUnicodeString, QORUnicodeString> packageOfType_;
    QORListValQORUnicodeString packages_;
};

class QORGlobalFunctions {
public:
    static QORTypeDictionary& GetTypeDictionary();
};
