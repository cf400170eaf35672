// Preparing a page when the user selects it.
#include <algorithm>
#include <cmath>

#include "app/tamrel.h"
#include "tabs/gaslaw/gaslaw_coupling.h"

namespace ostrevan {

namespace {

// A slider value from a quantity: truncated toward zero, as the sliders hold whole numbers.
int SliderValue(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -2.0e9, 2.0e9)));
}

}  // namespace

void Tamrel::NavigationTabPanel_Change() {
    const int page = NavigationTabPanel()->Value();
    if (page == kVerticalAtmospherePage) {
        InfoTextA();
        VerticalAtmosphereCanvasA()->Refresh();
    } else if (page == kIdealGasLawPage) {
        // Never lift a parcel whose dew point is above its temperature.
        const gaslaw::SurfaceParcel p =
            gaslaw::EntryParcel(atm, SfcTempScrollBarB()->Value(), WaterPercentScrollBarB()->Value());
        CalculateParcelAscent(gaslaw::kSurfacePressure, p.T, p.Td, gaslaw::kAscentTop);
        InfoTextB();
        GasLawCanvasB()->Refresh();
    } else if (page == kCloudBasicsPage) {
        const double T = static_cast<double>(SfcTempScrollBarC()->Value()) / 10 - 20;
        const double Td = static_cast<double>(SfcTdScrollBarC()->Value()) / 10 - 20;
        CalculateParcelAscent(1013, T, Td, 198);
        InfoTextC();
        CloudBasicsCanvasC()->Refresh();
    } else if (page == kBuoyancyPage) {
        const int k = AtmProfilePopupMenuD()->ListIndex() + 1;
        ConvertAtmProfileToPressureLevels(k);
        // Each slider's handler runs when its value changes and recomputes the page.
        const int before = calls_.buoyancyRecomputations;
        SfcTempScrollBarD()->SetValue(SliderValue((atm.atmVariable(k, 1, 3) + 30) * 10));
        SfcTdScrollBarD()->SetValue(SliderValue((atm.atmVariable(k, 1, 4) + 30) * 10));
        // Whatever the sliders did, the page ends with its own parcel and buoyancy:
        // the shared parcel column may hold page B's or C's parcel.
        if (calls_.buoyancyRecomputations == before)
            RecomputeBuoyancyD(static_cast<double>(SfcTempScrollBarD()->Value()) / 10 - 30,
                               static_cast<double>(SfcTdScrollBarD()->Value()) / 10 - 30);
        InfoTextD();
    } else if (page == kMountainsPage) {
        InfoTextE();
        MechanicalLiftingCanvasE()->Refresh();
    } else if (page == kConvergencePage) {
        InfoTextF();
        ConvergenceCanvasF()->Refresh();
    }
}

}  // namespace ostrevan
