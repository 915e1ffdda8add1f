// The programs' face: the window icon, the splash window frmSplash1 and the about window frmSplash.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include "platform/forms/form.h"

namespace common {

struct Brand {
  QString name;
  QString purpose;
  QColor colour;
};

/// The name's initial on the brand's colour.
QIcon BrandIcon(const Brand& brand);
/// The splash window's icon: the initial on grey, for a program not yet wholly at work.
QIcon SplashIcon(const Brand& brand);

/// Shown while the program starts; a click hides it.
class frmSplash1 : public forms::Form {
 public:
  frmSplash1(forms::Prompts& prompts, const Brand& brand);
};

/// Closed by any key, or by a click anywhere but on the server line.
class frmSplash : public forms::Form {
 public:
  struct Texts {
    QString product;
    QString version;
    QString server;  ///< no such line when empty
  };

  frmSplash(forms::Prompts& prompts, const Brand& brand, const Texts& texts);
};

}  // namespace common
