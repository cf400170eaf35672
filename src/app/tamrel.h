// The main window: owns the atmosphere model, the drawing style, the 119 controls
// and every event handler. Handlers are members named Control_Event; the pages'
// handlers are defined in their own folders (see the sections below).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/control_catalogue.h"
#include "physics/atmosphere.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"
#include "platform/tab_panel.h"
#include "platform/text_area.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"

namespace ostrevan {

// Window and model state are public fields that every page's handlers read and write directly.
// Controls sit in a map keyed by name and are reached through the typed accessors below. Handler
// runs and physics calls are tallied in private counters.
class Tamrel : public QMainWindow {
public:
    // Builds the window: layout, controls, menu handlers, then the open routine.
    Tamrel();
    // Declared override because QMainWindow's destructor is virtual, so deleting the window
    // through a QWidget or QMainWindow pointer still runs it.
    ~Tamrel() override;
    // QObject already forbids copying; restating it here keeps a copied Tamrel from ever
    // compiling.
    Tamrel(const Tamrel&) = delete;
    Tamrel& operator=(const Tamrel&) = delete;

    // The one main window: the existing one (also while it is being built),
    // otherwise a new one.
    static Tamrel& Instance();
    // The existing main window or nullptr.
    static Tamrel* Current();
    // Destroys the main window made by Instance().
    static void ReleaseInstance();

    // ---- Simulation state ----
    Atmosphere atm;
    DiagramStyle style;
    std::string CR;  // line break of composed texts: the single character 13
    // Arrow-head strokes, left by CalculateArrowHead.
    double aX1 = 0, aY1 = 0, aX2 = 0, aY2 = 0;
    // Drawing scratch, set at the start of a drawing and read within it.
    double centerX = 0, centerY = 0;
    double zP = 0;
    double tLCL = 0;
    // Left by the wind balance of the Convergence page.
    double Cd = 0, Fc = 0, Wgeo = 0, Density = 0, Ufinal = 0, Vfinal = 0;
    // Starts false and the numbers above start at zero, so code that reads them before any wind
    // balance has run sees zeros and an unconverged state.
    bool WindIterationConverged = false;

    // ---- Physics through the window; the calls are counted ----
    double CalculateDewpointTemperature(double P, double w, double T);
    // The only physics call in this group that returns its result; the void calls below hand back
    // nothing through their return value.
    void CalculateMixingRatiosRelativeHumidity(double P, double T, double Td);
    // top is an int level index; RecomputeBuoyancyD is documented to use 59 for it.
    void CalculateParcelAscent(double P0, double T0, double Td0, int top);
    void CalculateBuoyancyProfile(int profile, int top);
    // profile is an int that picks one of the atmosphere's profiles; the same kind of index goes
    // to CalculateBuoyancyProfile.
    void ConvertAtmProfileToPressureLevels(int profile);
    // The Buoyancy page's recomputation: the parcel from the chosen profile's
    // surface up to level 59, its buoyancy, and a repaint of BuoyancyCanvasD.
    void RecomputeBuoyancyD(double T, double Td);

    // Four independent tallies, each starting at zero when the window is built.
    struct PhysicsCalls {
        int parcelAscents = 0;
        int buoyancyProfiles = 0;
        int conversions = 0;
        int buoyancyRecomputations = 0;
    };
    // Returns a const reference to the live counters rather than a snapshot, so a caller that
    // keeps the reference sees later counts change.
    const PhysicsCalls& Calls() const { return calls_; }

    // ---- Shared helpers of the pages ----
    // Writes aX1, aY1, aX2, aY2 for an arrow pointing `direction` degrees clockwise from up.
    void CalculateArrowHead(double direction);
    // A step button's click: moves the slider one unit (-1 or +1) while it stays
    // within its range. Always false: the press is not kept.
    bool StepSlider(ScrollBar& slider, int step);
    // Static, so it can draw only through the Graphics it is given and cannot touch any window
    // state.
    static void DrawDecreaseButton(Graphics& g);
    // Same signature as DrawDecreaseButton; the step-button paint handlers below take the same
    // Graphics parameter.
    static void DrawIncreaseButton(Graphics& g);

    // ---- Window geometry, in content pixels (below the menu bar) ----
    int Width() const;
    int Height() const;
    // Returns the constant kMinWidth, 1024, whatever the current size of the window.
    int MinWidth() const { return kMinWidth; }
    // Returns the constant kMinHeight, 700, whatever the current size of the window.
    int MinHeight() const { return kMinHeight; }
    // Takes only a height; there is no matching width setter in this class.
    void SetHeight(int height);
    // QWidget::x() and y() measure a top-level window including its frame, so Left and Top are not
    // in the content pixels that Width and Height use.
    int Left() const { return x(); }
    int Top() const { return y(); }

    // ---- Controls, found by name ----
    // The control of that name, or nullptr.
    QWidget* Control(const std::string& name) const;
    // The control of that name as its kind; throws when there is none or it is of another kind.
    template <class Kind>
    Kind* ControlAs(const std::string& name) const {
        // Two failures give nullptr here: Control finds no entry for the name, or the widget found
        // is of an unrelated class. Example: asking for a Label under a name that holds a CheckBox
        // gives nullptr.
        Kind* control = dynamic_cast<Kind*>(Control(name));
        // The single check covers both failures, so the message cannot say whether the name was
        // missing or the kind was wrong.
        if (!control) throw std::logic_error("no control " + name + " of the asked kind");
        // Never nullptr: any control that reaches this line has already passed the check above.
        return control;
    }
    // The canvas that shows a page: IntroductionCanvas, the six diagrams, AboutCanvas.
    Canvas* PageCanvas(int page) const;

    // Each accessor does a name lookup and a dynamic_cast on every call and throws
    // std::logic_error instead of returning nullptr. Using one before its control exists throws.
    TabPanel* NavigationTabPanel() const { return ControlAs<TabPanel>("NavigationTabPanel"); }
    Canvas* MechanicalLiftingCanvasE() const { return ControlAs<Canvas>("MechanicalLiftingCanvasE"); }
    ScrollBar* MtnHeightScrollBarE() const { return ControlAs<ScrollBar>("MtnHeightScrollBarE"); }
    Label* MtnHeightLabelE() const { return ControlAs<Label>("MtnHeightLabelE"); }
    Canvas* IntroductionCanvas() const { return ControlAs<Canvas>("IntroductionCanvas"); }
    Canvas* CloudBasicsCanvasC() const { return ControlAs<Canvas>("CloudBasicsCanvasC"); }
    ScrollBar* AltitudeScrollBarC() const { return ControlAs<ScrollBar>("AltitudeScrollBarC"); }
    ScrollBar* SfcTempScrollBarC() const { return ControlAs<ScrollBar>("SfcTempScrollBarC"); }
    // The string must equal the registered name character for character. The accessor and its
    // string are spelled alike here, so changing one without the other makes every call throw.
    Label* AltltiudeLabelC() const { return ControlAs<Label>("AltltiudeLabelC"); }
    Canvas* VerticalAtmosphereCanvasA() const { return ControlAs<Canvas>("VerticalAtmosphereCanvasA"); }
    // RecomputeBuoyancyD repaints this canvas, so changes to the Buoyancy page's inputs reach the
    // screen through it.
    Canvas* BuoyancyCanvasD() const { return ControlAs<Canvas>("BuoyancyCanvasD"); }
    PopupMenu* AtmProfilePopupMenuD() const { return ControlAs<PopupMenu>("AtmProfilePopupMenuD"); }
    Label* ZOutLabelE() const { return ControlAs<Label>("ZOutLabelE"); }
    Label* SfcTempOutLabelC() const { return ControlAs<Label>("SfcTempOutLabelC"); }
    Label* AltitudeOutLabelC() const { return ControlAs<Label>("AltitudeOutLabelC"); }
    // The Quilm canvases A to F, plus 0, each have a MouseDown handler in the guidance group
    // below.
    Canvas* QuilmCanvasA() const { return ControlAs<Canvas>("QuilmCanvasA"); }
    Canvas* QuilmCanvas0() const { return ControlAs<Canvas>("QuilmCanvas0"); }
    Canvas* QuilmCanvasE() const { return ControlAs<Canvas>("QuilmCanvasE"); }
    Canvas* QuilmCanvasD() const { return ControlAs<Canvas>("QuilmCanvasD"); }
    Label* MtnHeightOutLabelE() const { return ControlAs<Label>("MtnHeightOutLabelE"); }
    Canvas* AboutCanvas() const { return ControlAs<Canvas>("AboutCanvas"); }
    PopupMenu* ChallengesPopupMenuD() const { return ControlAs<PopupMenu>("ChallengesPopupMenuD"); }
    CheckBox* ShowParcelTemperatureCheckBoxC() const { return ControlAs<CheckBox>("ShowParcelTemperatureCheckBoxC"); }
    TextArea* ChallengeTextAreaD() const { return ControlAs<TextArea>("ChallengeTextAreaD"); }
    TextArea* ChallengeTextAreaE() const { return ControlAs<TextArea>("ChallengeTextAreaE"); }
    ScrollBar* CriticalMixingRatioScrollBarE() const { return ControlAs<ScrollBar>("CriticalMixingRatioScrollBarE"); }
    Label* CriticalMixingRatioOutLabelE() const { return ControlAs<Label>("CriticalMixingRatioOutLabelE"); }
    TextArea* ChallengeTextAreaC() const { return ControlAs<TextArea>("ChallengeTextAreaC"); }
    TextArea* ChallengeTextAreaA() const { return ControlAs<TextArea>("ChallengeTextAreaA"); }
    // Each slider with step buttons has a Decrease and an Increase canvas beside it. Each canvas
    // has a Paint handler in the shell group and a MouseDown handler in its page group.
    Canvas* SfcTempDecreaseCanvasC() const { return ControlAs<Canvas>("SfcTempDecreaseCanvasC"); }
    Canvas* SfcTempIncreaseCanvasC() const { return ControlAs<Canvas>("SfcTempIncreaseCanvasC"); }
    Canvas* AltitudeDecreaseCanvasC() const { return ControlAs<Canvas>("AltitudeDecreaseCanvasC"); }
    Canvas* AltitudeIncreaseCanvasC() const { return ControlAs<Canvas>("AltitudeIncreaseCanvasC"); }
    Label* SfcTempLabelC() const { return ControlAs<Label>("SfcTempLabelC"); }
    ScrollBar* SfcTdScrollBarC() const { return ControlAs<ScrollBar>("SfcTdScrollBarC"); }
    Canvas* SfcTdDecreaseCanvasC() const { return ControlAs<Canvas>("SfcTdDecreaseCanvasC"); }
    Canvas* SfcTdIncreaseCanvasC() const { return ControlAs<Canvas>("SfcTdIncreaseCanvasC"); }
    Label* SfcTdLabelC() const { return ControlAs<Label>("SfcTdLabelC"); }
    Label* SfcTdOutLabelC() const { return ControlAs<Label>("SfcTdOutLabelC"); }
    ScrollBar* SfcTempScrollBarD() const { return ControlAs<ScrollBar>("SfcTempScrollBarD"); }
    Label* SfcTempLabelD() const { return ControlAs<Label>("SfcTempLabelD"); }
    Canvas* SfcTempDecreaseCanvasD() const { return ControlAs<Canvas>("SfcTempDecreaseCanvasD"); }
    Canvas* SfcTempIncreaseCanvasD() const { return ControlAs<Canvas>("SfcTempIncreaseCanvasD"); }
    Label* SfcTempOutLabelD() const { return ControlAs<Label>("SfcTempOutLabelD"); }
    ScrollBar* SfcTdScrollBarD() const { return ControlAs<ScrollBar>("SfcTdScrollBarD"); }
    Label* SfcTdLabelD() const { return ControlAs<Label>("SfcTdLabelD"); }
    Canvas* SfcTdDecreaseCanvasD() const { return ControlAs<Canvas>("SfcTdDecreaseCanvasD"); }
    Canvas* SfcTdIncreaseCanvasD() const { return ControlAs<Canvas>("SfcTdIncreaseCanvasD"); }
    Label* SfcTdOutLabelD() const { return ControlAs<Label>("SfcTdOutLabelD"); }
    PopupMenu* ChallengesPopupMenuC() const { return ControlAs<PopupMenu>("ChallengesPopupMenuC"); }
    CheckBox* ShowAtmDataCheckBoxC() const { return ControlAs<CheckBox>("ShowAtmDataCheckBoxC"); }
    Canvas* GasLawCanvasB() const { return ControlAs<Canvas>("GasLawCanvasB"); }
    Label* PressureLabelB() const { return ControlAs<Label>("PressureLabelB"); }
    Canvas* PressureDecreaseCanvasB() const { return ControlAs<Canvas>("PressureDecreaseCanvasB"); }
    ScrollBar* PressureScrollBarB() const { return ControlAs<ScrollBar>("PressureScrollBarB"); }
    Canvas* PressureIncreaseCanvasB() const { return ControlAs<Canvas>("PressureIncreaseCanvasB"); }
    Canvas* SfcTempIncreaseCanvasB() const { return ControlAs<Canvas>("SfcTempIncreaseCanvasB"); }
    ScrollBar* SfcTempScrollBarB() const { return ControlAs<ScrollBar>("SfcTempScrollBarB"); }
    Canvas* SfcTempDecreaseCanvasB() const { return ControlAs<Canvas>("SfcTempDecreaseCanvasB"); }
    Label* SfcTempLabelB() const { return ControlAs<Label>("SfcTempLabelB"); }
    Canvas* WaterPercentIncreaseCanvasB() const { return ControlAs<Canvas>("WaterPercentIncreaseCanvasB"); }
    ScrollBar* WaterPercentScrollBarB() const { return ControlAs<ScrollBar>("WaterPercentScrollBarB"); }
    Canvas* WaterPercentDecreaseCanvasB() const { return ControlAs<Canvas>("WaterPercentDecreaseCanvasB"); }
    Label* WaterPercentLabelB() const { return ControlAs<Label>("WaterPercentLabelB"); }
    CheckBox* ShowParcelPressureCheckBoxB() const { return ControlAs<CheckBox>("ShowParcelPressureCheckBoxB"); }
    CheckBox* ShowExternalPressureCheckBoxB() const { return ControlAs<CheckBox>("ShowExternalPressureCheckBoxB"); }
    TextArea* ChallengeTextAreaB() const { return ControlAs<TextArea>("ChallengeTextAreaB"); }
    Canvas* QuilmCanvasB() const { return ControlAs<Canvas>("QuilmCanvasB"); }
    Canvas* QuilmCanvasC() const { return ControlAs<Canvas>("QuilmCanvasC"); }
    Label* PressureOutLabelB() const { return ControlAs<Label>("PressureOutLabelB"); }
    Label* SfcTempOutLabelB() const { return ControlAs<Label>("SfcTempOutLabelB"); }
    Label* WaterPercentOutLabelB() const { return ControlAs<Label>("WaterPercentOutLabelB"); }
    CheckBox* ShowIsobarsCheckBoxC() const { return ControlAs<CheckBox>("ShowIsobarsCheckBoxC"); }
    Label* SfcTempLabelE() const { return ControlAs<Label>("SfcTempLabelE"); }
    Canvas* SfcTempDecreaseCanvasE() const { return ControlAs<Canvas>("SfcTempDecreaseCanvasE"); }
    ScrollBar* SfcTempScrollBarE() const { return ControlAs<ScrollBar>("SfcTempScrollBarE"); }
    Canvas* SfcTempIncreaseCanvasE() const { return ControlAs<Canvas>("SfcTempIncreaseCanvasE"); }
    Label* SfcTempOutLabelE() const { return ControlAs<Label>("SfcTempOutLabelE"); }
    // Read through PopupMenu; a Change handler has no arguments, so it takes the chosen entry from
    // here.
    PopupMenu* VariableDisplayPopupMenuE() const { return ControlAs<PopupMenu>("VariableDisplayPopupMenuE"); }
    CheckBox* ShowIsobarsCheckBoxD() const { return ControlAs<CheckBox>("ShowIsobarsCheckBoxD"); }
    PopupMenu* Profile1PopupMenuA() const { return ControlAs<PopupMenu>("Profile1PopupMenuA"); }
    Canvas* MtnHeightIncreaseCanvasE() const { return ControlAs<Canvas>("MtnHeightIncreaseCanvasE"); }
    Canvas* MtnHeightDecreaseCanvasE() const { return ControlAs<Canvas>("MtnHeightDecreaseCanvasE"); }
    CheckBox* ShowIsobarsCheckBoxE() const { return ControlAs<CheckBox>("ShowIsobarsCheckBoxE"); }
    PopupMenu* IntroductionPopupMenu() const { return ControlAs<PopupMenu>("IntroductionPopupMenu"); }
    Label* OverviewLabel() const { return ControlAs<Label>("OverviewLabel"); }
    CheckBox* ShowMoleculesCheckBoxB() const { return ControlAs<CheckBox>("ShowMoleculesCheckBoxB"); }
    Label* Profile1LabelA() const { return ControlAs<Label>("Profile1LabelA"); }
    PopupMenu* Variable1PopupMenuA() const { return ControlAs<PopupMenu>("Variable1PopupMenuA"); }
    PopupMenu* Profile2PopupMenuA() const { return ControlAs<PopupMenu>("Profile2PopupMenuA"); }
    Label* Profile2LabelA() const { return ControlAs<Label>("Profile2LabelA"); }
    PopupMenu* Variable2PopupMenuA() const { return ControlAs<PopupMenu>("Variable2PopupMenuA"); }
    CheckBox* GridCheckBoxA() const { return ControlAs<CheckBox>("GridCheckBoxA"); }
    PopupMenu* VerticalAxisPopupMenuA() const { return ControlAs<PopupMenu>("VerticalAxisPopupMenuA"); }
    CheckBox* ChemicalCompositionCheckBoxB() const { return ControlAs<CheckBox>("ChemicalCompositionCheckBoxB"); }
    CheckBox* ShowAtmPropertiesCheckBoxB() const { return ControlAs<CheckBox>("ShowAtmPropertiesCheckBoxB"); }
    PopupMenu* ChallengesPopupMenuA() const { return ControlAs<PopupMenu>("ChallengesPopupMenuA"); }
    PopupMenu* ChallengesPopupMenuB() const { return ControlAs<PopupMenu>("ChallengesPopupMenuB"); }
    ScrollBar* SfcTdScrollBarE() const { return ControlAs<ScrollBar>("SfcTdScrollBarE"); }
    Canvas* SfcTdDecreaseCanvasE() const { return ControlAs<Canvas>("SfcTdDecreaseCanvasE"); }
    Canvas* SfcTdIncreaseCanvasE() const { return ControlAs<Canvas>("SfcTdIncreaseCanvasE"); }
    Label* SfcTdLabelE() const { return ControlAs<Label>("SfcTdLabelE"); }
    Label* SfcTdOutLabelE() const { return ControlAs<Label>("SfcTdOutLabelE"); }
    CheckBox* ShowCloudBaseCheckBoxE() const { return ControlAs<CheckBox>("ShowCloudBaseCheckBoxE"); }
    CheckBox* ShowMtnPositionCheckBoxE() const { return ControlAs<CheckBox>("ShowMtnPositionCheckBoxE"); }
    CheckBox* ShowCloudCheckBoxC() const { return ControlAs<CheckBox>("ShowCloudCheckBoxC"); }
    CheckBox* ShowWarmingCheckBoxC() const { return ControlAs<CheckBox>("ShowWarmingCheckBoxC"); }
    PopupMenu* VariablesPopupMenuD() const { return ControlAs<PopupMenu>("VariablesPopupMenuD"); }
    CheckBox* ShowAtmProfileCheckBoxD() const { return ControlAs<CheckBox>("ShowAtmProfileCheckBoxD"); }
    CheckBox* ShowCloudCheckBoxD() const { return ControlAs<CheckBox>("ShowCloudCheckBoxD"); }
    Canvas* ConvergenceCanvasF() const { return ControlAs<Canvas>("ConvergenceCanvasF"); }
    Canvas* QuilmCanvasF() const { return ControlAs<Canvas>("QuilmCanvasF"); }
    TextArea* ChallengeTextAreaF() const { return ControlAs<TextArea>("ChallengeTextAreaF"); }
    PopupMenu* ChallengesPopupMenuF() const { return ControlAs<PopupMenu>("ChallengesPopupMenuF"); }
    CheckBox* ShowClimateRegimesCheckBoxF() const { return ControlAs<CheckBox>("ShowClimateRegimesCheckBoxF"); }
    CheckBox* ShowPrecipitationCheckBoxF() const { return ControlAs<CheckBox>("ShowPrecipitationCheckBoxF"); }
    CheckBox* ShowConvergenceCheckBoxF() const { return ControlAs<CheckBox>("ShowConvergenceCheckBoxF"); }
    PopupMenu* ScenarioPopupMenuF() const { return ControlAs<PopupMenu>("ScenarioPopupMenuF"); }
    PopupMenu* ChallengesPopupMenuE() const { return ControlAs<PopupMenu>("ChallengesPopupMenuE"); }

    // ---- Window life ----
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void AddMenuHandlers();
    // Runs last in construction, after the controls and menu handlers exist, so anything it does
    // can use the accessors without them throwing.
    void Event_Open();
    void Event_Close();

    // ---- Menu commands ----
    bool _FileToogleBackgroundColor_Action();
    // Returns bool like the toggle above, so a menu command reports its outcome to its caller.
    bool _FileSaveDiagram_Action();  // diagram export, src/export/export_handlers.cpp

    // ---- Guidance builders and the logo picture (guidance, src/guidance/guidance_handlers.cpp) ----
    void InfoTextA();
    // InfoTextA to InfoTextF are six void builders, one per page letter. Whatever they compose has
    // to land in window state or controls, not in a return value.
    void InfoTextB();
    void InfoTextC();
    void InfoTextD();
    void InfoTextE();
    void InfoTextF();
    // Returns a QImage by value; QImage is implicitly shared, so the copy holds a reference to the
    // pixel data and does not duplicate it.
    QImage Quillmosssmall();

    // ---- Control event handlers ----
    // ---- the shell (src/app): tab navigation and the step-button drawings ----
    void NavigationTabPanel_Change();
    // Each of these matches PaintHandler, so it can be stored and called through that
    // member-pointer type. These handlers draw only the small step buttons, not a diagram.
    void SfcTempDecreaseCanvasC_Paint(Graphics& g);
    void SfcTempIncreaseCanvasC_Paint(Graphics& g);
    void AltitudeDecreaseCanvasC_Paint(Graphics& g);
    void AltitudeIncreaseCanvasC_Paint(Graphics& g);
    void SfcTdDecreaseCanvasC_Paint(Graphics& g);
    void SfcTdIncreaseCanvasC_Paint(Graphics& g);
    void SfcTempDecreaseCanvasD_Paint(Graphics& g);
    void SfcTempIncreaseCanvasD_Paint(Graphics& g);
    void SfcTdDecreaseCanvasD_Paint(Graphics& g);
    void SfcTdIncreaseCanvasD_Paint(Graphics& g);
    void PressureDecreaseCanvasB_Paint(Graphics& g);
    void PressureIncreaseCanvasB_Paint(Graphics& g);
    void SfcTempIncreaseCanvasB_Paint(Graphics& g);
    void SfcTempDecreaseCanvasB_Paint(Graphics& g);
    void WaterPercentIncreaseCanvasB_Paint(Graphics& g);
    void WaterPercentDecreaseCanvasB_Paint(Graphics& g);
    void SfcTempDecreaseCanvasE_Paint(Graphics& g);
    void SfcTempIncreaseCanvasE_Paint(Graphics& g);
    void MtnHeightIncreaseCanvasE_Paint(Graphics& g);
    void MtnHeightDecreaseCanvasE_Paint(Graphics& g);
    void SfcTdDecreaseCanvasE_Paint(Graphics& g);
    void SfcTdIncreaseCanvasE_Paint(Graphics& g);
    // ---- page A, src/tabs/vertical/vertical_handlers.cpp ----
    void VerticalAtmosphereCanvasA_Paint(Graphics& g);
    // Change and Action handlers match EventHandler. They receive no event data, so each reads the
    // current state of its own control through the accessors.
    void Profile1PopupMenuA_Change();
    void Variable1PopupMenuA_Change();
    void Profile2PopupMenuA_Change();
    void Variable2PopupMenuA_Change();
    void GridCheckBoxA_Action();
    void VerticalAxisPopupMenuA_Change();
    // ---- page B, src/tabs/gaslaw/gaslaw_handlers.cpp ----
    void GasLawCanvasB_Paint(Graphics& g);
    // MouseDown handlers return bool. StepSlider, which the step buttons use, always gives false,
    // so a press on a step button is not kept.
    bool PressureDecreaseCanvasB_MouseDown(int x, int y);
    // Runs when the slider value changes, whether the change comes from dragging it or from
    // StepSlider moving it one unit.
    void PressureScrollBarB_ValueChanged();
    bool PressureIncreaseCanvasB_MouseDown(int x, int y);
    bool SfcTempIncreaseCanvasB_MouseDown(int x, int y);
    void SfcTempScrollBarB_ValueChanged();
    bool SfcTempDecreaseCanvasB_MouseDown(int x, int y);
    bool WaterPercentIncreaseCanvasB_MouseDown(int x, int y);
    void WaterPercentScrollBarB_ValueChanged();
    bool WaterPercentDecreaseCanvasB_MouseDown(int x, int y);
    void ShowParcelPressureCheckBoxB_Action();
    void ShowExternalPressureCheckBoxB_Action();
    void ShowMoleculesCheckBoxB_Action();
    void ChemicalCompositionCheckBoxB_Action();
    void ShowAtmPropertiesCheckBoxB_Action();
    // ---- page C, src/tabs/cloudbasics/cloudbasics_handlers.cpp ----
    void CloudBasicsCanvasC_Paint(Graphics& g);
    // The press handler for this canvas returns bool like the step buttons, but it is paired with
    // the one drag handler in the class.
    bool CloudBasicsCanvasC_MouseDown(int x, int y);
    // The only handler of MouseDragHandler type declared here. Drag positions on this canvas go
    // with pressureDragInBandC_.
    void CloudBasicsCanvasC_MouseDrag(int x, int y);
    void AltitudeScrollBarC_ValueChanged();
    void SfcTempScrollBarC_ValueChanged();
    void ShowParcelTemperatureCheckBoxC_Action();
    bool SfcTempDecreaseCanvasC_MouseDown(int x, int y);
    bool SfcTempIncreaseCanvasC_MouseDown(int x, int y);
    bool AltitudeDecreaseCanvasC_MouseDown(int x, int y);
    bool AltitudeIncreaseCanvasC_MouseDown(int x, int y);
    void SfcTdScrollBarC_ValueChanged();
    bool SfcTdDecreaseCanvasC_MouseDown(int x, int y);
    bool SfcTdIncreaseCanvasC_MouseDown(int x, int y);
    void ShowAtmDataCheckBoxC_Action();
    void ShowIsobarsCheckBoxC_Action();
    void ShowCloudCheckBoxC_Action();
    void ShowWarmingCheckBoxC_Action();
    // ---- page D, src/tabs/buoyancy/buoyancy_handlers.cpp ----
    void BuoyancyCanvasD_Paint(Graphics& g);
    // Changing the profile here changes the profile index that RecomputeBuoyancyD starts its
    // parcel from.
    void AtmProfilePopupMenuD_Change();
    void SfcTempScrollBarD_ValueChanged();
    bool SfcTempDecreaseCanvasD_MouseDown(int x, int y);
    bool SfcTempIncreaseCanvasD_MouseDown(int x, int y);
    void SfcTdScrollBarD_ValueChanged();
    bool SfcTdDecreaseCanvasD_MouseDown(int x, int y);
    bool SfcTdIncreaseCanvasD_MouseDown(int x, int y);
    void ShowIsobarsCheckBoxD_Action();
    void VariablesPopupMenuD_Change();
    void ShowAtmProfileCheckBoxD_Action();
    void ShowCloudCheckBoxD_Action();
    // ---- page E, src/tabs/mountains/mountains_handlers.cpp ----
    void MechanicalLiftingCanvasE_Paint(Graphics& g);
    // The mountain height has two inputs: this slider and the MtnHeight step canvases. Both lead
    // to the same slider value.
    void MtnHeightScrollBarE_ValueChanged();
    void CriticalMixingRatioScrollBarE_ValueChanged();
    bool SfcTempDecreaseCanvasE_MouseDown(int x, int y);
    void SfcTempScrollBarE_ValueChanged();
    bool SfcTempIncreaseCanvasE_MouseDown(int x, int y);
    void VariableDisplayPopupMenuE_Change();
    bool MtnHeightIncreaseCanvasE_MouseDown(int x, int y);
    bool MtnHeightDecreaseCanvasE_MouseDown(int x, int y);
    void ShowIsobarsCheckBoxE_Action();
    void SfcTdScrollBarE_ValueChanged();
    bool SfcTdDecreaseCanvasE_MouseDown(int x, int y);
    bool SfcTdIncreaseCanvasE_MouseDown(int x, int y);
    void ShowCloudBaseCheckBoxE_Action();
    void ShowMtnPositionCheckBoxE_Action();
    // ---- page F, src/tabs/convergence/convergence_handlers.cpp ----
    void ConvergenceCanvasF_Paint(Graphics& g);
    // The Convergence page has no sliders. Its inputs are three check boxes and the scenario menu.
    void ShowClimateRegimesCheckBoxF_Action();
    void ShowPrecipitationCheckBoxF_Action();
    void ShowConvergenceCheckBoxF_Action();
    // A new scenario may give new wind-balance results in Cd, Fc, Wgeo and the others listed
    // above. WindIterationConverged tells whether those values settled.
    void ScenarioPopupMenuF_Change();
    // ---- guidance, src/guidance/guidance_handlers.cpp ----
    void IntroductionCanvas_Paint(Graphics& g);
    // Quilm presses return bool like the other MouseDown handlers; the int pair is the press
    // position on that canvas.
    bool QuilmCanvasA_MouseDown(int x, int y);
    bool QuilmCanvas0_MouseDown(int x, int y);
    bool QuilmCanvasE_MouseDown(int x, int y);
    bool QuilmCanvasD_MouseDown(int x, int y);
    void AboutCanvas_Paint(Graphics& g);
    // Each page letter has its own Challenges menu handler. The page's ChallengeTextArea of the
    // same letter is where that page's challenge text can be shown.
    void ChallengesPopupMenuD_Change();
    void ChallengesPopupMenuC_Change();
    bool QuilmCanvasB_MouseDown(int x, int y);
    bool QuilmCanvasC_MouseDown(int x, int y);
    // The Introduction menu belongs to IntroductionCanvas, the first page that PageCanvas lists.
    void IntroductionPopupMenu_Change();
    void ChallengesPopupMenuA_Change();
    void ChallengesPopupMenuB_Change();
    bool QuilmCanvasF_MouseDown(int x, int y);
    void ChallengesPopupMenuF_Change();
    void ChallengesPopupMenuE_Change();

    // How often the named handler ran since the window was built.
    int HandlerRuns(const std::string& handler) const;

    using PaintHandler = void (Tamrel::*)(Graphics&);
    using MouseDownHandler = bool (Tamrel::*)(int, int);
    using MouseDragHandler = void (Tamrel::*)(int, int);
    using EventHandler = void (Tamrel::*)();

    // Public and constexpr, so layout code can use the minimum size at compile time. MinWidth and
    // MinHeight return these same values.
    static constexpr int kMinWidth = 1024;
    static constexpr int kMinHeight = 700;

protected:
    // Qt calls this when the window is asked to close. Accepting or ignoring the QCloseEvent
    // decides whether the window really closes.
    void closeEvent(QCloseEvent* event) override;

private:
    // first and last are size_t positions, so a negative bound cannot be passed.
    void CreateControlRange(size_t first, size_t last);
    // A ControlSpec is a design record from the control catalogue; this makes the widget for it.
    void CreateControl(const ControlSpec& design);
    // ApplyDesign and Bind both take the widget already made, so they can run only after the
    // widget exists.
    void ApplyDesign(const ControlSpec& design, QWidget* widget);
    // Binding connects a widget's events to handler members, using the member-pointer types
    // declared above.
    void Bind(const ControlSpec& design, QWidget* widget);
    void SetTabOrder();
    // Takes a width and a height as parameters, so a layout pass can place the controls for a size
    // other than the current one.
    void PlaceControls(int width, int height);
    // This height separates the window's own height from the content height that Width and Height
    // report.
    int MenuBarHeight() const;
    // Keyed by the handler's name as a string, the same key type that handlerRuns_ uses.
    void Count(const std::string& handler);

    // The map holds at most one widget per name, so each accessor name leads to exactly one
    // control. Lookup is by exact string.
    std::unordered_map<std::string, QWidget*> controls_;
    // HandlerRuns is const, so it cannot use operator[] here, which needs a non-const map and
    // would insert missing names.
    std::unordered_map<std::string, int> handlerRuns_;
    // Exposed read-only through Calls(). Only this class can change the counters.
    PhysicsCalls calls_;
    // The last position of the press or drag on the Cloud Basics canvas, while it lay on the pressure axis.
    std::optional<cloudbasics::AxisPoint> pressureDragInBandC_;
};

}  // namespace ostrevan
