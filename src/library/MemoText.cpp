/*
 * Sizes memos in code-page bytes and converts line breaks between LF and CR LF.
 */
#include "library/MemoText.h"

#include "config/CodePage.h"

int MemoByteCount(const QString& memo, const char* codePage) {
  return static_cast<int>(EncodeCodePage(memo, codePage).size());
}

QString MemoFromEditText(const QString& editText) {
  // Reduced to LF first, so an existing CR LF does not become CR CR LF.
  QString memo = MemoToEditText(editText);
  memo.replace(u'\n', QStringLiteral("\r\n"));
  return memo;
}

QString MemoToEditText(const QString& memo) {
  QString text = memo;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}
