#include "ui/widgets/first_paint_fonts.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/platform/installed_font.h"
#include "ui/widgets/zoom.h"

namespace sq {
namespace {

constexpr char kWaiterName[] = "sqFontsWaitingForFirstPaint";
// Set on a window once its waiting fonts are set: later ones are set at once.
constexpr char kFontsSet[] = "sqFirstPaintFontsSet";

void SetNow(QWidget* control, QFont font, int layoutPixels, const std::function<void()>& then) {
  font.setFamilies(InstalledFamilies(font.families()));
  SetLayoutFont(control, font, layoutPixels);
  if (then) then();
}

// Watches one window for its first paint and then sets the fonts, in the
// order they were asked for.
class FontsWaitingForFirstPaint final : public QObject {
 public:
  explicit FontsWaitingForFirstPaint(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QLatin1String(kWaiterName));
    window->installEventFilter(this);
  }

  static FontsWaitingForFirstPaint* Of(QWidget* window) {
    return window->findChild<FontsWaitingForFirstPaint*>(QLatin1String(kWaiterName),
                                                         Qt::FindDirectChildrenOnly);
  }

  void Add(QWidget* control, QFont font, int layoutPixels, std::function<void()> then) {
    waiting_.push_back({control, std::move(font), layoutPixels, std::move(then)});
  }

  // Sets every waiting font; the watcher is done afterwards.
  void SetAll() {
    window_->removeEventFilter(this);
    window_->setProperty(kFontsSet, true);
    setObjectName(QString());
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    for (const Waiting& item : waiting) {
      if (item.control) SetNow(item.control, item.font, item.layoutPixels, item.then);
    }
    deleteLater();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint) SetAll();
    return false;
  }

 private:
  struct Waiting {
    QPointer<QWidget> control;
    QFont font;
    int layoutPixels;
    std::function<void()> then;
  };
  QWidget* window_;
  std::vector<Waiting> waiting_;
};

}  // namespace

void SetLayoutFontAtFirstPaint(QWidget* control, QFont font, int layoutPixels,
                               std::function<void()> then) {
  QWidget* window = control->window();
  if (window->property(kFontsSet).toBool()) {
    SetNow(control, std::move(font), layoutPixels, then);
    return;
  }
  // Qt sizes a child that was never resized to its size hint when it is
  // shown, which would load the font engine (and fontconfig's whole set-up)
  // before the window is mapped. The control's size comes with its font;
  // until then it is empty, so that taking its size uncovers nothing of
  // what lies beside it to paint again. One hidden on purpose is sized by
  // Qt when it is first shown, in the font it has by then.
  const bool hiddenOnPurpose =
      control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
  if (!control->testAttribute(Qt::WA_Resized) && !hiddenOnPurpose) control->resize(0, 0);
  FontsWaitingForFirstPaint* waiter = FontsWaitingForFirstPaint::Of(window);
  if (!waiter) waiter = new FontsWaitingForFirstPaint(window);
  waiter->Add(control, std::move(font), layoutPixels, std::move(then));
}

void SetWaitingFonts(QWidget* window) {
  if (FontsWaitingForFirstPaint* waiter = FontsWaitingForFirstPaint::Of(window)) waiter->SetAll();
}

}  // namespace sq
