/*
 * Keeps a table of the cells of a feature's body, with the name and maker of each, and packs
 * numbers and text into bytes. The constructor fills the table, and Record later adds from a
 * journal how the cells came about. The stream has no marks between values, so they must be read
 * in the order and sizes in which they were written.
 */
#include "mechanical/QORBrpScope.h"

namespace {

const QORLateType& scopeType = QORLateType::Named("QORBrpScope");

}  // namespace

QORBrpScope::QORBrpScope(QORISpecObject_var feature, const QORBody& body)
    : QORBaseUnknown{scopeType}, feature_{std::move(feature)} {
    const auto list = body.ListNames();
    const std::unordered_map<QORCell, QORCellName> names{list.begin(), list.end()};
    for (const QORCell cell : body.GetExpectedCellsForReporting()) {
        const auto name = names.find(cell);
        // A cell without a name is put down to this feature. A named one keeps the maker from its
        // name, which can be another feature.
        nodes_.push_back(name == names.end() ? QORBrpObject{cell, std::nullopt, feature_->GetTag()}
                                             : QORBrpObject{cell, name->second, name->second.maker});
    }
}

QORBrpScope_var QORBrpScope::StoredOn(const QORISpecObject_var& feature) {
    for (QORBrpScope_var scope : feature->GetImplementationValue()) {
        if (scope) return scope;
    }
    return nullptr;
}

void QORBrpScope::Record(const QORTopoJournal& report) {
    std::unordered_map<QORCell, const QORTopoJournal::Item*> items;
    // Keyed by the resulting object. If two items end in the same cell, the later one counts.
    for (const auto& item : report.items) items[item.lastObject] = &item;
    for (QORBrpObject& node : nodes_) {
        const auto item = items.find(node.cell);
        // A cell that the journal does not mention keeps what was recorded before.
        if (item == items.end()) continue;
        node.reportType = item->second->type;
        node.parents = item->second->firstObjects;
    }
}

void QORBrpScope::RemoveAssociatedObject(const QORBaseUnknown_var& object) const {
    auto results = feature_->GetImplementationValue();
    results.RemoveValue(object);
    feature_->SetImplementationValue(std::move(results));
}

QORBrpStream& QORBrpStream::Write(std::uint32_t number, int size) {
    // The lowest byte goes first: 0x1234 with size 2 becomes 0x34, 0x12. Higher bytes that do not
    // fit are dropped, and size must not exceed 4.
    for (int byte = 0; byte < size; ++byte) bytes_.push_back(static_cast<std::uint8_t>(number >> 8 * byte));
    return *this;
}

std::uint32_t QORBrpStream::Read(int size) {
    std::uint32_t number = 0;
    // At the end of the data the bytes still missing count as zero, and no error is raised.
    for (int byte = 0; byte < size && next_ < bytes_.size(); ++byte)
        number |= std::uint32_t{bytes_[next_++]} << 8 * byte;
    return number;
}

QORBrpStream& QORBrpStream::WriteText(const QORUnicodeString& text) {
    // The length counts UTF-8 bytes, not characters, as ReadText takes that many bytes.
    Write32(static_cast<std::uint32_t>(text.Utf8().size()));
    bytes_.insert(bytes_.end(), text.Utf8().begin(), text.Utf8().end());
    return *this;
}

QORUnicodeString QORBrpStream::ReadText() {
    std::string text;
    // A length beyond the end of the data gives a shorter text.
    for (std::uint32_t left = Read32(); left > 0 && next_ < bytes_.size(); --left)
        text += static_cast<char>(bytes_[next_++]);
    return text;
}
