#pragma once

#include "runtime/QORHandle.h"

// The late types of templates. Their start-ups come with the template library.
inline constexpr std::string_view kUdfTemplate = "UdfTemplate";
inline constexpr std::string_view kUdfGenericTemplate = "UdfGenericTemplate";
inline constexpr std::string_view kUdfTemplateInstance = "UdfTemplateInstance";
inline constexpr std::string_view kUdfFeature = "UdfFeature";
inline constexpr std::string_view kUdfFeatureOutput = "UdfFeatureOutput";
inline constexpr std::string_view kUserFeatureSpec = "UserFeatureSpec";
/// The bases of the result types and result output types that applications give the newer kind.
inline constexpr std::string_view kUserFeatureResult = "UserFeatureResult";
inline constexpr std::string_view kUserFeatureResultOutput = "UserFeatureResultOutput";
inline constexpr std::string_view kUdfFeatureSet = "UdfFeatureSet";
inline constexpr std::string_view kUdfGenericSet = "UdfGenericSet";
inline constexpr std::string_view kUdfStopUpdate = "UdfStopUpdate";
inline constexpr std::string_view kEmptyElement = "MmEmptyElem";
inline constexpr std::string_view kDocTemplate = "dteDocTemplate";
inline constexpr std::string_view kExternalView = "evwExternalView";
inline constexpr std::string_view kExternalViews = "levExternalViews";
inline constexpr std::string_view kMetaInput = "dteMetaInput";
/// Extensions under it serve no feature by themselves: applications derive from them for their own feature types.
inline constexpr std::string_view kNullType = "QORNull";
/// A request to duplicate a selection; see `QORMmrDuplicateObject`.
inline constexpr std::string_view kDuplicateObject = "QORMmrDuplicateObject";

class QORMmiUdfServices {
public:
    /// A reference or a placed instance, of either kind; of the newer kind, the result is what is placed.
    static bool IsAUserFeature(const QORBaseUnknown_var& object) {
        return object.IsAKindOfAny({kUdfFeature, kUserFeatureSpec, kUserFeatureResult});
    }
    static bool IsAUserFeatureOutput(const QORBaseUnknown_var& object) {
        return object.IsAKindOfAny({kUdfFeatureOutput, kUserFeatureResultOutput});
    }
};
