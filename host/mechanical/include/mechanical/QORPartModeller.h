#pragma once

#include "document/QORDocument.h"
#include "geometry/QORMath.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIPrtPart.h"
#include "view/QORPathElement.h"

/// Models in a part as a designer's commands would.
///
/// A new feature goes to the part's current feature, and becomes current in its turn unless it lies in an unordered
/// set. An input is a feature, or a face or edge from `QORPickFace` or `QORPickEdge`. Each number becomes a parameter
/// named as the argument is, with a capital. Nothing is built before the next update.
class QORPartModeller {
public:
    using Input = const QORBaseUnknown_var&;

    /// Models in a new part document.
    QORPartModeller();
    explicit QORPartModeller(const QORDocument_var& partDocument);

    QORDocument_var Document() const { return QORDocumentOf(part_); }
    QORIContainer_var Container() const { return Part()->GetFeatContainer(); }
    QORISpecObject_var Part() const { return part_; }
    QORISpecObject_var MainBody() const { return part_->GetMainBody(); }
    QORISpecObject_var OriginPlane(QOROriginPlane plane = QOROriginPlane::XY) const {
        return part_->GetOriginPlane(plane);
    }
    void SetCurrentFeature(const QORISpecObject_var& feature) const;

    /// The first feature of that display name; null when there is none.
    QORISpecObject_var Find(const QORUnicodeString& name) const;
    /// Updates the part and answers the volume of its main body.
    double Volume() const;

    /// These go under the part, or a set into `parent` when that is given, and become current.
    QORISpecObject_var AddBody(const QORUnicodeString& name = {}) const;
    QORISpecObject_var AddSet(QORSetType type, const QORUnicodeString& name = {},
                              const QORISpecObject_var& parent = {}) const;

    QORISpecObject_var AddPoint(QORMathPoint position) const;
    QORISpecObject_var AddPointBetween(Input start, Input end, double ratio) const;
    QORISpecObject_var AddLine(Input start, Input end) const;
    QORISpecObject_var AddOffsetPlane(Input support, double offset) const;
    /// The third axis is the normal of `support`. What is not given is as in the part.
    QORISpecObject_var AddAxisSystem(Input origin, Input support = {}, Input firstAxis = {}) const;

    /// Sketches on a plane or a flat face, about the projection of `centre`.
    QORISpecObject_var AddCircle(Input support, Input centre, double radius) const;
    QORISpecObject_var AddRectangle(Input support, Input centre, double width, double length) const;

    /// A pad grows along the normal of its sketch, and a pocket cuts against it.
    QORISpecObject_var AddPad(Input profile, double height) const;
    QORISpecObject_var AddPocket(Input profile, double depth) const;
    /// Unites another body, which it takes under itself, with the solid before it.
    QORISpecObject_var AddAssemble(const QORISpecObject_var& body) const;

    /// Takes geometry or a parameter from another document, as the part-infrastructure settings say.
    QORISpecObject_var AddImport(const QORPathElement& pick) const;

    QORICkeParm_var AddParameter(const QORUnicodeString& name, const QORCkeValue& value) const;
    QORICkeRelation_var AddFormula(const QORICkeParm_var& output, double constant,
                                   const QORList<QORCkeTerm>& terms) const;

private:
    struct NamedInput {
        const QORUnicodeString& attribute;
        Input value;
    };
    struct NamedNumber {
        const QORUnicodeString& attribute;
        double value;
    };
    QORISpecObject_var Add(std::string_view type, std::initializer_list<NamedInput> inputs,
                           std::initializer_list<NamedNumber> numbers = {}) const;

    QORIPrtPart_var part_;
};
