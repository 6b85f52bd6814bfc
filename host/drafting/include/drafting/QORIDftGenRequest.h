#pragma once

#include "mechanical/QORIMfBRep.h"
#include "runtime/QORDictionary.h"

/// The view of a drawing that is being generated.
struct QORDftGenContext {
    QORMathVector direction{0, 0, 1};
};

/// Makes the symbols that a drawing shows in place of exact geometry.
class QORIDftGenSRFactory {
public:
    virtual ~QORIDftGenSRFactory() = default;
    virtual QORBaseUnknown_var CreateThreadSymbol(QORMathPoint centre, double diameter, bool seenEndOn) = 0;
};

/// What a feature adds to a view.
class QORIDftGenRequest : public QORInterface {
public:
    using Objects = QORListValQORBaseUnknown_var;

    /// Appends the symbols that answer `wanted`.
    virtual QORResult GetSymbolicRep(const QORDftGenContext& context, QORIDftGenSRFactory& factory,
                                     QORInterfaceId wanted, Objects& symbols) = 0;
};
using QORIDftGenRequest_var = QORHandle<QORIDftGenRequest>;

/// For a feature that adds only symbols, and leaves its geometry to the generator.
class QORDftGenRequestAdpt : public QORExtension<QORIDftGenRequest> {};

struct QORDftThread {
    QORIBRepAccess_var face;
    double diameter = 0;
    double pitch = 0;
};

class QORIGenDrwThreadableList : public QORInterface {
public:
    /// Appends the threads of a standard, or of any for an empty name, that run along or across `direction`. Their
    /// faces are those of the result of `drawn`.
    virtual QORResult GiveThread(QORMathVector direction, const QORUnicodeString& standard,
                                 QORList<QORDftThread>& threads, const QORISpecObject_var& drawn) = 0;
};
using QORIGenDrwThreadableList_var = QORHandle<QORIGenDrwThreadableList>;

/// Threads the round face of a pad or a pocket. Its geometry does not change.
void QORSetThread(const QORISpecObject_var& feature, const QORUnicodeString& standard, double diameter, double pitch);
