// FrameF, the sales journal's frame of filters, and the check of a filter's box.
#pragma once

#include <map>
#include <optional>

#include "backoffice/journal/sales_filter.h"
#include "platform/forms/form.h"

class QCheckBox;
class QPushButton;

namespace backoffice {

inline constexpr const char* kWholeNumberWanted = "Введите целое числовое значение!";

/// The box's whole number. For anything else it says `refusal`, empties the box and puts the cursor there.
std::optional<int> ReadWholeNumber(QLineEdit* box, forms::Prompts& prompts,
                                   const QString& refusal = kWholeNumberWanted);

/// Turns what the user has entered into a filter without a period, and hands that to the journal.
class FrameF : public forms::Panel {
 public:
  FrameF(forms::Prompts& prompts, std::function<void(SalesFilter)> apply);

  /// What the filter's button does, even while it is disabled.
  void Run(GridKey key);
  /// Enables the buttons of all other filters.
  void Disable(std::initializer_list<GridKey> keys);
  QPushButton* ButtonOf(GridKey key) const { return buttons_.at(key); }

  QLineEdit* Text7 = nullptr;  ///< terminal
  QLineEdit* Text2 = nullptr;  ///< receipt number
  QLineEdit* Text1 = nullptr;  ///< goods code
  QLineEdit* Text3 = nullptr;  ///< cashier
  QLineEdit* Text5 = nullptr;  ///< discount card

 private:
  QPushButton* AddButton(GridKey key, const QString& name, const QString& caption);
  void RunByNumber(GridKey key, QLineEdit* box);
  void RunByReceipt();
  void RunByRegister();
  void ApplyAndKeep(const SalesFilter& filter, std::initializer_list<QLineEdit*> kept);

  std::function<void(SalesFilter)> apply_;
  std::map<GridKey, QPushButton*> buttons_;
  QCheckBox* CheckFP1 = nullptr;
  QCheckBox* CheckFP2 = nullptr;
};

}  // namespace backoffice
