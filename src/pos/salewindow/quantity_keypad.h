// Dialog7, the quantity keypad of the touch sale screen: a typed or weighed quantity of one tile's goods.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "pos/receipt/till.h"
#include "pos/touch/touch_controls.h"

namespace pos {

struct TileGoods;

class Dialog7 : public forms::Form {
  Q_OBJECT

 public:
  Dialog7(Till& till, QWidget& owner);

  /// Shows the keypad for these goods at that place on the screen, in pixels. Its keys follow the user's role
  /// and the mode as they are now.
  void Open(const TileGoods& goods, int left, int top);

 signals:
  /// The keypad is done with its goods; the touch screen takes the keys again.
  void Finished();
  /// A scan has begun; the rest of it belongs in the sale window's scanner box.
  void ScanBegun();

 private:
  CmdKey* MakeKey(const QString& name, const QString& caption, QRect twips, double points,
                  forms::Handler click);
  void Append(const QString& sign);
  void FitName();
  void ClearAmount();
  void TakeAmount(bool emptyIsWrong);
  void Weigh();
  void DeleteGoods();
  void Leave();

  Till& till_;
  Desk& desk_;
  forms::Canvas* canvas_;
  QLabel *LblName, *LblPorz, *LblCod;
  QLineEdit* TxtCash;
  CmdKey *OKButton, *CmdClr, *CmdCm, *CmdMinus, *CmdDel, *CmdVes;
  int code_ = 0;  ///< 0 when the keypad has no goods
};

}  // namespace pos
