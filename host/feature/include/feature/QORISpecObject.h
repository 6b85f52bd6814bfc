#pragma once

#include <cstdint>

#include "feature/QORSpecAttribute.h"

class QORIContainer;
class QORStartUp;
using QORIContainer_var = QORHandle<QORIContainer>;

/// Identifies a feature in its container, for good. 0 stands for no feature.
using QORTag = std::uint32_t;

/// The late type from which all features inherit.
inline constexpr std::string_view kSpecObject = "QORSpecObject";

/// A feature. Its operations are the feature modeler's own whichever class answers the interface; what a type of
/// feature does its own way, it does through `QORISpecUpdate`, `QORIBuild` and `LifeCycleObject`.
class QORISpecObject : public QORInterface {
public:
    QORTag GetTag() const;
    QORIContainer_var GetFeatContainer() const;
    const QORStartUp& GetStartUp() const;
    const std::string& GetType() const;

    QORUnicodeString GetName() const;
    void SetName(const QORUnicodeString& name);
    /// The alias when it has one, else the name.
    QORUnicodeString GetDisplayName() const;

    /// The feature that aggregates this one, and the attribute in which it does.
    QORISpecObject_var GetFather() const;
    QORSpecAttribute GetOwningAttribute() const;
    /// Whether `ancestor` is met along the chain of fathers.
    bool IsUnder(const QORBaseUnknown_var& ancestor) const;
    /// The features that this one aggregates, in the order of its attributes.
    QORListValQORISpecObject_var ListComponents() const;
    /// This feature and all below it, each before its components.
    QORListValQORISpecObject_var ListTree() const;

    /// The attributes that hold this feature, once for each time they do.
    QORSpecAttributes ListPointing() const;
    /// The attributes that designate an attribute of this feature.
    QORSpecAttributes ListDesignating() const;

    /// Builds what is out of date among this feature and all that it depends on. Throws a `QORUpdateError`.
    QORResult Update();
    bool IsUpToDate() const;
    /// Marking a feature out of date marks all that depends on it.
    void SetUpToDate(bool upToDate);

    /// What the last build gave. It is not saved.
    const QORListValQORBaseUnknown_var& GetImplementationValue() const;
    void SetImplementationValue(QORListValQORBaseUnknown_var results);

    /// Deletes this feature and all below it. Its father forgets it; every link to it is left holding null.
    void Remove();

private:
    /// The feature behind the interface.
    virtual QORBaseUnknown& Carrier() const = 0;
};

/// The tag of a feature; 0 for null and for anything else.
QORTag QORMfGetDiezele(const QORBaseUnknown_var& object);

/// Deletes an object in the way that its type asks for, so that what surrounds it stays sound.
class LifeCycleObject : public QORInterface {
public:
    virtual void remove() = 0;
};
using LifeCycleObject_var = QORHandle<LifeCycleObject>;
