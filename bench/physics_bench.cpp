/*
 * Times the Atmosphere physics alone, with no drawing: a parcel ascent from the surface, one
 * Buoyancy step against a converted profile, the conversion of a sounding to pressure levels, and
 * the making of a fresh Atmosphere. Each loop hands one element of the result arrays to
 * DoNotOptimize so that the timed call is kept.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "physics/atmosphere.h"

using ostrevan::Atmosphere;

static void BM_AscentSurfaceTo198(benchmark::State& state) {
    auto atm = std::make_unique<Atmosphere>();
    for (auto _ : state) {
        atm->CalculateParcelAscent(1013, 20, 10, 198);
        benchmark::DoNotOptimize(atm->pT[198]);
    }
}
BENCHMARK(BM_AscentSurfaceTo198);

// One Buoyancy slider step: the whole recomputation from the winter profile's surface.
static void BM_BuoyancyStep1018To59(benchmark::State& state) {
    auto atm = std::make_unique<Atmosphere>();
    // Converted once, outside the timed loop, so each iteration times only the ascent and buoyancy
    // recomputation that use this profile.
    atm->ConvertAtmProfileToPressureLevels(4);
    for (auto _ : state) {
        atm->CalculateParcelAscent(1018, -1.1, -5.4, 59);
        atm->CalculateBuoyancyProfile(4, 59);
        benchmark::DoNotOptimize(atm->pB[59]);
    }
}
BENCHMARK(BM_BuoyancyStep1018To59);

static void BM_ConvertSounding(benchmark::State& state) {
    auto atm = std::make_unique<Atmosphere>();
    for (auto _ : state) {
        atm->ConvertAtmProfileToPressureLevels(7);
        benchmark::DoNotOptimize(atm->eT[500]);
    }
}
BENCHMARK(BM_ConvertSounding);

static void BM_LoadAndOpen(benchmark::State& state) {
    for (auto _ : state) {
        // Each iteration builds and destroys a whole Atmosphere, so the time is its constructor
        // plus its destructor.
        auto atm = std::make_unique<Atmosphere>();
        benchmark::DoNotOptimize(atm->eT[500]);
    }
}
BENCHMARK(BM_LoadAndOpen);
