#pragma once

#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMechanicalTypes.h"

/// The profile of a pad or a pocket; null when it has no result.
inline QORBody_var ProfileOf(const QORBaseUnknown_var& prism) {
    return QORBodyOf(QORSpecAttribute{prism, QORMechanicalKeys::strProfile}.GetSpecObject());
}

inline bool AreParallel(QORMathVector first, QORMathVector second) { return first.Cross(second).Norm() < 1e-9; }

/// The faces of the result of `holder` that `prism` made and that `accepts`, given each as a body.
template <class Predicate>
QORList<QORIBRepAccess_var> FacesMadeBy(const QORBaseUnknown_var& prism, const QORISpecObject_var& holder,
                                        Predicate accepts) {
    QORList<QORIBRepAccess_var> faces;
    const QORBody_var body = QORBodyOf(holder);
    if (!body) return faces;
    std::unordered_set<std::string> seen;
    for (const auto& [cell, name] : body->ListNames()) {
        if (name.maker == QORMfGetDiezele(prism) && seen.insert(name.role).second && accepts(*body->Extract({name})))
            faces.Append(QORBRepDecode(holder, {name}));
    }
    return faces;
}
