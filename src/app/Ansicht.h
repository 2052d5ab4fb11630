#pragma once
// The window's zoom and the fullscreen layout, as plain numbers (no widgets here).
#include <cmath>

// A length scaled by the zoom, in whole pixels.
inline int Gerundet(double v) { return static_cast<int>(std::lround(v)); }

namespace ansicht {

// The form's client area and the play area at zoom 1.
constexpr int kFormBreite = 526, kFormHoehe = 606;
constexpr int kBildPunkte = 500;
// Fullscreen: the status labels' row above the play area, in form pixels.
constexpr int kLeiste = 40;
constexpr double kMinZoom = 1.0, kMaxZoom = 4.0;

// Within 1..4; fractional zooms kept to two decimals (settings and menus read them back).
double Begrenze(double zoom);
bool IstGanz(double zoom);
// Ctrl+Plus / Ctrl+Minus: the next whole step up or down from any zoom.
double NaechsteStufe(double zoom, int richtung);

// The first start's zoom for a screen whose free area is breite × hoehe: the largest one whose
// window (the form scaled, plus the menu bar) fits 90 % of it. A whole step from 2 up; below 2
// a whole step would waste too much, so the sharp fractional one (1.5 on a 1080 line screen).
double ErsterZoom(int breite, int hoehe, int menueHoehe);

// The largest zoom, in hundredths, whose form (rounded to whole pixels) fits breite × hoehe; at
// least 1, at most 4.
double GroessterZoom(int breite, int hoehe);

// Fullscreen on breite × hoehe: the largest scale for the play area with the label row above it,
// whole unless scharf allows a fraction; at least 1.
double VollbildFaktor(int breite, int hoehe, bool scharf);

// The picture's pixel under a position, for a picture of bildPunkte pixels drawn groesse wide
// from 0: the same for any zoom, and a position on a pixel's edge belongs to that pixel.
int BildKoordinate(double position, double groesse, int bildPunkte);

}  // namespace ansicht
