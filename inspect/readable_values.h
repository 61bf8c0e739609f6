// The run time's values as a learner reads them: a truth value with its name beside it
// ("-1 (True)"), a colour in one form (0x00BBGGRR) with a swatch of it; and what a learner types
// read back into the run time's form ("True" for -1).
#pragma once

#include <forms/observer.h>

#include <QIcon>
#include <QString>

// `text`, a value of `type` as the run time writes it out, as it is shown.
QString readable(forms::ValueType type, const QString& text);
// What the learner typed for a value of `type`, in the run time's form: "True" and "False" (in
// any case, "Vero" and "Falso" too, and as they are shown, "-1 (True)") for -1 and 0; the text
// itself otherwise.
QString typedValue(forms::ValueType type, const QString& typed);
// The values a value of `type` takes, for the message that refuses one; empty where any text is
// one.
QString valuesOf(forms::ValueType type);
// A square of the colour written out as `text` (0x00BBGGRR, or a number); none where it is not
// one.
QIcon swatchOf(const QString& text);
// A colour written out as a number ("3150000"), in the one form colours are shown in.
QString colourAsHex(const QString& number);
