#include "QORDteRerouteHelper.h"

#include "WZMUtilities/QORDocTemplateServices.h"

namespace {

using Services = QORDocTemplateServices;

void Reconnect(const QORIConnector_var& connector, const QORISpecObject_var& old, const QORISpecObject_var& replacing) {
    if (connector && connector->GetPointedElement() == old) connector->SetPointedElement(replacing);
}

}  // namespace

QORDteRerouteHelper::QORDteRerouteHelper(const QORIProduct_var& product)
    : constraints_{QORIBloc_var(product)->ListConstraints()},
      publications_(QOROrEmpty(Services::FindPublications(product, Services::Depth::WithDescendants))) {
    for (const QORIBloc_var component : product->GetAllChildren()) constraints_.AppendAll(component->ListConstraints());
    constraints_.RemoveDuplicates();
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
        const QORIPrdObjectPublisher_var publisher = QORISpecObject_var(publication)->GetFather();
        publisher->Publish(publication->GetName(), replacing);
    }
}
