#include "WZMUtilities/QORUdfCatalog.h"
#include "catalog/CatalogChapters.h"
#include "document/QORDocumentServices.h"
#include "runtime/QORScopeExit.h"

namespace {

QORDocument_var OpenCatalog(const std::filesystem::path& path, QORCatalogOpening opening) {
    if (opening == QORCatalogOpening::Open) return QORDocumentServices::Open(path);
    auto catalog = QORDocumentServices::New(kCatalogDocument);
    catalog->Rename(path.string());
    return catalog;
}

}  // namespace

QORResult SaveInCatalog(const QORUnicodeString& path, const QORIContainer_var& container, QORCatalogOpening opening,
                        const QORUnicodeString& rootName, QORCatalogSaving saving) {
    const std::filesystem::path file = path.Utf8();
    const auto openBefore = QORDocumentServices::ListDocuments();
    try {
        const auto catalog = OpenCatalog(file, opening);
        const bool wasOpen = openBefore.Contains(catalog);
        const QORScopeExit close{[&] {
            try {
                if (!wasOpen) QORDocumentServices::Close(catalog);
            } catch (const QORError&) {
                // A catalog that something else keeps locked stays open; it was saved or left as it was already.
            }
        }};
        // Nothing is saved unless the whole filling went through, so that a file that was there stays as it was.
        if (!catalog.IsAKindOf(kCatalogDocument) || !catalog->GetMainContainer()) return QORResult::Fail;
        const auto chapters = catalog->GetMainContainer();
        // A catalog that was open already must also hold in memory what it held before.
        const QORListValQORISpecObject_var before = chapters->ListMembers();
        QORScopeExit removeMade{[&] {
            QORListValQORISpecObject_var made = chapters->ListMembers();
            for (const auto& feature : std::views::reverse(made)) {
                if (feature && !before.Contains(feature)) QORTry([&] { feature->Remove(); });
            }
        }};
        if (Failed(QORUdfFillCatalogChapters(container, chapters, rootName))) return QORResult::Fail;
        if (saving == QORCatalogSaving::Save) QORDocumentServices::SaveAs(catalog, file);
        removeMade.Dismiss();
        return QORResult::Ok;
    } catch (const QORError&) {
        return QORResult::Fail;
    }
}
