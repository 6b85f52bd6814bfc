#pragma once

#include "feature/QORIContainer.h"
#include "knowledge/QORICkeParm.h"

/// Collects the objects that it is shown and that answer an interface.
class QORStdVisitor {
public:
    explicit QORStdVisitor(QORInterfaceId wanted) : wanted_{wanted} {}

    void Visit(const QORBaseUnknown_var& object) {
        if (object && object->Answers(wanted_)) collected_.Append(object);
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
    virtual void VisitChildren(QORStdVisitor& visitor, QORVisitDepth depth) = 0;
    /// Takes a feature of the knowledge layer under this one.
    virtual void Append(const QORISpecObject_var& child) = 0;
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

    /// The names from below `publisher`, or else from below the topmost father, down to the parameter, as in
    /// `PartBody\Pad.1\Height`. A name with a blank in it is put between back quotes.
    static QORUnicodeString GetRelativeName(const QORICkeParm_var& parameter, const QORBaseUnknown_var& publisher);
};

class QORCkeValueServices {
public:
    static QORUnicodeString SuppressBackQuote(const QORUnicodeString& name);
};

/// Whether relations may be part of templates. They may unless a site turns this off.
bool IsKnownledgeIntegrated();
