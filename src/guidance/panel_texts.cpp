/*
 * Holds the fixed text of the six guidance panels and hands it out by page. Each page has a popup
 * item list, whose first entry is the Challenges title, and a question list aligned with the
 * remaining items, so question k belongs to item k. PopupItems and Questions pick a page's lists
 * with a switch. The introduction accessors return references to function-local statics that are
 * built on the first call, and the panel builders join them with paragraph breaks. Page A also
 * keeps one definition per variable popup item.
 */
#include "guidance/panel_texts.h"

#include <array>

namespace ostrevan::panel {

namespace {

// Returned by PopupItems and Questions for a Page value that no case matches; at namespace scope
// it lives for the whole program, so the reference they return never dangles.
const std::vector<std::string> kNone;

// ---- Vertical Atmosphere (A) ----

const std::vector<std::string> kItemsA = {
    "Challenges",          "Troposphere",          "Temperature with Height",
    "Pressure with Height", "Vertical Scale",      "Density with Height",
    "Dew Point Temperature", "Mixing Ratio with Height", "Relative Humidity",
    "Latitude and Seasons", "Average vs Daily"};

// Entry k - 1 is the question of item k in kItemsA: ten questions for the ten items after the
// title, in the same order, as the numbered comments mark. An item added to or moved in kItemsA
// needs its question at the same position, or Question returns the wrong text. The texts use curly
// quotes and other non-ASCII characters, so their byte length exceeds their character count;
// ApplyPanelText styles by CharacterCount for that reason.
const std::vector<std::string> kQuestionsA = {
    // 1 Troposphere
    "The troposphere is the layer of the atmosphere closest to the surface, and within it the "
    "temperature generally drops as you go up.  Using the “Top of Troposphere” labels on the "
    "temperature profiles, describe how the troposphere differs with latitude and with the "
    "season.",
    // 2 Temperature with Height
    "In the troposphere the temperature usually falls with height; the rate of that fall is the "
    "lapse rate.  Compare the lapse rates of the averaged temperature profiles with the vertical "
    "axis set to altitude, to pressure and to log(pressure).  Does one of these scales turn the "
    "change of temperature with height into a straight line?  Are those lines parallel for "
    "every latitude and season, and where are the exceptions?",
    // 3 Pressure with Height
    "Air is compressible, so the pressure falls quickly as you rise.  Are the pressure profiles "
    "the same for every latitude and season?  If not, what could cause the differences?",
    // 4 Vertical Scale
    "Altitude is a convenient vertical scale for people, but a gas responds to the pressure "
    "around it, not to its altitude.  Switch the vertical axis between pressure and "
    "log(pressure).  Which of the two pressure scales, linear or logarithmic, shows trends most "
    "like those on the altitude scale?",
    // 5 Density with Height
    "Air density is the mass of air in a unit of volume, measured in kg / m^3.  What is the "
    "general trend of density with height?  What makes the density profiles of different places "
    "and seasons differ?",
    // 6 Dew Point Temperature
    "The dew point is the temperature to which air must be cooled to become saturated with "
    "water vapor.  Cooling the air below its dew point makes part of the vapor condense into "
    "tiny droplets or ice crystals.  How does the dew point change with height in the averaged "
    "profiles?  What makes the dew point profiles differ from one another?",
    // 7 Mixing Ratio with Height
    "The mixing ratio is the mass of water vapor divided by the mass of the dry air that holds "
    "it, usually given in grams of vapor per kilogram of dry air.  As long as no water condenses "
    "or evaporates, it does not change as air warms, cools or changes pressure, so it lets you "
    "compare the moisture of air anywhere on Earth and at any height.  How does the mixing ratio "
    "change with height in the averaged profiles?  What makes the profiles differ from one "
    "another?",
    // 8 Relative Humidity
    "Relative humidity is a linear scale that runs from completely dry air (0 %) to saturated "
    "air (100 %).  At saturation, condensation keeps pace with evaporation and the dew "
    "point equals the temperature.  Since the amount of vapor that saturates air grows with its "
    "temperature, the relative humidity depends both on the water vapor in the air and on the "
    "air’s temperature.  How does the relative humidity change with height in all of the "
    "profiles, and why?",
    // 9 Latitude and Seasons
    "How do latitude and season affect the vertical atmosphere?  Which factors produce the "
    "trends you see?  Tip: explore the Orlethe software and its web page for more ideas.",
    // 10 Average vs Daily
    "Compare the averaged profiles with the winter sounding taken in central Canada on January "
    "31, 2019.  How do they differ, and what explains the differences?",
};

// Indexed by a variable popup's selected index, so the order must follow that popup's items. Every
// non-empty entry ends in its own paragraph break, which lets InfoTextA append one or two
// definitions with no separator. The empty entry serves the "None" item, so choosing None adds no
// text.
const std::array<std::string, kDefinitionCountA> kDefinitionsA = {
    "Temperature:  A measure of the average kinetic energy of the gas molecules.\r\r",
    "Dew Point Temperature:  The temperature to which air must be cooled to become saturated.  "
    "Cooling it further condenses part of its water vapor.\r\r",
    "Relative Humidity:  The water vapor in the air as a percentage of the amount needed to "
    "saturate it at its current temperature.\r\r",
    "Mixing Ratio:  The mass of water vapor in a volume of air divided by the mass of all the "
    "other gas molecules in that volume, which together are called dry air.\r\r",
    "Density:  The mass of the atmosphere's air per volume.\r\r",
    "Pressure:  A measure of the weight of all the air above a place in the atmosphere.\r\r",
    "",
};

// ---- Ideal Gas Law (B) ----

const std::vector<std::string> kItemsB = {
    "Challenges", "Volume and Pressure", "Volume and Temperature", "Volume and Water Vapor",
    "Mixing Ratio and Water Vapor", "Dew Point and Water Vapor", "Mixing Ratio and Dew Point",
    "Dew Point and Pressure", "Internal vs External Pressure", "Chemical Composition",
    "Mixing Ratio", "Relative Humidity", "Saturation", "Latent Heat of Condensation",
    "Latent Heat of Evaporation"};

// Fourteen questions for the fourteen items after the title in kItemsB, in the same order;
// question k is shown for popup item k.
const std::vector<std::string> kQuestionsB = {
    // 1 Volume and Pressure
    "What happens to the volume of the air parcel when the pressure acting on it changes?",
    // 2 Volume and Temperature
    "Temperature measures the average kinetic energy of the molecules.  As long as the kind of "
    "molecules stays the same, a higher temperature means the molecules move faster on "
    "average.  What happens to the volume of the air parcel when its temperature rises?  "
    "Explain why, using the motion of the molecules.",
    // 3 Volume and Water Vapor
    "Does the volume of the parcel change as the amount of water vapor in it changes?  How "
    "would the forming of a cloud affect the volume?",
    // 4 Mixing Ratio and Water Vapor
    "The mixing ratio is the mass of water vapor divided by the mass of the dry air in the "
    "parcel.  For surface air at a temperature of 20ºC, how does the mixing ratio change as "
    "the percentage of water vapor rises, starting at 1 %?  Describe the relationship that you "
    "find.  Tips: turn on “Atmospheric Properties” and try at least four values of water "
    "vapor before you draw a conclusion.",
    // 5 Dew Point and Water Vapor
    "The dew point is the temperature to which air must be cooled, with no change in its water "
    "vapor, to become saturated.  For surface air at a temperature of 20ºC, how does the dew "
    "point change as the percentage of water vapor rises, starting at 1 %?  Describe the "
    "relationship that you find.  Tips: turn on “Atmospheric Properties” and try at least "
    "four values of water vapor before you draw a conclusion.",
    // 6 Mixing Ratio and Dew Point
    "For surface air at a temperature of 20ºC, raise the dew point in steps of 10ºC.  How does "
    "the mixing ratio change as the dew point goes up?  Is the change the same for every step, "
    "or does it grow?  Tips: turn on “Atmospheric Properties” and use at least four sets of "
    "values before you describe the relationship.",
    // 7 Dew Point and Pressure
    "Start with a parcel at 1013 mb with a temperature of 30ºC and a dew point of -5.5ºC.  "
    "Lower the pressure to 613 mb in steps of 100 mb.  How does the dew point of the parcel "
    "change as the pressure falls, and why?  Tip: turn on “Atmospheric Properties” to read the "
    "values.",
    // 8 Internal vs External Pressure
    "How does the pressure inside the air parcel change when the pressure acting on it "
    "changes?",
    // 9 Chemical Composition
    "How do the ratios of the gases in the parcel change as water vapor is added?",
    // 10 Mixing Ratio
    "The mixing ratio is the mass of water vapor per mass of dry air.  Before any condensation "
    "occurs, how does the mixing ratio change when the temperature or the pressure of the "
    "parcel changes?  What happens to it once condensation begins?",
    // 11 Relative Humidity
    "Can condensation occur when the relative humidity is below 100 %?",
    // 12 Saturation
    "Does evaporation stop when condensation occurs?",
    // 13 Latent Heat of Condensation
    "A surface parcel at 30ºC with a dew point of 13.3ºC cools by 40.8ºC as it rises to "
    "500 mb, while one at 23.8ºC with a dew point of 7.1ºC cools by 43.4ºC on its way to the "
    "same level.  What accounts for the difference in cooling between the two parcels?",
    // 14 Latent Heat of Evaporation
    "Lift the same two parcels to 500 mb and then let them sink back to 600 mb.  On the way "
    "down the first parcel (30ºC with a dew point of 13.3ºC at the surface) warms by 8.6ºC, "
    "and the second (23.8ºC with a dew point of 7.1ºC) warms by 9.9ºC.  What accounts for the "
    "difference in warming between the two parcels?",
};

// ---- Cloud Basics (C) ----

const std::vector<std::string> kItemsC = {
    "Challenges", "Temperature Lapse Rate", "Dew Point Temperature Lapse Rate", "Saturation",
    "Saturated Temperature Lapse Rate", "Cloud Base", "Cloud Top", "Latent Heat of Condensation",
    "Latent Heat of Evaporation", "Adiabatic Rising and Sinking Air",
    "Pressure, Height, and Condensation"};

// Ten questions aligned with the ten items after the title in kItemsC; the numbered comments give
// the matching item names.
const std::vector<std::string> kQuestionsC = {
    // 1 Temperature Lapse Rate
    "Describe the temperature lapse rate of an unsaturated parcel as it rises.  How does its "
    "change of temperature with height compare with its change of temperature with pressure?  "
    "Tip: select the “Altitude with Pressure” option.",
    // 2 Dew Point Temperature Lapse Rate
    "How does the dew point of an unsaturated parcel change with height?  How does that compare "
    "with its change with pressure?",
    // 3 Saturation
    "Once a rising parcel becomes saturated, can it become unsaturated again as it keeps "
    "rising?  Explain why or why not.",
    // 4 Saturated Temperature Lapse Rate
    "Once the parcel is saturated, how does its temperature change with height and with "
    "pressure?  How does this compare with the lapse rate of the unsaturated parcel?",
    // 5 Cloud Base
    "Using the lapse rates of the temperature and of the dew point, write a formula for the "
    "height at which clouds form.",
    // 6 Cloud Top
    "Does the cloud disappear as the parcel keeps on rising?",
    // 7 Latent Heat of Condensation
    "Two parcels start with the same surface dew point of 10ºC, one at 30ºC and the other at "
    "20ºC.  When both reach 500 mb, the second parcel is only 6.1ºC cooler than the first, "
    "although it started 10ºC cooler.  Why has the difference between them shrunk?",
    // 8 Latent Heat of Evaporation
    "How does the temperature change when saturated air sinks and stays saturated?",
    // 9 Adiabatic Rising and Sinking Air
    "Surface air at 20ºC with a dew point of 10ºC rises to 900 mb and then returns to the "
    "surface.  What are its temperature and dew point back at the surface?  What are they if "
    "the same air rises all the way to 500 mb before it returns?",
    // 10 Pressure, Height, and Condensation
    "Turn on “Altitude with Pressure”, lift the parcel to 200 mb and slowly drag the dew point "
    "slider to larger values.  How do the heights of the pressure levels change, and why do "
    "they change?",
};

// ---- Buoyancy (D) ----

const std::vector<std::string> kItemsD = {
    "Challenges",       "Negative Buoyancy", "Positive Buoyancy",
    "Neutral Buoyancy", "Surface Heating",   "Latent Heat of Condensation",
    "Warm Ocean Currents", "Lake Effect Snows"};

// Seven questions, one for each item after "Challenges" in kItemsD, in the same order.
const std::vector<std::string> kQuestionsD = {
    // 1 Negative Buoyancy
    "How can temperature make an air parcel negatively buoyant?  How can water vapor?",
    // 2 Positive Buoyancy
    "How does condensation affect a parcel once it has become positively buoyant?",
    // 3 Neutral Buoyancy
    "What part do temperature inversions in the troposphere (where the temperature rises with "
    "height) and the stratosphere play in bringing rising parcels to neutral buoyancy?",
    // 4 Surface Heating
    "Using what you have learned with the Vesmire and Orlethe software, does the surface air "
    "over tropical oceans become positively buoyant during the day?  What happens at night?",
    // 5 Latent Heat of Condensation
    "Does the forming of a cloud warm every surface parcel by the same amount?  If it does not, "
    "what causes the differences between the parcels?",
    // 6 Warm Ocean Currents
    "What happens to cold winter air that moves off the continents over warm ocean currents?",
    // 7 Lake Effect Snows
    "What happens to cold polar air that crosses large lakes in late fall?  Remember that "
    "the high heat capacity of water keeps the lakes warmer than the land as winter begins.",
};

// ---- Mountains (E) ----

const std::vector<std::string> kItemsE = {
    "Challenges", "Pressure", "Temperature", "Effect of Precipitation", "Levels of Cloud Base",
    "Rain Shadow"};

// Item 4 has a question of its own; its setting (slider values 40, 550 and 450)
// gives a windward cloud base of 1.25 km, 2.81 g/kg of precipitation and a lee
// cloud that ends near 2.64 km, which the diagram shows.
const std::vector<std::string> kQuestionsE = {
    // 1 Pressure
    "How does the pressure compare at the same elevation on the two sides of the mountain?",
    // 2 Temperature
    "What conditions give the largest and the smallest differences in temperature across the "
    "mountain?  What about most of the other variables?",
    // 3 Effect of Precipitation
    "Set a mountain 7 km tall and a surface temperature of 25ºC.  Then set the dew point so "
    "that the total precipitation grows in steps of about 1 g/kg.  As the precipitation grows, "
    "how do the temperature and the relative humidity change at the downwind foot of the "
    "mountain?",
    // 4 Levels of Cloud Base
    "Set the mountain to 4 km, a sea level temperature of 25.0ºC and a sea level dew point "
    "of 15.0ºC, and turn on “Altitude of Cloud Formation”.  The air loses 2.81 g/kg of "
    "precipitation on the way up.  Where does the cloud base form on the windward side, and "
    "where does the cloud end on the lee side?  Why do the two levels differ once it has "
    "rained?",
    // 5 Rain Shadow
    "Over all the sea level temperatures and dew points that you can set, is there a lowest "
    "mountain height that produces rain, and with it a rain shadow on the far side of the "
    "mountain?",
};

// ---- Convergence (F) ----

const std::vector<std::string> kItemsF = {
    "Challenges", "Atmospheric Circulations", "Seasonal Change of Circulations",
    "Dry and Wet Seasons in Tropics", "Precipitation", "Deserts on Land", "Deserts over Oceans"};

// Six questions, aligned with the six items after the title in kItemsF.
const std::vector<std::string> kQuestionsF = {
    // 1 Atmospheric Circulations
    "A review question from the Galdric software: what creates the large circulation cells "
    "that circle the globe?",
    // 2 Seasonal Change of Circulations
    "Do the circulation cells of the Northern and Southern Hemispheres mirror each other "
    "between the winter and summer seasons?  Where are they alike, and where do they differ?",
    // 3 Dry and Wet Seasons in Tropics
    "Is it possible for the tropics to have a dry season?  If so, what would cause it?",
    // 4 Precipitation
    "What happens to the surface waters of the oceans in regions where precipitation falls "
    "steadily over a large part of the year?",
    // 5 Deserts on Land
    "If the tropics have a dry season, do deserts have a wet season?",
    // 6 Deserts over Oceans
    "What happens to the surface waters of the oceans in regions where warm, dry air sinks "
    "steadily throughout the year?",
};

}  // namespace

// Shared by the introduction of every page. A function-local static is built once on the first
// call and outlives every caller, so returning a reference avoids a copy on each call.
const std::string& AnswersLine() {
    static const std::string text = "Answers to Challenges available by clicking the Quillmoss icon.";
    return text;
}

// Maps a page to its popup item list; the final return runs only for a Page value that no case
// matches and gives an empty list.
const std::vector<std::string>& PopupItems(Page page) {
    switch (page) {
        case Page::A: return kItemsA;
        case Page::B: return kItemsB;
        case Page::C: return kItemsC;
        case Page::D: return kItemsD;
        case Page::E: return kItemsE;
        case Page::F: return kItemsF;
    }
    return kNone;
}

// Maps a page to its question list in the same way; Question indexes it with item k minus one, so
// each page's two lists must stay aligned, for example kItemsE with 6 entries and kQuestionsE with
// 5.
const std::vector<std::string>& Questions(Page page) {
    switch (page) {
        case Page::A: return kQuestionsA;
        case Page::B: return kQuestionsB;
        case Page::C: return kQuestionsC;
        case Page::D: return kQuestionsD;
        case Page::E: return kQuestionsE;
        case Page::F: return kQuestionsF;
    }
    return kNone;
}

// InfoTextA follows this with a paragraph break, the answers line, another break and then the
// definitions of the chosen variables.
const std::string& FirstParagraphA() {
    static const std::string text =
        "Compare the variables of vertical profiles of the atmosphere: plot one variable for "
        "different places and times of the year, or plot two different variables of a single "
        "profile.";
    return text;
}

// Range-checked so that a negative index, or one at kDefinitionCountA or above, yields the empty
// string and InfoTextA adds nothing instead of reading outside the array.
const std::string& DefinitionA(int index) {
    // Static so the returned reference outlives the call; a local string here would leave the
    // caller a dangling reference.
    static const std::string empty;
    if (index < 0 || index >= kDefinitionCountA) return empty;
    return kDefinitionsA[static_cast<size_t>(index)];
}

// InfoTextB puts the answers line, the gas law line and the legend after this, with paragraph
// breaks between them.
const std::string& FirstParagraphB() {
    static const std::string text =
        "Explore how an air parcel responds to changes in the pressure around it, in its "
        "temperature and in the number of water vapor molecules inside it.";
    return text;
}

// Each symbol of this formula is named by one of the legend lines that InfoTextB appends after it.
const std::string& GasLawLineB() {
    static const std::string text = "Calculations are based on the Ideal Gas Law:  PV = nRT";
    return text;
}

// Kept as separate strings so InfoTextB can join them with single line breaks instead of paragraph
// breaks; the order follows the symbols P, V, n, R and T of the formula.
const std::vector<std::string>& LegendLinesB() {
    static const std::vector<std::string> lines = {"P = air pressure", "V = parcel volume",
                                                   "n = number of moles", "R = gas constant",
                                                   "T = temperature"};
    return lines;
}

// InfoTextC places this first, then the second paragraph, and ends with the answers line.
const std::string& FirstParagraphC() {
    static const std::string text =
        "Explore how an air parcel responds as its altitude, its temperature and its dew point "
        "change.";
    return text;
}

const std::string& SecondParagraphC() {
    static const std::string text =
        "Change the altitude with the pressure slider, or drag the parcel along the vertical "
        "axis.";
    return text;
}

// InfoTextD appends a paragraph break straight after it, so the first paragraph ends in a blank
// followed by two carriage returns.
const std::string& FirstParagraphD() {
    // Ends with a blank before the paragraph break.
    static const std::string text =
        "Explore how an air parcel at the surface interacts with the air around it as its "
        "temperature and its dew point change. ";
    return text;
}

// The second of page D's paragraphs; InfoTextD adds the answers line after it.
const std::string& SecondParagraphD() {
    static const std::string text =
        "Buoyancy is the vertical acceleration of the parcel.  It comes from comparing the "
        "density of the parcel with the density of the air around it, the atmosphere that you "
        "choose with the atmospheric profile popup menu of this tab.";
    return text;
}

// Unlike pages C, D and F, page E puts the answers line between this paragraph and the
// precipitation note.
const std::string& FirstParagraphE() {
    static const std::string text =
        "Explore what happens to air that is pushed over mountains of different heights.  "
        "Before the air sets off, choose its temperature and its dew point at the foot of the "
        "mountain.";
    return text;
}

// Comes last in page E's introduction, after the answers line, with no break following it.
const std::string& PrecipitationNoteE() {
    static const std::string text =
        "The amount of precipitation comes from a simplified model in which the falling water "
        "or ice has no effect on the air parcels that it falls through.";
    return text;
}

// As on page D, the trailing blank ends up just before the paragraph break that InfoTextF adds.
const std::string& FirstParagraphF() {
    // Ends with a blank before the paragraph break.
    static const std::string text =
        "Convergence is air moving toward an area; divergence is air moving away from an "
        "area. ";
    return text;
}

// InfoTextF puts this second and closes the introduction with the answers line.
const std::string& SecondParagraphF() {
    static const std::string text =
        "Explore how convergence and divergence at the surface and at the top of the "
        "troposphere create global weather patterns that change through the year.";
    return text;
}

}  // namespace ostrevan::panel
