#pragma once

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

/// How the parents-and-children view presents a feature that holds others.
class QORIMmrParentChildDescriptor : public QORInterface {
public:
    /// Whether the feature's components are shown among its children.
    virtual QORResult ShowsComponentsAsChildren(bool& shows) = 0;
};
using QORIMmrParentChildDescriptor_var = QORHandle<QORIMmrParentChildDescriptor>;

/// A feature whose components are its own business.
class QORMmrParentChildDescriptorAdapter : public QORExtension<QORIMmrParentChildDescriptor> {
public:
    QORResult ShowsComponentsAsChildren(bool& shows) override {
        shows = false;
        return QORResult::Ok;
    }
};

class QORParentChildServices {
public:
    /// The features that use `feature`, each once: those whose attributes lead to it, but its father, and then its
    /// components when its descriptor shows them.
    static QORListValQORISpecObject_var ListChildren(const QORISpecObject_var& feature);
};
