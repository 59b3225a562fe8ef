// One page of a paged document, recorded as a picture to be shown at any
// zoom. The preview records only the page it shows: recording the whole
// class set (up to some thousand pages) on each change kept the window busy
// for seconds.
#pragma once

#include <QPicture>
#include <QSizeF>

#include <functional>

class QPagedPaintDevice;

namespace sheet_app {

struct PagePicture {
    QPicture picture;  // in points, from the paper's corner
    QSizeF size;       // the paper, in points
};

// Page `index` (from 0) of what `paint` paints on a paged device, whose
// paper `paint` sets. What it paints on the pages before is dropped, and
// the device refuses a page after it, which ends the painting there.
PagePicture RecordPage(int index, const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace sheet_app
