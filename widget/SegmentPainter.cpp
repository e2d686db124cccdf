// SPDX-License-Identifier: MIT
#include "SegmentPainter.h"

#include <QPainter>

#include "StripPainter.h"

namespace calstrip {

// Cuts the exposed region down to each segment and has paintStrip draw that part in the segment's
// own coordinates.
void paintSegments(QPainter& painter, const QRegion& exposed, const StripSegments& segments,
                   const std::vector<StripPicture>& pictures, const QStyle& style, const QWidget* widget)
{
    for (int segment = 0; segment < segments.count() && segment < static_cast<int>(pictures.size()); ++segment) {
        const QRegion own = exposed.intersected(segments.segmentRect(segment));
        if (own.isEmpty())
            continue;
        const QPoint origin = segments.origin(segment);
        painter.save();
        // Painter and region shift by opposite amounts: with an origin of (300, 0), exposed x 320
        // reaches paintStrip as 20 and lands at 320 again.
        painter.translate(origin);
        paintStrip(painter, own.translated(-origin), segments.geometry(segment),
                   pictures[static_cast<std::size_t>(segment)], style, widget);
        painter.restore();
    }
}

}  // namespace calstrip
