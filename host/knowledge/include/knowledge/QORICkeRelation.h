#pragma once

#include "knowledge/QORICkeParm.h"

inline constexpr std::string_view kRelation = "Relation";
inline constexpr std::string_view kRelationSet = "RelationSet";
inline constexpr std::string_view kParameterSet = "ParameterSet";

/// The attribute in which a relation links to its output.
inline const QORUnicodeString strRelationOutput = "Output";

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

    /// Puts another parameter in the place of one of its own, the output included.
    virtual void Substitute(const QORICkeParm_var& old, const QORICkeParm_var& replacement) = 0;
    /// Updates its output now. Answers whether that worked.
    virtual bool Evaluate() = 0;

    /// Whether it works on whole features besides parameters.
    virtual bool HasFeaturesInside() const = 0;
    /// Whether the update of its part runs it; else it runs only on demand.
    virtual bool IsIntegratedToUpdate() const = 0;
};

class QORICkeRelationExp : public QORInterface {
public:
    /// The relation as the user would write it, as in "Depth = 10 + 1 * Height".
    virtual QORUnicodeString GetExpression() const = 0;
};
using QORICkeRelationExp_var = QORHandle<QORICkeRelationExp>;

/// The name by which the knowledge layer knows a relation.
class QORICkeNaming : public QORInterface {
public:
    virtual QORUnicodeString GetKnowledgeName() const = 0;
};
using QORICkeNaming_var = QORHandle<QORICkeNaming>;

/// The relation that computes a parameter. Null for a fresh copy that still links to the relation of its source.
inline QORICkeRelation_var QOROwnRelationOf(const QORICkeParm_var& parameter) {
    const QORICkeRelation_var relation = parameter->Relation();
    return relation && relation->GetOutput() == parameter ? relation : nullptr;
}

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
