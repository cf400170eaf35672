/*
 * Maps handler names to the Tamrel handlers they reach, in four lookup tables split by handler
 * type: paint, mouse-down, mouse-drag, and the rest, which share Tamrel::EventHandler. Each key
 * has the form HandlerName builds from a catalogue control's name and one of its bound events, for
 * example "GasLawCanvasB" with "Paint" gives "GasLawCanvasB_Paint". A control or event renamed in
 * the catalogue therefore needs its key renamed here. Each table is a function-local static built
 * on the first call and returned by const reference, so all callers read the same map and none can
 * change it.
 */
#include "app/handler_tables.h"

namespace ostrevan {

// Canvases that draw themselves: the eight page surfaces and the step buttons. The logo canvases
// bind no Paint in the catalogue and have no entry here.
const std::map<std::string, Tamrel::PaintHandler>& PaintHandlers() {
    // Built once on the first call. Lookup in a std::map goes by key, so the order the entries are
    // written in does not matter, and two entries with the same key would leave only one in the
    // table.
    static const std::map<std::string, Tamrel::PaintHandler> table = {
        {"SfcTempDecreaseCanvasC_Paint", &Tamrel::SfcTempDecreaseCanvasC_Paint},
        {"SfcTempIncreaseCanvasC_Paint", &Tamrel::SfcTempIncreaseCanvasC_Paint},
        {"AltitudeDecreaseCanvasC_Paint", &Tamrel::AltitudeDecreaseCanvasC_Paint},
        {"AltitudeIncreaseCanvasC_Paint", &Tamrel::AltitudeIncreaseCanvasC_Paint},
        {"SfcTdDecreaseCanvasC_Paint", &Tamrel::SfcTdDecreaseCanvasC_Paint},
        {"SfcTdIncreaseCanvasC_Paint", &Tamrel::SfcTdIncreaseCanvasC_Paint},
        {"SfcTempDecreaseCanvasD_Paint", &Tamrel::SfcTempDecreaseCanvasD_Paint},
        {"SfcTempIncreaseCanvasD_Paint", &Tamrel::SfcTempIncreaseCanvasD_Paint},
        {"SfcTdDecreaseCanvasD_Paint", &Tamrel::SfcTdDecreaseCanvasD_Paint},
        {"SfcTdIncreaseCanvasD_Paint", &Tamrel::SfcTdIncreaseCanvasD_Paint},
        {"PressureDecreaseCanvasB_Paint", &Tamrel::PressureDecreaseCanvasB_Paint},
        {"PressureIncreaseCanvasB_Paint", &Tamrel::PressureIncreaseCanvasB_Paint},
        {"SfcTempIncreaseCanvasB_Paint", &Tamrel::SfcTempIncreaseCanvasB_Paint},
        {"SfcTempDecreaseCanvasB_Paint", &Tamrel::SfcTempDecreaseCanvasB_Paint},
        {"WaterPercentIncreaseCanvasB_Paint", &Tamrel::WaterPercentIncreaseCanvasB_Paint},
        {"WaterPercentDecreaseCanvasB_Paint", &Tamrel::WaterPercentDecreaseCanvasB_Paint},
        {"SfcTempDecreaseCanvasE_Paint", &Tamrel::SfcTempDecreaseCanvasE_Paint},
        {"SfcTempIncreaseCanvasE_Paint", &Tamrel::SfcTempIncreaseCanvasE_Paint},
        {"MtnHeightIncreaseCanvasE_Paint", &Tamrel::MtnHeightIncreaseCanvasE_Paint},
        {"MtnHeightDecreaseCanvasE_Paint", &Tamrel::MtnHeightDecreaseCanvasE_Paint},
        {"SfcTdDecreaseCanvasE_Paint", &Tamrel::SfcTdDecreaseCanvasE_Paint},
        {"SfcTdIncreaseCanvasE_Paint", &Tamrel::SfcTdIncreaseCanvasE_Paint},
        {"VerticalAtmosphereCanvasA_Paint", &Tamrel::VerticalAtmosphereCanvasA_Paint},
        {"GasLawCanvasB_Paint", &Tamrel::GasLawCanvasB_Paint},
        {"CloudBasicsCanvasC_Paint", &Tamrel::CloudBasicsCanvasC_Paint},
        {"BuoyancyCanvasD_Paint", &Tamrel::BuoyancyCanvasD_Paint},
        {"MechanicalLiftingCanvasE_Paint", &Tamrel::MechanicalLiftingCanvasE_Paint},
        {"ConvergenceCanvasF_Paint", &Tamrel::ConvergenceCanvasF_Paint},
        {"IntroductionCanvas_Paint", &Tamrel::IntroductionCanvas_Paint},
        {"AboutCanvas_Paint", &Tamrel::AboutCanvas_Paint},
    };
    // The reference stays valid for the rest of the program, so callers may keep it.
    return table;
}

// Mouse-down handlers for the step buttons, the logo canvases and CloudBasicsCanvasC, the only
// page surface that binds MouseDown in the catalogue.
const std::map<std::string, Tamrel::MouseDownHandler>& MouseDownHandlers() {
    // Each logo canvas has its own entry here, even though all seven share the same tooltip and
    // design values apart from position and tab index.
    static const std::map<std::string, Tamrel::MouseDownHandler> table = {
        {"PressureDecreaseCanvasB_MouseDown", &Tamrel::PressureDecreaseCanvasB_MouseDown},
        {"PressureIncreaseCanvasB_MouseDown", &Tamrel::PressureIncreaseCanvasB_MouseDown},
        {"SfcTempIncreaseCanvasB_MouseDown", &Tamrel::SfcTempIncreaseCanvasB_MouseDown},
        {"SfcTempDecreaseCanvasB_MouseDown", &Tamrel::SfcTempDecreaseCanvasB_MouseDown},
        {"WaterPercentIncreaseCanvasB_MouseDown", &Tamrel::WaterPercentIncreaseCanvasB_MouseDown},
        {"WaterPercentDecreaseCanvasB_MouseDown", &Tamrel::WaterPercentDecreaseCanvasB_MouseDown},
        {"CloudBasicsCanvasC_MouseDown", &Tamrel::CloudBasicsCanvasC_MouseDown},
        {"SfcTempDecreaseCanvasC_MouseDown", &Tamrel::SfcTempDecreaseCanvasC_MouseDown},
        {"SfcTempIncreaseCanvasC_MouseDown", &Tamrel::SfcTempIncreaseCanvasC_MouseDown},
        {"AltitudeDecreaseCanvasC_MouseDown", &Tamrel::AltitudeDecreaseCanvasC_MouseDown},
        {"AltitudeIncreaseCanvasC_MouseDown", &Tamrel::AltitudeIncreaseCanvasC_MouseDown},
        {"SfcTdDecreaseCanvasC_MouseDown", &Tamrel::SfcTdDecreaseCanvasC_MouseDown},
        {"SfcTdIncreaseCanvasC_MouseDown", &Tamrel::SfcTdIncreaseCanvasC_MouseDown},
        {"SfcTempDecreaseCanvasD_MouseDown", &Tamrel::SfcTempDecreaseCanvasD_MouseDown},
        {"SfcTempIncreaseCanvasD_MouseDown", &Tamrel::SfcTempIncreaseCanvasD_MouseDown},
        {"SfcTdDecreaseCanvasD_MouseDown", &Tamrel::SfcTdDecreaseCanvasD_MouseDown},
        {"SfcTdIncreaseCanvasD_MouseDown", &Tamrel::SfcTdIncreaseCanvasD_MouseDown},
        {"SfcTempDecreaseCanvasE_MouseDown", &Tamrel::SfcTempDecreaseCanvasE_MouseDown},
        {"SfcTempIncreaseCanvasE_MouseDown", &Tamrel::SfcTempIncreaseCanvasE_MouseDown},
        {"MtnHeightIncreaseCanvasE_MouseDown", &Tamrel::MtnHeightIncreaseCanvasE_MouseDown},
        {"MtnHeightDecreaseCanvasE_MouseDown", &Tamrel::MtnHeightDecreaseCanvasE_MouseDown},
        {"SfcTdDecreaseCanvasE_MouseDown", &Tamrel::SfcTdDecreaseCanvasE_MouseDown},
        {"SfcTdIncreaseCanvasE_MouseDown", &Tamrel::SfcTdIncreaseCanvasE_MouseDown},
        {"QuilmCanvasA_MouseDown", &Tamrel::QuilmCanvasA_MouseDown},
        {"QuilmCanvas0_MouseDown", &Tamrel::QuilmCanvas0_MouseDown},
        {"QuilmCanvasE_MouseDown", &Tamrel::QuilmCanvasE_MouseDown},
        {"QuilmCanvasD_MouseDown", &Tamrel::QuilmCanvasD_MouseDown},
        {"QuilmCanvasB_MouseDown", &Tamrel::QuilmCanvasB_MouseDown},
        {"QuilmCanvasC_MouseDown", &Tamrel::QuilmCanvasC_MouseDown},
        {"QuilmCanvasF_MouseDown", &Tamrel::QuilmCanvasF_MouseDown},
    };
    return table;
}

// One entry only: CloudBasicsCanvasC is the only control in the catalogue that binds MouseDrag.
const std::map<std::string, Tamrel::MouseDragHandler>& MouseDragHandlers() {
    // Kept as a map like the others, so a drag lookup works the same way as the other three kinds.
    static const std::map<std::string, Tamrel::MouseDragHandler> table = {
        {"CloudBasicsCanvasC_MouseDrag", &Tamrel::CloudBasicsCanvasC_MouseDrag},
    };
    return table;
}

// Handlers for the Change, Action and ValueChanged events of the tab panel, popups, check boxes
// and scroll bars, all stored as Tamrel::EventHandler.
const std::map<std::string, Tamrel::EventHandler>& VoidHandlers() {
    // Includes CriticalMixingRatioScrollBarE_ValueChanged, bound by a scroll bar that starts
    // hidden inside ChallengeTextAreaE. Its entry is still needed for when that scroll bar raises
    // the event.
    static const std::map<std::string, Tamrel::EventHandler> table = {
        {"NavigationTabPanel_Change", &Tamrel::NavigationTabPanel_Change},
        {"Profile1PopupMenuA_Change", &Tamrel::Profile1PopupMenuA_Change},
        {"Variable1PopupMenuA_Change", &Tamrel::Variable1PopupMenuA_Change},
        {"Profile2PopupMenuA_Change", &Tamrel::Profile2PopupMenuA_Change},
        {"Variable2PopupMenuA_Change", &Tamrel::Variable2PopupMenuA_Change},
        {"GridCheckBoxA_Action", &Tamrel::GridCheckBoxA_Action},
        {"VerticalAxisPopupMenuA_Change", &Tamrel::VerticalAxisPopupMenuA_Change},
        {"PressureScrollBarB_ValueChanged", &Tamrel::PressureScrollBarB_ValueChanged},
        {"SfcTempScrollBarB_ValueChanged", &Tamrel::SfcTempScrollBarB_ValueChanged},
        {"WaterPercentScrollBarB_ValueChanged", &Tamrel::WaterPercentScrollBarB_ValueChanged},
        {"ShowParcelPressureCheckBoxB_Action", &Tamrel::ShowParcelPressureCheckBoxB_Action},
        {"ShowExternalPressureCheckBoxB_Action", &Tamrel::ShowExternalPressureCheckBoxB_Action},
        {"ShowMoleculesCheckBoxB_Action", &Tamrel::ShowMoleculesCheckBoxB_Action},
        {"ChemicalCompositionCheckBoxB_Action", &Tamrel::ChemicalCompositionCheckBoxB_Action},
        {"ShowAtmPropertiesCheckBoxB_Action", &Tamrel::ShowAtmPropertiesCheckBoxB_Action},
        {"AltitudeScrollBarC_ValueChanged", &Tamrel::AltitudeScrollBarC_ValueChanged},
        {"SfcTempScrollBarC_ValueChanged", &Tamrel::SfcTempScrollBarC_ValueChanged},
        {"ShowParcelTemperatureCheckBoxC_Action", &Tamrel::ShowParcelTemperatureCheckBoxC_Action},
        {"SfcTdScrollBarC_ValueChanged", &Tamrel::SfcTdScrollBarC_ValueChanged},
        {"ShowAtmDataCheckBoxC_Action", &Tamrel::ShowAtmDataCheckBoxC_Action},
        {"ShowIsobarsCheckBoxC_Action", &Tamrel::ShowIsobarsCheckBoxC_Action},
        {"ShowCloudCheckBoxC_Action", &Tamrel::ShowCloudCheckBoxC_Action},
        {"ShowWarmingCheckBoxC_Action", &Tamrel::ShowWarmingCheckBoxC_Action},
        {"AtmProfilePopupMenuD_Change", &Tamrel::AtmProfilePopupMenuD_Change},
        {"SfcTempScrollBarD_ValueChanged", &Tamrel::SfcTempScrollBarD_ValueChanged},
        {"SfcTdScrollBarD_ValueChanged", &Tamrel::SfcTdScrollBarD_ValueChanged},
        {"ShowIsobarsCheckBoxD_Action", &Tamrel::ShowIsobarsCheckBoxD_Action},
        {"VariablesPopupMenuD_Change", &Tamrel::VariablesPopupMenuD_Change},
        {"ShowAtmProfileCheckBoxD_Action", &Tamrel::ShowAtmProfileCheckBoxD_Action},
        {"ShowCloudCheckBoxD_Action", &Tamrel::ShowCloudCheckBoxD_Action},
        {"MtnHeightScrollBarE_ValueChanged", &Tamrel::MtnHeightScrollBarE_ValueChanged},
        {"CriticalMixingRatioScrollBarE_ValueChanged", &Tamrel::CriticalMixingRatioScrollBarE_ValueChanged},
        {"SfcTempScrollBarE_ValueChanged", &Tamrel::SfcTempScrollBarE_ValueChanged},
        {"VariableDisplayPopupMenuE_Change", &Tamrel::VariableDisplayPopupMenuE_Change},
        {"ShowIsobarsCheckBoxE_Action", &Tamrel::ShowIsobarsCheckBoxE_Action},
        {"SfcTdScrollBarE_ValueChanged", &Tamrel::SfcTdScrollBarE_ValueChanged},
        {"ShowCloudBaseCheckBoxE_Action", &Tamrel::ShowCloudBaseCheckBoxE_Action},
        {"ShowMtnPositionCheckBoxE_Action", &Tamrel::ShowMtnPositionCheckBoxE_Action},
        {"ShowClimateRegimesCheckBoxF_Action", &Tamrel::ShowClimateRegimesCheckBoxF_Action},
        {"ShowPrecipitationCheckBoxF_Action", &Tamrel::ShowPrecipitationCheckBoxF_Action},
        {"ShowConvergenceCheckBoxF_Action", &Tamrel::ShowConvergenceCheckBoxF_Action},
        {"ScenarioPopupMenuF_Change", &Tamrel::ScenarioPopupMenuF_Change},
        {"ChallengesPopupMenuD_Change", &Tamrel::ChallengesPopupMenuD_Change},
        {"ChallengesPopupMenuC_Change", &Tamrel::ChallengesPopupMenuC_Change},
        {"IntroductionPopupMenu_Change", &Tamrel::IntroductionPopupMenu_Change},
        {"ChallengesPopupMenuA_Change", &Tamrel::ChallengesPopupMenuA_Change},
        {"ChallengesPopupMenuB_Change", &Tamrel::ChallengesPopupMenuB_Change},
        {"ChallengesPopupMenuF_Change", &Tamrel::ChallengesPopupMenuF_Change},
        {"ChallengesPopupMenuE_Change", &Tamrel::ChallengesPopupMenuE_Change},
    };
    // Like the other tables, built once and shared by const reference for the life of the program.
    return table;
}
}  // namespace ostrevan
