// KeyBlock, a panel editor's picture of one level: the thirty keys CmdM, coloured by what lies on them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/forms/button_drag.h"
#include "platform/forms/form.h"

namespace common {

/// Keys count from 1.
class KeyBlock : public forms::Panel {
  Q_OBJECT

 public:
  /// The legend's words for the four colours of a key with goods.
  struct Legend {
    QString normal;
    QString duplicate;
    QString noPrice;
    QString missing;
  };

  KeyBlock(forms::Prompts& prompts, const Legend& legend);

  /// Shows rows of ReadPanelKeys, with no key selected. Unless there are thirty the keys keep their look.
  void Paint(const db::Recordset& keys);
  void Select(int key);
  bool IsSelected(int key) const { return key == selected_; }

 signals:
  void KeyClicked(int key);
  /// A key with goods was dropped on an empty one. Both stay marked until the next Paint.
  void KeyDropped(int source, int target);

 private:
  QLayout* BuildLegend(const Legend& legend);
  QAbstractButton* Key(int key) const { return keys_.at(static_cast<size_t>(key - 1)); }
  bool HasGoods(int key) const { return !Key(key)->text().isEmpty(); }
  void SetColour(int key, std::uint32_t colour);
  bool StartDrag(int key);
  void Drop(int source, int target);

  std::vector<QAbstractButton*> keys_;
  forms::ButtonDrag drag_;
  int selected_ = -1;
};

}  // namespace common
