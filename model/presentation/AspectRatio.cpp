/*
 * Maps a slide shape to its design canvas, 1920 by 1080 for 16:9.
 */
#include "model/presentation/AspectRatio.h"

namespace qm {

SlideSize canvasSize(AspectRatio ratio)
{
    // There is no default branch, so a compiler can warn when a new shape is not handled here.
    switch (ratio) {
    case AspectRatio::SixteenByNine:
        break;
    }
    return {1920, 1080};
}

} // namespace qm
