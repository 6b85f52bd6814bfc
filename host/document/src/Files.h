#pragma once

#include <filesystem>
#include <string>

/// The absolute path without symbolic links, so that one file has one name. An empty path stays empty.
std::filesystem::path Resolved(const std::filesystem::path& file);

std::string ReadFile(const std::filesystem::path& file);
