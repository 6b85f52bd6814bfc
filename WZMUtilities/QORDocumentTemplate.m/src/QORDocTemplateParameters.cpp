#include "DocumentSet.h"
#include "Messages.h"
#include "WZMUtilities/QORDocTemplate.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "knowledge/QORICkeRelation.h"
#include "product/QORIPrdObjectPublisher.h"
#include "view/QORRecord.h"

using Services = QORDocTemplateServices;

QORICkeParm_var QORDocTemplate::GetSuffixParm() {
    const QORSpecAttribute holder = Attribute(dtePartNumberSuffix);
    if (!holder.GetSpecObject()) {
        const QORICkeParmFactory_var factory = Feature()->GetFeatContainer();
        holder.SetSpecObject(factory->CreateLiteral(msg::kSuffix(), QORUnicodeString{}));
    }
    return holder.GetSpecObject();
}

QORResult QORDocTemplate::SetAutoRenamePartNumbersSuffix(const QORUnicodeString& suffix) {
    return GetSuffixParm()->Valuate(suffix);
}

QORResult QORDocTemplate::GetAutoRenamePartNumbersSuffix(QORUnicodeString& suffix) {
    const QORICkeParm_var parameter = QORCke_GetParm(Self(), dtePartNumberSuffix);
    suffix = parameter ? parameter->AsString() : QORUnicodeString{};
    return QORResult::Ok;
}

QORListValQORBaseUnknown_var QORDocTemplate::PublishedParameters() {
    const QORSpecAttribute parameters = Attribute(dtePublishedParameters);
    const QORSpecAttribute roles = Attribute(dtePublishedParametersRoles);
    for (const int position : std::views::reverse(parameters.Positions())) {
        if (parameters.GetSpecObject(position)) continue;
        parameters.RemovePosition(position);
        if (position <= roles.GetListSize()) roles.RemovePosition(position);
    }
    if (Attribute(dteAutoRenamePartNumbers).GetBoolean() && parameters.GetPosition(GetSuffixParm()) == 0) {
        const QORUnicodeString name = GetAlias() + "\\" + msg::kSuffix();
        GetSuffixParm()->SetUserName(name);
        parameters.SetSpecObject(GetSuffixParm());
        roles.SetString(name);
    }
    return parameters.GetSpecObjects();
}

QORResult QORDocTemplate::GetParameters(QOROptionalObjects& parameters) {
    if (parameters) return QORResult::Fail;
    parameters = PublishedParameters();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) {
    if (roles || Failed(GetParameters(parameters)) || !parameters) return QORResult::Fail;
    roles.emplace();
    for (const auto& parameter : *parameters) {
        QORUnicodeString role;
        GetParameterRole(parameter, role);
        roles->Append(role);
    }
    if (Attribute(dteAutoRenamePartNumbers).GetBoolean()) return QORResult::Ok;

    QOROptionalObjects partNumbers;
    if (Failed(GetPartNumbers(partNumbers)) || !partNumbers) return QORResult::Fail;
    for (const QORICkeParm_var partNumber : *partNumbers) {
        if (partNumber->Relation()) continue;
        parameters->Append(partNumber);
        roles->Append(QORCke_GetFather(partNumber)->GetDisplayName() + "\\" + partNumber->Name());
    }
    return QORResult::Ok;
}

QORResult QORDocTemplate::AddParameter(const QORBaseUnknown_var& parameter) {
    if (!parameter) return QORResult::Fail;
    Attribute(dtePublishedParameters).SetSpecObject(parameter);
    Attribute(dtePublishedParametersRoles).SetString({});
    return QORResult::Ok;
}

QORResult QORDocTemplate::RemoveParameter(const QORBaseUnknown_var& parameter) {
    const int position = PublishedParameters().Locate(parameter);
    if (position == 0) return QORResult::Fail;
    Attribute(dtePublishedParameters).RemovePosition(position);
    Attribute(dtePublishedParametersRoles).RemovePosition(position);
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    const int position = PublishedParameters().Locate(parameter);
    if (position == 0) return QORResult::Fail;
    role = Attribute(dtePublishedParametersRoles).GetString(position);
    if (role.IsEmpty() && parameter.Answers<QORICkeParm>())
        role = QORCkeParmServices::GetRelativeName(parameter, Root());
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) {
    const int position = PublishedParameters().Locate(parameter);
    if (position != 0) Attribute(dtePublishedParametersRoles).SetString(role, position);
    return OkOrFail(position != 0);
}

QORResult QORDocTemplate::GetParametersRole(QOROptionalTexts& roles) {
    if (roles) return QORResult::Fail;
    roles = Attribute(dtePublishedParametersRoles).GetStrings();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetPartNumbers(QOROptionalObjects& partNumbers) {
    const QORIProduct_var product = GetTemplateProduct();
    const QOROptionalDocuments renewed = product && !partNumbers ? documents_->ToNewFrom() : std::nullopt;
    if (!renewed) return QORResult::Fail;
    partNumbers.emplace().Append(Services::GetPartNumber(product));
    for (const auto& component : product->GetAllChildren()) {
        const QORICkeParm_var partNumber = Services::GetPartNumber(component);
        if (renewed->Contains(QORDocumentOf(partNumber))) partNumbers->Append(partNumber);
    }
    partNumbers->RemoveDuplicates();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetInternalParameters(QOROptionalObjects& parameters) {
    if (parameters) return QORResult::Fail;
    parameters.emplace();
    const QOROptionalDocuments renewed = documents_->ToNewFrom();
    if (!renewed || !GetTemplateProduct()) return QORResult::Fail;
    if (QORRecord::IsRunning()) return QORResult::Ok;
    for (const auto& document : *renewed) {
        for (const auto& root : document->GetRoots()) {
            for (const auto& parameter : QORPublished<QORICkeParm>(root, QORVisitDepth::Recursive)) {
                if (parameter->IsShown() && parameter->GetAccess() != QORCkeAccess::NotSeen)
                    parameters->Append(parameter);
            }
        }
    }
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) {
    const QOROptionalObjects publications = Services::FindPublications(GetTemplateProduct(), Services::Depth::Product);
    if (outputs || names || !publications) return QORResult::Fail;
    outputs.emplace();
    names.emplace();
    for (const QORIPrdPublication_var publication : *publications) {
        if (!publication->GetObject()) continue;
        outputs->Append(publication->GetObject());
        names->Append(publication->GetName());
    }
    return QORResult::Ok;
}
