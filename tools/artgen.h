// The generator's parts; each writes its own files into the output. The
// parts that draw run once at each scale (art_style.h).
#pragma once

#include "art_output.h"

// The icon's sizes: the desktop's usual sizes up to 256.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The pixel densities every picture, cursor and icon is drawn at: the plain
// files and their @2x companions. The drawing works at 3 as well, but the
// @3x files would add 0.8 MB to the program for few screens.
inline constexpr int kArtScales[] = {1, 2};

void MakeCellPictures(ArtOutput& out);     // data/images/0..14, 254, 255; the two marks
void MakeMessagePictures(ArtOutput& out);  // the six picture-dialog messages
void MakeHelpPictures(ArtOutput& out);     // help.jpg and the start picture
void MakeSwitchPictures(ArtOutput& out);   // sound and hints switches
void MakeButtons(ArtOutput& out);          // hover buttons, normal and _over faces
void MakeCoachButton(ArtOutput& out);      // the hint button, normal and _over faces
void MakeSkin(ArtOutput& out);             // border strips, title, panels, top-ten header
void MakeCursors(ArtOutput& out);          // the five one-bit cursors
void MakeIcon(ArtOutput& out);             // the program icon in the sizes below
void MakeScalableIcon(ArtOutput& out);     // the same icon as SVG
void MakeSounds(ArtOutput& out);           // the four WAV files
void MakeScenarios(ArtOutput& out);        // ready-made positions
void WriteResourceList(ArtOutput& out);    // ui/resources/*.qrc
