// Style ranges of the text areas count characters (Unicode code points), not bytes.
#pragma once

#include <string>

namespace ostrevan {

// Length in characters of UTF-8 text: every byte but a continuation byte starts one.
inline int CharacterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace ostrevan
