/*
 * Checks how the touch keys of the desk are painted, by comparing pixels and whole pictures of the
 * real widgets. The first test follows a plain key through being locked, recoloured, pressed and
 * unlocked. The second follows a focus key, whose frame can be shown while the focus is elsewhere.
 * In both, each step starts from the state the step before has left, so their order matters.
 */
#include <QLineEdit>
#include <QTest>

#include "platform/forms/twips.h"
#include "pos/touch/touch_controls.h"
#include "support/user.h"

namespace {

TEST(TouchKey, RestsOnItsBackShapeAndALockedKeyTakesANewColourAtOnceUntilItIsPressed) {
  // The red part is in the lowest byte, the reverse of the usual RRGGBB.
  constexpr std::uint32_t kRed = 0x0000FF;
  constexpr std::uint32_t kGreen = 0x00FF00;
  pos::CmdKey key("", {.BackColor = kRed});
  key.SetScale(3);  // the back shape's rim, 25 twips, is then 5 pixels wide
  key.resize(key.sizeHint());
  key.show();
  const QPoint middle = key.rect().center();
  // Samples the face in the middle, the back shape at row 3, which lies inside its rim of 5
  // pixels, and the border at row 0.
  const auto look = [&] {
    const QImage picture = key.grab().toImage();
    return QList<QColor>{picture.pixelColor(middle), picture.pixelColor(middle.x(), 3),
                         picture.pixelColor(middle.x(), 0)};
  };
  const auto colours = [](std::uint32_t face, std::uint32_t back, std::uint32_t border) {
    return QList<QColor>{forms::Colour(face), forms::Colour(back), forms::Colour(border)};
  };

  EXPECT_EQ(look(), colours(kRed, forms::kHighlightText, forms::kWindowText));
  key.SetEnabled(false);
  EXPECT_EQ(look(), colours(forms::kButtonFace, forms::kButtonFace, forms::kInactiveBorder));
  key.SetBackColor(kGreen);
  EXPECT_EQ(look(), colours(kGreen, forms::kHighlightText, forms::kInactiveBorder));
  // The key is still locked, so the press does nothing but bring back the grey look; the new
  // colour is remembered and shows again once the key is enabled.
  QTest::mousePress(&key, Qt::LeftButton, {}, middle);
  QTest::mouseRelease(&key, Qt::LeftButton, {}, middle);
  EXPECT_EQ(look(), colours(forms::kButtonFace, forms::kButtonFace, forms::kInactiveBorder));
  key.SetEnabled(true);
  EXPECT_EQ(look(), colours(kGreen, forms::kHighlightText, forms::kWindowText));
}

// The pay key is made Enabled at each login while the focus is elsewhere, and shows its frame from then on.
TEST(TouchKey, AFocusKeyMadeEnabledShowsItsFrameWithoutTheFocusUntilItLosesIt) {
  QWidget window;
  auto* const box = new QLineEdit(&window);
  auto* const other = new QLineEdit(&window);
  other->move(0, 30);
  auto* const key = new pos::CmdKeyFocus("ОПЛАТА.");
  key->setParent(&window);
  key->move(0, 60);
  key->resize(key->sizeHint());
  window.show();
  support::Activate(&window);
  box->setFocus();
  const auto picture = [&] {
    support::Settle();
    return key->grab().toImage();
  };
  const QImage plain = picture();
  key->setFocus();
  const QImage framed = picture();
  // The two pictures serve as the standard for all the steps below, so they have to differ.
  ASSERT_NE(framed, plain);

  const struct {
    const char* change;
    std::function<void()> make;
    // Refers to plain or framed, which both outlive the table.
    const QImage& looks;
  } steps[] = {
      {"left", [&] { box->setFocus(); }, plain},
      {"made Enabled", [&] { key->SetEnabled(true); }, framed},
      {"the focus moved between other boxes", [&] { other->setFocus(); }, framed},
      {"locked and made Enabled again",
       [&] {
         key->SetEnabled(false);
         key->SetEnabled(true);
       },
       framed},
      {"focused and left",
       [&] {
         key->setFocus();
         // Lets the focus arrive and be painted before it is taken away again, so the key really
         // loses it.
         support::Settle();
         box->setFocus();
       },
       plain},
  };
  for (const auto& [change, make, looks] : steps) {
    make();
    EXPECT_EQ(picture(), looks) << change;
  }
}

}  // namespace
