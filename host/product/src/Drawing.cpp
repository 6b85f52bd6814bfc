#include "Products.h"
#include "feature/QORStartUp.h"
#include "product/QORIDrawing.h"

namespace {

constexpr std::string_view kDrawing = "Drawing";

const QORUnicodeString strSubjects = "Subjects";

class QOREDrawing final : public QORExtension<QORIDrawing> {
public:
    void AddSubject(const QORISpecObject_var& subject) override { Subjects().SetSpecObject(subject); }
    QORListValQORISpecObject_var ListSubjects() const override { return Subjects().GetSpecObjects(); }

private:
    QORSpecAttribute Subjects() const { return {Self(), strSubjects}; }
};

class QOREDrawingDocumentInit final : public QORExtension<QORInit> {
public:
    void Init() override {
        const QORDocument_var document = Self();
        document->AddRoot(
            QORCreateFeature(document->AddContainer(kFeatureContainer, "Drawing"), kProductsCatalog, kDrawing));
    }

    bool IsComplete() override {
        return !QORThoseAnswering<QORIDrawing>(QORDocument_var(Self())->GetRoots()).IsEmpty();
    }
};

[[maybe_unused]] const QORLateType& documentType = QORLateType::Declare(kDrawingDocument, kDocument);

const auto drawings = QORRegister<QOREDrawing>("QOREDrawing").On(kDrawing).As<QORIDrawing>();
const auto documents =
    QORRegister<QOREDrawingDocumentInit>("QOREDrawingDocumentInit").On(kDrawingDocument).As<QORInit>();

}  // namespace
