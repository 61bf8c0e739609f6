// The one rule for an "&" in a caption (access_key.h).
#include "core/access_key.h"

namespace forms::core {

String shownCaption(std::u16string_view caption) {
    String shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

bool hasAccessKey(std::u16string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == u'&' && caption[++i] != u'&') return true;
    return false;
}

}  // namespace forms::core
