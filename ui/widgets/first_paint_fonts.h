// Label fonts set at their window's first paint instead of when the labels
// are made. Resolving a font family (sq::InstalledFamilies) makes fontconfig
// read its whole configuration, tens of milliseconds that need not come before
// the window is mapped; the first paint needs the fonts, so they come then,
// before anything of the window is drawn.
#pragma once

#include <QFont>
#include <functional>

class QWidget;

namespace sq {

// At the first paint of `control`'s window: the families of `font` resolved
// to an installed one, the font set through SetLayoutFont at `layoutPixels`,
// then `then` run (to size a label to its text, say). At once when the
// window has been painted already.
void SetLayoutFontAtFirstPaint(QWidget* control, QFont font, int layoutPixels,
                               std::function<void()> then = {});

// Sets the fonts still waiting for `window`'s first paint now.
void SetWaitingFonts(QWidget* window);

}  // namespace sq
