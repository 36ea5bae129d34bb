#pragma once
// Save files that an editor wrote as UTF-16 (with its byte order mark, as some Windows
// editors do) read as the same text in UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The UTF-8 text of `bytes` when they open with a UTF-16 byte order mark (either byte
// order), without the mark; nothing for any other bytes. A half of a surrogate pair without
// its other half becomes U+FFFD; a last odd byte is dropped.
std::optional<std::string> utf16ToUtf8(std::string_view bytes);

// Whether `bytes` open with a UTF-16 byte order mark (either byte order).
bool startsWithUtf16Mark(std::string_view bytes);

}  // namespace orv
