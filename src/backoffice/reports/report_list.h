// The list that shows a text report, one line to an entry, in a monospaced font.
#pragma once

#include <QListView>
#include <QStringListModel>

namespace backoffice {

class ReportList : public QListView {
 public:
  explicit ReportList(QWidget* parent = nullptr);

  QStringList Lines() const { return lines_.stringList(); }
  void SetLines(const QStringList& lines);

 private:
  class EvenLines;

  QStringListModel lines_;
  EvenLines* delegate_;
};

}  // namespace backoffice
