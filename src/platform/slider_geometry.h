// Where the parts of a horizontal slider lie: two narrow arrow buttons at the
// ends, the track between them and a small thumb, so that the thumb travels
// most of the slider's width even on the narrowest sliders.
#pragma once

namespace ostrevan {

struct SliderSpan {
    int left = 0;
    int width = 0;
    int Right() const { return left + width; }
};

struct SliderParts {
    SliderSpan decrease;  // the arrow at the left end, one line step down
    SliderSpan track;     // between the arrows
    SliderSpan thumb;
    SliderSpan increase;  // the arrow at the right end, one line step up
    int Travel() const { return track.width - thumb.width; }
};

// The parts of a slider `width` x `height` pixels whose thumb stands at
// `position` in minimum..maximum.
SliderParts SliderGeometry(int width, int height, int minimum, int maximum, int position);

}  // namespace ostrevan
