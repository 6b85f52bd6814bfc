#pragma once

#include <unordered_set>

#include "geometry/QORBody.h"
#include "geometry/QORSoftwareConfiguration.h"

enum class QORJournalType {
    /// The last cell counts as made by the operation.
    Creation = 21,
    /// It carries on the first cells.
    Modification = 23,
};

/// Tells where the cells of a new body come from. A copy has no names but those that its journal brings over.
struct QORTopoJournal {
    struct Item {
        std::vector<QORCell> firstObjects;
        QORCell lastObject;
        QORJournalType type = QORJournalType::Modification;
        /// What the operation says about the step.
        std::optional<std::string> information = {};
    };

    std::vector<Item> items;
    /// The cells that the new body shares with the old.
    std::vector<QORCell> noCopy;

    /// `result` with the names that this journal brings over from `source`.
    QORBody_var Name(const QORBody& result, const QORBody& source) const;
};

/// Copies a whole body.
class QORCloneManager {
public:
    void Add(QORBody_var body) { body_ = std::move(body); }
    /// Asks for a cell of the body to be reported.
    void Add(QORCell cell) { reported_.insert(cell); }

    void Run();
    /// Null before `Run`.
    const QORBody_var& ReadImage() const { return image_; }
    void Report(QORTopoJournal& journal, QORJournalType type) const;

private:
    QORBody_var body_;
    QORBody_var image_;
    std::unordered_set<QORCell> reported_;
    std::vector<std::pair<QORCell, QORCell>> images_;
};

class QORMfTopoServices {
public:
    /// A body that has copies of the chosen faces, and shares all others. Throws for a configuration that is newer
    /// than these algorithms.
    static QORBody_var DuplicateBody(const QORBody& body, const std::unordered_set<QORCell>& faces,
                                     QORTopoJournal& journal, const QORSoftwareConfiguration& configuration);
};

class QORMfJournalToolsBox {
public:
    /// Notes in the journal the cells that two bodies share.
    static void ManageNoCopy(QORTopoJournal& journal, const QORBody& source, const QORBody& result);
};
