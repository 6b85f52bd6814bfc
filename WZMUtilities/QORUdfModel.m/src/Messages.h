#pragma once

#include "runtime/QORMsgCatalog.h"

// The messages of the library, by catalog. Their texts are in resources/.
namespace msg {

inline constexpr std::string_view kErrors = "QORUdfFeatureError";
inline constexpr QORMessage kErrorBRepKO{kErrors, "ErrorBRepKO"};
inline constexpr QORMessage kErrorBRep0{kErrors, "ErrorBRep0"};
inline constexpr QORMessage kErrorBRep1{kErrors, "ErrorBRep1"};
inline constexpr QORMessage kErrorBRep2{kErrors, "ErrorBRep2"};
inline constexpr QORMessage kWarningBRepKO{kErrors, "WarningBRepKO"};
inline constexpr QORMessage kWarningBRep1{kErrors, "WarningBRep1"};
inline constexpr QORMessage kWarningBRepColorAttKO{kErrors, "WarningBRepColorAttKO"};
inline constexpr QORMessage kErrorDatumKO{kErrors, "ErrorDatumKO"};
inline constexpr QORMessage kErrorDatum{kErrors, "ErrorDatum"};
inline constexpr QORMessage kErrorExternalLink{kErrors, "ErrorExternalLink"};
inline constexpr QORMessage kErrorRemove{kErrors, "ErrorRemove"};
inline constexpr QORMessage kErrorImportLink{kErrors, "ErrorImportLink"};
inline constexpr QORMessage kErrorInternalImport{kErrors, "ErrorInternalImport"};
inline constexpr QORMessage kErrorExternalImport{kErrors, "ErrorExternalImport"};
inline constexpr QORMessage kErrorListAttributes{kErrors, "ErrorListAttributes"};
inline constexpr QORMessage kErrorRelationKO{kErrors, "ErrorRelationKO"};
inline constexpr QORMessage kErrorRelation{kErrors, "ErrorRelation"};
inline constexpr QORMessage kErrorReplaceKO{kErrors, "ErrorReplaceKO"};
inline constexpr QORMessage kErrorReplace1{kErrors, "ErrorReplace1"};
inline constexpr QORMessage kSameInput{kErrors, "SameInput", "SameInputNotAllowed"};
inline constexpr QORMessage kLinearityError{kErrors, "LinearityError"};
inline constexpr QORMessage kLinearityAdvise{kErrors, "LinearityAdvise"};
inline constexpr QORMessage kOrderedInputsError{kErrors, "OrderedInputsError"};

inline constexpr std::string_view kPicking = "QORUdfDefinePageCompo";
inline constexpr QORMessage kSamePartSelection{kPicking, "SamePartSelection"};
inline constexpr QORMessage kSketchOutputProfileWarning{kPicking, "SketchOutputProfileWarning"};
inline constexpr QORMessage kLQERuleNotAllowedInRelationSet{kPicking, "LQERuleNotAllowedInRelationSet"};
inline constexpr QORMessage kErrorAggregatedUnderGeom{kPicking, "ErrorAggregatedUnderGeom", "AggregationNotAllowed"};
inline constexpr QORMessage kToolSelected{kPicking, "ToolSelected"};
inline constexpr QORMessage kErrorReferecingBooleanOperation{kPicking, "ErrorReferecingBooleanOperation"};
inline constexpr QORMessage kClonsetComponentsForbidden{kPicking, "ClonsetComponentsForbidden", "SelectionForbidden"};
inline constexpr QORMessage kDifferentFather{kPicking, "DifferentFather"};
inline constexpr QORMessage kImpossibleDeselection{kPicking, "ImpossibleDeselection"};

inline constexpr std::string_view kNames = "QORUdfDesignNLS";
inline constexpr QORMessage kActivity{kNames, "Activity"};
inline constexpr QORMessage kClonset{kNames, "Clonset"};
inline constexpr QORMessage kClonsets{kNames, "Clonsets"};
inline constexpr QORMessage kClonsetInstances{kNames, "ClonsetInstances"};
inline constexpr QORMessage kKnowledgeTemplates{kNames, "KnowledgeTemplates"};
inline constexpr QORMessage kUserFeature{kNames, "UserFeature"};
inline constexpr QORMessage kUserFeatureV2{kNames, "UserFeatureV2"};

}  // namespace msg
