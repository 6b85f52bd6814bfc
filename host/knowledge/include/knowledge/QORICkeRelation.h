#pragma once

#include "knowledge/QORICkeParm.h"

inline constexpr std::string_view kRelation = "Relation";
inline constexpr std::string_view kRelationSet = "RelationSet";
inline constexpr std::string_view kParameterSet = "ParameterSet";

/// Computes a parameter from others, at update.
class QORICkeRelation : public QORInterface {
public:
    /// The parameter that it computes.
    virtual QORICkeParm_var GetOutput() const = 0;
    /// The output, then the parameters that it is computed from.
    virtual QORList<QORICkeParm_var> Parameters() const = 0;

    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    /// The output keeps its value and can be set again.
    virtual void Deactivate() = 0;
};

/// A group of parameters.
class QORICkeParameterSet : public QORInterface {};

/// The type of the group that holds the parameters taken from other documents.
inline constexpr std::string_view QORCKE_SPEC_ExternalParameterSet = "ExternalParameterSet";

/// A group of relations.
class QORICkeRelationSet : public QORInterface {
public:
    virtual QORList<QORICkeRelation_var> Relations() const = 0;
};
using QORICkeRelationSet_var = QORHandle<QORICkeRelationSet>;

struct QORCkeTerm {
    double weight = 1;
    QORICkeParm_var parameter;
};

/// Makes relations in a container. Both operations throw for a parameter that is driven already.
class QORICkeRelationFactory : public QORInterface {
public:
    /// A formula without father: `output` is `constant` plus the weighted sum of `terms`.
    virtual QORICkeRelation_var CreateFormula(const QORICkeParm_var& output, double constant,
                                              const QORList<QORCkeTerm>& terms) = 0;
    /// From now on `follower` has the value of `leader`, which it holds in `QORCKE_SPECATTR_Equals`.
    virtual void CreateEquality(const QORICkeParm_var& follower, const QORICkeParm_var& leader) = 0;
};
using QORICkeRelationFactory_var = QORHandle<QORICkeRelationFactory>;
