#include "GeometryBuild.h"
#include "Messages.h"
#include "geometry/QORTopoOperators.h"

namespace {

using namespace QORMechanicalKeys;

class SolidBuild : public GeometryBuild {
protected:
    /// Null for the first solid of a body.
    QORBody_var SolidBefore() const { return QORBodyOf(Attribute(strResultIN).GetSpecObject()); }

    QORBody_var Prism(double length) const {
        return QORTopoOperators::Extrude(*Input(strProfile, QORBodyKind::Profile), length, QORMfGetDiezele(Self()));
    }

    QORBody_var Added(const QORBody_var& solid) const {
        const QORBody_var before = SolidBefore();
        return before ? QORTopoOperators::Unite(*before, *solid) : solid;
    }

private:
    QORBody_var InactiveResult() const override { return SolidBefore(); }
};

class QOREPadBuild final : public SolidBuild {
    QORBody_var Compute() const override { return Added(Prism(Number(strHeight))); }
};

class QOREPocketBuild final : public SolidBuild {
    QORBody_var Compute() const override {
        const QORBody_var before = SolidBefore();
        if (!before) throw QORError{kNothingToCut()};
        return QORTopoOperators::Subtract(*before, *Prism(-Number(strDepth)));
    }
};

class QOREAssembleBuild final : public SolidBuild {
    QORBody_var Compute() const override { return Added(Input(strOperand, QORBodyKind::Solid)); }
};

/// A datum keeps its shape, and so does an import whose link has been broken.
class QOREImportBuild final : public SolidBuild {
    QORBody_var Compute() const override {
        const QORTag tag = QORMfGetDiezele(Self());
        const QORSpecAttribute shape = Attribute(strShape);
        return Added(shape ? QORTopoOperators::Read(shape.GetBytes(), tag)
                           : QORTopoOperators::Adopt(*Input(strSource), tag));
    }
};

// An import or a datum that is no solid has no plug, and so no solid before it.
const auto imports =
    QORRegister<QOREImportBuild>("QOREImportBuild").On(kImport, kSolidImport, kDatum, kSolidDatum).As<QORIBuild>();
const auto pads = QORRegister<QOREPadBuild>("QOREPadBuild").On(kPad).As<QORIBuild>();
const auto pockets = QORRegister<QOREPocketBuild>("QOREPocketBuild").On(kPocket).As<QORIBuild>();
const auto assembles = QORRegister<QOREAssembleBuild>("QOREAssembleBuild").On(kAssemble).As<QORIBuild>();

}  // namespace
