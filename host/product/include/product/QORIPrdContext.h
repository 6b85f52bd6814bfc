#pragma once

#include "product/QORIProduct.h"

/// The assembly in which the part of a product is designed. An instance has the context of its reference.
class QORIPrdContext : public QORInterface {
public:
    struct Context {
        /// The instance of the part, and the reference under which that lies. Both are null while they are not loaded.
        QORIProduct_var instance, root;
    };

    /// Absent when it has none.
    virtual std::optional<Context> GetContext(QORLinkAccess access) const = 0;
    virtual void SetContext(const std::optional<Context>& context) = 0;
};
using QORIPrdContext_var = QORHandle<QORIPrdContext>;

/// The user's choices for design in context.
struct QORMmuPartInfrastructureSettings {
    /// Whether what a part takes from another keeps its link. Without, it is isolated.
    bool keepsLinks = true;
    /// Whether the context of a part is the outermost assembly, rather than the smallest that will do.
    bool usesRootContext = true;
    /// Whether such links are of the reference kind even in an assembly.
    bool prefersReferenceLinks = false;

    static QORMmuPartInfrastructureSettings& Current();
};

/// In visualisation mode, an instance has not loaded the document of its reference.
enum class QORWorkMode { VisualizationMode, EditMode };

class QORPrdWorkModeServices {
public:
    static QORWorkMode GetWorkMode(const QORIProduct_var& product);
    /// Loads all that lies under a product.
    static void SwitchToEditMode(const QORIProduct_var& product);
};
