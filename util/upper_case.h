#pragma once
// Upper case of UTF-8 text by invariant rules, one code point to one code point: ASCII, Latin-1,
// Latin Extended-A, Greek, Cyrillic and full-width Latin letters change; everything else
// (other scripts, 'ß', bytes that are not valid UTF-8) is copied as it is.
#include <string>
#include <string_view>

namespace clackworks {

std::string ToUpperInvariant(std::string_view text);

}  // namespace clackworks
