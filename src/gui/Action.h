// TAction: a command that controls share. A control linked to an action shows the action's
// caption, hint, enabled and visible state and, where it can, its checked state and its picture
// (image Images[ImageIndex]); clicking the control executes the action. Every change of the
// action is passed on to the linked controls.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace gui {

class TControl;
class TImageList;

class TAction : public QObject {
public:
  explicit TAction(QObject* owner = nullptr);
  ~TAction() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // -1: no picture.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  // Not owned.
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* value);

  // Runs OnExecute; false when there is none or the action is disabled.
  bool Execute();
  std::function<void(TAction*)> OnExecute;

  // The controls linked to the action (TControl::SetAction keeps this list).
  void AddClient(TControl* control);
  void RemoveClient(TControl* control);

private:
  void changed();

  std::string caption_;
  std::string hint_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  int imageIndex_ = -1;
  TImageList* images_ = nullptr;
  std::vector<QPointer<TControl>> clients_;
};

}  // namespace gui
