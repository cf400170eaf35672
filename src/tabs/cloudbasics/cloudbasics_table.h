// The parcel's properties table of the Cloud Basics diagram as positioned texts.
#pragma once

#include <string>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::cloudbasics {

// The texts of one column share one left edge; the warming value keeps its
// step right of the other values.
enum class TableColumn { Heading, Label, Value };

struct TableText {
    std::string text;
    double x = 0;
    double y = 0;
    TableColumn column = TableColumn::Heading;
};

// Every text of the table in drawing order: title, heading, the nine labels,
// then the nine values. `plotRight` is the frame's right edge, H the surface height.
std::vector<TableText> PropertiesTable(const Atmosphere& atm, int parcelLevel, double condensationWarming,
                                       double plotRight, double H);

}  // namespace ostrevan::cloudbasics
