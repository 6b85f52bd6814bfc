#pragma once

#include <filesystem>
#include <string>

/// The absolute path without symbolic links, so that one file has one name. An empty path stays empty.
std::filesystem::path Resolved(const std::filesystem::path& file);

std::string ReadFile(const std::filesystem::path& file);

/// Gives `file` that content. Whatever fails, and whenever the process dies, the file is either the old or the new.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);
