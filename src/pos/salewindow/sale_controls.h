// The controls of the sale window, and where they stand on each type of monitor.
#pragma once

#include <QListWidget>
#include <QPushButton>

#include <array>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/readout.h"
#include "pos/salewindow/goods_grid.h"
#include "pos/touch/touch_controls.h"

namespace pos {

inline constexpr std::uint32_t kBlack = 0;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kDarkRed = 0x0000C0;
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kDarkBlue = 0x800000;

struct SaleControls {
  SaleControls(forms::Form& window, Desk& desk);

  /// Translates the captions and tool tips.
  void Translate(const Desk& desk);

  forms::Canvas* canvas;

  GoodsGrid* DataGrid1;
  forms::DataGrid* DataGrid2;
  /// CmdKod, CmdName, CmdVal, CmdPrise, CmdScan and CmdPriseOpt: one over each column of the goods grid.
  std::array<QPushButton*, 6> sortButtons;
  /// CmdUp1, CmdUp, CmdDw and CmdDw1.
  std::array<QPushButton*, 4> scrollButtons;
  QLineEdit* TextFind;
  QListWidget* ListFind;

  QLineEdit *txtName, *txtKod, *txtPrise, *txtValue, *TxtSkaner;
  QPushButton *CmdChek, *CmdDel, *CmdOPT;

  QFrame *totalPanel, *discountPanel;
  forms::Readout *TextSumma, *TextSumK, *TextSum1, *TextSum2, *TextOpt, *TextRezerv;
  forms::Readout *TextSkid, *TextPrSk, *TextDiscount;

  forms::Readout *Label2, *Label3, *Label4, *Label5, *Label6;
  forms::Readout *TxtTerm, *TxtKassir, *TxtKassName, *TxtDate, *TxtXGT, *TxtTime, *TxtNChek;

  std::array<CmdKey*, 12> CmdG;
  CmdKey *CmdEnter, *CmdEnterTerm, *CmdEsc, *CmdRez;

 private:
  struct Wording {
    QWidget* control;
    const char* property;
    QString russian;
  };
  std::vector<Wording> wordings_;
};

/// Places every control as the window is designed, which is how monitor type 0 lays it out. Once, for a new
/// window.
void PlaceDesigned(SaleControls& controls, const Desk& desk);
/// Places and sizes the controls for the desk's monitor type, modes and discount. A monitor type without a
/// layout leaves every control where it is. Apart from the discount, shown as the receipt has one, it shows
/// and hides nothing.
void LayoutMainWindow(SaleControls& controls, const Desk& desk);
/// Moves the goods side down for a discount that starts, or back up when it ends, and shows or hides it.
void LayoutDiscount(SaleControls& controls, const Desk& desk);
/// Shows the touch keys as the last login or switch of the mode chose them, with the panels' names, and the
/// price switch where it fits.
void ShowInputMode(SaleControls& controls, const Desk& desk);
/// Gives both grids their columns.
void FormatSaleGrids(SaleControls& controls, const Desk& desk);
/// Lines the sort buttons up with the goods grid's columns as they are now.
void AlignSortButtons(SaleControls& controls);

}  // namespace pos
