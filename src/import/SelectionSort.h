#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace cindral {

// The import's sorts: the order of a selection sort, whose exchanges decide the order of equal
// keys. For each position p, the first entry from p on whose key no later key comes strictly
// before is exchanged with entry p (whole records). `key` is computed once per entry;
// `before(a, b)` is true when key a comes strictly before key b.
//
// The same exchanges are made as by the plain selection sort, but the smallest key from p on
// is found in a tournament tree over the positions, so the sort takes n log n steps.
template <class T, class KeyOf, class Before>
void SelectionSortBy(std::vector<T>& items, KeyOf key, Before before) {
    using Key = decltype(key(items.front()));
    const std::size_t n = items.size();
    if (n < 2) return;
    std::vector<Key> keys;
    keys.reserve(n);
    for (const T& item : items) keys.push_back(key(item));
    // Leaves at size + position; an inner node holds the position of the first smallest key
    // under it, or n when none of its positions is left.
    std::size_t size = 1;
    while (size < n) size *= 2;
    std::vector<std::size_t> tree(2 * size, n);
    const auto better = [&](std::size_t a, std::size_t b) {
        if (a == n) return b;
        if (b == n) return a;
        return before(keys[b], keys[a]) ? b : a;  // a comes first: it stays unless b is strictly before
    };
    for (std::size_t i = 0; i < n; ++i) tree[size + i] = i;
    for (std::size_t node = size - 1; node >= 1; --node) tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    const auto update = [&](std::size_t position, std::size_t value) {
        std::size_t node = size + position;
        tree[node] = value;
        for (node /= 2; node >= 1; node /= 2) tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (std::size_t p = 0; p + 1 < n; ++p) {
        update(p, n);  // positions before p are done; the root now covers p + 1 .. n - 1
        std::size_t c = tree[1];
        if (c != n && before(keys[c], keys[p])) {
            std::swap(items[p], items[c]);
            std::swap(keys[p], keys[c]);
            update(c, c);  // position c now holds what was at p
        }
    }
}

}  // namespace cindral
