#pragma once

#include "knowledge/QORICkeParm.h"
#include "knowledge/QORIType.h"

/// The knowledge type of the results that are points, which makes points too.
inline constexpr char kPointType[] = "Point";

class QORMmiKnolServicesPrivate {
public:
    /// The knowledge type of a feature's result: "Solid", "Point", "Curve" or "Surface"; null while it has none.
    /// Fails for what is no geometrical feature.
    QORResult GetGeometricalType(const QORBaseUnknown_var& feature, QORIType_var& type) const;
};

class QORMmiPrivateServicesAccess {
public:
    static QORMmiKnolServicesPrivate GetKnolServicesPrivate() { return {}; }
};

class QORMmrActivityServices {
public:
    /// The attribute in which a feature of an application holds the parameter that switches it on and off.
    static inline const QORUnicodeString strActivity = "Activity";
    /// Null when it has none.
    static QORICkeParm_var GetParameter(const QORBaseUnknown_var& feature) {
        return QORCke_GetParm(feature, strActivity);
    }
};
