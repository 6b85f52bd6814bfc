#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A file and the content that it is to hold.
struct FileContent {
    std::filesystem::path file;
    std::string content;
};

/// Gives every file its content, or none of them: whatever fails, and whenever the process dies, either each file holds
/// what it held before or every one holds its new content, once `FinishInterruptedSaves` has run over their folders.
/// Each file is written and synced beside itself first; a journal, made durable in one renaming, then tells the new
/// contents to replace the old. A failure throws a framework error that says which files were saved and which not.
void ReplaceFiles(const std::vector<FileContent>& files);

/// Ends the saves of several files that a dead process left in `folder`: one whose journal was made durable is carried
/// through, any other is undone. Nothing here fails: what cannot be done now is done at the next call.
void FinishInterruptedSaves(const std::filesystem::path& folder) noexcept;

/// The same, once in the life of the process for each folder: what opening a document does.
void FinishInterruptedSavesOnce(const std::filesystem::path& folder) noexcept;
