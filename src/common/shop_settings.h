// The settings table CONST, which both programs read and write: what each field means, and access to it.
#pragma once

#include <QString>

#include <optional>

#include "platform/db/connection.h"

namespace common {

/// Terminals, their open-receipt tables and the touch panels are each numbered from 1 to this.
inline constexpr int kLastTerminal = 24;

/// One field of one row. All fields hold text; NULL means not set.
struct Setting {
  int row;
  const char* field;
};

namespace setting {

inline constexpr Setting kAutoDiscountOn{1, "N1"};
inline constexpr Setting kAutoDiscountPercent{1, "N2"};
inline constexpr Setting kAutoDiscountFrom{1, "N3"};  ///< currency units
inline constexpr Setting kBonusOn{1, "N5"};
inline constexpr Setting kBonusLimitPercent{1, "N6"};
inline constexpr Setting kBonusAccrualPercent{1, "N7"};
inline constexpr Setting kTaxesOn{1, "N8"};
inline constexpr Setting kTax1{1, "N9"};  ///< "105Tax 1": group digit, two digits of percent, name
inline constexpr Setting kTax2{1, "N10"};

inline constexpr Setting kLabelScalesModel{2, "N9"};
inline constexpr Setting kLabelScalesAddress{2, "N10"};

inline constexpr Setting kSchemaVersion{3, "N2"};
inline constexpr Setting kAutoRefresh{3, "N3"};
inline constexpr Setting kInputMode{3, "N5"};
// The values of kInputMode, which exclude one another.
inline constexpr int kKeyboardMode = 0;
inline constexpr int kTouchMode = 1;
inline constexpr int kWholesaleAccess = 2;
inline constexpr Setting kReceiptHead[] = {{3, "N6"}, {3, "N7"}, {3, "N8"}, {3, "N9"}};
inline constexpr Setting kReceiptEnd{3, "N10"};

inline constexpr Setting kReceiptSplit{4,
                                       "N1"};  ///< "2211": split; excise goods on plain receipts; always 11
inline constexpr Setting kLanguage{4, "N8"};

inline constexpr Setting kShiftHour{5, "N8"};
inline constexpr Setting kKitchenNames[] = {{5, "N9"}, {5, "N10"}, {6, "N10"}};

inline constexpr Setting kStockHidden{6, "N3"};
inline constexpr Setting kStorageDataAccessFile{6, "N5"};
inline constexpr Setting kStorageMark{6, "N6"};
inline constexpr Setting kCardPrefix{6, "N7"};
inline constexpr Setting kWeighedPrefix{6, "N8"};
inline constexpr Setting kWeighedCodeDigits{6, "N9"};

inline constexpr Setting kTouchMenuNames[] = {{7, "N1"}, {7, "N2"}};
inline constexpr Setting kOfficeMode{7, "N3"};  ///< NULL not chosen, -1 stock register, 0 plain, 1 Plim
inline constexpr int kRegisterKept = -1;        ///< kOfficeMode of a shop that keeps the stock register
inline constexpr Setting kPriceEditAllowed{7, "N7"};

inline constexpr Setting kCigarettePercent{8, "N2"};
inline constexpr Setting kStampRule{8, "N3"};

// Row k also holds the settings of terminal k, and the name of touch panel k.
constexpr Setting ReceiptCounter(int terminal) { return {terminal, "N4"}; }
constexpr Setting MonitorType(int terminal) { return {terminal, "T1"}; }
constexpr Setting PrintMode(int terminal) { return {terminal, "T2"}; }
constexpr Setting PrinterPort(int terminal) { return {terminal, "T3"}; }
constexpr Setting ScalesPort(int reserveTable) { return {reserveTable, "T3"}; }
constexpr Setting PrintWidth(int terminal) { return {terminal, "T4"}; }
constexpr Setting FiscalType(int terminal) { return {terminal, "T5"}; }
constexpr Setting FeedLines(int terminal) { return {terminal, "T6"}; }
constexpr Setting ScalesModel(int terminal) { return {terminal, "T7"}; }
constexpr Setting PanelName(int panel) { return {panel, "T9"}; }
constexpr Setting Scanner(int terminal) { return {terminal, "T11"}; }  ///< "3_9600"; port 0 is the keyboard
constexpr Setting HighDensity(int terminal) { return {terminal, "T13"}; }
constexpr Setting CardTerminalOn(int terminal) { return {terminal, "T14"}; }

}  // namespace setting

/// The whole table as it was at one moment. A missing row or column reads as not set.
class ShopSettings {
 public:
  explicit ShopSettings(db::Connection& db) : rows_(db.Query("SELECT * FROM CONST")) {}

  bool IsNull(Setting setting) const { return Find(setting).IsNull(); }
  QString Text(Setting setting) const { return Find(setting).Text(); }
  /// Nothing unless the field holds a number, or a whole number.
  std::optional<Decimal> Number(Setting setting) const;
  std::optional<int> Integer(Setting setting) const;
  /// The hour at which the business day starts; 0 until one is chosen.
  int ShiftHour() const;

 private:
  db::Field Find(Setting setting) const;

  db::Recordset rows_;
};

/// Throws when the row does not exist.
void WriteSetting(db::Connection& db, Setting setting, const db::Value& value);

}  // namespace common
