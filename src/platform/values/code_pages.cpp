/*
 * Converts between UTF-16 and single-byte code pages by table lookup, and builds sort keys on top
 * of the Windows-1251 table. Each page is built through iconv on first use and kept for the life
 * of the program. The storability checks rest on a round trip: text that comes back changed has no
 * exact place in the page.
 */
#include "platform/values/code_pages.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/values/error.h"

namespace {

/// A code page as two tables. Asking iconv once per byte value keeps conversion cheap for a million names.
class CodePage {
 public:
  struct Twin {
    char16_t missing;
    char shown;
  };

  CodePage(const char* name, std::initializer_list<Twin> twins = {}) {
    // Naming the byte order keeps iconv from putting a byte order mark before the character; the
    // two bytes land straight in a `char16_t`.
    iconv_t opened = iconv_open("UTF-16LE", name);
    if (reinterpret_cast<std::intptr_t>(opened) == -1)
      throw Error(QString("Нет кодовой страницы %1").arg(name));
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);
    // The three fills go from weakest to strongest: "?" everywhere, then the twins, then the
    // page's own characters, which overwrite a twin if the page does have that character.
    bytes_.fill('?');
    for (const Twin& twin : twins) bytes_[twin.missing] = twin.shown;
    for (size_t value = 0; value < characters_.size(); ++value) {
      char byte = static_cast<char>(value);
      char16_t character =
          static_cast<char16_t>(value);  // a byte that the page leaves undefined stays itself
      char* from = &byte;
      char* to = reinterpret_cast<char*>(&character);
      size_t fromLeft = 1;
      size_t toLeft = sizeof character;
      // The result is not checked: on failure `character` keeps the value set above. For
      // Windows-1251, byte 0xC0 gives U+0410, and both tables record the pair.
      iconv(converter.get(), &from, &fromLeft, &to, &toLeft);
      characters_[value] = character;
      bytes_[character] = byte;
    }
  }

  QByteArray Encode(QStringView text) const {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* next = bytes.data();
    for (const QChar c : text) *next++ = bytes_[c.unicode()];
    return bytes;
  }

  QString Decode(QByteArrayView bytes) const {
    if (bytes.isEmpty()) return {};
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* next = text.data();
    // Where `char` is signed, Cyrillic bytes are negative and would index before the table without
    // the cast.
    for (const char byte : bytes) *next++ = characters_[static_cast<unsigned char>(byte)];
    return text;
  }

 private:
  std::array<char16_t, 0x100> characters_{};
  std::array<char, 0x10000> bytes_{};
};

const CodePage& Cp1251() {
  static const CodePage page("CP1251");
  return page;
}

/// For each Windows-1251 byte its place in the order: ASCII, then other signs, then the Cyrillic letters.
std::array<char, 0x100> SortWeights() {
  // The page's own byte order will not do: it puts Ґ, Ё, Є, І, Ї and Ў outside the run from А to
  // Я.
  constexpr QStringView kAlphabet = u"АБВГҐДЕЁЄЖЗИІЇЙКЛМНОПРСТУЎФХЦЧШЩЪЫЬЭЮЯ";
  constexpr qsizetype kFirstLetterWeight = 0xC0;
  std::array<char, 0x100> weights{};
  for (size_t value = 0; value < weights.size(); ++value) {
    const char byte = static_cast<char>(value);
    const QChar upper = FromCp1251({&byte, 1}).front().toUpper();
    const qsizetype letter = kAlphabet.indexOf(upper);
    // Both cases share a weight: "г" and "Г" are at index 3 and get 0xC3, "ґ" gets 0xC4. The 38
    // letters end at 0xE5, within a byte.
    weights[value] = letter >= 0    ? static_cast<char>(kFirstLetterWeight + letter)
                     : value < 0x80 ? upper.toLatin1()
                                    : byte;
  }
  return weights;
}

}  // namespace

QByteArray ToCp1251(QStringView text) { return Cp1251().Encode(text); }

QString FromCp1251(QByteArrayView bytes) { return Cp1251().Decode(bytes); }

// A lacking character comes back as "?" and differs from the original, while a real "?" comes back
// equal and passes.
bool FitsCp1251(QStringView text) { return FromCp1251(ToCp1251(text)) == text; }

const QString& Storable(const QString& text) {
  if (!FitsCp1251(text)) throw UnstorableText();
  return text;
}

QString OnlyStorable(QStringView text) {
  QString storable;
  // Going by whole code points tests and drops a character of two UTF-16 units as one.
  for (const char32_t character : text.toUcs4()) {
    const QString one = QString::fromUcs4(&character, 1);
    if (FitsCp1251(one)) storable += one;
  }
  return storable;
}

QByteArray ToCp866(QStringView text) {
  static const CodePage page(
      "CP866", {{u'І', 'I'}, {u'і', 'i'}, {u'«', '"'}, {u'»', '"'}, {u'–', '-'}, {u'—', '-'}, {u'’', '\''}});
  return page.Encode(text);
}

QByteArray SortKey(QStringView text) {
  static const std::array<char, 0x100> weights = SortWeights();
  QByteArray key = ToCp1251(text);
  for (char& byte : key) byte = weights[static_cast<unsigned char>(byte)];
  return key;
}
