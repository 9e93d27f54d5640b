// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The block-size rule stated on its own terms, to hold the search loop against.

#include <algorithm>
#include <vector>

namespace rules {

inline int expectedBlockSize(int pages, int lower, int upper)
{
    if (lower == upper)
        return upper;
    std::vector<int> candidates; // upper down to lower + 1; the lower limit is never tried
    for (int c = upper; c > lower; --c)
        candidates.push_back(c);

    const auto divides = [pages](int c) { return pages % (4 * c) == 0; };
    std::vector<int> exact;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(exact), divides);
    if (!exact.empty())
        return *std::max_element(exact.begin(), exact.end());

    // Otherwise the last block closest to full: fewest sheets short, the larger size on a tie.
    const auto shortBy = [pages](int c) { return c - (pages % (4 * c) + 3) / 4; };
    return *std::min_element(candidates.begin(), candidates.end(), [&](int a, int b) {
        return shortBy(a) != shortBy(b) ? shortBy(a) < shortBy(b) : a > b;
    });
}

} // namespace rules
