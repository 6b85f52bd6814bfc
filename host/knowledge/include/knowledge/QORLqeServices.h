#pragma once

/// Where the instantiation of a template stands, for knowledge that must not react to half-made features.
enum class QORLqePhase {
    Finished = -1,
    Idle = 0,
    /// Features are being made, copied or rewritten.
    Copying = 1,
    /// The copies are there, and their parameters and relations are being brought in line.
    Valuating = 2,
};

class QORLqeServices {
public:
    static void TemplateInstantiation(QORLqePhase phase);
    static QORLqePhase GetPhase();
};

/// Keeps a phase open until the end of the scope. Inside another open phase, it then goes back to that one.
class [[nodiscard]] KnowledgePhase {
public:
    using enum QORLqePhase;

    explicit KnowledgePhase(QORLqePhase phase, QORLqePhase closeWith = Idle)
        : closeWith_{QORLqeServices::GetPhase() > Idle ? QORLqeServices::GetPhase() : closeWith} {
        QORLqeServices::TemplateInstantiation(phase);
    }
    KnowledgePhase(const KnowledgePhase&) = delete;
    KnowledgePhase& operator=(const KnowledgePhase&) = delete;
    ~KnowledgePhase() { QORLqeServices::TemplateInstantiation(closeWith_); }

private:
    QORLqePhase closeWith_;
};
