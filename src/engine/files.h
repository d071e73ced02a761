#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plinkadoo {

/// At most `limit` bytes of a file; nothing if it cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t limit);

/// Replaces a file whole or not at all, whatever crashes or fills up meanwhile.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Where a file's next version is written. There is one such place, so that drafts cannot pile up.
std::filesystem::path draftOf(const std::filesystem::path& file);
/// Syncs the draft and renames it over the file. If that fails, the draft is discarded.
bool commitDraft(const std::filesystem::path& file);
void discardDraft(const std::filesystem::path& file);

}  // namespace plinkadoo
