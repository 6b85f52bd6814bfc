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
    /// Makes the feature count among those of `father` for automatic names: when it has such a name, as in "Point.3",
    /// and another feature there has it too, it is given the next free number.
    void SetAutoNameFather(const QORISpecObject_var& father);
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
    /// Whether a change of `other` would reach this feature, or it is this feature.
    bool DependsOn(const QORISpecObject_var& other) const;
    /// Marking a feature out of date marks all that depends on it. Its update extension (`QORISpecUpdate`) decides.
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

/// Deletes the features and all below them, as `Remove` does, all or none; nulls are passed over.
void QORRemoveFeatures(const QORListValQORISpecObject_var& features);

/// The tag of a feature; 0 for null and for anything else.
QORTag QORMfGetDiezele(const QORBaseUnknown_var& object);

/// When an attribute of a feature was last written, on a clock that counts the changes made since the process began.
/// Fails for what is no feature.
QORResult QORGetTimeStamp(const QORBaseUnknown_var& object, std::uint64_t& time);
/// The latest time stamp among the features and all under them; what is no feature counts for nothing. The clock only
/// goes forward, so a later change anywhere among them gives a later answer.
std::uint64_t QORLatestChangeUnder(const QORListValQORBaseUnknown_var& features);

/// Whether those that show a feature are told before it goes. A caller that redraws the whole afterwards, or removes
/// many features at once, need not have each of them told.
enum class QORRemovalNotice { Tell = 0, Untold = 1 };

/// Deletes an object in the way that its type asks for, so that what surrounds it stays sound.
class LifeCycleObject : public QORInterface {
public:
    void remove() { remove(QORRemovalNotice::Tell); }
    virtual void remove(QORRemovalNotice notice) = 0;
};
using LifeCycleObject_var = QORHandle<LifeCycleObject>;

/// The structure of a feature.
class QORISpecScan : public QORInterface {
public:
    /// All features below this one, each before its own components.
    virtual QORListValQORISpecObject_var Scan() const = 0;
};
using QORISpecScan_var = QORHandle<QORISpecScan>;

class QORIStructureAnalyse : public QORInterface {
public:
    /// The features that this one takes directly as inputs, each once.
    virtual QORListValQORISpecObject_var ListBuiltOn() const = 0;
};
using QORIStructureAnalyse_var = QORHandle<QORIStructureAnalyse>;

/// Named marks on a feature.
class QORIProperty : public QORInterface {
public:
    virtual bool HasProperty(const QORUnicodeString& name) const = 0;
    virtual void AddProperty(const QORUnicodeString& name) = 0;
    virtual QORListValQORUnicodeString ListProperties() const = 0;
};
using QORIProperty_var = QORHandle<QORIProperty>;

/// Gives `target` the marks of `source`. Does nothing unless both are features.
void CopyProperties(const QORIProperty_var& source, const QORIProperty_var& target);

/// A feature that keeps something in memory besides its attributes, such as a subscription.
class QORIParmRestore : public QORInterface {
public:
    /// Sets that up again. The copier calls it on each copy, and a document on each feature that it has read.
    virtual void Restore() = 0;
};
using QORIParmRestore_var = QORHandle<QORIParmRestore>;

class QORIReplace : public QORInterface {
public:
    /// Whether `element` may take the place of what the named attribute holds; `message` says why not.
    virtual QORResult IsElementValidForReplace(const QORUnicodeString& /*attribute*/, const QORBaseUnknown_var& element,
                                               QORUnicodeString& message, bool& valid,
                                               const QORBaseUnknown_var& /*context*/) {
        message = {};
        valid = static_cast<bool>(element);
        return QORResult::Ok;
    }
    /// Makes the links of the named attribute, or of all for an empty name, lead to `replacement` instead of `old`.
    /// Fails when none leads to `old`.
    virtual QORResult Replace(const QORUnicodeString& attribute, const QORISpecObject_var& replacement,
                              const QORISpecObject_var& old) = 0;
};
using QORIReplace_var = QORHandle<QORIReplace>;
