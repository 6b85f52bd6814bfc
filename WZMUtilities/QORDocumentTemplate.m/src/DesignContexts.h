#pragma once

#include "DocumentSet.h"
#include "product/QORIPrdContext.h"

/// One input of a document template while it is being placed.
struct DocumentInput {
    QORISpecObject_var old;
    QORUnicodeString role;
    /// Whether its link is of the reference kind, which needs no context.
    bool isReference = false;

    /// What stands for the new input in the new documents, and its path; what the caller picked for it.
    QORISpecObject_var chosen = {};
    QORPathElement chosenPath = {}, pick = {};
    bool wasMatchedByName = false;

    /// What the new documents use at present.
    const QORISpecObject_var& Current() const { return chosen ? chosen : old; }
};
using DocumentInputs = QORList<DocumentInput>;

/// Whether the link of an input is of the reference kind.
bool IsRefRef(const QORBaseUnknown_var& input);

/// The inputs that lie in the document of a part.
struct InputsOfPart {
    QORListValQORBaseUnknown_var inputs;
    /// How many of them have a link of the reference kind.
    int references = 0;
};
InputsOfPart FindInputsOfPart(const QORBaseUnknown_var& part, const DocumentInputs& inputs);

/// Gives the parts of a placed template their design contexts in the destination.
class DesignContexts {
public:
    /// Finds the parts that need one, before anything is changed.
    DesignContexts(const QORPathElement& destination, const QORIProduct_var& templateProduct,
                   const DocumentInputs& inputs, const DocumentSet& documents);

    /// The user's choices when the destination was set.
    const QORMmuPartInfrastructureSettings& Settings() const { return settings_; }
    /// Whether the parts that hold inputs need a context, and no product of the destination can be one.
    bool LacksContext() const { return lacksContext_; }

    /// Moves the parts, or isolates their inputs and `unusedLinks` when they are to have no context.
    void ChangeContext(const QORIProduct_var& newInstance, const QORListValQORBaseUnknown_var& unusedLinks);
    /// Narrows each context to the smallest assembly that holds the part and the sources of its inputs.
    void ChangeContextForOptimalContext(const QORIProduct_var& root, const DocumentInputs& inputs) const;

private:
    QORMmuPartInfrastructureSettings settings_ = QORMmuPartInfrastructureSettings::Current();
    QORIProduct_var context_;
    bool lacksContext_ = false;
    QORList<QORIPrtPart_var> partsWithInputs_, contextualParts_, partsForOptimalContext_;
    QORListValQORBaseUnknown_var linksToIsolate_;
};

/// How far `Isolate` goes.
enum class IsolationMode {
    /// Every external link of the documents of the objects.
    WholeDocuments = 0,
    /// The link of each object that has one.
    Objects = 1,
};

/// Breaks links: those of the objects, or all those of their documents.
void Isolate(const QORListValQORBaseUnknown_var& objects, IsolationMode mode = IsolationMode::Objects);
