#include "QORDteRerouteHelper.h"

#include "WZMUtilities/QORDocTemplateServices.h"

namespace {

using Services = QORDocTemplateServices;

void Reconnect(const QORIConnector_var& connector, const QORISpecObject_var& old, const QORISpecObject_var& replacing) {
    if (connector && connector->GetPointedElement() == old) connector->SetPointedElement(replacing);
}

}  // namespace

QORDteRerouteHelper::QORDteRerouteHelper(const QORIProduct_var& product)
    : publications_(QOROrEmpty(Services::FindPublications(product, Services::Depth::WithDescendants))) {}

void QORDteRerouteHelper::GatherBlocs(const QORIProduct_var& product) {
    if (!product) return;
    if (const QORIBloc_var bloc = product) constraints_.AppendAll(bloc->ListConstraints());
    for (const auto& component : product->GetAllChildren()) {
        if (const QORIBloc_var bloc = component->GetReferenceProduct()) constraints_.AppendAll(bloc->ListConstraints());
    }
    constraints_.RemoveDuplicates();
    gathered_ = true;
}

void QORDteRerouteHelper::Clear() {
    constraints_ = {};
    gathered_ = false;
}

QORIProduct_var QORDteRerouteHelper::TopProduct(const QORBaseUnknown_var& object) {
    QORISpecObject_var top = object;
    while (top && top->GetFather()) top = top->GetFather();
    return top;
}

void QORDteRerouteHelper::Reroute(const QORISpecObject_var& old, const QORISpecObject_var& replacing) const {
    if (!old || !replacing) return;
    for (const auto& constraint : constraints_) {
        for (const auto& connector : constraint->ListConnectors()) Reconnect(connector, old, replacing);
    }
    // All of them: the old element is deleted at the end, and one that was left on it would name nothing.
    for (const auto& publication : publications_) {
        Reconnect(publication->GetObject(), old, replacing);
        if (publication->GetObject() != old) continue;
        if (const QORIPrdObjectPublisher_var publisher = TopProduct(publication))
            publisher->Publish(publication->GetName(), replacing);
    }
}
