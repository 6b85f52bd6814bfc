#include "templates/QORUserServicesDrafting.h"

#include "mechanical/QORIMechanicalFeature.h"

namespace {

/// A feature that answers speaks for all that is inside it.
template <class Interface, class Request>
QORResult AskInside(const QORISpecObject_var& feature, const Request& request) {
    if (QORIsInactive(feature)) return QORResult::Ok;
    bool done = true;
    for (const auto& component : feature->ListComponents()) {
        if (QORIsInactive(component)) continue;
        const QORHandle<Interface> answering = component;
        if (Failed(answering ? request(*answering) : AskInside<Interface>(component, request))) done = false;
    }
    return OkOrFail(done);
}

}  // namespace

QORResult QORUserServicesDrafting::OnGetSymbolicRep(const QORISpecObject_var& feature, const QORDftGenContext& context,
                                                    QORIDftGenSRFactory& factory, QORInterfaceId wanted,
                                                    QORListValQORBaseUnknown_var& symbols) {
    return AskInside<QORIDftGenRequest>(
        feature, [&](QORIDftGenRequest& inner) { return inner.GetSymbolicRep(context, factory, wanted, symbols); });
}

QORResult QORUserServicesDrafting::OnGiveThread(const QORISpecObject_var& feature, QORMathVector direction,
                                                const QORUnicodeString& standard, QORList<QORDftThread>& threads,
                                                const QORISpecObject_var& drawn) {
    return AskInside<QORIGenDrwThreadableList>(feature, [&](QORIGenDrwThreadableList& inner) {
        return inner.GiveThread(direction, standard, threads, drawn);
    });
}
