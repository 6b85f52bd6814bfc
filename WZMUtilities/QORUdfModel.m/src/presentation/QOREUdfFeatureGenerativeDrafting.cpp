/*
 * Answers both drafting requests on a user feature by passing the feature itself and the caller's
 * arguments to the static handlers of QORUserServicesDrafting. No state is kept between calls, so
 * the result code and the filled list are whatever the handler leaves.
 */
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServicesDrafting.h"

namespace {

/// A drawing shows the symbols and threads of the features inside a user feature.
class QOREUdfFeatureGenerativeDrafting final : public QORDftGenRequestAdpt, public QORIGenDrwThreadableList {
public:
    QORResult GetSymbolicRep(const QORDftGenContext& context, QORIDftGenSRFactory& factory, QORInterfaceId wanted,
                             Objects& symbols) override {
        return QORUserServicesDrafting::OnGetSymbolicRep(Self(), context, factory, wanted, symbols);
    }

    QORResult GiveThread(QORMathVector direction, const QORUnicodeString& standard, QORList<QORDftThread>& threads,
                         const QORISpecObject_var& drawn) override {
        // The threads go straight into the caller's list, which is neither cleared nor checked
        // here.
        return QORUserServicesDrafting::OnGiveThread(Self(), direction, standard, threads, drawn);
    }
};

const auto registration = QORRegister<QOREUdfFeatureGenerativeDrafting>("QOREUdfFeatureGenerativeDrafting")
                              .On(kUdfFeature)
                              .As<QORIDftGenRequest, QORIGenDrwThreadableList>();

}  // namespace
