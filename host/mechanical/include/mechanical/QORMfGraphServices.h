#pragma once

#include "feature/QORISpecObject.h"

/// Questions about where a feature stands in its part.
class QORMfGraphServices {
public:
    /// The geometrical feature that aggregates this one as a piece of itself; null when none does.
    static QORISpecObject_var BelongsTo3DGeometricalElement(const QORISpecObject_var& feature);
    static bool IsSketchElement(const QORISpecObject_var& feature);
    /// The nearest father that the user sees in the tree; null when there is none.
    static QORISpecObject_var GetPublicOwner(const QORISpecObject_var& feature);

    /// Whether a feature was made as an input of its father, and lives under it.
    static bool IsCreatedOnTheFly(const QORISpecObject_var& feature);
    static QORListValQORISpecObject_var ContainsOnTheFlyFeatures(const QORISpecObject_var& feature);
};

/// Questions about bodies and sets. Each answers `Ok` for yes, `False` for no, and `Fail` for a null feature.
class QORMmrSetServices {
public:
    static QORResult IsASet(const QORISpecObject_var& feature);
    static QORResult IsASolidBody(const QORISpecObject_var& feature);
    /// A geometrical set, ordered or not.
    static QORResult IsAGSOrAnOGS(const QORISpecObject_var& feature);
    /// A body or an ordered geometrical set.
    static QORResult IsAnOrderedSet(const QORISpecObject_var& feature);
    static QORResult IsInsideOrderedRoot(const QORISpecObject_var& feature);

    /// The set that holds a feature as its own member; null when none does.
    static QORISpecObject_var GetDirectSet(const QORISpecObject_var& feature);
    /// The topmost set among a feature and its fathers; null when there is none.
    static QORISpecObject_var GetRootSet(const QORISpecObject_var& feature);
};

/// Each answers `Ok` for yes and `False` for no.
class QORMmrTypeServices {
public:
    static QORResult IsAKnowledgeElement(const QORISpecObject_var& feature);
    static QORResult IsAFunctionalElement(const QORISpecObject_var& feature);
    static QORResult IsAnAnnotation(const QORISpecObject_var& feature);
};

/// A ghost is a feature that only stands for another.
class QORMmrGhostFeatureServices {
public:
    static bool IsAGhostFeature(const QORBaseUnknown_var& object);
    /// Null when that one is gone.
    static QORISpecObject_var GetGhostFeaturePointedObject(const QORISpecObject_var& ghost);
};

/// A geometrical feature that may be a hidden helper of another.
class QORISlaveGeometry : public QORInterface {
public:
    virtual bool IsSlave() const = 0;
    /// The feature that it is a helper of; null when it stands by itself.
    virtual QORISpecObject_var IsSlaveTo() const = 0;
};
using QORISlaveGeometry_var = QORHandle<QORISlaveGeometry>;

class QORMecModServices {
public:
    /// The feature itself, or the geometrical feature that it is a piece of, at any depth.
    static QORISpecObject_var GetVisibleFeature(const QORISpecObject_var& feature);
};

class QORISpecVisible : public QORInterface {
public:
    /// Whether the feature is a piece of another, which the user cannot pick by itself.
    virtual bool IsPrivate() const = 0;
};

/// Whether an object has a visibility and is private.
bool QORIsPrivate(const QORBaseUnknown_var& object);

/// Finds the inputs of a feature that come after it in its ordered set.
class QORMmrOrderingCheck {
public:
    explicit QORMmrOrderingCheck(QORISpecObject_var feature) : feature_{std::move(feature)} {}

    /// A sentence for each, which ends with the name of the attribute in brackets.
    QORListValQORUnicodeString ListInvalidities() const;

private:
    QORISpecObject_var feature_;
};

/// Whether two features lie, at any depth, in one ordered set, and `later` comes there after `earlier`.
bool QORComesAfter(const QORISpecObject_var& later, const QORISpecObject_var& earlier);

class QORMmrToolForVisu {
public:
    /// The members of a body or set that are displayed, and those of the sets in it.
    static QORListValQORISpecObject_var GetVisuChildren(const QORISpecObject_var& set);
};

class QORMuiVisuTree {
public:
    /// The features that are displayed as one with this one: the other solids of its body.
    static QORListValQORISpecObject_var GetAllVisuBrothers(const QORISpecObject_var& feature);
};
