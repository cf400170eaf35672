#include "tabs/buoyancy/buoyancy_panel.h"

#include <cmath>
#include <initializer_list>

#include "platform/format.h"

namespace ostrevan::buoyancy {

namespace {

bool InColumn(long long k) { return k >= 0 && k <= Atmosphere::kTopLevel; }

// Adds one list: its lines share a list number that no earlier line has.
void Add(std::vector<PanelLine>& out, std::initializer_list<PanelLine> lines) {
    const int list = out.empty() ? 0 : out.back().list + 1;
    for (const PanelLine& line : lines) out.push_back({line.n, line.text, list});
}

void SnowOrRain(std::vector<PanelLine>& out, bool snow, bool below) {
    if (snow)
        Add(out, {{6, "Snow possibly falling from cloud so"},
                  {7, "the air parcel loses water vapor but"},
                  {8, "retains the latent heat of deposition."}});
    else
        Add(out, {{6, "Rain possibly falling from cloud so"},
                  {7, "the air parcel loses water vapor but"},
                  {8, "retains the latent heat of condensation."}});
    if (!below) return;
    Add(out, {{10, snow ? "Falling snow sublimates in dry air below" : "Falling rain evaporates in dry air below"},
              {11, "cloud cooling and adding water vapor"},
              {12, "to the air below."}});
}

void Ice(std::vector<PanelLine>& out) {
    Add(out, {{6, "Due to temperatures < -40ºC throughout cloud,"}, {7, "cloud consists of ice crystals."}});
}

void Mixed(std::vector<PanelLine>& out) {
    Add(out, {{6, "Due to temperatures above and below -40ºC"},
              {7, "within cloud, both water droplets and ice"},
              {8, "crystals make up the cloud."}});
}

void Droplets(std::vector<PanelLine>& out) {
    Add(out, {{6, "Due to temperatures > -40ºC throughout cloud,"},
              {7, "cloud consists of water droplets, supercooled where below 0ºC."}});
}

// The cloud's composition when nothing falls from it: the first test of the
// block's row that holds. A low base at exactly -40 ºC whose top stays at -40 ºC
// or warmer is all ice, as the high-base row and the snow rule have it.
void Composition(std::vector<PanelLine>& out, bool highBase, double tLCL, double tTop) {
    if (highBase) {
        if (tLCL <= -40)
            Ice(out);
        else if (tLCL > -40 && tTop <= -40)
            Mixed(out);
        else if (tLCL > -40 && tTop > -40)
            Droplets(out);
    } else {
        if (tLCL < -40 || (tLCL == -40 && tTop >= -40))
            Ice(out);
        else if (tLCL >= -40 && tTop < -40)
            Mixed(out);
        else if (tLCL > -40 && tTop >= -40)
            Droplets(out);
    }
}

}  // namespace

std::string PanelNumber(double value, const char* mask, const char* unit) {
    if (!std::isfinite(value)) return "Doesn't Exist";
    return Format(value, mask) + unit;
}

namespace {

// The surface buoyancy with the sign that the decision below it goes by: a
// small negative value reads "-.00" over "the parcel remains at the surface",
// where the "+" mask would print "+.00" for anything that rounds to zero.
std::string SurfaceBuoyancyText(double value) {
    const std::string size = PanelNumber(std::fabs(value), "#.00", " m/s^2");
    if (!std::isfinite(value)) return size;
    return (value < 0 ? "-" : "+") + size;
}

}  // namespace

PanelInputs ReadPanelInputs(const Atmosphere& atm, int tempValue, int tdValue, long long iSfcP, long long iTop,
                            double wTop) {
    const double nan = std::nan("");
    auto at = [&](const Atmosphere::Column& c, long long k) {
        return InColumn(k) ? c[static_cast<size_t>(k)] : nan;
    };
    PanelInputs in;
    in.sfcBuoyancy = at(atm.pB, iSfcP);
    in.tempValue = tempValue;
    in.tdValue = tdValue;
    in.iTop = iTop;
    in.iLCL = atm.iLCL;
    in.iSfcP = iSfcP;
    in.zLCL = at(atm.eZ, atm.iLCL);
    in.tLCL = at(atm.pT, atm.iLCL);
    in.wSfc = at(atm.pW, iSfcP);
    // iTop is -1 when the surface parcel does not rise: nothing to read there.
    in.zTop = at(atm.eZ, iTop);
    in.tTop = at(atm.pT, iTop);
    in.wTop = wTop;
    return in;
}

std::vector<PanelLine> ExplanationLines(const PanelInputs& in) {
    std::vector<PanelLine> out;
    Add(out, {{2, " Surface Parcel's Buoyancy = " + SurfaceBuoyancyText(in.sfcBuoyancy)}});

    if (in.sfcBuoyancy <= 0 && in.tdValue < in.tempValue) {
        Add(out, {{4, "Since the surface air parcel is denser than"},
                  {5, "the surrounding air, the parcel remains at"},
                  {6, "the surface, and sky conditions don't"},
                  {7, "change. Clear skies remain clear, or if"},
                  {8, "clouds have been advected in by winds"},
                  {9, "aloft, they remain."}});
        return out;
    }
    if (in.iTop < 1 && in.tempValue == in.tdValue) {
        Add(out, {{4, "A thin layer of fog remains at the Earth's"},
                  {5, "surface.  If night time, the air near the"},
                  {6, "ground stops cooling due to the release "},
                  {7, "of latent heat of condensation."}});
        return out;
    }
    if (!(in.sfcBuoyancy > 0)) return out;

    // Two read-outs, each a paragraph of its own.
    Add(out, {{3, "      Altitude Cloud Forms = " + PanelNumber(in.zLCL, "#.000", " km")}});
    Add(out, {{4, "Altitude Parcel Stops Rising = " + PanelNumber(in.zTop, "##.000", " km")}});
    if (in.iLCL < in.iTop) {
        Add(out, {{6, "The buoyant surface air rises but it"},
                  {7, "doesn't create a cloud.  Rather, it warms"},
                  {8, "and adds water vapor to air above, "},
                  {9, "aiding future cloud development if"},
                  {10, "the surface air continues warming."}});
        return out;
    }

    bool highBase;
    if (in.zLCL > 2.0)
        highBase = true;
    else if (in.zLCL <= 2.0)
        highBase = false;
    else
        return out;  // a cloud base without an altitude
    const double lost = in.wSfc - in.wTop;
    if (lost >= 3.0) {
        SnowOrRain(out, in.tLCL <= -40, highBase || in.iLCL < in.iSfcP);
    } else if (lost < 3.0) {
        Composition(out, highBase, in.tLCL, in.tTop);
        // Its own list even where it follows the mixed list without an empty line.
        Add(out, {{9, "The rising air adds heat and water molecules from"},
                  {10, "the surface to air at " + PanelNumber(in.zTop, "##.00", " km")}});
    }
    return out;
}

std::vector<PlacedLine> PlacePanelLines(const std::vector<PanelLine>& lines, double H, double width,
                                        const MeasureText& measure) {
    std::vector<PlacedLine> out;
    out.reserve(lines.size());
    int shift = 0;  // rows gained by the paragraphs above
    for (size_t first = 0, end = 0; first < lines.size(); first = end) {
        end = first + 1;
        while (end < lines.size() && lines[end].list == lines[first].list && lines[end].n == lines[end - 1].n + 1)
            ++end;
        bool fits = true;
        for (size_t k = first; k < end && fits; ++k) fits = !(VisibleWidth(lines[k].text, measure) > width);
        if (fits) {
            for (size_t k = first; k < end; ++k) out.push_back({lines[k].text, PanelLineY(H, lines[k].n + shift)});
            continue;
        }
        // Wrapped as a whole, so that only the paragraph's last line can be short.
        // One blank at each join; the first line keeps its indent.
        std::string joined;
        for (size_t k = first; k < end; ++k) {
            const std::string& t = lines[k].text;
            const size_t last = t.find_last_not_of(' ');
            if (last == std::string::npos) continue;
            const size_t from = k == first ? 0 : t.find_first_not_of(' ');
            if (!joined.empty()) joined += ' ';
            joined.append(t, from, last + 1 - from);
        }
        const std::vector<std::string> parts = WrapText(joined, width, measure);
        for (size_t i = 0; i < parts.size(); ++i)
            out.push_back({parts[i], PanelLineY(H, lines[first].n + shift + static_cast<int>(i))});
        shift += static_cast<int>(parts.size()) - static_cast<int>(end - first);
    }
    return out;
}

}  // namespace ostrevan::buoyancy
