#pragma once

#include "feature/QORIContainer.h"
#include "knowledge/QORICkeParm.h"

class QORIVisitor : public QORInterface {
public:
    /// A failure ends the visit among the brothers of `object`.
    virtual QORResult Visit(const QORBaseUnknown_var& object) = 0;
};

/// Collects the objects that it is shown and that answer an interface.
class QORStdVisitor final : public QORIVisitor {
public:
    explicit QORStdVisitor(QORInterfaceId wanted) : wanted_{wanted} {}

    QORResult Visit(const QORBaseUnknown_var& object) override {
        if (object && object->Answers(wanted_)) collected_.Append(object);
        return QORResult::Ok;
    }
    const QORListValQORBaseUnknown_var& GetCollected() const { return collected_; }

private:
    QORInterfaceId wanted_;
    QORListValQORBaseUnknown_var collected_;
};

enum class QORVisitDepth { DirectChildren, Recursive };

/// An object as the knowledge layer sees it: a holder of parameters and of other such holders.
class QORIParmPublisher : public QORInterface {
public:
    /// Takes a feature of the knowledge layer under this one.
    virtual void Append(const QORISpecObject_var& child) = 0;
    /// Takes an appended child out again, without deleting it.
    virtual void RemoveChild(const QORISpecObject_var& child) = 0;
    /// These two append the children that answer an interface.
    virtual void GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) = 0;
    virtual void GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) = 0;
    /// Whether the user may add parameters to it, and the container in which those are made.
    virtual bool AllowUserAppend() = 0;
    virtual QORIContainer_var GetContainer() = 0;
    virtual void VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) = 0;
};
using QORIParmPublisher_var = QORHandle<QORIParmPublisher>;

/// The objects that a publisher shows a visitor for `Interface`; none for what is no publisher.
template <class Interface>
QORList<QORHandle<Interface>> QORPublished(const QORIParmPublisher_var& publisher, QORVisitDepth depth) {
    QORStdVisitor visitor{QORIdOf<Interface>()};
    if (publisher) publisher->VisitChildren(visitor, depth);
    return visitor.GetCollected();
}

class QORCkeParmServices {
public:
    /// The root of the document that lies in `container`; null when none does.
    static QORISpecObject_var GetLocalLiteralsRoot(const QORIContainer_var& container);
    /// Brings a feature, its parameters and all that they depend on up to date. Answers whether it is up to date
    /// then; a failed update is left to the feature's own report.
    static bool Update(const QORBaseUnknown_var& feature);

    /// The names from below `publisher`, or else from below the topmost father, down to the feature, as in
    /// `PartBody\Pad.1\Height`. A name with a blank in it is put between back quotes.
    static QORUnicodeString GetRelativeName(const QORISpecObject_var& feature, const QORBaseUnknown_var& publisher);
};

class QORCkeValueServices {
public:
    static QORUnicodeString SuppressBackQuote(const QORUnicodeString& name);
};

/// Whether relations may be part of templates. They may unless a site turns this off.
bool IsKnownledgeIntegrated();
