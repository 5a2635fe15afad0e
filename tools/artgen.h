// The generator's parts; each writes its own files into the output.
#pragma once

#include "art_output.h"

void MakeCellPictures(ArtOutput& out);     // data/images/0..14, 254, 255; the two marks
void MakeMessagePictures(ArtOutput& out);  // the six picture-dialog messages
void MakeHelpPictures(ArtOutput& out);     // help.jpg and the start picture
void MakeSwitchPictures(ArtOutput& out);   // sound and hints switches
void MakeButtons(ArtOutput& out);          // hover buttons, normal and _over faces
void MakeCoachButton(ArtOutput& out);      // the hint button, normal and _over faces
void MakeSkin(ArtOutput& out);             // border strips, title, panels, top-ten header
void MakeCursors(ArtOutput& out);          // the five one-bit cursors
void MakeIcon(ArtOutput& out);             // the program icon in several sizes
void MakeSounds(ArtOutput& out);           // the four WAV files
void MakeScenarios(ArtOutput& out);        // ready-made positions
void WriteResourceList(ArtOutput& out);    // ui/resources/squarrel.qrc
