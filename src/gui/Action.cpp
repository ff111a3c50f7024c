#include "gui/Action.h"

#include <algorithm>

#include "gui/Controls.h"

namespace gui {

TAction::TAction(QObject* owner) : QObject(owner) {}

TAction::~TAction() {
  // The controls forget the action; a copy, as each one removes itself from the list.
  const std::vector<QPointer<TControl>> clients = clients_;
  for (const QPointer<TControl>& client : clients) {
    if (client) client->SetAction(nullptr);
  }
}

void TAction::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  changed();
}

void TAction::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  changed();
}

void TAction::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  changed();
}

void TAction::SetHint(const std::string& value) {
  if (value == hint_) return;
  hint_ = value;
  changed();
}

void TAction::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  changed();
}

void TAction::SetImageIndex(int value) {
  if (value == imageIndex_) return;
  imageIndex_ = value;
  changed();
}

void TAction::SetImages(TImageList* value) {
  if (value == images_) return;
  images_ = value;
  changed();
}

bool TAction::Execute() {
  if (!enabled_ || !OnExecute) return false;
  OnExecute(this);
  return true;
}

void TAction::AddClient(TControl* control) {
  if (std::find(clients_.begin(), clients_.end(), control) == clients_.end())
    clients_.emplace_back(control);
}

void TAction::RemoveClient(TControl* control) {
  std::erase_if(clients_, [control](const QPointer<TControl>& c) { return !c || c == control; });
}

void TAction::changed() {
  const std::vector<QPointer<TControl>> clients = clients_;
  for (const QPointer<TControl>& client : clients) {
    if (client) client->ActionChange(this, false);
  }
}

}  // namespace gui
