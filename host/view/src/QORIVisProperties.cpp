#include "view/QORIVisProperties.h"

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

namespace {

const QORUnicodeString strHidden = "VisHidden";

class QOREVisProperties final : public QORExtension<QORIVisProperties> {
public:
    QORShowAttr GetShowAttr() const override {
        return QORSpecAttribute{Self(), strHidden}.GetBoolean() ? QORShowAttr::Hidden : QORShowAttr::Shown;
    }

    void SetShowAttr(QORShowAttr show) override {
        if (show == GetShowAttr()) return;
        QORISpecAttrAccess_var(Self())
            ->AddAttribute(QORISpecAttrKey::Single(strHidden, QORAttrKind::Boolean))
            .SetBoolean(show == QORShowAttr::Hidden);
    }
};

const auto registration = QORRegister<QOREVisProperties>("QOREVisProperties").On(kSpecObject).As<QORIVisProperties>();

}  // namespace

void CopyGraphicProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target) {
    const QORIVisProperties_var from = source, to = target;
    if (from && to) to->SetShowAttr(from->GetShowAttr());
}
