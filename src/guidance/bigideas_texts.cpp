/*
 * Holds the fixed texts of the Riz Uzure window, one builder per page, and hands them out by page
 * number. Each builder fills a PageTexts with answers, which ComposeRizUzure picks by the
 * Challenges popup index, and with key ideas, which it appends in list order after the heading.
 * RizUzureTexts builds all seven pages into a function-local static array on its first call and
 * uses the array position as the page number. It throws for any page outside kOverview to
 * kLastSimulationPage. The strings are UTF-8 and include characters such as º and ’, which is why
 * the composer counts code points.
 */
#include "guidance/bigideas_texts.h"

#include <stdexcept>

namespace ostrevan::bigideas {

namespace {

// The Overview page: six key ideas and no answers. Only the first key idea has an empty heading,
// so it follows the Riz Uzure heading as a bare paragraph, while each of the other five shows its
// title on a line of its own. The answers list is never assigned here. Even without
// ComposeRizUzure's own check against the Overview, no Challenges index could add an answer,
// because the size check against an empty list already fails.
PageTexts OverviewTexts() {
    // Starts with empty answers and key ideas; each builder assigns only what its page has.
    PageTexts t;
    // Each entry is a heading, then a paragraph. With cr a newline, the second entry appears as
    // two newlines, the title, one newline, then the paragraph. A long paragraph is split over
    // source lines as adjacent string literals, which the compiler joins into one string. Only the
    // comma after the heading separates the two parts, so text moved between literals must keep
    // its spaces.
    t.keyIdeas = {
        {"",
         "The atmosphere is a thin shell of gases around the Earth.  It holds energy from the Sun and "
         "carries heat from warm regions to cold ones.  It holds and moves the water vapor behind "
         "clouds and precipitation all over the world, keeps temperatures in check and sustains "
         "plant and animal life."},
        {"Evolution of Earth's Atmosphere Over Time",
         "The atmosphere has not always been what it is today.  Several factors have changed it over "
         "the ages: the cooling of the planet's surface, the pull of gravity, the temperature and "
         "activity of the Sun, the strength of Earth’s magnetic field, volcanic eruptions driven by "
         "plate tectonics, life that photosynthesizes and, most recently, technologically advanced "
         "life."},
        {"Major Gases in Earth's Current Atmosphere",
         "Of the four major gases, only three, nitrogen, oxygen and argon, are well mixed through the "
         "lower layers of the atmosphere.  The fourth, water, is not: most of it is concentrated in "
         "the lowest layer."},
        {"Clouds",
         "Clouds are tiny visible droplets of liquid water and/or ice crystals suspended in the air.  "
         "They form from the water vapor of air that is usually rising.  Air rises through buoyancy, "
         "over mountains, through convergence and divergence, or through combinations of these."},
        {"Precipitation",
         "Precipitation is liquid or frozen water that falls out of the atmosphere.  On land it "
         "sustains plant and animal life, and over time it reshapes every aspect of the surface."},
        {"Water Cycle",
         "The atmosphere carries water evaporated from the ocean to every other part of the water "
         "cycle, over land and sea."},
    };
    // Returned by value once into the static array of RizUzureTexts. These builders live in an
    // unnamed namespace and the array initialiser is their only caller, so each runs once per
    // program; this one fills array index 0.
    return t;
}

// The Vertical Atmosphere page: ten answers and eleven key ideas. None of the key ideas has a
// heading, so after the Riz Uzure heading they follow one another as plain paragraphs, each
// preceded by a blank line. Its texts fill array index 1.
PageTexts VerticalAtmosphereTexts() {
    PageTexts t;
    // Answer k here is shown when the page's Challenges popup index is k, so answers[0] belongs to
    // index 1, and indices above ten, zero and -1 add no answer. The ninth answer holds three
    // strings and shows as three paragraphs, each followed by a blank line, with the heading after
    // the last. The first holds "60ºN" and the tenth ‘snapshot’ in curly quotes. When either
    // leads, headingStart counts each of those characters once, although UTF-8 stores º in two
    // bytes and each curly quote in three.
    t.answers = {
        {"Answer: The troposphere is thickest in the tropics and thinnest toward the poles, at 60ºN "
         "among the averaged profiles.  Its thickness changes least with the seasons in the "
         "tropics, most in the midlatitudes, and a moderate amount at 60ºN.  These patterns follow "
         "how sunlight varies through the year.  The tropics are heated strongly all year, so their air stays "
         "warm and expanded.  The high latitudes stay cold for much of the year, partly because ice "
         "and snow reflect much of the sunlight they receive, so their air stays contracted.  The "
         "midlatitudes get strong sunshine in summer and weak sunshine in winter, so their "
         "troposphere expands and contracts the most from season to season."},
        {"Answer: The altitude scale shows the most consistent lapse rates: the profiles fall in "
         "nearly parallel straight lines, close to 6.5 ºC/km, through the middle and upper "
         "troposphere.  The exceptions lie near the ground in the midlatitude and sub-arctic winter "
         "profiles, where the cold ground cools the air just above it and bends the lines away from "
         "the trend."},
        {"Answer: Pressure always increases faster close to the ground, because air is compressible "
         "and the lowest layers are squeezed by all the air above them.  Air also expands when it is "
         "warmed and contracts when it is cooled, so the pressure profiles follow the same latitude "
         "and season trends as the temperature profiles."},
        {"Answer: The log(pressure) scale gives trends like those on the altitude scale.  The later "
         "tabs of this program use log-pressure vertical scales because they relate so easily to "
         "altitude."},
        {"Answer: Density increases toward the surface, and faster and faster the closer it gets, "
         "because the air near the ground is compressed by the weight of the air above it.  Cold "
         "air is denser than warm air, so below about 8 km the midlatitude and sub-arctic winter "
         "profiles have denser air than the summer profiles, and below about 6 km the tropics, "
         "warm all year, have the lowest densities; higher up the curves cross, since a warm "
         "column keeps more of its air aloft.  Water vapor matters too.  A water vapor molecule is "
         "lighter than the nitrogen and oxygen molecules it replaces, so adding water vapor lowers "
         "the density of air.  Summer air is both warmer and moister than winter air, which makes "
         "it lighter still.  Near the ground these differences are largest, since the air there is "
         "densest."},
        {"Answer: The dew point is a measure of how much water vapor the air holds.  The warm "
         "tropics have a lot of water vapor, above all near the surface, where water is available "
         "to evaporate.  The midlatitude and sub-arctic summer profiles show the same pattern.  "
         "Evaporation slows quickly as the temperature falls, so the winter profiles hold much less "
         "water vapor and have far lower dew points.  The coldest winter air is the driest of all."},
        {"Answer: The mixing ratio shows the same pattern as the dew point: the most water vapor in "
         "the warm tropics and in the summer profiles, above all near the surface, and much less in "
         "the cold winter profiles and high up.  The difference between the two measures is what "
         "they depend on.  The mixing ratio depends only on the amount of water vapor compared with "
         "the amount of dry air, so the same mixing ratio means the same moisture at any height.  "
         "The dew point depends on the amount of water vapor and also on the air pressure, so air "
         "that keeps all its water vapor while it rises still has a falling dew point."},
        {"Answer: The dew point and the mixing ratio tell how much water vapor the air holds, but not "
         "how close the air is to saturation.  Relative humidity does the opposite — it tells how "
         "close the air is to saturation but not how much water vapor it holds.  Its profiles change "
         "strongly with height, latitude and season and follow no single simple trend, although the "
         "values are generally high in the lowest levels, close to the water and plant surfaces that "
         "supply the vapor."},
        {"Answer: Tropics: the sunshine is strong and steady all year.  The heated gases expand and "
         "rise, and the warmth spreads through the whole troposphere, which makes it thick.  Warm "
         "water also evaporates faster, so tropical air holds much more water vapor, above all in the "
         "lowest levels, closest to the oceans and forests that supply it.",
         "Poles: months of darkness, or daylight with the Sun low in the sky, and a cover of "
         "reflective ice and snow keep the polar regions cold.  The cold air contracts, so the "
         "column of air is compressed and the troposphere is thin.  With so little warmth little "
         "water evaporates: the sub-arctic (60ºN) winter profile is the driest of the seasonal "
         "averages, and the Central Canada Winter sounding drier still.  The 60ºN summer air, "
         "though, holds 7.4 g/kg near the ground, more than the Standard Atmosphere’s 4.8 g/kg.",
         "Midlatitudes (roughly 30º to 60º): the sunlight changes strongly with the seasons, with long "
         "summer days and a high Sun, and short winter days and a low Sun.  The column of air expands "
         "in summer and contracts in winter, so the height of the troposphere changes with the "
         "seasons.  Its water vapor varies in the same way: summer evaporation fills the air with "
         "water vapor, while winter air is cold and much drier."},
        {"Answer: The Sun heats the Earth unevenly, and this keeps the atmosphere in near constant "
         "motion.  Air rises, sinks and moves sideways, mixing water vapor and heat as it goes.  The "
         "averaged profiles smooth these differences out, so their lines are smooth and their trends "
         "clear.  A profile measured at one time and one place, like the winter sounding from "
         "central Canada, is a ‘snapshot’ of thousands of parcels of air moving in many directions.  "
         "It shows layers that are warmer or colder, moister or drier than the average, because each "
         "layer came from somewhere else and carries what it picked up on the way."},
    };
    // Eleven key ideas. The third is a single formula line, and the fourth converts its unit: 1 kg
    // / (m · s²) is one pascal and 1 hPa is 100 pascals, hence 0.01 hPa = 0.01 mb. The ninth
    // quotes a seasonal swing of 13 - 10 = 3 km for the top of the midlatitude troposphere,
    // against 10 - 9 = 1 km at 60ºN. The eighth ends one literal with two spaces after
    // "sunlight.", so the joined sentences keep the two-space spacing used throughout these texts.
    t.keyIdeas = {
        {"",
         "Gravity pulls the air of the atmosphere toward the Earth.  Air is compressible, so each "
         "layer of air presses down on the layers beneath it.  The air pressure at a given altitude "
         "is therefore the weight of all the air above that altitude.  The closer to the surface, "
         "the more air lies above and the more the air is compressed.  More molecules are squeezed "
         "into a smaller volume, so the density of the air also increases toward the surface.  That "
         "is why both pressure and density are greatest at the ground and fall off quickly with "
         "height."},
        {"",
         "Pressure is a force acting on a unit of area.  Weight is also a force: the mass of an "
         "object times the acceleration of gravity.  Air pressure is therefore the weight of the air "
         "pushing down on a unit of area, as the units in the next line show."},
        {"", "Pressure = weight / area = mass * g / area = kg * m/s^2 / m^2 = kg / (m * s^2)"},
        {"",
         "Pressure is measured in several units.  Meteorologists often use bars and millibars: 1 bar "
         "is nearly the pressure of one atmosphere, and the mean sea-level pressure is 1.01325 bar, "
         "or 1013.25 mb.  Pascals are the scientific unit, and hectopascals are common too, since "
         "1 hPa = 1 mb.  For the ideal gas law the pressure must be in the basic units of the line "
         "above: 1 kg / (m · s²) = 0.01 hPa = 0.01 mb.  There are many other pressure units, such as "
         "inches of mercury and pounds per square inch, and their conversions are easy to look up."},
        {"",
         "The atmosphere gains heat from the surface mainly through conduction, radiation, "
         "convection and latent heat.  Conduction passes heat to the thin layer of air touching the "
         "ground, and advection, air moving sideways, keeps replacing that layer, so the temperature "
         "difference at the boundary stays steep and conduction stays fast.  An easy way to remember "
         "these processes is the acronym ZIVIR (Conduction, Radiation, Advection, Convection, Latent "
         "heat), explained in another section of this course material.  The atmosphere gives heat "
         "back to the surface by the same processes and radiates heat out to space, so it is only a "
         "temporary store of the Sun’s energy."},
        {"",
         "Solar radiation is not spread evenly over the Earth, so the energy stored in the atmosphere "
         "is uneven too.  This keeps the atmosphere in near constant motion: air rises, sinks and "
         "moves sideways, and as it moves it carries water vapor and heat from one region into "
         "another and mixes them."},
        {"",
         "As the Orlethe program shows, the tropics (roughly 30ºN to 30ºS) receive the most "
         "consistent strong sunshine of the year and stay warm.  The warmed gases expand, and ZIVIR "
         "spreads the heat up through the troposphere, so tropical air is the most expanded air of "
         "the globe and the tropical troposphere the thickest."},
        {"",
         "The polar regions (poleward of about 66º latitude) have months of darkness, or daylight "
         "with the Sun low in the sky, and they are covered by ice and snow that reflect much of the "
         "sunlight.  "
         "They stay cold all year, and the cold air contracts, so the polar column of air is "
         "compressed and the troposphere is thin."},
        {"",
         "The midlatitudes (roughly 30º to 60º) see sunlight that changes strongly with the "
         "seasons.  Summer brings long days with the Sun high in the sky, and winter brings short "
         "days with the Sun low.  The column of air therefore expands in summer and contracts in "
         "winter, and the top of the midlatitude troposphere moves more with the seasons than at "
         "60ºN: 13 km in summer and 10 km in winter, against 10 and 9 km."},
        {"",
         "The troposphere is mostly transparent to sunlight, which passes through it to heat the "
         "ground.  In the stratosphere, however, oxygen and ozone absorb the Sun’s ultraviolet "
         "radiation and warm that layer, so the temperature of the stratosphere rises with height, "
         "the opposite of the troposphere."},
        {"",
         "Most water vapor enters the atmosphere by evaporation over the oceans, and it is "
         "concentrated in the lower troposphere, close to where it came from.  Air that carries "
         "water vapor higher cools, and precipitation removes much of that water before it can rise "
         "far.  As a result the dew point and the mixing ratio tend to decrease with altitude, "
         "while the relative humidity follows no simple trend.  The moistest air lies near the "
         "ground over warm oceans."},
    };
    // Both lists are filled. ComposeRizUzure reads them only through the const reference that
    // RizUzureTexts returns, so they stay as built here.
    return t;
}

// The Ideal Gas Law page: fourteen answers, the most of any page, and six key ideas without
// headings. Its texts fill array index 2.
PageTexts IdealGasLawTexts() {
    PageTexts t;
    // Fourteen single-paragraph answers for Challenges indices 1 to 14, and the figures in answers
    // four, five and seven agree with each other as written. The mixing-ratio steps are 8.83 -
    // 6.28 = 2.55, 11.40 - 8.83 = 2.57 and 13.99 - 11.40 = 2.59 g/kg. The dew points 7.1, 12.1,
    // 15.9 and 19.0 ºC rise by 5.0, 3.8 and 3.1, the decreasing rate the text names. Going from
    // 1013 to 613 mb in 100 mb steps makes four steps, matching the four drops listed. A change to
    // one value means changing the others with it.
    t.answers = {
        {"Answer: When the pressure on the parcel falls, its volume grows strongly.  As the parcel "
         "expands it does work on the air around it, and this work cools the air inside it.  The "
         "cooling makes the parcel shrink a little, but much less than the drop in pressure makes it "
         "grow, so overall the volume of the parcel increases."},
        {"Answer: At constant pressure the volume grows linearly with the temperature, in proportion "
         "to the absolute temperature (in kelvin).  Each side of the cube grows with the cube root of "
         "the ratio of the new and old absolute temperatures, so the sides change only a little."},
        {"Answer: Not for an unsaturated parcel.  Water that evaporates from the surface does not "
         "enter an existing parcel; it adds molecules to the whole atmosphere and pushes it apart.  "
         "A parcel is a portion of that atmosphere, so an unsaturated parcel’s volume does not "
         "depend on how much water vapor it holds.  A cloud changes this.  When a saturated parcel "
         "condenses water vapor, the latent heat of condensation warms it, and the warmer parcel "
         "expands.  The more water vapor condenses, the more heat is released and the more the "
         "parcel grows, so a cloud makes its parcel larger than the same parcel without one."},
        {"Answer: From 1 % to 2.2 % water vapor in steps of 0.4 %, the mixing ratio is 6.28, 8.83, "
         "11.40 and 13.99 g/kg.  The increase is almost linear: each step adds only a little more "
         "than the one before, 2.55, then 2.57, then 2.59 g/kg, so the mixing ratio follows the "
         "percentage of water vapor closely."},
        {"Answer: Over the same steps of water vapor, 1 %, 1.4 %, 1.8 % and 2.2 %, the dew point is "
         "7.1, 12.1, 15.9 and 19.0 ºC.  The dew point rises, but at a decreasing rate as the "
         "percentage of water vapor grows."},
        {"Answer: Exact 10 ºC steps of the dew point cannot be set, even with the 0.01 % resolution "
         "of the water vapor setting.  Close enough, though, the mixing ratio roughly doubles with "
         "every rise of 10 ºC in the dew point."},
        {"Answer: From 1013 mb to 613 mb in steps of 100 mb the dew point falls by 1.4, 1.5, 1.7 and "
         "1.9 ºC, so it decreases slightly faster as the pressure falls, with no change in water "
         "vapor."},
        {"Answer: The external pressure on the parcel is the weight of the air above it.  The "
         "internal pressure is the push of the parcel’s own molecules on its imaginary boundary.  "
         "When the outside pressure falls, the inside pressure is the larger, and the parcel expands "
         "until the two balance again: equal in size and opposite in direction.  When the outside "
         "pressure rises, the parcel shrinks until they balance once more.  These concepts are "
         "covered in more depth in the Galdric software and on the Pandrel web page."},
        {"Answer: Key: an added water vapor molecule does not add to the molecules of the parcel — it "
         "replaces one of the molecules already there, because the water vapor arrives before the "
         "parcel’s boundary exists.  Which gas gives up a molecule depends on its concentration, so "
         "nitrogen gives up the most, then oxygen, then argon.  The ratios of nitrogen, oxygen and "
         "argon therefore stay the same, and oxygen to nitrogen remains 0.2683."},
        {"Answer: Unsaturated air keeps its mixing ratio when the surface temperature or the "
         "pressure changes, because the mass of water vapor and the mass of dry air in the parcel "
         "stay the same.  Once the air is saturated, condensation turns part of the water vapor into "
         "droplets that stay suspended in the parcel, and the mixing ratio falls."},
        {"Answer: Yes.  Temperature is only the average kinetic energy of the molecules; some move "
         "much faster than the average and some much slower.  Even in unsaturated air a few slow "
         "water vapor molecules stick together and condense, and then evaporate again.  Below 100 % "
         "relative humidity condensation is slower than evaporation, so the droplets that form do "
         "not last.  At saturation, 100 % relative humidity, condensation and evaporation are "
         "equally fast.  If the air cools further, condensation becomes faster than evaporation, "
         "droplets grow and water vapor is removed from the air."},
        {"Answer: No.  The energies of the molecules are spread around their average, so some "
         "molecules always have enough energy to escape from a droplet.  Some droplets keep losing "
         "molecules to evaporation while the droplets around them grow by condensation."},
        {"Answer: Both parcels start to condense near 792 mb, but the first holds more water vapor.  "
         "Between 792 mb and 500 mb the first parcel condenses more water vapor, and the extra latent "
         "heat of condensation makes it cool less than the second parcel."},
        {"Answer: Neither parcel runs short of liquid water: at 500 mb the first carries about "
         "6.2 g/kg and the second about 4.6 g/kg.  The first is warmer, so staying saturated as it "
         "warms takes more evaporation, about 2.1 g/kg by 600 mb against 1.4 g/kg, and that takes "
         "up more heat, so the first parcel warms less."},
    };
    // Six key ideas. The third gives 9.8 ºC/km for a rising parcel's temperature and roughly 2
    // ºC/km for its dew point. Their difference, 7.8 ºC/km, is the rounded 8 ºC/km that the Cloud
    // Basics and Mountains texts divide by to place a cloud base. The fourth says latent heat
    // offsets about half of the cooling, up to about two-thirds, the same range the second
    // Buoyancy answer repeats.
    t.keyIdeas = {
        {"",
         "The gases of the atmosphere move freely, gaining and losing heat and water vapor as they "
         "go.  These many interconnected processes create the weather, the climate of each place "
         "and the climate regimes around the globe.  The simulations of this program look at them "
         "one at a time."},
        {"",
         "Using the ideal gas law (PV = nRT) requires a fictitious but very useful concept, the "
         "parcel model.  The atmosphere is imagined as volumes of air, called parcels, that are "
         "kept apart by thin, expandable barriers.  The barriers keep the shape of the parcel, let "
         "its volume change with temperature and altitude, and stop the exchange of properties, "
         "molecules and heat with the air around it.  A process that exchanges no heat with its "
         "surroundings is called adiabatic; the parcel still exchanges energy as work, which cools "
         "it as it expands and warms it as it is compressed.  The parcel model describes most "
         "atmospheric processes well, though not all of them, and the later tabs show where a "
         "parcel and its surroundings do interact."},
        {"",
         "Lapse rates are rates of temperature change with altitude.  Before condensation begins, "
         "the temperature of a rising parcel falls at the dry adiabatic rate of 9.8 ºC per km, and "
         "its dew point at roughly 2 ºC per km."},
        {"",
         "Saturation and Condensation: once a parcel condenses water vapor, the heat released "
         "changes both lapse rates.  Water’s latent heat of condensation is the highest of all "
         "common substances, typically more than double that of the others.  The heat it gives off "
         "warms the parcel enough to offset about half of the cooling caused by the changes in "
         "pressure and volume, and up to about two-thirds in warm, moist air, so a saturated parcel "
         "cools much more slowly."},
        {"",
         "The mixing ratio is the mass of water vapor divided by the mass of dry air.  It stays "
         "constant while a parcel without condensed water rises or sinks.  Once condensation begins "
         "it decreases, because the liquid drops stay in the parcel but no longer count as water "
         "vapor.  The mixing ratio is given in grams of water vapor per kilogram of dry air (g/kg)."},
        {"",
         "Evaporation from oceans, lakes, wet ground and plants adds water vapor to the whole "
         "atmosphere, pushing the atmosphere apart, and not to individual parcels.  A parcel is only "
         "a portion of the existing atmosphere, picked out at one moment.  From the moment it is "
         "taken its number of molecules stays constant: water vapor can turn into droplets and back "
         "inside it, but no molecules enter or leave.  Adding water vapor to the atmosphere therefore "
         "does not make a parcel larger; it makes the whole atmosphere expand."},
    };
    return t;
}

// The Cloud Basics page: ten answers, all single paragraphs, and four key ideas without headings.
// Its texts fill array index 3.
PageTexts CloudBasicsTexts() {
    PageTexts t;
    // Answers five and seven apply the rule of the first key idea: cloud height = (temperature -
    // dew point) / 8 ºC/km. For answer seven's parcels, that gives 20 / 8 = 2.5 km for the warmer
    // one and 10 / 8 = 1.25 km, written 1.2 km, for the colder. Answer ten contrasts this page
    // with the next two, Buoyancy and Mountains, which follow it in the array order of
    // RizUzureTexts.
    t.answers = {
        {"Answer: An unsaturated parcel cools at close to 9.8 ºC/km, the dry adiabatic lapse rate.  "
         "Its temperature falls in a straight line with the logarithm of pressure, as on this tab’s "
         "diagram, not with the pressure itself."},
        {"Answer: The dew point of an unsaturated parcel falls at close to 2 ºC/km.  It falls in a "
         "straight line with the logarithm of pressure, as on this tab’s diagram, not with the "
         "pressure itself."},
        {"Answer: No.  A rising saturated parcel stays saturated as long as it loses none of its "
         "water molecules on the way up."},
        {"Answer: The latent heat released by condensation makes a saturated parcel cool roughly "
         "half as fast as an unsaturated one.  The heating depends on how much water vapor condenses "
         "at each height, so parcels that start out with more water vapor cool considerably less "
         "than drier parcels as they rise."},
        {"Answer: The temperature of a rising parcel falls at close to 9.8 ºC/km and its dew point "
         "at close to 2 ºC/km, so the two converge at 8 ºC/km.  Air rising from the surface "
         "therefore forms a cloud at a height of (temperature - dew point) / 8 ºC/km, the height at "
         "which the difference has closed."},
        {"Answer: No.  If no water molecules are removed, a rising parcel stays saturated once it is "
         "saturated, so a cloud, once it has formed, would stay with the rising parcel all the way "
         "up."},
        {"Answer: The difference between the temperature and the dew point is called the dew-point "
         "depression.  Since the two approach each other at 8 ºC/km, a cloud forms at a height of "
         "the depression divided by 8 ºC/km.  The two parcels have the same dew point, so they hold "
         "the same amount of water vapor.  The warmer parcel, however, has the larger depression, "
         "20 ºC against 10 ºC, which delays its condensation to 2.5 km (757 mb), while the colder "
         "parcel condenses at 1.2 km (874 mb).  The warmer parcel cools at the dry adiabatic rate "
         "for much longer.  The colder parcel saturates early, and latent heating slows its cooling "
         "over more of its ascent to 500 mb.  So the difference of 10 ºC between the parcels at the "
         "surface shrinks to only 6.1 ºC by the time both reach 500 mb.  Latent heat of condensation "
         "makes the difference."},
        {"Answer: Sinking unsaturated air warms at about 9.8 ºC/km.  In sinking saturated air the "
         "suspended drops evaporate as the air warms on the way down, and their evaporative cooling "
         "offsets about half of the heating caused by the rising pressure and shrinking volume.  The "
         "lapse rate is that of rising saturated air under the same conditions, with the opposite "
         "sign."},
        {"Answer: Back at the surface the parcel has the same temperature and dew point it started "
         "with, 20 ºC and 10 ºC, whether it went up to 900 mb or to 500 mb.  The parcel exchanges "
         "no mass and no heat with the air around it, only the work of expanding and being "
         "compressed, an adiabatic process, so its temperature and dew point follow the same path "
         "on the way down as on the way up."},
        {"Answer: The more water vapor condenses during a saturated ascent, the more heat is "
         "released.  This tab computes the heights of the pressure levels from a whole column of air "
         "that follows the parcel’s ascent and its heating, so the column expands more, and the "
         "pressure levels rise higher, when there is more condensational heating.  The next two "
         "simulations, Buoyancy and Mountains, work differently: they take the height of each "
         "pressure level from the surrounding atmosphere, not from the rising parcel."},
    };
    // Four key ideas. The first names the Lifting Condensation Level and its formula, which
    // answers five and seven above and the fourth Mountains answer also use, so a change to the 8
    // ºC/km figure belongs in all four places. The third ends one literal with "are ", and that
    // trailing space is what makes the join read "are equal".
    t.keyIdeas = {
        {"",
         "Saturation is reached when the temperature equals the dew point (T = Td), that is at 100 % "
         "relative humidity.  A rising parcel’s temperature falls at roughly 9.8 ºC/km and its dew "
         "point at nearly 2 ºC/km, so the two meet at a height of (surface temperature - surface dew "
         "point) / 8 ºC/km.  Meteorologists call this height the Lifting Condensation Level (LCL).  "
         "It is a good estimate of the base of convective clouds, the clouds formed by air rising "
         "from the ground."},
        {"",
         "The flat bottoms of many clouds show that most parcels rising from the ground, and the air "
         "that follows those condensing at the LCL, have similar temperatures and dew points.  If "
         "they did not, the cloud base would keep changing height or would disappear.  In a field of "
         "fair-weather cumulus clouds the bases all lie at nearly the same height."},
        {"",
         "Clouds form when condensation in the parcel is at least as fast as evaporation.  If "
         "condensation is faster, the cloud keeps growing; if evaporation becomes faster, the cloud "
         "starts to evaporate.  Below saturation evaporation wins, so no lasting droplets form.  "
         "Saturation first occurs at the moment when the two rates are "
         "equal."},
        {"",
         "The simulation shows a rising parcel, with nearly any amount of water vapor, staying "
         "saturated once condensation occurs.  Yet clouds do not reach higher and higher into the "
         "sky.  The following tabs explore what removes the water or stops the rising air."},
    };
    return t;
}

// The Buoyancy page: seven answers and three key ideas without headings. Its texts fill array
// index 4.
PageTexts BuoyancyTexts() {
    PageTexts t;
    // Answers two and three each hold three strings and show as three paragraphs separated by
    // blank lines; the other five answers are single paragraphs. Answer k is shown for Challenges
    // index k, so an index of eight or more adds nothing, and the text then starts with the Riz
    // Uzure heading at character 0.
    t.answers = {
        {"Answer: A parcel that is colder than the air around it is denser, so it is negatively "
         "buoyant.  Water vapor can do the same: a water molecule has less mass than the nitrogen "
         "and oxygen molecules that make up most of the air, so a parcel at about the same "
         "temperature that holds less water vapor than its surroundings is denser and negatively "
         "buoyant too."},
        {"Answer: Every rising parcel cools.  Once it is saturated, however, the heat released by "
         "condensation cuts that cooling by about half, and by up to about two-thirds in warm, "
         "moist air, depending on how much water vapor condenses.  This slower rate of cooling of "
         "saturated rising air is called the moist adiabatic lapse rate.",
         "Where the temperature of the surrounding air falls with height faster than the moist "
         "adiabatic lapse rate, the parcel stays warmer than its surroundings and remains positively "
         "buoyant.  It keeps rising and condensing, and for some lapse rates it reaches the top of "
         "the troposphere, bringing heavy rain and possibly severe weather: strong winds, hail, "
         "lightning and tornadoes.",
         "The more water vapor the surface air holds, the more heat condensation releases on the way "
         "up, and the better the parcel’s chance of rising high.  Atmospheric water vapor is the "
         "fuel of hazardous weather: the more of it there is near the ground, the more energy is "
         "available to the storms that grow from it."},
        {"Answer: Temperature and altitude are the main influences on the density of air.  Buoyancy, "
         "however, compares the density of the parcel with that of its surroundings at the same "
         "pressure, so altitude drops out — it is the difference in temperature that controls it.",
         "Rising air cools, so a parcel that rises into a layer of warmer air becomes negatively "
         "buoyant and settles back.  An inversion deep enough can block rising air for much of the "
         "morning and early afternoon.  Such inversions often form at night, when the land cools by "
         "radiation and the cold ground cools the air just above it through conduction.",
         "The stratosphere is one large inversion.  It caps all convection in the troposphere, "
         "because it is always warmer than any convective air that reaches the top of the "
         "troposphere."},
        {"Answer: Most of the surface of the tropics is water, which heats very slowly during the "
         "day and cools very slowly at night (see the section on heat capacity in the Vesmire "
         "program).  There is plenty of warm water to evaporate, but the surface air over water "
         "rarely becomes positively buoyant, so another mechanism must produce the rain, and the "
         "hurricanes, over the tropical oceans.  Over tropical land it is different: the heated air "
         "does become positively buoyant and rises, giving the afternoon showers typical of the "
         "tropics."},
        {"Answer: No.  Air that holds more water vapor when it first becomes saturated condenses "
         "more water with each millibar of ascent, so it is heated more.  The extra heat helps the "
         "parcel rise higher, and rising higher brings still more condensation: a feedback of more "
         "condensation and more lifting.  Parcels with little water vapor get little help from "
         "condensation and stop lower."},
        {"Answer: Warm ocean currents flow on the western sides of the mid-latitude ocean basins.  In "
         "winter, cold and dry air moving off the continents passes over these warm waters and is "
         "rapidly warmed and moistened from below.  Try it: choose any of the winter profiles and "
         "raise the surface temperature and dew point.  Deep convection develops, with heavy rain.  "
         "These warm waters are critical areas for the development of strong winter storms.  They "
         "supply both the heat and the water vapor that the storms feed on."},
        {"Answer: Water has a high heat capacity, so in late fall and early winter the lakes stay "
         "much warmer than the land around them.  Cold, dry air blowing over a lake is rapidly "
         "warmed and picks up water vapor from below.  It becomes positively buoyant and rises, and "
         "the wind carries it over the land downwind, where it produces heavy snow.  This is called "
         "lake-effect snow, and a single event can drop several feet of snow or more.  The snow falls "
         "in narrow bands downwind of the lakes, while places a short distance away may see little."},
    };
    // Three key ideas. The third is one paragraph although its literals break mid-sentence. "In "
    // ends one literal, and its trailing space is all that keeps "In" from running into "a
    // vigorous updraft" when the compiler joins them.
    t.keyIdeas = {
        {"",
         "The rising air of this tab is due to convective lifting, commonly called convection.  "
         "Convection is driven by buoyancy, the vertical acceleration of a parcel that comes from "
         "its density compared with the density of the air around it.  To know whether a surface "
         "parcel will rise, both the conditions of the parcel and the conditions of the atmosphere "
         "around it and above it must be known."},
        {"",
         "Surface air may rise high, and possibly fast, building tall clouds with heavy rain and "
         "possibly thunderstorms.  Such deep convective rain releases latent heat through a deep "
         "column of the troposphere, and where it goes on through much of the year the troposphere "
         "stands higher than elsewhere.  Convection mixes heat and water vapor upward whether or not "
         "it rains.  Air that rises only as far as a level of neutral buoyancy has time to mix with "
         "its surroundings there, spreading its heat and water vapor into the air at that level.  "
         "This is how convection carries the Sun’s heat, absorbed at the ground, up into the "
         "atmosphere."},
        {"",
         "Neutral buoyancy: a parcel that is not accelerated by differences in density keeps its "
         "speed and direction.  A buoyant rising parcel therefore does not stop at its level of "
         "neutral buoyancy; it overshoots into the layer above, where it is negatively buoyant, and "
         "sinks back.  It may then drop below that level into positive buoyancy again and rise once "
         "more, and after a few such swings it finally settles at the level of neutral buoyancy.  Air "
         "that reaches neutral buoyancy near the top of the troposphere cannot rise further, so it "
         "spreads out sideways, forming the anvil.  In "
         "a vigorous updraft the air pushes into the stratosphere before it is pushed back down.  "
         "These overshooting tops can be seen rising above the flat top of the anvil cloud, the top "
         "part of the thunderstorm."},
    };
    return t;
}

// The Mountains page: five answers and two key ideas, both without headings. The first key idea is
// a single sentence, and the second gives the whole orographic sequence in one paragraph. Its
// texts fill array index 5.
PageTexts MountainsTexts() {
    PageTexts t;
    // Answers two and five hold two strings each and show as two paragraphs. With index 2 and cr
    // one character, the text is the two paragraphs, each followed by two breaks, then the
    // heading, so headingStart is the two paragraphs' characters plus four. Answer four places the
    // windward cloud base by the 8 ºC/km rule: a 10 ºC spread gives 10 / 8 = 1.25 km, and 1000 m /
    // 8 = 125 m is the height per degree the text quotes.
    t.answers = {
        {"Answer: Air pressure does change from place to place at the same elevation, but far less "
         "than it changes with height.  Drawing the isobars straight across the mountain is "
         "therefore a reasonable approximation."},
        {"Answer: The greatest differences come with precipitation.  Rain falls on the upwind side, "
         "and the air that flows over the mountain arrives on the downwind side warmer and drier; "
         "the more precipitation, the warmer and drier the downwind side.  Higher mountains and "
         "higher dew points make more precipitation.  The temperature is then higher too, since the "
         "dew point cannot exceed it, but it is the amount of water vapor that controls how much "
         "rain forms.",
         "Without precipitation the temperature and the water vapor variables are identical on both "
         "sides of the mountain."},
        {"Answer: Every g/kg of precipitation makes the downwind foot of the mountain roughly 2ºC "
         "warmer, and its relative humidity roughly 6 to 8 % lower, than the upwind side at the same "
         "elevation."},
        {"Answer: On the windward side the cloud base forms at about 1.25 km, where the rising air "
         "has cooled to its dew point: the 10 ºC spread between temperature and dew point closes at "
         "8 ºC/km, 125 m for each degree.  On the lee side the cloud ends at about 2.64 km, higher "
         "than where it formed.  Rain removed part of the condensed water on the way up, but the "
         "latent heat stayed in the air.  The sinking air is therefore warmer than the rising air at "
         "the same level, and with less water left to evaporate, its last drops are gone higher up "
         "the slope."},
        {"Answer: Yes.  Air that is hot and humid enough, with a temperature and dew point of 30ºC, "
         "makes rain and a rain shadow even over a 1 km mountain.",
         "Atmospheric rivers are long, narrow regions in the lower troposphere that carry most of "
         "the water vapor that moves poleward outside the tropics, much as rivers carry rainwater "
         "back to the oceans; most of their vapor moves below about 3 km, in a fast low-level jet.  "
         "The rain shadow of this tab is driven by low-level air pushed up the mountains, and when "
         "an atmospheric river meets a mountain range, its moist low-level air is pushed up in the "
         "same way and can bring heavy rain to the upwind side."},
    };
    // The second key idea joins many literals into one paragraph. The trailing space in "Where the
    // wind blows " keeps it apart from "from the same direction" after the join.
    t.keyIdeas = {
        {"", "This scenario of rising air is due to orographic lifting."},
        {"",
         "When the wind pushes air into a mountain, the air must rise, even when it is negatively "
         "buoyant.  All rising air cools, because the pressure around it falls and its volume "
         "grows.  When the temperature falls to the dew point, condensation equals evaporation and "
         "cloud droplets appear.  The latent heat of condensation warms the air, but the air may "
         "still stay negatively buoyant and would sink back if the wind did not keep pushing it.  "
         "Over a tall mountain the air keeps rising and more of its water vapor condenses.  Droplets "
         "of different sizes move at different speeds, so they collide, merge and grow until they "
         "are too large to stay suspended, and they fall out as precipitation.  Precipitation "
         "removes water from the air, but the latent heat of condensation stays with the air, and "
         "so does the heat of freezing and deposition when the parcel is cold enough for ice.  "
         "Pushed over the crest while still negatively buoyant, the air sinks down the far slope "
         "into higher pressure and warms.  With less condensed water left, there is less "
         "evaporative cooling on the way down, so on the downwind side the cloud ends at a higher "
         "level than where it formed on the upwind side.  By the time the air is back at its "
         "starting elevation, it is warmer and drier than when it set out.  The higher the "
         "mountain, the more water condenses and falls out, and the larger these differences "
         "become.  Where the wind blows "
         "from the same direction through much of the year, a desert forms downwind of a mountain "
         "range and a rain forest grows upwind of it.  Once precipitation has fallen out, the "
         "rising and sinking of the air are no longer adiabatic: the air has lost the water that "
         "fell, and the heat that water gave off stays behind in the air that continues on its "
         "way."},
    };
    return t;
}

// The Convergence page, last in the array at index 6: six single-paragraph answers and six key
// ideas without headings.
PageTexts ConvergenceTexts() {
    PageTexts t;
    // Six answers for Challenges indices 1 to 6. Answers three and five make a pair: the dry
    // season of the tropics and the wet season of desert edges, both from the yearly migration of
    // the circulation cells. Answers four and six make another: fresh rain lowering ocean
    // salinity, and evaporation raising it.
    t.answers = {
        {"Answer: Seasonal heating by the uneven distribution of sunlight creates the global "
         "circulation cells.  The consistently warm tropics sustain the main upwelling of the "
         "tropical cells, where heated air rises, and the consistently cold poles drive the main "
         "downwelling of the polar regions, where chilled air sinks."},
        {"Answer: Not entirely.  The location and orientation of the continents and ocean basins "
         "also shape the circulation cells.  Near 60ºS open ocean circles the whole globe, and there "
         "the Antarctic Circumpolar Current flows from west to east.  It keeps warm water from "
         "reaching the South Pole, and since it does not change latitude with the seasons, it limits "
         "how far the southern cells migrate through the year.  The northern hemisphere has no "
         "circumpolar current: its continents reach from the equator to about 84ºN, so its cells "
         "move farther between winter and summer.  The two hemispheres are most alike over the open "
         "oceans and differ most over the continents."},
        {"Answer: Yes.  Where the upwelling air migrates away from a place during the year, rain "
         "decreases, and that part of the tropics has a dry season."},
        {"Answer: Rain is fresh water, so where it falls through much of the year, the surface water "
         "of the ocean is less salty than where there is less precipitation and more evaporation."},
        {"Answer: Yes.  With the yearly migration of the sinking air of the circulation cells, the "
         "edges of deserts may have a wet season."},
        {"Answer: Only the water evaporates; the salt stays behind.  Where no fresh-water "
         "precipitation falls, the surface water of the ocean grows saltier and saltier over time."},
    };
    // Six key ideas, shown in list order with a blank line between each. The third and fourth are
    // a pair, the balloon on the desk and against the ceiling, and the fourth reads as the reverse
    // of the third. The fifth and sixth apply them to rising air near the equator and 60º and
    // sinking air near 30º and the poles. The sixth ends one literal with "60º " so the join reads
    // "60º North".
    t.keyIdeas = {
        {"",
         "Convergence is air moving toward an area: more air flows into the area than flows out of "
         "it, so the extra air must go somewhere."},
        {"",
         "Divergence is air moving away from an area: more air flows out of the area than flows into "
         "it, so air must come in to replace it."},
        {"",
         "Picture a balloon standing on a desk.  Squeeze it from the sides and its top is pushed "
         "upward: low-level convergence creates rising air.  Now pull its sides outward while its "
         "bottom stays on the desk, and its top sinks: low-level divergence makes air sink.  The "
         "desk plays the part of the ground, which the air cannot move into."},
        {"",
         "Now press the same balloon against the ceiling.  Squeeze it from the sides and its top "
         "cannot move, so its bottom is pushed down: upper-level convergence makes sinking air.  "
         "Pull its sides outward while its top stays at the ceiling, and its bottom rises: "
         "upper-level divergence makes rising air.  The ceiling plays the part of the top of the "
         "troposphere."},
        {"",
         "The same happens in the large circulation cells, which the Galdric program explores.  "
         "Converging surface winds in the tropics make rising air, clouds and much rain, while the "
         "winds diverging aloft keep the ‘chimney’ open for continued low-level convergence.  "
         "Low-level convergence with upper-level divergence gives similar precipitation at roughly "
         "60º North and South, where the polar and midlatitude surface winds meet."},
        {"",
         "At roughly 30º North and South, and at both poles, upper-level winds converge and "
         "low-level winds diverge, making sinking air.  That air rose earlier with much "
         "precipitation, so it lost its water but kept the latent heat, and as it sinks it warms "
         "and dries further, making deserts at the surface.  Over the oceans the warm, dry air "
         "evaporates much water.  The sinking air also brings the wide areas of clear skies and light "
         "winds found near 30º North and South.  The evaporation makes humid air that flows toward the equator and toward 60º "
         "North and South, where it rises again.  In this way the circulation cells harvest the "
         "heat of the oceans, heat that came from absorbed sunlight.  The oceans act as a large "
         "store of heat, and evaporation is one of the main ways the atmosphere removes that energy "
         "from them."},
    };
    return t;
}

}  // namespace

// Returns a reference into a function-local static array, so it stays valid for the rest of the
// run and every caller shares one copy of the texts.
const PageTexts& RizUzureTexts(int page) {
    // Initialised on the first call only, and once even with several threads, as C++ guarantees
    // for function-local statics; all seven builders run then, in this order. Each builder's
    // position is its page number, 0 for the Overview through 6 for Convergence, matching the page
    // argument of ComposeRizUzure. Reordering this list would show one page's texts on another.
    static const PageTexts pages[] = {
        OverviewTexts(),   VerticalAtmosphereTexts(), IdealGasLawTexts(), CloudBasicsTexts(),
        BuoyancyTexts(),   MountainsTexts(),          ConvergenceTexts(),
    };
    // Checked only after the array exists, so even a first call with a bad page builds all seven
    // pages before throwing. The index stays inside the array only while kOverview and
    // kLastSimulationPage lie within its seven positions.
    if (page < kOverview || page > kLastSimulationPage)
        throw std::out_of_range("no Riz Uzure texts for page " + std::to_string(page));
    // The page passed the check above and indexes the array directly, so page 0 gives the Overview
    // texts and page 6 the Convergence texts.
    return pages[page];
}

}  // namespace ostrevan::bigideas
