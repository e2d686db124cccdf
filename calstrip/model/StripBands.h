// SPDX-License-Identifier: MIT
#pragma once
// The three bands of a strip of height H, from the top: the caption band above the line at
// H / 3, the day band down to the line at H - H / 3, and the selection band below that.

namespace calstrip {

struct StripBands {
    int CaptionBottom = 0;  // the row of the line under the caption band
    int DayBandBottom = 0;  // the row of the line over the selection band
    int Height = 0;

    static StripBands Of(int height) { return {height / 3, height - height / 3, height}; }

    // The rows of the band a drag draws, its outline included (Bottom just outside).
    int DragTop() const { return DayBandBottom + 1; }
    int DragBottom() const { return Height - 2; }
    // The rows that selected days fill: one inside the drag band's outline each side.
    int FillTop() const { return DayBandBottom + 2; }
    int FillBottom() const { return Height - 3; }
};

}  // namespace calstrip
