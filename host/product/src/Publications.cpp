#include "Products.h"
#include "feature/QORStartUp.h"
#include "product/QORIPrdObjectPublisher.h"

namespace {

constexpr std::string_view kConnector = "Connector";
constexpr std::string_view kPublication = "Publication";
constexpr std::string_view kConstraint = "AssemblyConstraint";

const QORUnicodeString strElement = "Element";
const QORUnicodeString strObject = "Object";
const QORUnicodeString strConnectors = "Connectors";
const QORUnicodeString strPublications = "Publications";
const QORUnicodeString strConstraints = "Constraints";

QORISpecObject_var AppendNew(const QORSpecAttribute& list, std::string_view type, const QORUnicodeString& name = {}) {
    auto feature = QORCreateFeature(list.GetOwner()->GetFeatContainer(), kProductsCatalog, type, name);
    list.SetSpecObject(feature);
    return feature;
}

QORISpecObject_var Connect(const QORISpecObject_var& owner, const QORISpecObject_var& element) {
    const QORIConnector_var connector = AppendNew({owner, strConnectors}, kConnector);
    connector->SetPointedElement(element);
    return connector;
}

class QOREConnector final : public QORExtension<QORIConnector> {
public:
    QORISpecObject_var GetPointedElement() const override { return Element().GetSpecObject(); }
    void SetPointedElement(const QORISpecObject_var& element) override { Element().SetSpecObject(element); }

private:
    QORSpecAttribute Element() const { return {Self(), strElement}; }
};

class QOREPublication final : public QORExtension<QORIPrdPublication> {
public:
    QORUnicodeString GetName() const override { return QORISpecObject_var(Self())->GetName(); }
    QORISpecObject_var GetObject() const override { return QORSpecAttribute{Self(), strObject}.GetSpecObject(); }
};

class QOREAssemblyConstraint final : public QORExtension<QORIAssemblyConstraint> {
public:
    QORList<QORIConnector_var> ListConnectors() const override {
        return QORSpecAttribute{Self(), strConnectors}.GetSpecObjects();
    }
};

class QOREProductPublisher final : public QORExtension<QORIPrdObjectPublisher, QORIBloc> {
public:
    QORIPrdPublication_var Publish(const QORUnicodeString& name, const QORISpecObject_var& object) override {
        QORISpecObject_var publication = FindPublication(name);
        if (!publication) publication = AppendNew(AttributeOfReference(Self(), strPublications), kPublication, name);
        for (const auto& former : publication->ListComponents()) former->Remove();
        const bool isDirect = QORDocumentOf(object) == QORDocumentOf(publication) || object.Answers<QORICkeParm>() ||
                              object.Answers<QORIPrdPublication>();
        QORSpecAttribute{publication, strObject}.SetSpecObject(isDirect ? object : Connect(publication, object));
        return publication;
    }

    QORList<QORIPrdPublication_var> ListPublications() const override {
        return AttributeOfReference(Self(), strPublications).GetSpecObjects();
    }

    QORIPrdPublication_var FindPublication(const QORUnicodeString& name) const override {
        for (const auto& publication : ListPublications()) {
            if (publication->GetName() == name) return publication;
        }
        return nullptr;
    }

    QORIAssemblyConstraint_var AddConstraint(const QORListValQORISpecObject_var& elements) override {
        const auto constraint = AppendNew(AttributeOfReference(Self(), strConstraints), kConstraint);
        for (const auto& element : elements) Connect(constraint, element);
        return constraint;
    }

    QORList<QORIAssemblyConstraint_var> ListConstraints() const override {
        return AttributeOfReference(Self(), strConstraints).GetSpecObjects();
    }
};

const auto connectors = QORRegister<QOREConnector>("QOREConnector").On(kConnector).As<QORIConnector>();
const auto publications = QORRegister<QOREPublication>("QOREPublication").On(kPublication).As<QORIPrdPublication>();
const auto constraints =
    QORRegister<QOREAssemblyConstraint>("QOREAssemblyConstraint").On(kConstraint).As<QORIAssemblyConstraint>();
const auto publishers =
    QORRegister<QOREProductPublisher>("QOREProductPublisher").On(kProduct).As<QORIPrdObjectPublisher, QORIBloc>();

}  // namespace

QORIPrdPublication_var QORPrdPublicationOf(const QORISpecObject_var& element) {
    const QORIPrdObjectPublisher_var publisher = PrdGiveDocRootProduct(QORDocumentOf(element));
    if (!publisher) return nullptr;
    for (const auto& publication : publisher->ListPublications()) {
        if (publication->GetObject() == element) return publication;
    }
    return nullptr;
}
