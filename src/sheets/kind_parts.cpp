/*
 * Fills in the window and instruction-line values that sheets start from, and leaves each field
 * not set here at its default.
 */
#include "sheets/kind_parts.h"

KindWindow Window(const char* code, const char* caption, const char* heading, int midasiLeft)
{
    KindWindow w;
    w.code = QString::fromUtf8(code);
    w.caption = QString::fromUtf8(caption);
    w.heading = QString::fromUtf8(heading);
    w.midasiLeft = midasiLeft;
    return w;
}

InstructionLine FirstLine(const QString& text, int sizeOffset, int paperSizeOffset, int top)
{
    InstructionLine l;
    l.text = text;
    l.top = top;
    l.sizeOffset = sizeOffset;
    l.paperSizeOffset = paperSizeOffset;
    return l;
}

InstructionLine FurtherLine(const QString& text, int top, const InstructionLine& first, double paperY, int beforeRow)
{
    // Copying the first line carries both size offsets over: on a1 the second line also gets the
    // paper offset 2.
    InstructionLine l = first;
    l.text = text;
    l.top = top;
    l.paperY = paperY;
    l.beforeRow = beforeRow;
    return l;
}

LabelDesign StarDesign()
{
    return LabelDesign{QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25};
}
