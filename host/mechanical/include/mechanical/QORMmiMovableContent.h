#pragma once

#include "mechanical/QORMmiDestination.h"

/// Features that move as one, with the place that they are bound for.
class QORMmiMovableContent {
public:
    QORMmiMovableContent(QORListValQORISpecObject_var features, QORMmiDestination destination)
        : features_{std::move(features)}, destination_{std::move(destination)} {}

    /// `Ok` unless the features leave a gap among the members of an ordered set, or come from several such sets.
    static QORResult CheckConsecutivity(const QORListValQORISpecObject_var& features);

    const QORListValQORISpecObject_var& GetMovableList() const { return features_; }
    const QORMmiDestination& GetDestination() const { return destination_; }
    /// Where the features are now; null for fresh copies.
    QORISpecObject_var GetDirectParent() const { return features_[1]->GetFather(); }
    /// Where the sources of fresh copies are: a set that is made for the copies is of that kind.
    void SetReferenceParent(QORISpecObject_var parent) { referenceParent_ = std::move(parent); }

private:
    friend class QORMmrDestinationManager;

    QORListValQORISpecObject_var features_;
    QORMmiDestination destination_;
    QORISpecObject_var referenceParent_;
};
using QORMmiMovableContents = QORList<QORMmiMovableContent>;

class QORMmiMovableContentServices {
public:
    /// Groups features: those that go to the destination form one content, those with a usual place another.
    /// Fails for a feature that is gone or a destination outside a part.
    static QORResult CreateMovableContents(const QORListValQORISpecObject_var& features,
                                           const QORMmiDestination& destination, QORMmiMovableContents& contents);
    /// Fails when the destination of a content is no place for features at all.
    static QORResult ValidateMovableContents(const QORMmiMovableContents& contents);
};

/// Puts movable contents into a part.
class QORMmrDestinationManager {
public:
    /// Whether the content's destination takes all its features.
    static QORResult CanBeAggregated(const QORMmiMovableContent& content);
    /// Binds the content for the main body when it has solids, else for a new set under the part.
    static QORResult FindOrCreateDestination(QORMmiMovableContent& content);
    static QORResult Aggregate(const QORMmiMovableContent& content);

    /// The set, or else the part, among whose features a feature counts for automatic names.
    static QORISpecObject_var ComputeAutoNameFather(const QORISpecObject_var& feature);
};

/// Settles new features in the ordered set of their part's current feature.
class QORMmiInsertionOperation {
public:
    /// Fails unless the features that exist all lie in one part.
    QORResult SetFeatures(const QORListValQORISpecObject_var& features);
    /// By default the inputs of the features are updated before they are settled.
    void SkipUpdate() { updatesInputs_ = false; }

    /// Places those that have no father yet, and cuts their links to what comes after them. Answers `False` when it
    /// cut any, and fails when one cannot be placed.
    QORResult Run() const;

private:
    QORListValQORISpecObject_var features_;
    bool updatesInputs_ = true;
};
