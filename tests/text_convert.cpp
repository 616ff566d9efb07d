#include <gtest/gtest.h>

#include "platform/text/convert.h"
#include "platform/text/errors.h"

using namespace convert;

TEST(StrToInt, AcceptsThePlatformForms) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"147", 147},          {"-4", -4},           {"+12", 12},          {"   7", 7},
        {"007", 7},            {"$1F", 31},          {"$ff", 255},         {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", int(0x80000000u)},
        {"$7FFFFFFF", 2147483647}, {"$FFFFFFFF", -1}, {"$80000000", int(0x80000000u)},
        {"$000000012", 0x12},  {"0", 0},
    };
    for (const auto& c : cases) {
        int v = 12345;
        EXPECT_TRUE(tryStrToInt(QString::fromLatin1(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(StrToInt, RejectsWithThePlatformMessage) {
    const char* bad[] = {"", " ", "7 ", "1 2", "-", "+", "$", "$G", "12a", "0x10", "--1", "1.5",
                         "2147483648", "-2147483649", "$100000000", "\t7", "+ 7"};
    for (const char* b : bad) {
        int v = 99;
        EXPECT_FALSE(tryStrToInt(QString::fromLatin1(b), v)) << "'" << b << "'";
        EXPECT_EQ(v, 99) << b;
        try {
            strToInt(QString::fromLatin1(b));
            ADD_FAILURE() << "no error for '" << b << "'";
        } catch (const EError& e) {
            EXPECT_EQ(e.message().toStdString(), "'" + std::string(b) + "' is not a valid integer value");
        }
    }
}

TEST(Colors, ReadNamesInAnyCaseAndNumbers) {
    const struct {
        const char* text;
        qint32 value;
    } cases[] = {
        {"clBlack", 0},          {"clSilver", 0xC0C0C0},  {"CLWHITE", 0xFFFFFF},  {"clblue", 0xFF0000},
        {"clRed", 0x0000FF},     {"16711680", 0xFF0000},  {"$00123456", 0x123456},
        {"clScrollBar", qint32(0x80000000u)}, {"clBtnFace", qint32(0x8000000Fu)},
        {"clInfoBk", qint32(0x80000018u)}, {"clNone", 0x1FFFFFFF}, {"-1", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(stringToColor(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_THROW(stringToColor(QStringLiteral("clBlau")), EError);
    EXPECT_THROW(stringToColor(QStringLiteral("clBlue ")), EError);
    EXPECT_THROW(stringToColor(QString()), EError);
}

TEST(Colors, WriteNamesOrEightHexDigits) {
    EXPECT_EQ(colorToString(0xFF0000), "clBlue");
    EXPECT_EQ(colorToString(0xFFFFFF), "clWhite");
    EXPECT_EQ(colorToString(0x123456), "$00123456");
    EXPECT_EQ(colorToString(0xabcdef), "$00ABCDEF");
    EXPECT_EQ(colorToString(-1), "$FFFFFFFF");
    EXPECT_EQ(colorToString(qint32(0x80000012u)), "clBtnText");
    EXPECT_EQ(colorToString(qint32(0x80000019u)), "$80000019");
    EXPECT_EQ(colorToString(clNone), "clNone");
}

TEST(Colors, TableHasFortyTwoDistinctNamesThatRoundTrip) {
    const char* names[] = {
        "clBlack", "clMaroon", "clGreen", "clOlive", "clNavy", "clPurple", "clTeal", "clGray", "clSilver",
        "clRed", "clLime", "clYellow", "clBlue", "clFuchsia", "clAqua", "clWhite", "clScrollBar",
        "clBackground", "clActiveCaption", "clInactiveCaption", "clMenu", "clWindow", "clWindowFrame",
        "clMenuText", "clWindowText", "clCaptionText", "clActiveBorder", "clInactiveBorder", "clAppWorkSpace",
        "clHighlight", "clHighlightText", "clBtnFace", "clBtnShadow", "clGrayText", "clBtnText",
        "clInactiveCaptionText", "clBtnHighlight", "cl3DDkShadow", "cl3DLight", "clInfoText", "clInfoBk", "clNone"};
    for (int i = 0; i < 42; ++i) {
        qint32 c = 0;
        ASSERT_TRUE(identToColor(QString::fromLatin1(names[i]), c)) << names[i];
        EXPECT_EQ(colorToString(c), names[i]);
        if (i >= 16 && i < 41) {
            EXPECT_EQ(quint32(c), 0x80000000u + unsigned(i - 16)) << names[i];
        }
    }
}

TEST(Colors, SystemColoursDrawWithFixedValues) {
    EXPECT_EQ(colorToRGB(stringToColor("clBtnFace")), 0xC0C0C0u);
    EXPECT_EQ(colorToRGB(stringToColor("clWindow")), 0xFFFFFFu);
    EXPECT_EQ(colorToRGB(stringToColor("clWindowText")), 0u);
    EXPECT_EQ(colorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}
