/*
 * Answers knowledge queries about a feature by going back to the feature itself through Self() or
 * by looking up its parameters. Small answers are given inline here. Subclasses adapt it mainly
 * through two protected hooks, OwnChildren for the list of children and Instanciate for making
 * instances.
 */
#pragma once

#include "knowledge/QORIInstance.h"
#include "knowledge/QORIParmPublisher.h"
#include "runtime/QORDictionary.h"

/// The usual knowledge behaviour of a feature. Its children are those that were appended to it, its attributes are
/// the parameters among them, and its type is the root of all types.
class QORCkeInstanceAdapter : public QORExtension<QORIParmPublisher, QORIInstance, QORIDynamicAttributes,
                                                  QORIAllowUserInfo, QORIAttributesDescription, QORIInstanciation> {
public:
    void Append(const QORISpecObject_var& child) override;
    void RemoveChild(const QORISpecObject_var& child) override;
    void GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    void GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    bool AllowUserAppend() override { return true; }
    QORIContainer_var GetContainer() override { return QORISpecObject_var(Self())->GetFeatContainer(); }
    void VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) override;

    QORResult SetValue(const QORUnicodeString& name, const QORIValue_var& value) override;
    // Hands out the parameter object itself under its value interface, not a snapshot of its
    // present value.
    QORIValue_var GetValue(const QORUnicodeString& name) override { return FindParameter(name); }
    // The owner is the father in the feature tree, which is not the same as the container above.
    QORBaseUnknown_var GetOwner() override { return QORISpecObject_var(Self())->GetFather(); }
    QORIType_var Type() const override;
    bool IsSupporting(const QORIType_var& type) override;
    QORResult ListSupportedTypes(QORList<QORIType_var>& types) override;
    void AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) override;

    QORResult Add(const QORUnicodeString& name, const QORCkeValue& value) override;
    QORResult Remove(const QORUnicodeString& name) override;
    QORResult Rename(const QORUnicodeString& name, const QORUnicodeString& newName) override;
    QORResult AddTypeSupport(const QORIType_var& type) override;

    QORListValQORUnicodeString GetURLs() const override;
    QORListValQORUnicodeString GetNameOfURLs() const override;
    void SetURL(const QORUnicodeString& name, const QORUnicodeString& url) override;

    std::optional<QORAttributeInfos> FindAttribute(const QORUnicodeString& name) const override;

    QORResult InstanciateObject(const QORBaseUnknown_var& father, const QORUnicodeString& name,
                                QORIInstance_var& instance) override {
        // Merely forwards, so a subclass that can be instantiated overrides Instanciate and leaves
        // this public entry alone.
        return Instanciate(father, name, instance);
    }
    void AdviseInstanciated(const QORIInstance_var& instance) override {
        // Raised on this feature, the model, with the new instance as argument; listeners must
        // therefore be attached to the model.
        QOREvents::Raise(Self(), kInstanciated, instance);
    }

protected:
    // Virtual so that a subclass can answer with another list than the appended children.
    virtual QORListValQORISpecObject_var OwnChildren() const;
    /// An ordinary feature is no model.
    virtual QORResult Instanciate(const QORBaseUnknown_var& /*father*/, const QORUnicodeString& /*name*/,
                                  QORIInstance_var& /*instance*/) {
        // `instance` is left as the caller passed it, so the result must be checked before the
        // handle is used.
        return QORResult::NotImplemented;
    }

private:
    // Backs GetValue, which passes on whatever this finds without a check of its own.
    QORICkeParm_var FindParameter(const QORUnicodeString& name) const;
};
