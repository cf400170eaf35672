// The parcel's properties table of the Cloud Basics diagram as positioned texts.
#pragma once

#include <string>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::cloudbasics {

struct TableText {
    std::string text;
    double x = 0;
    double y = 0;
};

// Every text of the table in drawing order: title, heading, the nine labels,
// then the nine values. `plotRight` is the frame's right edge, H the surface height.
std::vector<TableText> PropertiesTable(const Atmosphere& atm, int parcelLevel, double condensationWarming,
                                       double plotRight, double H);

// The same table with each value at the widest the page can show: every level
// from 200 to 1013 mb, every surface temperature and dew point from -20 to 30 ºC.
// `digit` stands for every digit, so with a font's widest digit no value the
// page shows is wider than its row here.
std::vector<TableText> WidestPropertiesTable(char digit, double plotRight, double H);

}  // namespace ostrevan::cloudbasics
