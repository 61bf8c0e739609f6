// The frame of a scroll area (the multi-line box, the list box) on whole device pixels.
#pragma once

class QAbstractScrollArea;

namespace forms::detail {

// At a fractional scale the style's one-pixel frame line falls between two device pixels, and
// the box's inside, painted after it, may cover it whole: a white box then vanishes on a white
// window. From then on `box` draws its frame on the outermost device pixels that it covers,
// where its inside never reaches; at whole scales the style draws it as before.
void keepFrameOnDevicePixels(QAbstractScrollArea* box);

}  // namespace forms::detail
