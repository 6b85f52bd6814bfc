/*
 * Keeps in one place the texts that name the modeler's feature types, the two catalogs and the
 * attributes of features, so that code which creates, looks up or compares them shares one
 * spelling. Catalog and type names are compile-time views of string literals, which stay valid for
 * the whole run and can be passed wherever a string view is taken. Attribute names are ready-made
 * string objects instead, so using one as a key needs no conversion.
 */
#pragma once

#include <string_view>

#include "runtime/QORUnicodeString.h"

inline constexpr std::string_view kMechanicalCatalog = "Mechanical.feat";

// The late types of the mechanical modeler.
inline constexpr std::string_view kPartContainer = "QORPrtCont";
inline constexpr std::string_view kMechanicalFeature = "MechanicalFeature";
inline constexpr std::string_view kMechanicalPart = "MechanicalPart";
inline constexpr std::string_view kMechanicalSet = "MechanicalSet";
inline constexpr std::string_view kMechanicalTool = "MechanicalTool";
inline constexpr std::string_view kHybridBody = "HybridBody";
inline constexpr std::string_view kWZMTool = "WZMTool";
inline constexpr std::string_view kGeometricalElement = "GeometricalElement";
/// What a feature makes for its own use, and the user never sees.
inline constexpr std::string_view kMechanicalInternalFeature = "MechanicalInternalFeature";
inline constexpr std::string_view kGeometricalSubElement = "GeometricalSubElement";
/// A face or edge that was picked, and is no feature.
inline constexpr std::string_view kPickedCell = "QORBRepAccess";
inline constexpr std::string_view kFace = "Face";
inline constexpr std::string_view kEdge = "Edge";
inline constexpr std::string_view kVertex = "Vertex";
// This text begins with that of kGeometricalElement, as kPointBetween does with kPoint. Only a
// comparison of the whole text tells such types apart; a prefix test would take one for the other.
inline constexpr std::string_view kGeometricalElement3D = "GeometricalElement3D";
inline constexpr std::string_view kOriginPlane = "OriginPlane";
// Reads the same as kPointType, which names a knowledge type and not a feature type. The two are
// separate constants, so changing one leaves the other as it was.
inline constexpr std::string_view kPoint = "Point";
inline constexpr std::string_view kPointBetween = "PointBetween";
inline constexpr std::string_view kLine = "Line";
inline constexpr std::string_view kOffsetPlane = "OffsetPlane";
inline constexpr std::string_view kAxisSystem = "AxisSystem";
inline constexpr std::string_view kSketch = "Sketch";
inline constexpr std::string_view kPRTSketch = "PRTSketch";
inline constexpr std::string_view kCircle = "Circle";
inline constexpr std::string_view kRectangle = "Rectangle";
inline constexpr std::string_view kShapeFeature = "ShapeFeature";
inline constexpr std::string_view kPad = "Pad";
inline constexpr std::string_view kPocket = "Pocket";
inline constexpr std::string_view kBooleanOperation = "BooleanOperation";
inline constexpr std::string_view kAssemble = "Assemble";
inline constexpr std::string_view kImport = "Import";
inline constexpr std::string_view kSolidImport = "SolidImport";
inline constexpr std::string_view kDatum = "Datum";
inline constexpr std::string_view kSolidDatum = "SolidDatum";

/// The catalog of the types that other applications of the host bring. Here they have no geometry.
inline constexpr std::string_view kApplicationsCatalog = "Applications.feat";
// The text is more than the constant's name without its k, so it cannot be derived from that name.
inline constexpr std::string_view kAnnotation = "QORTPSAnnotation";
inline constexpr std::string_view kFunctionalElement = "FunctionalElement";

/// The attributes that hold the inputs and the parameters of the modelling features.
namespace QORMechanicalKeys {

// Being inline, each of these is one object shared by all source files, and it outlives the
// references that QORPartModeller keeps to attribute names while it adds a feature.
inline const QORUnicodeString strCentre = "Centre";
inline const QORUnicodeString strDepth = "Depth";
inline const QORUnicodeString strEnd = "End";
inline const QORUnicodeString strFirstAxis = "FirstAxis";
// The size of a pad, where a pocket has strDepth: AddPad(profile, 20) gives a parameter Height of
// 20, AddPocket(profile, 20) a parameter Depth of 20.
inline const QORUnicodeString strHeight = "Height";
inline const QORUnicodeString strLength = "Length";
inline const QORUnicodeString strMakers = "Makers";
inline const QORUnicodeString strNormal = "Normal";
inline const QORUnicodeString strOffset = "Offset";
inline const QORUnicodeString strOperand = "Operand";
inline const QORUnicodeString strOrigin = "Origin";
inline const QORUnicodeString strProfile = "Profile";
inline const QORUnicodeString strRadius = "Radius";
inline const QORUnicodeString strRatio = "Ratio";
inline const QORUnicodeString strResultIN = "ResultIN";
inline const QORUnicodeString strSelections = "Selections";
inline const QORUnicodeString strShape = "Shape";
inline const QORUnicodeString strSource = "Source";
inline const QORUnicodeString strStart = "Start";
inline const QORUnicodeString strSupport = "Support";
// Goes with strLength for a rectangle: AddRectangle(support, centre, 40, 25) gives Width 40 and
// Length 25.
inline const QORUnicodeString strWidth = "Width";
inline const QORUnicodeString strX = "X";
inline const QORUnicodeString strY = "Y";
inline const QORUnicodeString strZ = "Z";

}  // namespace QORMechanicalKeys
