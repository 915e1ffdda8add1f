// frmKeys, the touch sale screen: the goods of one panel level as tiles, and the keys to sell them by.
#pragma once

#include <array>

#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "pos/receipt/till.h"
#include "pos/receipt/touch_tiles.h"
#include "pos/salewindow/quantity_keypad.h"
#include "pos/touch/goods_tile.h"

namespace pos {

/// It lies over the sale window, which lays it out with its own controls, so that it stands where the
/// monitor type wants it and at the sale window's scale.
class frmKeys : public forms::Panel {
  Q_OBJECT

 public:
  frmKeys(Till& till, QWidget& saleWindow);

  /// Where the screen stands on the sale window for the desk's monitor type, in twips.
  static QRect Place(const Settings& settings);

  /// Opens the panel at its first level. Panels count from 1.
  void SelectHotkeyPanel(int group);
  /// Names the panel keys as Desk::settings does.
  void ShowPanelNames();
  /// Shows how much of each tile's goods the receipt holds.
  void KeysKol();
  /// The pay and reserve keys are as usable as the menu items that they stand for. Without card payments
  /// there is no card key.
  void EnableKeys(bool cash, bool card, bool reserve, bool cardOffered);
  void FocusCash();
  /// Hides the screen and its keypad.
  void Leave();

  CmdKeyMax* Tile(int key) const { return CmdK.at(static_cast<size_t>(key - 1)); }

 signals:
  void CashPressed();
  void CardPressed();
  void ReservePressed();
  /// The exit key was pressed.
  void Closed();
  void Scanned(const QString& scan);
  /// A scan has begun in the keypad; the rest of it belongs in the sale window's scanner box.
  void ScanBegun();

 private:
  void KeysFill(int panel, int level);
  void PlaceFrame();
  void ShowLevel(int level);
  void PressTile(int key, bool typedQuantity);

  Till& till_;
  Desk& desk_;
  forms::Canvas* canvas_;
  QFrame* Frame1;
  QLabel* Label1;
  CmdKey *CmdOut, *CmdRez, *CmdEnterTerm;
  CmdKeyFocus* CmdEnter;
  QLineEdit* TxtSkaner;
  std::array<CmdKey*, 12> CmdG{};
  std::array<CmdKey*, 3> CmdG1{};
  std::array<CmdKeyMax*, 30> CmdK{};
  std::vector<TileGoods> tiles_;  ///< those on view
  int TouchPage = 1;
  forms::FormSlot<Dialog7> keypad_;
};

}  // namespace pos
