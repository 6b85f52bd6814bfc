#pragma once

#include "runtime/QORHandle.h"

/// An object as the tree shows it.
class QORINavigateObject : public QORInterface {
public:
    /// Its texts; the first is its title.
    virtual QOROptionalTexts GetIdentificators() = 0;
    virtual QOROptionalObjects GetChildren() = 0;
};
using QORINavigateObject_var = QORHandle<QORINavigateObject>;

/// Lets an object keep itself out of the tree.
class QORINavigateFilter : public QORInterface {
public:
    virtual bool IsShownUnder(const QORINavigateObject_var& father) = 0;
};
using QORINavigateFilter_var = QORHandle<QORINavigateFilter>;

class QORINavigateObjectModify : public QORInterface {
public:
    /// Whether the node only groups others, and stands for nothing that can be selected.
    virtual QORResult IsGroupOnly(bool& groupOnly) = 0;
};

class QORIIcon : public QORInterface {
public:
    virtual QORResult GetIconName(QORUnicodeString& name) = 0;
    virtual QORResult SetIconName(const QORUnicodeString& name) = 0;
};
using QORIIcon_var = QORHandle<QORIIcon>;

/// The icon name of any object; empty when it has none.
QORUnicodeString QORIconNameOf(const QORBaseUnknown_var& object);

/// How an object of the tree takes part in selection and in showing and hiding.
class QORISelectShow : public QORInterface {
public:
    /// The interface through which it is selected.
    virtual QORInterfaceId GetSelectionInterface() = 0;
    virtual QORResult CanBeSelected() = 0;
    virtual QORResult SwapShow() = 0;
    virtual QORResult CanBeHidden() = 0;
};
using QORISelectShow_var = QORHandle<QORISelectShow>;
