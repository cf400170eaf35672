// The step buttons beside the sliders and the arrow-head helper.
#include <cmath>

#include "app/tamrel.h"
#include "platform/arrow_head.h"

namespace ostrevan {

// Only the sign of step counts: on a slider of 0..100, step -5 at value 50 gives 49, and step +1
// at value 100 leaves 100. Step 0 changes nothing.
bool Tamrel::StepSlider(ScrollBar& slider, int step) {
    // Limits and value are read at the click; one click is at most one unit.
    if (step < 0 && slider.Minimum() < slider.Value())
        slider.SetValue(slider.Value() - 1);
    else if (step > 0 && slider.Value() < slider.Maximum())
        slider.SetValue(slider.Value() + 1);
    // Every click returns false, and the MouseDown handlers pass this on unchanged.
    return false;
}

// Draws a left-pointing triangle: the apex is at the middle of the left edge and the upright side
// is at x = W - 2. For W = 20, H = 16 the lines run from (0,8) to (18,0) and to (19,16), with the
// side at x = 18. A "-" sits right of centre.
void Tamrel::DrawDecreaseButton(Graphics& g) {
    const double W = g.Width();
    const double H = g.Height();
    g.ForeColor = RGB(100, 100, 100);
    g.PenWidth = 2;
    g.DrawLine(0, H / 2, W - 2, 0);
    g.DrawLine(0, H / 2, W - 1, H);
    g.DrawLine(W - 2, 0, W - 2, H);
    g.TextFont = "Helvetica";
    g.TextSize = 10;
    g.DrawString("-", W / 2 + 2, H / 2 + 3, 0);
}

// Mirror of the decrease button: the apex is at (W - 2, H/2) and the base is at x = 0, with a "+"
// left of centre.
void Tamrel::DrawIncreaseButton(Graphics& g) {
    const double W = g.Width();
    const double H = g.Height();
    g.ForeColor = RGB(100, 100, 100);
    g.PenWidth = 2;
    g.DrawLine(0, H - 1, W - 2, H / 2);
    g.DrawLine(0, 0, W - 2, H / 2);
    g.DrawLine(0, 0, 0, H);
    g.TextFont = "Helvetica";
    g.TextSize = 10;
    g.DrawString("+", W / 2 - 7, H / 2 + 3, 0);
}

// Stores the four endpoints from the free function in aX1, aY1, aX2 and aY2, for later drawing
// calls to read; atm.DtR is passed through as it is.
void Tamrel::CalculateArrowHead(double direction) {
    const ArrowHead h = ostrevan::CalculateArrowHead(direction, atm.DtR);
    aX1 = h.aX1;
    aY1 = h.aY1;
    aX2 = h.aX2;
    aY2 = h.aY2;
}

// All decrease buttons share one drawing, all increase buttons another.
void Tamrel::SfcTempDecreaseCanvasC_Paint(Graphics& g) { DrawDecreaseButton(g); }
// The paint handlers of every step button on pages B, C, D and E forward to one of the two
// drawings above.
void Tamrel::SfcTempIncreaseCanvasC_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::AltitudeDecreaseCanvasC_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::AltitudeIncreaseCanvasC_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::SfcTdDecreaseCanvasC_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTdIncreaseCanvasC_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::SfcTempDecreaseCanvasD_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTempIncreaseCanvasD_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::SfcTdDecreaseCanvasD_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTdIncreaseCanvasD_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::PressureDecreaseCanvasB_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::PressureIncreaseCanvasB_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::SfcTempIncreaseCanvasB_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::SfcTempDecreaseCanvasB_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::WaterPercentIncreaseCanvasB_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::WaterPercentDecreaseCanvasB_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTempDecreaseCanvasE_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTempIncreaseCanvasE_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::MtnHeightIncreaseCanvasE_Paint(Graphics& g) { DrawIncreaseButton(g); }
void Tamrel::MtnHeightDecreaseCanvasE_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTdDecreaseCanvasE_Paint(Graphics& g) { DrawDecreaseButton(g); }
void Tamrel::SfcTdIncreaseCanvasE_Paint(Graphics& g) { DrawIncreaseButton(g); }

}  // namespace ostrevan
