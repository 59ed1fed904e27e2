#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace cindral {

// The import's sorts: a selection sort whose exchanges decide the order of equal keys. For
// each position p, the first entry from p on whose key no later key comes strictly before is
// exchanged with entry p (whole records). `key` is computed once per entry; `before(a, b)` is
// true when key a comes strictly before key b.
template <class T, class KeyOf, class Before>
void SelectionSortBy(std::vector<T>& items, KeyOf key, Before before) {
    using Key = decltype(key(items.front()));
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const T& item : items) keys.push_back(key(item));
    for (std::size_t p = 0; p + 1 < items.size(); ++p) {
        std::size_t c = p;
        for (std::size_t j = p + 1; j < items.size(); ++j) {
            if (before(keys[j], keys[c])) c = j;
        }
        if (c != p) {
            std::swap(items[p], items[c]);
            std::swap(keys[p], keys[c]);
        }
    }
}

}  // namespace cindral
