// The resources compiled into the program: layout pictures, cursors, icon.
#pragma once

#include <QIcon>

// Registers the compiled-in resources (safe to call more than once).
void InitSquarrelResources();

// The program icon in all its sizes, for every window.
QIcon ProgramIcon();
