#pragma once

/// While one lives, the user's actions are being captured or replayed, and must not depend on what is shown.
class [[nodiscard]] QORRecord {
public:
    QORRecord();
    QORRecord(const QORRecord&) = delete;
    QORRecord& operator=(const QORRecord&) = delete;
    ~QORRecord();

    static bool IsRunning();
};
