#pragma once

#include "feature/QORStartUp.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFactory.h"

/// Makes and lists the templates of any container of features. User features belong to parts; see `QOREUdfFactory`.
class QOREUdfGenericFactory : public QORExtension<QORIUdfFactory> {
public:
    QORIUdfFeature_var CreateCopyTemplate() override;
    QOROptionalFeatures ListCopyTemplates() override { return ListSet(QORUdfSetKind::CopyTemplates); }
    QORIUdfFeature_var CreateUserFeature(const QORUnicodeString&) override { return nullptr; }
    QOROptionalFeatures ListUserFeatures() override { return std::nullopt; }
    QORIStopUpdateFeature_var CreateStopUpdate() override { return nullptr; }
    QORIUdfFeatureSet_var GetOrCreateTemplateSet(QORUdfSetKind kind) override;
    QORISpecObject_var CreateDocumentTemplate(bool fileInSet) override;
    QOROptionalFeatures ListDocumentTemplates() override;
    QORISpecObject_var GetExternalViewsRoot() override;
    QORISpecObject_var CreateExternalView() override;
    QOROptionalFeatures ListExternalViews() override;

protected:
    QORIContainer_var Container() const { return Self(); }
    /// Null when the catalog has no such start-up.
    QORISpecObject_var Create(std::string_view catalog, std::string_view type, const QORUnicodeString& name = {}) const;

    using Filter = bool (*)(const QORBaseUnknown_var&);
    /// The elements of a set that pass `filter`; absent when there is no such set.
    QOROptionalFeatures ListSet(QORUdfSetKind kind, Filter filter = nullptr);

    /// The container's sets, of all kinds.
    virtual QORList<QORIUdfFeatureSet_var> ListTemplateSets();
    /// Makes an empty set and puts it in its place; null when the container has no place for sets.
    virtual QORISpecObject_var CreateTemplateSet();
    /// Makes a copy template of the container's own sort.
    virtual QORISpecObject_var InstanciateCopyTemplate();

private:
    QORIUdfFeatureSet_var GetTemplateSet(QORUdfSetKind kind);
    QORISpecObject_var SetOwner() const;
    QORUnicodeString FreeTemplateName();
    /// The container of the document's external views; null when it cannot be had.
    QORIContainer_var FindOrCreateContainer() const;
};
