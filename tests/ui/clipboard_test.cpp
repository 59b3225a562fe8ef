// "式①コピー" and "式②コピー" replace the whole clipboard with exactly the
// text of equation ① or ②, as plain text only.
#include "form1_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <ostream>

namespace {

// The copy button, and the equation label whose text that button must put on the clipboard;
// failing cases print as their button.
struct CopyRow {
    const char* button;
    const char* label;

    friend std::ostream& operator<<(std::ostream& out, const CopyRow& row) { return out << row.button; }
};

const CopyRow kCopyRows[] = {{"Command3", "Label2"}, {"Command4", "Label3"}};

class ClipboardTest : public Form1Fixture, public ::testing::WithParamInterface<CopyRow> {
protected:
    // Something in several formats that a copy must remove entirely.
    static void FillClipboardWithOtherData()
    {
        // Text and HTML together, so a copy that replaced only the text format would leave
        // text/html behind and fail the format check.
        auto* data = new QMimeData;
        data->setText(QStringLiteral("earlier text"));
        data->setHtml(QStringLiteral("<b>earlier</b>"));
        QGuiApplication::clipboard()->setMimeData(data);
    }

    static void ExpectClipboardHoldsOnly(const QString& text)
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), text);
        // Comparing the whole format list rejects any format the copy leaves behind or adds.
        EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")});
    }
};

TEST_P(ClipboardTest, CopiesTheEmptyLabelBeforeAnyProblem)
{
    FillClipboardWithOtherData();
    Click(GetParam().button);
    // Before any problem the label is empty, yet the copy must still clear the HTML and leave
    // empty plain text.
    ExpectClipboardHoldsOnly(QString());
}

TEST_P(ClipboardTest, CopiesExactlyTheEquationShown)
{
    // Command2 makes a problem first, so the label holds an equation; filling the clipboard
    // afterwards shows the copy replaced it.
    Click("Command2");
    FillClipboardWithOtherData();
    Click(GetParam().button);
    const QString shown = Child<QLabel>(GetParam().label).text();
    // Equations open with a space; this rules out comparing against an empty label.
    ASSERT_TRUE(shown.startsWith(u' '));
    ExpectClipboardHoldsOnly(shown);
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(BothEquations, ClipboardTest, ::testing::ValuesIn(kCopyRows),
                         [](const auto& row) { return std::string(row.param.button); });

}  // namespace
