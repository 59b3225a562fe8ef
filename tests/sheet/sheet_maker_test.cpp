// The window's worker: only the latest request's sheets are delivered, and
// options that the model refuses deliver nothing and leave it idle, instead
// of ending the program from the worker's thread.
#include "sheet_app/sheet_maker.h"

#include "drill/kinds.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace sheet_app {
namespace {

sheet::Options Titled(const char* title)
{
    sheet::Options options = sheet::DefaultOptions();
    options.title = title;
    return options;
}

TEST(SheetMakerTest, DeliversOnlyTheLatestRequest)
{
    SheetMaker maker;
    QSignalSpy made(&maker, &SheetMaker::Made);
    for (const char* title : {"一", "二", "三"}) {
        maker.Make(Titled(title));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maker.IsBusy(); }, 10000));
    QTest::qWait(50);  // a result overtaken would arrive by now
    ASSERT_EQ(made.count(), 1);
    const auto sheets = made.at(0).at(0).value<std::shared_ptr<const MadeSheets>>();
    ASSERT_FALSE(sheets->sheets.empty());
    EXPECT_EQ(sheets->sheets.front().options.title, "三");
}

TEST(SheetMakerTest, RefusedOptionsDeliverNothingAndLeaveItIdle)
{
    SheetMaker maker;
    QSignalSpy made(&maker, &SheetMaker::Made);
    sheet::Options refused = sheet::DefaultOptions();
    refused.sections.push_back(refused.sections.front());  // a kind twice
    maker.Make(refused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maker.IsBusy(); }, 10000));
    EXPECT_EQ(made.count(), 0);
    maker.Make(Titled("次"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maker.IsBusy(); }, 10000));
    EXPECT_EQ(made.count(), 1);
}

}  // namespace
}  // namespace sheet_app
