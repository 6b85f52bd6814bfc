#pragma once

#include "feature/QORISpecObject.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureInstance.h"

using QOROptionalFeatures = std::optional<QORListValQORISpecObject_var>;

enum class QORUdfSetKind {
    CopyTemplates = 0,
    /// User features, document templates and external views.
    KnowledgeTemplates = 1,
    CopyTemplateInstances = 2,
    PastedUserFeatures = 3,
};

/// The folder in which a document files its templates, or instances, of one kind.
class QORIUdfFeatureSet : public QORInterface {
public:
    virtual QOROptionalFeatures GetSetElements() = 0;
    virtual QORResult AddSetElement(const QORISpecObject_var& element) = 0;
    virtual QORUdfSetKind GetSetKind() = 0;
};
using QORIUdfFeatureSet_var = QORHandle<QORIUdfFeatureSet>;

/// A feature at which the update of its body stops, with a message for the user, for as long as it is active.
class QORIStopUpdateFeature : public QORInterface {
public:
    virtual QORResult SetMessage(const QORUnicodeString& message) = 0;
    virtual QORResult GetMessage(QORUnicodeString& message) = 0;
};
using QORIStopUpdateFeature_var = QORHandle<QORIStopUpdateFeature>;

/// Makes and lists the templates of a container. A creation answers null when it fails. A list is absent when there
/// is no set of its kind. The caller files new user features in their set.
class QORIUdfFactory : public QORInterface {
public:
    /// It is filed in the set of copy templates when there is one already.
    virtual QORIUdfFeature_var CreateCopyTemplate() = 0;
    virtual QOROptionalFeatures ListCopyTemplates() = 0;
    /// Given no name, it gets a numbered one.
    virtual QORIUdfFeature_var CreateUserFeature(const QORUnicodeString& name) = 0;
    virtual QOROptionalFeatures ListUserFeatures() = 0;
    virtual QORIStopUpdateFeature_var CreateStopUpdate() = 0;
    virtual QORIUdfFeatureSet_var GetOrCreateTemplateSet(QORUdfSetKind kind) = 0;
    virtual QORISpecObject_var CreateDocumentTemplate(bool fileInSet) = 0;
    virtual QOROptionalFeatures ListDocumentTemplates() = 0;
    /// The document's first root, after giving it the extension that lists the external views.
    virtual QORISpecObject_var GetExternalViewsRoot() = 0;
    virtual QORISpecObject_var CreateExternalView() = 0;
    virtual QOROptionalFeatures ListExternalViews() = 0;
};
using QORIUdfFactory_var = QORHandle<QORIUdfFactory>;

/// The copy-template instances of a part.
class QORIUdfFactoryPrivate : public QORInterface {
public:
    virtual QORResult CreateTemplateInstance(const QORBaseUnknown_var& reference, QORBaseUnknown_var& instance,
                                             bool duplicate) = 0;
    virtual QOROptionalFeatures ListTemplateInstances() = 0;
    /// The first instance that can be compared with `objects`.
    virtual QORResult FindComparableInstance(const QOROptionalObjects& objects,
                                             QORIUdfFeatureInstance_var& instance) = 0;
};
using QORIUdfFactoryPrivate_var = QORHandle<QORIUdfFactoryPrivate>;
