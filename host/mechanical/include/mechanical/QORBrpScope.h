#pragma once

#include <map>

#include "feature/QORISpecObject.h"
#include "geometry/QORTopoJournal.h"

/// One cell of a feature's result, with where it comes from and what applications have noted on it.
struct QORBrpObject {
    QORCell cell;
    /// Absent for a cell that is no face of a solid.
    std::optional<QORCellName> name;
    /// The tag of the feature that first made the cell.
    QORTag initialFeature = 0;
    /// What the feature's own report says of the cell; absent for one that it only hands on.
    std::optional<QORJournalType> reportType = {};
    std::vector<QORCell> parents = {};
    std::map<QORBytes, QORBytes> data = {};

    /// Refuses a key that is there already.
    bool PutData(const QORBytes& key, const QORBytes& value) { return data.try_emplace(key, value).second; }
    void RemoveData(const QORBytes& key) { data.erase(key); }
};

/// The naming scope of a feature's result: one node for each of its cells. It lasts until the next build.
class QORBrpScope final : public QORBaseUnknown {
public:
    /// The scope of a result without a report of its own.
    QORBrpScope(QORISpecObject_var feature, const QORBody& body);

    /// The scope that the last build of a feature has stored; null when it stored none.
    static QORHandle<QORBrpScope> StoredOn(const QORISpecObject_var& feature);

    const QORISpecObject_var& GetFeature() const { return feature_; }
    std::vector<QORBrpObject>& Nodes() { return nodes_; }
    void Record(const QORTopoJournal& report);

    /// Takes an object out of the feature's result, without putting the feature out of date.
    void RemoveAssociatedObject(const QORBaseUnknown_var& object) const;

private:
    QORISpecObject_var feature_;
    std::vector<QORBrpObject> nodes_;
};
using QORBrpScope_var = QORHandle<QORBrpScope>;

/// Writes and reads the data of a node. Numbers are little-endian; a text has its length before it.
class QORBrpStream {
public:
    explicit QORBrpStream(QORBytes bytes = {}) : bytes_{std::move(bytes)} {}

    QORBrpStream& Write16(std::uint16_t number) { return Write(number, 2); }
    QORBrpStream& Write32(std::uint32_t number) { return Write(number, 4); }
    QORBrpStream& WriteText(const QORUnicodeString& text);
    const QORBytes& GetBytes() const { return bytes_; }

    /// Past the end, all reads as 0.
    std::uint32_t Read16() { return Read(2); }
    std::uint32_t Read32() { return Read(4); }
    QORUnicodeString ReadText();

private:
    QORBrpStream& Write(std::uint32_t number, int size);
    std::uint32_t Read(int size);

    QORBytes bytes_;
    std::size_t next_ = 0;
};
