#pragma once

/// The operations of the host that a test can make fail, to prove that their callers undo what they began.
enum class QORFaultSite {
    /// A new feature in a container; the copier makes its copies so as well.
    FeatureCreation,
    /// The move of links, or of an input, onto another element.
    Replacement,
    /// The build of one feature within an update.
    Build,
};

/// Makes the `failing`-th operation at a site fail, counted from here, until the end of the scope; 0 only counts.
/// It is for tests. One switch at a time serves a site: a nested one takes over until its own scope ends.
class [[nodiscard]] QORFaultOverride {
public:
    QORFaultOverride(QORFaultSite site, int failing);
    QORFaultOverride(const QORFaultOverride&) = delete;
    QORFaultOverride& operator=(const QORFaultOverride&) = delete;
    ~QORFaultOverride();

    /// How many operations the site has begun since the switch was set.
    int Count() const { return count_; }
    bool HasFailed() const { return failing_ > 0 && count_ >= failing_; }

private:
    friend bool QORFaultAt(QORFaultSite site);

    QORFaultSite site_;
    int failing_;
    int count_ = 0;
    QORFaultOverride* outer_;
};

/// Called by the host as an operation at `site` begins: true when that one is to fail.
bool QORFaultAt(QORFaultSite site);

/// What an operation that was made to fail throws, when failing is throwing there.
[[noreturn]] void QORThrowInjectedFault(QORFaultSite site);
