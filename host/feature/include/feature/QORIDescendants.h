#pragma once

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

/// The ordered children of a feature that groups others. Positions count from 1.
class QORIDescendants : public QORInterface {
public:
    virtual void Append(const QORISpecObject_var& child) = 0;
    virtual void Prepend(const QORISpecObject_var& child) = 0;
    /// Puts the child before the one at `position`; 0 and one past the last append.
    virtual void AddChild(const QORISpecObject_var& child, int position) = 0;
    /// Takes the child out, without deleting it.
    virtual void RemoveChild(const QORISpecObject_var& child) = 0;
    /// 0 when it is no child.
    virtual int GetPosition(const QORISpecObject_var& child) = 0;
    /// Puts a child before the one that is at `position` now.
    virtual void MoveChild(const QORISpecObject_var& child, int position) = 0;
    /// Null when there is no such position.
    virtual QORISpecObject_var GetChildAtPosition(int position) = 0;
    virtual int GetNumberOfChildren() = 0;
    /// The children that answer an interface.
    virtual QORListValQORISpecObject_var GetDirectChildren(QORInterfaceId answering = QORIdOf<QORISpecObject>()) = 0;
    /// As `GetDirectChildren`, at any depth, each before its own children.
    virtual QORListValQORISpecObject_var GetAllChildren(QORInterfaceId answering = QORIdOf<QORISpecObject>()) = 0;
};
using QORIDescendants_var = QORHandle<QORIDescendants>;

/// The list in which a feature aggregates its children.
inline const QORUnicodeString strFtrList = "_FtrList";

/// The children that a feature keeps in "_FtrList". Without that attribute, or given no child, nothing changes.
class QORDescendantsAdapter : public QORExtension<QORIDescendants> {
public:
    void Append(const QORISpecObject_var& child) override { AddChild(child, 0); }
    void Prepend(const QORISpecObject_var& child) override { AddChild(child, 1); }
    void AddChild(const QORISpecObject_var& child, int position) override;
    void RemoveChild(const QORISpecObject_var& child) override;
    int GetPosition(const QORISpecObject_var& child) override;
    void MoveChild(const QORISpecObject_var& child, int position) override;
    QORISpecObject_var GetChildAtPosition(int position) override;
    int GetNumberOfChildren() override;
    QORListValQORISpecObject_var GetDirectChildren(QORInterfaceId answering) override;
    QORListValQORISpecObject_var GetAllChildren(QORInterfaceId answering) override;

private:
    QORSpecAttribute Children() const { return {Self(), strFtrList}; }
};

/// The late type of the features that have no other job than to group children.
inline constexpr std::string_view kFeatureGroup = "QORFeatureGroup";
