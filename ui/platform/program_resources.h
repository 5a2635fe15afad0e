// The resources compiled into the program: layout pictures, cursors, icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Registers the compiled-in resources (safe to call more than once).
void InitSquarrelResources();

// The program icon in all its sizes, for every window.
QIcon ProgramIcon();

// A PNG file read as PNG only. Reading it any other way (QImage(path),
// QIcon::addFile) asks every image format plugin whether it can read the
// file, which loads them all.
QImage ReadPng(const QString& path);
