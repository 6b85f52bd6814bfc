#include "Products.h"
#include "document/QORDocumentLinks.h"
#include "feature/QORStartUp.h"
#include "product/QORIPrdContext.h"

namespace {

constexpr std::string_view kContext = "DesignContext";

const QORUnicodeString strContext = "Context";
const QORUnicodeString strInstance = "Instance";
const QORUnicodeString strRoot = "Root";

class QOREProductContext final : public QORExtension<QORIPrdContext> {
public:
    std::optional<Context> GetContext(QORLinkAccess access) const override {
        const QORISpecObject_var context = AttributeOfReference(Self(), strContext).GetSpecObject();
        if (!context) return std::nullopt;
        return Context{QORReadLink({context, strInstance}, access), QORReadLink({context, strRoot}, access)};
    }

    void SetContext(const std::optional<Context>& context) override {
        const QORSpecAttribute holder = AttributeOfReference(Self(), strContext);
        if (const auto former = holder.GetSpecObject()) former->Remove();
        if (!context) return;
        const auto feature = QORCreateFeature(holder.GetOwner()->GetFeatContainer(), kProductsCatalog, kContext);
        QORSpecAttribute{feature, strInstance}.SetSpecObject(context->instance);
        QORSpecAttribute{feature, strRoot}.SetSpecObject(context->root);
        holder.SetSpecObject(feature);
    }
};

class QOREContextLink final : public QORExtension<QORAttributeExternalLink> {
public:
    QORResult GetLinkName(QORUnicodeString& name) override {
        name = QORLinkNames::kContext;
        return QORResult::Ok;
    }

    /// The two links go together, so that a context is never half loaded.
    QORResult GetLinkedObject(QORBaseUnknown_var& object, QORLinkAccess access) override {
        QORReadLink({Self(), strRoot}, access);
        return QORAttributeExternalLink::GetLinkedObject(object, access);
    }

private:
    QORSpecAttribute LinkAttribute() const override { return {Self(), strInstance}; }
};

const auto contexts = QORRegister<QOREProductContext>("QOREProductContext").On(kProduct).As<QORIPrdContext>();
const auto links = QORRegister<QOREContextLink>("QOREContextLink").On(kContext).As<QORIExternalLink>();

}  // namespace

QORMmuPartInfrastructureSettings& QORMmuPartInfrastructureSettings::Current() {
    static QORMmuPartInfrastructureSettings settings;
    return settings;
}

QORWorkMode QORPrdWorkModeServices::GetWorkMode(const QORIProduct_var& product) {
    const bool isLoaded = !QORSpecAttribute{product, strReference}.GetFarLink();
    return isLoaded ? QORWorkMode::EditMode : QORWorkMode::VisualizationMode;
}

void QORPrdWorkModeServices::SwitchToEditMode(const QORIProduct_var& product) {
    // Reading the components of an instance loads its reference.
    if (product) product->GetAllChildren();
}
