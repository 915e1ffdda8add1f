/*
 * Paints a program's icons and brand picture at run time from its name, purpose and colour. Both
 * windows start with AddPicture, which puts the painted picture into the form as a label, and
 * OnPress then ties a mouse press on that label to a handler. The splash window only hides on a
 * press, while the about window closes and also carries lines of text.
 */
#include "common/splash.h"

#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/forms/twips.h"

namespace common {
namespace {

QFont BrandFont(int pixels, bool bold) {
  QFont font;
  // Pixels, not points, keep the text in proportion to pictures of fixed pixel size at any screen
  // resolution.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QPixmap Picture(const Brand& brand, QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  QLinearGradient shade(0, 0, size.width(), size.height());
  shade.setColorAt(0, brand.colour.darker(150));
  shade.setColorAt(1, brand.colour.lighter(120));
  painter.fillRect(picture.rect(), shade);
  painter.setPen(Qt::white);
  // The name stands on this line and the purpose hangs from it: 164 in a picture 300 high, 99 in
  // one 170 high.
  const int middle = size.height() / 2 + 14;
  painter.setFont(BrandFont(54, true));
  painter.drawText(QRect(0, 0, size.width(), middle), Qt::AlignHCenter | Qt::AlignBottom, brand.name);
  painter.setFont(BrandFont(17, false));
  painter.drawText(QRect(0, middle, size.width(), middle), Qt::AlignHCenter | Qt::AlignTop, brand.purpose);
  return picture;
}

QLabel* AddPicture(forms::Form& form, const Brand& brand, QSize size) {
  auto* picture = form.Make<QLabel>("Picture1");
  picture->setPixmap(Picture(brand, size));
  forms::FillWith(&form, picture);
  return picture;
}

void OnPress(forms::Form& form, QWidget* control, forms::Handler handler) {
  form.OnEvent(control, QEvent::MouseButtonPress, [handler = std::move(handler)](QEvent&) {
    handler();
    return true;
  });
}

}  // namespace

QIcon BrandIcon(const Brand& brand) {
  QPixmap icon(64, 64);
  // A new pixmap's content is undefined, and the corners outside the rounded square are not
  // painted later.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(brand.colour);
  painter.drawRoundedRect(icon.rect(), 14, 14);
  painter.setPen(Qt::white);
  painter.setFont(BrandFont(46, true));
  painter.drawText(icon.rect(), Qt::AlignCenter, brand.name.left(1));
  return icon;
}

QIcon SplashIcon(const Brand& brand) {
  return BrandIcon({brand.name, brand.purpose, QColor(0x70, 0x70, 0x70)});
}

frmSplash1::frmSplash1(forms::Prompts& prompts, const Brand& brand)
    : Form(prompts, "frmSplash1", brand.name) {
  setWindowFlag(Qt::FramelessWindowHint);
  setWindowIcon(SplashIcon(brand));
  OnPress(*this, AddPicture(*this, brand, {520, 300}), [this] { hide(); });
  adjustSize();
  // Needs the size that adjustSize has just set, since half of it is taken off the screen's
  // centre.
  move(screen()->availableGeometry().center() - rect().center());
}

frmSplash::frmSplash(forms::Prompts& prompts, const Brand& brand, const Texts& texts)
    : Form(prompts, "frmSplash", texts.product) {
  OnPress(*this, AddPicture(*this, brand, {440, 170}), [this] { close(); });
  // Each call appends to the form's layout, so the order of the calls is the order of the lines.
  const auto addLine = [this](const char* name, const QString& text) {
    auto* label = Make<QLabel>(name, text);
    label->setAlignment(Qt::AlignCenter);
    layout()->addWidget(label);
    return label;
  };
  QLabel* const product = addLine("lblProductName", texts.product);
  product->setFont(BrandFont(18, true));
  QLabel* const version = addLine("lblVersion", texts.version);
  if (!texts.server.isEmpty()) addLine("lblServer", texts.server);
  QLabel* const company = addLine("lblCompany", "Dorvano и Zentor: учёт для магазина и кафе");
  company->setMargin(10);

  for (QLabel* label : {product, version, company}) OnPress(*this, label, [this] { close(); });
  OnKey(this, [this](const forms::Key&) { return close(); });
}

}  // namespace common
