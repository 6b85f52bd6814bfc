#pragma once

#include "knowledge/QORICkeRelation.h"
#include "runtime/QORMsgCatalog.h"

inline constexpr std::string_view kParameter = "Parameter";
inline constexpr std::string_view kFormula = "Formula";

inline const QORUnicodeString strValue = "Value";
inline const QORUnicodeString strValuator = "Valuator";

inline constexpr std::string_view kKnowledgeMessages = "QORKnowledge";
inline constexpr QORMessage kMissingTerm{kKnowledgeMessages, "MissingTerm"};
inline constexpr QORMessage kValueRefused{kKnowledgeMessages, "ValueRefused"};
inline constexpr QORMessage kNotNumeric{kKnowledgeMessages, "NotNumeric"};
inline constexpr QORMessage kAlreadyDriven{kKnowledgeMessages, "AlreadyDriven"};
inline constexpr QORMessage kTypeNotRegistered{kKnowledgeMessages, "TypeNotRegistered"};
inline constexpr QORMessage kAttributeRepeated{kKnowledgeMessages, "AttributeRepeated"};

/// The value that a formula gives with its terms as they are now.
double EvaluateFormula(const QORBaseUnknown_var& formula);
