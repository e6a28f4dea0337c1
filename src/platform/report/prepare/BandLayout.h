#pragma once

#include <vector>

#include "platform/report/prepared/PreparedItem.h"

// A band as it prints this time: its height and its items, placed relative
// to the band's top left corner.
struct BandLayout {
    double height = 0; // mm
    std::vector<PreparedItem> items;

    // Splits off the part above `cut` (mm from the top) and keeps the rest,
    // moved up to start at 0. Texts split between lines; backgrounds split in
    // two; anything else that crosses the cut moves whole to the rest.
    BandLayout takeTop(double cut);
};
