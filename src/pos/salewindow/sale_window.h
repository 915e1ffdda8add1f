// Form1, the sale window: the cashier's working surface for the whole run.
#pragma once

#include <optional>

#include "common/splash.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "pos/admin/clients_window.h"
#include "pos/exchange/data_window.h"
#include "pos/receipt/till.h"
#include "pos/salewindow/admin_commands.h"
#include "pos/salewindow/card_terminal.h"
#include "pos/salewindow/code_keypad.h"
#include "pos/salewindow/fiscal_commands.h"
#include "pos/salewindow/hot_key_window.h"
#include "pos/salewindow/payment_dialog.h"
#include "pos/salewindow/sale_controls.h"
#include "pos/salewindow/sale_menus.h"
#include "pos/salewindow/serial_scanner.h"
#include "pos/salewindow/shared_windows.h"
#include "pos/salewindow/shift_commands.h"
#include "pos/salewindow/touch_screen.h"
#include "pos/touch/panel_editor.h"

namespace pos {

/// Its concerns have a file each: what it shows (sale_window.cpp), keys and scans (sale_window_input.cpp),
/// finding and entering goods (sale_window_entry.cpp), its commands (sale_window_commands.cpp) and touch mode
/// (sale_window_touch.cpp).
class Form1 : public forms::Form, public SaleView {
  Q_OBJECT

 public:
  Form1(Desk& desk, FiscalPrinter& fiscal, TradeScales& scales);
  ~Form1() override;

  /// After each login: reads the goods and the open receipt, opens the scanner's port and shows the window.
  void Open();
  Till& GetTill() { return till_; }

  void ShowReceipt() override;
  void ShowDesk() override;
  void ReloadGoods() override { c_.DataGrid1->Reload(); }
  void Run(Command command) override { menus_->Run(command); }
  void BeginEntry() override { Timer1.Stop(); }
  void LineEntered(int code) override;
  void ShowGoods(int code) override { c_.DataGrid1->MoveToCode(code); }
  void ShowAnnulled(const ReceiptLine& line) override;
  void FocusGoods() override;
  void FocusEntry() override;
  void ShowOperation() override;
  void ShowClosed(Money rest) override;
  void ShowDrawerSum(Money sum, bool visible) override;

 signals:
  /// Another user wants to log in; `card` is the scanned password card, or empty for the menu item.
  void LoginRequested(const QString& card);

 private:
  // sale_window.cpp
  void OnClose() override;
  void ShowLines();
  void ShowTotals();
  void ShowMarks();
  void DateRefresh();
  void EndShowingChange();

  // sale_window_input.cpp
  void ConnectKeys();
  void ConnectGrids();
  bool SaleKeyDown(const forms::Key& key);
  bool GoodsGridKey(const forms::Key& key);
  void BeginScan();
  void RouteScan(const QString& scan);

  // sale_window_entry.cpp
  void ConnectEntryBoxes();
  void ConnectSearch();
  void SelectGoodsFromGrid();
  void FillEntry(const Article& goods, const Decimal& price, Quantity quantity, std::uint32_t colour);
  void ClearItemEntry();
  void EnterTypedItem();
  void EnterWeighedItem();
  void HotKeyCod(int digit);
  bool FindGoodsByCode(int code);
  void FindTypedCode();
  void FindGoodsByName();
  void OpenSearch(const QString& text);
  void FillFindList();

  // sale_window_commands.cpp
  void BindCommands();
  void PayCash(bool nonFiscal, bool keypad);
  void PayByCard();
  /// What clearing an empty receipt still resets.
  enum class WhenEmpty { Nothing, PriceMode, PriceModeAndClient };
  void AskToClear(WhenEmpty reset);
  void AnnulCurrentLine(bool askWhileCounting);

  // sale_window_till.cpp
  void BindTillCommands();
  void SwitchPrice();
  void ToggleAutoRefresh();
  void ToggleWholesaleAccess();
  void ToggleInventory();
  void RefreshAll();
  // sale_window_touch.cpp
  void ConnectTouch();
  frmKeys& TouchScreen();
  void OpenTouchPanel(int group);
  void LeaveTouchPanel();
  void EnableTouchKeys();
  void ToggleTouchMode(int state);
  std::unique_ptr<Dialog9> MakeCodeKeypad();
  std::unique_ptr<Form6> MakePanelEditor();

  Desk& desk_;
  Till till_;
  SaleControls c_;
  SaleMenus* menus_;
  SerialScanner scanner_;
  CardTerminal terminal_{till_, *this};
  FiscalCommands fiscalCommands_{till_, *menus_, terminal_, *this};
  AdminCommands adminCommands_{till_, *menus_, [this] { return c_.DataGrid1->List().Count(); }};
  forms::Timer Timer1;  ///< ends the showing of the last receipt's change
  forms::Timer Timer2;  ///< the stock auto-refresh
  forms::Timer Timer3;  ///< one refresh after a receipt, for when that is off

  std::optional<Article> selected_;  ///< the goods in the entry boxes
  bool ValueTyped = false;           ///< the quantity is the cashier's own, not the one proposed
  bool refreshFailing_ = false;

  forms::FormSlot<Dialog1> payment_;
  forms::FormSlot<common::frmSplash> about_;
  forms::FormSlot<Form5> clients_{till_, *this};
  forms::FormSlot<frmData> data_{till_, *this};
  ShiftCommands shiftCommands_{till_, *menus_, payment_, *this, [this] { BeginScan(); }};
  std::unique_ptr<frmKeys> touchScreen_;
  forms::FormSlot<Dialog9> codeKeypad_{[this] { return MakeCodeKeypad(); }};
  forms::FormSlot<Form4> hotKeys_{desk_};
  forms::FormSlot<Form6> panelEditor_{[this] { return MakePanelEditor(); }};
  SharedWindows shared_{desk_, [this] { ReloadGoods(); }};
};

}  // namespace pos
