// The properties table of the Ideal Gas Law diagram as positioned texts:
// the parcel at the chosen level beside the parcel at the 1013 mb surface.
#pragma once

#include <string>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::gaslaw {

// Shown for a value that does not exist, such as the dew point of dry air.
extern const char* const kDoesntExist;

struct TableText {
    std::string text;
    double x = 0;
    double y = 0;
    bool italic = false;
};

// Value and unit under a mask; kDoesntExist for a value that is not finite.
std::string ValueText(double value, const char* mask, const char* unit);
// The plain number text and unit; kDoesntExist for a value that is not finite.
std::string PlainText(double value, const char* unit);
// Dew point text: kDoesntExist for dry air (not a number) and for a dew point at
// or below absolute zero (air without water vapour).
std::string DewPointText(double dewPoint, double Tk);

// Every text of the table, in drawing order, for a surface of height H.
std::vector<TableText> PropertiesTable(const Atmosphere& atm, int parcelLevel, double centerX, int H);

}  // namespace ostrevan::gaslaw
