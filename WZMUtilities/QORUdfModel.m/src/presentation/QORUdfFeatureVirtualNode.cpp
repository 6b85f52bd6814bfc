#include "presentation/QORUdfFeatureVirtualNode.h"

#include "runtime/QORDictionary.h"
#include "runtime/QORMsgCatalog.h"

namespace {

constexpr std::string_view kVirtualNode = "QORUdfFeatureVirtualNode";

const auto registration = QORRegisterImplementation<QORUdfFeatureVirtualNode>(kVirtualNode)
                              .On(kVirtualNode)
                              .As<QORIIcon, QORINavigateObject, QORINavigateObjectModify>();

}  // namespace

QORUdfFeatureVirtualNode::QORUdfFeatureVirtualNode(QORString key, QORUnicodeString iconName)
    : QORBaseUnknown{QORLateType::Named(kVirtualNode)}, key_{std::move(key)}, iconName_{std::move(iconName)} {}

bool QORUdfFeatureVirtualNode::AddChild(const QORBaseUnknown_var& child, int position) {
    const bool inserts = children_.HasPosition(position);
    children_.InsertAt(inserts ? position : children_.Size() + 1, child);
    return inserts;
}

QORResult QORUdfFeatureVirtualNode::GetIconName(QORUnicodeString& name) {
    name = iconName_;
    return QORResult::Ok;
}

QORResult QORUdfFeatureVirtualNode::SetIconName(const QORUnicodeString& name) {
    iconName_ = name;
    return QORResult::Ok;
}

QOROptionalTexts QORUdfFeatureVirtualNode::GetIdentificators() {
    return QORListValQORUnicodeString{QORMsgCatalog::BuildMessage(kVirtualNode, key_, {}, key_)};
}

QORResult QORUdfFeatureVirtualNode::IsGroupOnly(bool& groupOnly) {
    groupOnly = true;
    return QORResult::Ok;
}
