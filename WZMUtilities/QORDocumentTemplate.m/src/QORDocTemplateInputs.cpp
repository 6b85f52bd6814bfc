#include "DocumentLinks.h"
#include "DocumentSet.h"
#include "InputList.h"
#include "WZMUtilities/QORDocTemplate.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORUdfTypes.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

struct OutsideLink {
    QORISpecObject_var holder;
    QORUnicodeString name;
};

/// The links of a document that leave the template, each named after the publication that it leads to, if any.
std::vector<OutsideLink> AnalyseDocLinks(const QORIExternalLinks_var& document, const QORListPtrQORDocument& inside) {
    Objects links;
    document->ListExternalLinks(links);
    std::vector<OutsideLink> found;
    for (const QORIExternalLink_var link : links) {
        if (!IsInputLink(link)) continue;
        QORBaseUnknown_var pointed;
        link->GetLinkedObject(pointed, QORLinkAccess::Load);
        if (pointed && inside.Contains(QORDocumentOf(pointed))) continue;
        const QORIPrdPublication_var publication = QORPrdPublicationOf(pointed);
        found.push_back({link, publication ? publication->GetName() : QORAliasOf(link)});
    }
    return found;
}

}  // namespace

QORResult QORDocTemplate::GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    return InputList{Attribute(dteDocInputs), Attribute(dteDocInputsHelp)}.Read(inputs, roles);
}

QORResult QORDocTemplate::SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) {
    return InputList{Attribute(dteDocInputs), Attribute(dteDocInputsHelp)}.Write(inputs, roles);
}

QORResult QORDocTemplate::GetListAutomaticInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    const InputList list{Attribute(dteDocAutoInputs), Attribute(dteDocAutoInputsHelp)};
    return list.inputs.GetListSize() == list.roles.GetListSize() ? list.Read(inputs, roles) : QORResult::Fail;
}

QORResult QORDocTemplate::SetListAutomaticInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) {
    return InputList{Attribute(dteDocAutoInputs), Attribute(dteDocAutoInputsHelp)}.Write(inputs, roles);
}

QORResult QORDocTemplate::GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) {
    QOROptionalObjects all;
    QOROptionalObjects declared;
    QOROptionalTexts allRoles;
    QOROptionalTexts declaredRoles;
    if (inputs || roles || Failed(GetListInputs(declared, declaredRoles))) return QORResult::Fail;
    if (int count = 0; Failed(GetListAutomaticInputs(all, allRoles)) &&
                       (Failed(FindAutomaticInputs(count)) || Failed(GetListAutomaticInputs(all, allRoles))))
        return QORResult::Fail;
    if (!all || !allRoles || !declared || !declaredRoles) return QORResult::Fail;

    all->AppendAll(*declared);
    allRoles->AppendAll(*declaredRoles);
    for (int number = 1; number <= all->Size(); ++number) {
        if (auto& role = (*allRoles)[number]; role.IsEmpty())
            role = QORCkeParmServices::GetRelativeName((*all)[number], nullptr);
    }
    inputs = *all;
    roles = std::move(allRoles);
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetInputsNumber(int& count) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    const QORResult result = GetOldInputs(inputs, roles);
    if (inputs) count = inputs->Size();
    return result;
}

QORResult QORDocTemplate::GetInput(int number, QORBaseUnknown_var& input) {
    input = Attribute(dteDocInputs).GetSpecObject(number);
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetInputRole(int number, QORUnicodeString& role) {
    const auto roles = Attribute(dteDocInputsHelp).GetStrings();
    if (roles.HasPosition(number)) role = roles[number];
    return OkOrFail(roles.HasPosition(number));
}

QORResult QORDocTemplate::SetInputRole(int number, const QORUnicodeString& role) {
    if (QORUnicodeString former; Failed(GetInputRole(number, former))) return QORResult::Fail;
    Attribute(dteDocInputsHelp).SetString(role, number);
    return QORResult::Ok;
}

QORResult QORDocTemplate::FindAutomaticInputs(int& count) {
    const QOROptionalDocuments renewed = documents_->ToNewFrom();
    if (!renewed) return QORResult::Fail;
    QOROptionalObjects known;
    QOROptionalTexts knownRoles;
    GetListAutomaticInputs(known, knownRoles);

    const QORListPtrQORDocument inside = documents_->OfStructure();
    Objects inputs;
    QORListValQORUnicodeString roles;
    unusedLinks_.RemoveAll();
    for (const auto& document : *renewed) {
        for (const auto& [holder, name] : AnalyseDocLinks(document, inside)) {
            if (!IsInUse(holder)) {
                unusedLinks_.Append(holder);
                continue;
            }
            const int former = known ? known->Locate(holder) : 0;
            inputs.Append(holder);
            roles.Append(former != 0 && knownRoles ? (*knownRoles)[former] : name);
        }
    }
    count = inputs.Size();
    return SetListAutomaticInputs(inputs, roles);
}

QORResult QORDocTemplate::RemoveForbiddenInputs() {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    if (int count = 0; Failed(FindAutomaticInputs(count)) || Failed(GetListInputs(inputs, roles)) || !inputs || !roles)
        return QORResult::Fail;
    const QORListPtrQORDocument renewed = QOROrEmpty(documents_->ToNewFrom());
    for (int number = inputs->Size(); number >= 1; --number) {
        if (renewed.Contains(QORDocumentOf((*inputs)[number]))) continue;
        inputs->RemovePosition(number);
        roles->RemovePosition(number);
    }
    return SetInputs(inputs, roles);
}
