/*
 * Opens a window that compares a placed instance with its reference, and finds that window again
 * later. The factory, which part containers answer, makes the window and hands it to the editor;
 * the service then searches the editor's windows for the one that holds a given comparison. A
 * comparison is under way for exactly as long as its window exists.
 */
#include "templates/QORIUdfComparison.h"

#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORDictionary.h"

namespace {

constexpr std::string_view kComparisonWindow = "QORUdfComparisonWindow";

class ComparisonWindow final : public QORBaseUnknown, public QORIUdfComparisonWindow {
public:
    explicit ComparisonWindow(QORIUdfComparison_var comparison)
        : QORBaseUnknown{QORLateType::Named(kComparisonWindow)}, comparison_{std::move(comparison)} {
        // The parameter has been moved from by now, so the call goes through the member. The
        // comparison must not be null.
        comparison_->BeginComparison();
    }

    ~ComparisonWindow() override {
        if (comparison_) comparison_->EndComparison();
    }

    const QORIUdfComparison_var& GetComparison() const override { return comparison_; }
    const QORUnicodeString& GetTitle() const override { return title_; }
    void SetTitle(QORUnicodeString title) override { title_ = std::move(title); }

private:
    QORIUdfComparison_var comparison_;
    QORUnicodeString title_;
};

class QOREUdfComparisonFactory final : public QORExtension<QORIUdfComparisonFactory> {
public:
    QORIUdfComparisonWindow_var CreateComparisonWindow(const QORIUdfComparison_var& comparison,
                                                       QORFrmEditor& editor) override {
        // Both sides must have a part before the window is made, because making it already begins
        // the comparison. When one has none, the answer is null and there is nothing to end.
        for (const QORUdfSide side : {QORUdfSide::Instance, QORUdfSide::Reference}) {
            if (QORIPrtPart_var part; Failed(comparison->GetComparedPart(side, part))) return nullptr;
        }
        QORIUdfComparisonWindow_var window = QORMake<ComparisonWindow>(comparison);
        editor.OpenWindow(window);
        return window;
    }
};

const auto windows = QORRegisterImplementation<ComparisonWindow>("QORUdfComparisonWindow")
                         .On(kComparisonWindow)
                         .As<QORIUdfComparisonWindow>();
const auto factories =
    QORRegister<QOREUdfComparisonFactory>("QOREUdfComparisonFactory").On(kPartContainer).As<QORIUdfComparisonFactory>();

}  // namespace

// Brings forward the first window that holds this comparison. `Fail` means that the editor has
// none, so the caller may have to open one.
QORResult QORUdfComparisonWindowServices::BringComparisonWindowToFront(const QORIUdfComparison_var& comparison,
                                                                       const QORFrmEditor& editor) {
    // A window of another sort gives a null handle here and is passed over.
    for (const QORIUdfComparisonWindow_var window : editor.GetWindows()) {
        if (!window || window->GetComparison() != comparison) continue;
        QORFrmLayout::SetCurrentWindow(window);
        return QORResult::Ok;
    }
    return QORResult::Fail;
}
