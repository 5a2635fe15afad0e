// A dialog of the main window made at its first use, so that the start
// builds only what the first paint shows. Used like the pointer it holds.
#pragma once

class TForm1;

template <class Dialog>
class DialogOnDemand {
 public:
  explicit DialogOnDemand(TForm1* owner) : owner_(owner) {}
  ~DialogOnDemand() { Reset(); }
  DialogOnDemand(const DialogOnDemand&) = delete;
  DialogOnDemand& operator=(const DialogOnDemand&) = delete;

  Dialog* get() {
    if (!dialog_) dialog_ = new Dialog(owner_);  // a child of the main window
    return dialog_;
  }
  Dialog* operator->() { return get(); }
  operator Dialog*() { return get(); }

  // Made already; asks without making it.
  bool Made() const { return dialog_ != nullptr; }
  void Reset() {
    delete dialog_;
    dialog_ = nullptr;
  }

 private:
  TForm1* owner_;
  Dialog* dialog_ = nullptr;
};
