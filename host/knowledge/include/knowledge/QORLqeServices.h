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

/// The knowledge layer hears each step of an instantiation open and close. Steps nest: `Copying` and `Valuating` open
/// one, `Idle` closes the innermost, and `Finished` closes it and tells that an instantiation has ended.
class QORLqeServices {
public:
    static void TemplateInstantiation(QORLqePhase phase);
    /// The innermost open step; with none open, how the last one closed.
    static QORLqePhase GetPhase();
    /// How many times an instantiation was told to have ended, over the life of the process.
    static int CountFinished();
};

/// Keeps a phase open until the end of the scope, and closes it with `closeWith`.
class [[nodiscard]] KnowledgePhase {
public:
    using enum QORLqePhase;

    explicit KnowledgePhase(QORLqePhase phase, QORLqePhase closeWith = Idle) : closeWith_{closeWith} {
        QORLqeServices::TemplateInstantiation(phase);
    }
    KnowledgePhase(const KnowledgePhase&) = delete;
    KnowledgePhase& operator=(const KnowledgePhase&) = delete;
    ~KnowledgePhase() { QORLqeServices::TemplateInstantiation(closeWith_); }

private:
    QORLqePhase closeWith_;
};
