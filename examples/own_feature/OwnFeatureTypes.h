#pragma once

#include "runtime/QORUnicodeString.h"

// Two types of user feature of an application: one adds a solid to a body, the other makes wireframe geometry. A
// user feature of the newer kind takes a type by its type word; placing it then makes a result of that type.
namespace OwnFeatureTypes {

inline const QORUnicodeString kSolid = "MechanicalShapeFeature";
inline const QORUnicodeString kWireframe = "WZMGeom";

}  // namespace OwnFeatureTypes
