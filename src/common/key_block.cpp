#include "common/key_block.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTextDocument>

#include <set>

#include "common/panel_keys.h"
#include "platform/forms/colour_button.h"
#include "platform/forms/twips.h"

namespace common {
namespace {

constexpr std::uint32_t kEmpty = 0x8000000E;
constexpr std::uint32_t kNormal = 0x0000FF00;
constexpr std::uint32_t kNoPrice = 0x0000FFFF;
constexpr std::uint32_t kMissing = 0x000000FF;
constexpr std::uint32_t kDuplicate = 0x00FF0000;
constexpr std::uint32_t kSelected = 0x00FF80FF;
constexpr std::uint32_t kDragged = 0x00FF00FF;

constexpr int kKeysPerColumn = 6;
constexpr QSize kSmallestKey(732, 372);

struct Look {
  std::uint32_t colour;
  QString tip;
};

Look LookOf(db::Row key, bool duplicate) {
  if (key[kKeyCode].Int() <= 0) return {kEmpty, {}};
  if (duplicate) return {kDuplicate, "ДУБЛИРОВАН"};
  if (key[kKeyGoodsName].IsNull()) return {kMissing, "ТОВАРА НЕТ В СПРАВОЧНИКЕ !!!"};
  const QString name = key[kKeyGoodsName].Text();
  // A tool tip would take a name like "<b>" for markup.
  return {key[kKeyPrice].Number() == 0 ? kNoPrice : kNormal,
          Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name};
}

}  // namespace

KeyBlock::KeyBlock(forms::Prompts& prompts, const Legend& legend)
    : Panel(prompts, "KeyBlock"),
      drag_(*this, std::bind_front(&KeyBlock::StartDrag, this), std::bind_front(&KeyBlock::Drop, this)) {
  auto* block = new QGridLayout;
  block->setSpacing(2);
  for (int key = 1; key <= kKeysPerLevel; ++key) {
    auto* button = Make<forms::ColourButton>(QString("CmdM(%1)").arg(key));
    button->setMinimumSize(forms::Pixels(kSmallestKey.width()), forms::Pixels(kSmallestKey.height()));
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    block->addWidget(button, (key - 1) % kKeysPerColumn, (key - 1) / kKeysPerColumn);
    keys_.push_back(button);
    SetColour(key, kEmpty);
    OnClick(button, [this, key] { emit KeyClicked(key); });
    drag_.Add(key, button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addLayout(block, 1);
  layout->addLayout(BuildLegend(legend));
}

QLayout* KeyBlock::BuildLegend(const Legend& legend) {
  const Look meanings[] = {{kNormal, legend.normal},
                           {kDuplicate, legend.duplicate},
                           {kNoPrice, legend.noPrice},
                           {kMissing, legend.missing}};
  auto* layout = new QGridLayout;
  layout->setVerticalSpacing(2);
  for (int i = 0; i < std::ssize(meanings); ++i) {
    layout->addWidget(forms::MakeSwatch(*this, "Swatch", meanings[i].colour), i % 2, i / 2 * 2);
    layout->addWidget(Make<QLabel>("Meaning", meanings[i].tip), i % 2, i / 2 * 2 + 1);
  }
  return layout;
}

void KeyBlock::Paint(const db::Recordset& keys) {
  selected_ = -1;
  if (keys.Count() != kKeysPerLevel) return;
  std::set<int> earlier;
  for (int key = 1; key <= kKeysPerLevel; ++key) {
    const db::Row row = keys[key - 1];
    const int code = row[kKeyCode].Int();
    const Look look = LookOf(row, !earlier.insert(code).second);
    QAbstractButton* const button = Key(key);
    button->setText(code > 0 ? QString::number(code) : QString());
    button->setToolTip(look.tip);
    QFont caption = button->font();
    caption.setBold(code > 0 && row[kKeyPortion].Number() != 0);
    button->setFont(caption);
    SetColour(key, look.colour);
  }
}

void KeyBlock::Select(int key) {
  SetColour(key, kSelected);
  selected_ = key;
}

void KeyBlock::SetColour(int key, std::uint32_t colour) {
  forms::SetBackColour(Key(key), colour);
  if (IsSelected(key)) selected_ = -1;
}

bool KeyBlock::StartDrag(int key) {
  if (HasGoods(key)) SetColour(key, kDragged);
  return HasGoods(key);
}

void KeyBlock::Drop(int source, int target) {
  if (HasGoods(target)) return;
  SetColour(target, kDragged);
  emit KeyDropped(source, target);
}

}  // namespace common
