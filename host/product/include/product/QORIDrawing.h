#pragma once

#include "document/QORDocument.h"

inline constexpr std::string_view kDrawingDocument = "QORDrawing";

/// The root of a drawing document. It only records what it shows.
class QORIDrawing : public QORInterface {
public:
    virtual void AddSubject(const QORISpecObject_var& subject) = 0;
    virtual QORListValQORISpecObject_var ListSubjects() const = 0;
};
using QORIDrawing_var = QORHandle<QORIDrawing>;
