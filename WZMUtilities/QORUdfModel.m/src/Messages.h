/*
 * Gives messages a compile-time identity: each constant pairs a catalog name with a key, and some
 * carry a literal text as a third part. The constants are grouped by catalog, and the string_view
 * that names a catalog has to be declared before the messages built on it. A caller invokes the
 * constant to get the text, as the deletion check of user result outputs does with
 * kImpossibleDeleteUDF(). Being inline constexpr, the constants share one definition across all
 * sources that include the header and do not depend on the order in which those sources are
 * initialised.
 */
#pragma once

#include "runtime/QORMsgCatalog.h"

// The messages of the library, by catalog. Their texts are in resources/.
namespace msg {

// The constant can be renamed freely, but the string is the catalog name itself: changing it moves
// every message built on this view to another catalog. The view points into a string literal,
// which lives as long as the program.
inline constexpr std::string_view kErrors = "QORUdfFeatureError";
// A message with two parts has no wording in the code. This one stands for the key ErrorBRepKO in
// the catalog QORUdfFeatureError, and its text comes from there.
inline constexpr QORMessage kErrorBRepKO{kErrors, "ErrorBRepKO"};
inline constexpr QORMessage kErrorBRep0{kErrors, "ErrorBRep0"};
inline constexpr QORMessage kErrorBRep1{kErrors, "ErrorBRep1"};
inline constexpr QORMessage kErrorBRep2{kErrors, "ErrorBRep2"};
inline constexpr QORMessage kWarningBRepKO{kErrors, "WarningBRepKO"};
// Errors and warnings share both catalog and type, so severity lives only in the names. The
// compiler accepts kWarningBRep1 where kErrorBRep1 is meant, and the reverse.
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
// The digit is part of the key and not an index. The cleaner types here are 0, 2, 3, 5, 6, 7 and
// 8, so a key computed from a running number would reach 1 and 4, which have no constant.
inline constexpr QORMessage kCleanerInputType0{kErrors, "CleanerInputType0", "No attribut to describe inputs"};
inline constexpr QORMessage kCleanerInputType2{kErrors, "CleanerInputType2",
                                               "Direct link to input from internal attribute"};
// Help is a message of its own whose key is the key of the main message plus ".Help"; the constant
// drops the dot because an identifier cannot contain one. The literal is only the slot {1}, so it
// says nothing until a value takes that place.
inline constexpr QORMessage kCleanerInputType2Help{kErrors, "CleanerInputType2.Help", "{1}"};
inline constexpr QORMessage kCleanerInputType3{kErrors, "CleanerInputType3", "Links to non agregated attribute"};
inline constexpr QORMessage kCleanerInputType5{kErrors, "CleanerInputType5", "Wrong input (type 5)"};
// Unlike the help of types 2, 6, 7 and 8, this one has no literal, not even a slot.
inline constexpr QORMessage kCleanerInputType5Help{kErrors, "CleanerInputType5.Help"};
// Types 6, 7 and 8 carry the same literal, "Useless input". Only the key tells them apart, so code
// that has to know the case must compare messages or keys and not the literal.
inline constexpr QORMessage kCleanerInputType6{kErrors, "CleanerInputType6", "Useless input"};
inline constexpr QORMessage kCleanerInputType6Help{kErrors, "CleanerInputType6.Help", "{1}"};
inline constexpr QORMessage kCleanerInputType7{kErrors, "CleanerInputType7", "Useless input"};
inline constexpr QORMessage kCleanerInputType7Help{kErrors, "CleanerInputType7.Help", "{1}"};
inline constexpr QORMessage kCleanerInputType8{kErrors, "CleanerInputType8", "Useless input"};
inline constexpr QORMessage kCleanerInputType8Help{kErrors, "CleanerInputType8.Help", "{1}"};
inline constexpr QORMessage kCleanerType{kErrors, "CleanerType", "Bad output type"};
// The literal begins with a space because it is the tail of a sentence: appended to "Input.1" it
// gives "Input.1 correctly cleaned." Trimming it would join the two words. The literal for a
// cleaned parameter is built the same way.
inline constexpr QORMessage kCleanerInputCleaned{kErrors, "CleanerInputCleaned", " correctly cleaned."};
inline constexpr QORMessage kCleanerInvalidParm{kErrors, "CleanerInvalidParm", "Invalid published parameter"};
inline constexpr QORMessage kCleanerInvalidParmHelp{kErrors, "CleanerInvalidParm.Help"};
inline constexpr QORMessage kCleanerParmCleaned{kErrors, "CleanerParmCleaned", " parameter correctly cleaned."};
inline constexpr QORMessage kInvalidClonsetDefinition{kErrors, "InvalidClonsetDefinition",
                                                      "GhostLink inside Clonset Reference"};
inline constexpr QORMessage kInvalidClonsetDefinitionHelp{kErrors, "InvalidClonsetDefinition.Help"};
// Has the same literal as kCleanerInputCleaned, leading space included, but a separate key, so the
// wording of the two can differ in the catalog.
inline constexpr QORMessage kInvalidClonsetDeletion{kErrors, "InvalidClonsetDeletion", " correctly cleaned."};
inline constexpr QORMessage kWarning{kErrors, "Warning"};
inline constexpr QORMessage kWarningUpgradeUDF{kErrors, "WarningUpgradeUDF"};
inline constexpr QORMessage kErrorReplaceKO{kErrors, "ErrorReplaceKO"};
inline constexpr QORMessage kErrorReplace1{kErrors, "ErrorReplace1"};
// The literal is not the key: the lookup goes by SameInput, while SameInputNotAllowed is only the
// third part. Exchanging them would ask the catalog for a different entry.
inline constexpr QORMessage kSameInput{kErrors, "SameInput", "SameInputNotAllowed"};
inline constexpr QORMessage kLinearityError{kErrors, "LinearityError"};
inline constexpr QORMessage kLinearityAdvise{kErrors, "LinearityAdvise"};
inline constexpr QORMessage kOrderedInputsError{kErrors, "OrderedInputsError"};
// Here the literal repeats the key, so it is an identifier and not a sentence for a reader. The
// same holds for the consecutivity and instantiation errors that follow, which leaves the real
// wording to the catalog.
inline constexpr QORMessage kErrorInsert{kErrors, "ErrorInsert", "ErrorInsert"};
inline constexpr QORMessage kErrorConsecutivity{kErrors, "ErrorConsecutivity", "ErrorConsecutivity"};
inline constexpr QORMessage kErrorInstantiateSel{kErrors, "ErrorInstantiateSel", "ErrorInstantiateSel"};
inline constexpr QORMessage kErrorInstantiateMovable{kErrors, "ErrorInstantiateMovable", "ErrorInstantiateMovable"};
inline constexpr QORMessage kErrorInstantiateCreate{kErrors, "ErrorInstantiateCreate", "ErrorInstantiateCreate"};
inline constexpr QORMessage kRemovedElement{kErrors, "RemovedElement"};
inline constexpr QORMessage kErrorOnParameters{kErrors, "ErrorOnParameters"};
// The key speaks of a duplicated parameter and the literal says NoParam; the key is what
// identifies the message.
inline constexpr QORMessage kErrorNoDuplicatedParam{kErrors, "ErrorNoDuplicatedParam", "NoParam"};
inline constexpr QORMessage kWarningMultiNaming{kErrors, "WarningMultiNaming"};
inline constexpr QORMessage kWarningNamingQX{kErrors, "WarningNamingQX"};
inline constexpr QORMessage kErrorInsertionFailed{kErrors, "ErrorInsertionFailed"};
inline constexpr QORMessage kWarningLinksDevaluated{kErrors, "WarningLinksDevaluated"};
inline constexpr QORMessage kErrorPartSelectionOrCreationImpossible{kErrors, "ErrorPartSelectionOrCreationImpossible"};
inline constexpr QORMessage kPlacementUnderWay{kErrors, "PlacementUnderWay"};
inline constexpr QORMessage kErrorNoApplicativeResult{kErrors, "ErrorNoApplicativeResult"};
inline constexpr QORMessage kQXInsertionImpossible{kErrors, "QXInsertionImpossible", "QXInsertionImpossible"};
inline constexpr QORMessage kQXInsertionFailed{kErrors, "QXInsertionFailed", "QXInsertionFailed"};
inline constexpr QORMessage kQXInsertionWarning{kErrors, "QXInsertionWarning", "QXInsertionWarning"};
// Inside and After are bare words, unlike the error keys around them. A key this general has to be
// unique only within its catalog, but the constant has to be unique in the whole namespace.
inline constexpr QORMessage kInside{kErrors, "Inside", "Inside"};
inline constexpr QORMessage kAfter{kErrors, "After", "After"};
inline constexpr QORMessage kErrorNoOutputs{kErrors, "ErrorNoOutputs"};
inline constexpr QORMessage kImpossibleCopyUDF{kErrors, "ImpossibleCopyUDF"};
// QOREUserResultOutputCCPable::CanBeDeleted hands this text back as the reason whenever it refuses
// to delete an output.
inline constexpr QORMessage kImpossibleDeleteUDF{kErrors, "ImpossibleDeleteUDF"};
inline constexpr QORMessage kErrorEmpty{kErrors, "ErrorEmpty"};
inline constexpr QORMessage kErrorInvalidInput{kErrors, "ErrorInvalidInput"};
inline constexpr QORMessage kEditRetrieveInputRole{kErrors, "EditRetrieveInputRole"};
inline constexpr QORMessage kEditRetrieveOutputRole{kErrors, "EditRetrieveOutputRole"};
inline constexpr QORMessage kEditRetrieveParameterRole{kErrors, "EditRetrieveParameterRole"};
inline constexpr QORMessage kEditAddOutputs{kErrors, "EditAddOutputs"};
inline constexpr QORMessage kEditMappingResult{kErrors, "EditMappingResult"};
inline constexpr QORMessage kEditWarning{kErrors, "EditWarning"};
inline constexpr QORMessage kWarningNaming{kErrors, "WarningNaming"};
inline constexpr QORMessage kErrorCopyUdfNode{kErrors, "ErrorCopyUdfNode"};

inline constexpr std::string_view kPicking = "QORUdfDefinePageCompo";
inline constexpr QORMessage kSamePartSelection{kPicking, "SamePartSelection"};
inline constexpr QORMessage kSketchOutputProfileWarning{kPicking, "SketchOutputProfileWarning"};
inline constexpr QORMessage kLQERuleNotAllowedInRelationSet{kPicking, "LQERuleNotAllowedInRelationSet"};
// Key and literal differ again, as they do for kClonsetComponentsForbidden below, whose literal is
// the broader SelectionForbidden.
inline constexpr QORMessage kErrorAggregatedUnderGeom{kPicking, "ErrorAggregatedUnderGeom", "AggregationNotAllowed"};
inline constexpr QORMessage kToolSelected{kPicking, "ToolSelected"};
// The key is matched as text, so its spelling has to stay equal to the one in the catalog.
// Correcting the word on one side alone would break the match.
inline constexpr QORMessage kErrorReferecingBooleanOperation{kPicking, "ErrorReferecingBooleanOperation"};
inline constexpr QORMessage kClonsetComponentsForbidden{kPicking, "ClonsetComponentsForbidden", "SelectionForbidden"};
inline constexpr QORMessage kDifferentFather{kPicking, "DifferentFather"};
inline constexpr QORMessage kImpossibleDeselection{kPicking, "ImpossibleDeselection"};

inline constexpr std::string_view kNames = "QORUdfDesignNLS";
inline constexpr QORMessage kActivity{kNames, "Activity"};
inline constexpr QORMessage kClonset{kNames, "Clonset"};
inline constexpr QORMessage kClonsets{kNames, "Clonsets"};
// Differs from kClonsetInstance by a single letter, in the constant as in the key. Only the
// singular one carries a literal, InstanceOf, so mixing them up compiles and shows a different
// text.
inline constexpr QORMessage kClonsetInstances{kNames, "ClonsetInstances"};
inline constexpr QORMessage kKnowledgeTemplates{kNames, "KnowledgeTemplates"};
inline constexpr QORMessage kUserFeature{kNames, "UserFeature"};
inline constexpr QORMessage kUserFeatureV2{kNames, "UserFeatureV2"};
inline constexpr QORMessage kClonsetInstance{kNames, "ClonsetInstance", "InstanceOf"};

inline constexpr std::string_view kModelerErrors = "MechModError";
inline constexpr QORMessage kMfErrInvalidDIWO{kModelerErrors, "MfErrInvalidDIWO"};
inline constexpr QORMessage kMfErrImportPasteDRMRights{kModelerErrors, "MfErrImportPasteDRMRights"};

inline constexpr std::string_view kInstantiatePanel = "QORUdfFeatureInstantiatePanel";
// The three literals in this group name ways to instantiate, in one step, step by step or by
// comparing parts, and say more than their keys do. Instance, for example, is the key of the step
// by step way.
inline constexpr QORMessage kClassical{kInstantiatePanel, "Classical", "OneStepInstantiation"};
inline constexpr QORMessage kInstance{kInstantiatePanel, "Instance", "StepByStepInstantiation"};
inline constexpr QORMessage kPartComparison{kInstantiatePanel, "PartComparison", "PartComparisonInstantiation"};

// This catalog is spelt "Instanciate" while the panel catalog above is spelt "Instantiate". They
// are two different strings, so a search and replace over one spelling must not touch the other.
inline constexpr std::string_view kInstantiateBase = "QORUdfFeatureInstanciateBase";
inline constexpr QORMessage kSelectionSetAsk{kInstantiateBase, "SelectionSetAsk"};
inline constexpr QORMessage kSelectionSetAskTitle{kInstantiateBase, "SelectionSetAskTitle"};
inline constexpr QORMessage kOpenedDoc{kInstantiateBase, "OpenedDoc"};

inline constexpr std::string_view kEditInstancePanel = "QORUdfFeatureEditInstPanel";
inline constexpr QORMessage kInputIndicator{kEditInstancePanel, "InputIndicator", "Input"};

inline constexpr std::string_view kStopUpdate = "QORStopUpdateError";
// The catalog is QORStopUpdateError and the key is StopUpdateError. They differ only by the prefix
// and are easy to swap, and since both are plain strings the compiler would not object.
inline constexpr QORMessage kStopUpdateError{kStopUpdate, "StopUpdateError"};

inline constexpr std::string_view kDeleteCommand = "QORPrtDeleteCmd";
inline constexpr QORMessage kErrorNotValuatedQXInstance{kDeleteCommand, "ErrorNotValuatedQXInstance"};

inline constexpr std::string_view kMethodNames = "QORMethodName";
inline constexpr QORMessage kDeletedPrefix{kMethodNames, "DeletedPrefix"};

inline constexpr std::string_view kDocumentTemplate = "QORDocTemplate";
inline constexpr QORMessage kComboBoxError{kDocumentTemplate, "ComboBoxError"};
inline constexpr QORMessage kLoadFailed{kDocumentTemplate, "LoadFailed"};
inline constexpr QORMessage kProductLevel{kDocumentTemplate, "ProductLevel"};
inline constexpr QORMessage kPartProduct{kDocumentTemplate, "PartProduct"};
inline constexpr QORMessage kComponent{kDocumentTemplate, "Component"};
inline constexpr QORMessage kSafeSaveInput{kDocumentTemplate, "SafeSaveInput"};
inline constexpr QORMessage kOpenedTemplate{kDocumentTemplate, "OpenedTemplate"};
inline constexpr QORMessage kUnsavedTemplate{kDocumentTemplate, "UnsavedTemplate"};
inline constexpr QORMessage kSameDocumentKO{kDocumentTemplate, "SameDocumentKO"};
inline constexpr QORMessage kExternalFailed{kDocumentTemplate, "ExternalFailed"};
inline constexpr QORMessage kExternal{kDocumentTemplate, "External"};
inline constexpr QORMessage kPartNumberRelation{kDocumentTemplate, "PartNumberRelation"};
// The key Warning also exists in the QORUdfFeatureError catalog, as kWarning. The catalog keeps
// the two messages distinct, and the Dte in the constant avoids a second kWarning in this
// namespace.
inline constexpr QORMessage kDteWarning{kDocumentTemplate, "Warning"};
inline constexpr QORMessage kDteInformation{kDocumentTemplate, "Information"};
inline constexpr QORMessage kSuffix{kDocumentTemplate, "Suffix"};
inline constexpr QORMessage kLinkType{kDocumentTemplate, "LinkType"};

inline constexpr std::string_view kDocumentInputsPage = "QORDteDefinePageInputs";
inline constexpr QORMessage kPublication{kDocumentInputsPage, "Publication"};

inline constexpr std::string_view kPatternErrors = "QORLqePatternErrors";
inline constexpr QORMessage kNewInputsMissing{kPatternErrors, "NewInputsMissing"};
inline constexpr QORMessage kPatternError{kPatternErrors, "PatternError"};

inline constexpr std::string_view kDynamicalType = "QORDynamicalTypeExt";
// The key is just Empty. The longer constant name keeps it apart from kErrorEmpty, which has
// another key in another catalog.
inline constexpr QORMessage kTypeEmpty{kDynamicalType, "Empty"};
inline constexpr QORMessage kForbiddenName{kDynamicalType, "ForbiddenName"};
inline constexpr QORMessage kWrongSuperType{kDynamicalType, "WrongSuperType"};
inline constexpr QORMessage kInputsQuotes{kDynamicalType, "InputsQuotes"};
inline constexpr QORMessage kParametersQuotes{kDynamicalType, "ParametersQuotes"};
inline constexpr QORMessage kOutputsQuotes{kDynamicalType, "OutputsQuotes"};
inline constexpr QORMessage kAlreadyExist{kDynamicalType, "AlreadyExist"};

}  // namespace msg
