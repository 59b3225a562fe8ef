// The typesetter measured and painted: stacked fractions, brackets that grow
// around them, text otherwise exactly as the linear notation writes it, and
// the problems set in cells the page plan leaves room for.
#include "hand_set_sheet.h"
#include "look/fonts.h"
#include "sheet/page_plan.h"
#include "sheet_options.h"
#include "sheet_render/typeset.h"
#include "sheet_render/typeset_page.h"

#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <climits>

namespace sheet {
namespace {

// The worksheet's problems and entries of the key, set as the painter sets
// them from its document.
std::vector<ProblemSetting> SetProblems(const Worksheet& worksheet)
{
    std::vector<ProblemSetting> problems;
    for (const DocumentPage& page : MakeDocument({worksheet}).pages) {
        for (const DocumentColumn& column : page.columns) {
            for (const ProblemCell& cell : column.problems) {
                problems.push_back(SetProblem(cell));
            }
        }
    }
    return problems;
}

std::vector<KeyEntrySetting> SetAnswerKey(const Worksheet& worksheet)
{
    std::vector<KeyEntrySetting> key;
    for (const DocumentPage& page : MakeDocument({worksheet}).pages) {
        for (const DocumentColumn& column : page.columns) {
            for (const KeyCell& cell : column.entries) {
                key.push_back(SetKeyEntry(cell));
            }
        }
    }
    return key;
}

// The rows the plan gives a line of the linear text: two where it writes a fraction.
int LineRows(const std::string& line)
{
    return line.find('/') == std::string::npos ? 1 : 2;
}

using drill::NumberForm;
using drill::Rational;
using drill::Unknown;

// A paint device that keeps what is painted on it, where the page shows it.
class Recording : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF origin;  // of its baseline
        qreal stretch;   // vertical scale it was painted at
    };

    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }
    [[nodiscard]] const std::vector<Text>& Texts() const { return engine_.texts; }
    [[nodiscard]] const std::vector<QLineF>& Lines() const { return engine_.lines; }

    [[nodiscard]] const Text& Find(const QString& text) const
    {
        const auto found = std::find_if(Texts().begin(), Texts().end(), [&](const Text& t) { return t.text == text; });
        if (found == Texts().end()) {
            throw std::runtime_error("not painted: " + text.toStdString());
        }
        return *found;
    }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 2000;
        case PdmWidthMM:
        case PdmHeightMM: return 500;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 96;  // the resolutions
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice* /*device*/) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& /*state*/) override {}
        void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
        [[nodiscard]] Type type() const override { return User; }
        void drawTextItem(const QPointF& origin, const QTextItem& item) override
        {
            const QTransform transform = painter()->transform();
            texts.push_back({item.text(), transform.map(origin), transform.m22()});
        }
        void drawLines(const QLineF* drawn, int count) override
        {
            for (int i = 0; i < count; ++i) {
                lines.push_back(painter()->transform().map(drawn[i]));
            }
        }
        std::vector<Text> texts;
        std::vector<QLineF> lines;
    };
    mutable Engine engine_;
};

constexpr int kEm = 40;

QFont TestFont()
{
    look::InstallFontSubstitutions();
    QFont font = look::FixedGothicFont(12);
    font.setPixelSize(kEm);
    return font;
}

// Paints `formula` with its baseline at y = 200 and returns what was painted.
std::unique_ptr<Recording> Painted(const TypesetFormula& formula)
{
    auto recording = std::make_unique<Recording>();
    QPainter painter(recording.get());
    painter.setFont(TestFont());
    formula.Paint(painter, QPointF(100, 200));
    return recording;
}

drill::Relation Equal(drill::Side left, drill::Side right)
{
    return {{std::move(left), std::move(right)}};
}

drill::Bracket Over3(std::int64_t factor, drill::Side inside)
{
    return {Rational(factor, 3), std::move(inside), NumberForm::Fraction()};
}

TEST(TypesetTest, AFractionStacksItsNumeratorOverItsBarOverItsDenominatorCentred)
{
    const drill::Side xLessOne{drill::Times(1, Unknown::X), drill::Constant(-1)};
    struct Case {
        const char* linear;
        drill::Relation relation;
        QString numerator;
        QString denominator;
    };
    const Case cases[] = {
        {"χ/2＋ｙ＝3", Equal({hand_set::Over(1, 2, Unknown::X), drill::Times(1, Unknown::Y)}, {drill::Constant(3)}),
         QStringLiteral("χ"), QStringLiteral("2")},
        {"ｙ＝－3χ/4", Equal({drill::Times(1, Unknown::Y)}, {hand_set::Over(-3, 4, Unknown::X)}), QStringLiteral("3χ"),
         QStringLiteral("4")},
        // The bar groups the numerator: its brackets go, unless a factor stands before them.
        {"（χ－1）/3＝ｙ", Equal({Over3(1, xLessOne)}, {drill::Times(1, Unknown::Y)}), QStringLiteral("χ－1"),
         QStringLiteral("3")},
        {"2（χ－1）/3＝ｙ", Equal({Over3(2, xLessOne)}, {drill::Times(1, Unknown::Y)}), QStringLiteral("2（χ－1）"),
         QStringLiteral("3")},
        {"χ＝3/2", drill::Answer(Unknown::X, Rational(3, 2)), QStringLiteral("3"), QStringLiteral("2")},
    };
    const QFontMetricsF metrics(TestFont());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linear);
        ASSERT_EQ(drill::FormatRelation(c.relation), c.linear);
        const TypesetFormula formula = TypesetFormula(RelationTree(c.relation));
        const auto painted = Painted(formula);
        const Recording::Text& numerator = painted->Find(c.numerator);
        const Recording::Text& denominator = painted->Find(c.denominator);
        ASSERT_EQ(painted->Lines().size(), 1U);
        const QLineF bar = painted->Lines().front();
        EXPECT_EQ(bar.y1(), bar.y2());
        // The numerator's glyphs end above the bar, the denominator's start below it.
        EXPECT_LT(numerator.origin.y() + kTextDescent * kEm, bar.y1());
        EXPECT_GT(denominator.origin.y() - kTextAscent * kEm, bar.y1());
        const auto middle = [&metrics](const Recording::Text& t) {
            return t.origin.x() + metrics.horizontalAdvance(t.text) / 2;
        };
        EXPECT_NEAR(middle(numerator), middle(denominator), 0.5);
        EXPECT_NEAR(middle(numerator), (bar.x1() + bar.x2()) / 2, 0.5);
        EXPECT_GE(bar.length(), metrics.horizontalAdvance(c.numerator));
        EXPECT_TRUE(formula.Stacked());
        EXPECT_GT(formula.Ascent(), kTextAscent + 0.5);
        EXPECT_GT(formula.Descent(), kTextDescent + 0.5);
        // The rest of the relation stands on the baseline.
        EXPECT_TRUE(std::any_of(painted->Texts().begin(), painted->Texts().end(), [](const Recording::Text& t) {
            return t.origin.y() == 200 && t.text.contains(QStringLiteral("＝"));
        }));
    }
}

TEST(TypesetTest, BracketsGrowAroundAFractionAndStayTextAroundText)
{
    const auto product = [](const Rational& value, NumberForm form) {
        return TypesetFormula(
            RelationTree(Equal({drill::Product{2, value, NumberForm::Integer(), form}, drill::Times(1, Unknown::Y)},
                               {drill::Constant(1)})));
    };
    const TypesetFormula plain = product(-3, NumberForm::Integer());
    const auto plainPainted = Painted(plain);
    ASSERT_EQ(plainPainted->Texts().size(), 1U);
    EXPECT_EQ(plainPainted->Texts().front().text, QStringLiteral("2×（－3）＋ｙ＝1"));
    EXPECT_FALSE(plain.Stacked());
    EXPECT_EQ(plain.Ascent(), kTextAscent);

    const TypesetFormula tall = product(Rational(-3, 2), NumberForm::Fraction());
    const auto painted = Painted(tall);
    const Recording::Text& open = painted->Find(QStringLiteral("（"));
    const Recording::Text& close = painted->Find(QStringLiteral("）"));
    const Recording::Text& numerator = painted->Find(QStringLiteral("3"));
    const Recording::Text& denominator = painted->Find(QStringLiteral("2"));
    for (const Recording::Text* bracket : {&open, &close}) {
        EXPECT_GT(bracket->stretch, 1.5);
    }
    EXPECT_LT(open.origin.x(), numerator.origin.x());
    EXPECT_GT(close.origin.x(), numerator.origin.x());
    // Brackets stand taller than the fraction they hold, about its middle.
    const TypesetFormula fraction = TypesetFormula(RelationTree(drill::Answer(Unknown::X, Rational(3, 2))));
    EXPECT_GT(tall.Ascent(), fraction.Ascent());
    EXPECT_GT(tall.Descent(), fraction.Descent());
    EXPECT_LT(numerator.origin.y(), 200);
    EXPECT_GT(denominator.origin.y(), 200);
}

// Every line of every kind's sheet, problems and key: a line without a
// fraction is painted as one run of the linear notation's text, and a line
// is stacked exactly where the text has a fraction bar, which is what the
// plan gives a key line two rows for.
TEST(TypesetTest, LinesWithoutFractionsAreTheLinearTextAndTheKeysRowsFitItsFractions)
{
    const auto text = [](const TypesetFormula& formula) {
        const TypesetFormula::Box& root = formula.Root();
        return root.pieces.size() == 1 && root.pieces.front().kind == TypesetFormula::Box::Kind::Text
                   ? root.pieces.front().text
                   : std::string("(not one text)");
    };
    for (const drill::Kind* kind : drill::Kinds()) {
        for (const bool steps : {false, true}) {
            SCOPED_TRACE(std::string(kind->name) + (steps ? " with steps" : ""));
            Options options = SheetOf(std::string(kind->name).c_str(), 12, 5, true, drill::Level::Standard);
            options.steps = steps;
            const Worksheet worksheet = MakeWorksheet(options);
            for (const ProblemSetting& problem : SetProblems(worksheet)) {
                for (const TypesetFormula& row : problem.rows) {
                    EXPECT_EQ(row.Stacked(), text(row) == "(not one text)");
                }
            }
            const std::vector<AnswerEntry> key = AnswerKey(worksheet);
            const std::vector<KeyEntrySetting> settings = SetAnswerKey(worksheet);
            ASSERT_EQ(settings.size(), key.size());
            for (std::size_t i = 0; i < key.size(); ++i) {
                const KeyEntrySetting& setting = settings[i];
                EXPECT_EQ(setting.label.toStdString(), key[i].label);
                ASSERT_EQ(setting.lines.size() + 1, key[i].lines.size());
                ASSERT_EQ(setting.lineRows.size(), key[i].lines.size());
                // The answer line's pieces, read one after another, are the line.
                std::string answerLine;
                bool answersStacked = false;
                double answersHeight = 0;
                for (const TypesetFormula& answer : setting.answers) {
                    answerLine += text(answer);
                    answersStacked = answersStacked || answer.Stacked();
                    answersHeight = std::max(answersHeight, answer.Ascent() + answer.Descent());
                }
                std::vector<std::tuple<std::string, bool, double>> lines;  // text, stacked, height in ems
                for (const TypesetFormula& line : setting.lines) {
                    lines.emplace_back(text(line), line.Stacked(), line.Ascent() + line.Descent());
                }
                lines.emplace_back(answerLine, answersStacked, answersHeight);
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    const auto& [written, stacked, height] = lines[j];
                    const std::string& line = key[i].lines[j];
                    EXPECT_EQ(setting.lineRows[j], LineRows(line));
                    EXPECT_EQ(LineRows(line), stacked ? 2 : 1) << line;
                    EXPECT_LE(height, LineRows(line) * kRowPitch / kTextSize) << line;
                    if (!stacked) {
                        EXPECT_EQ(written, line);
                    }
                }
            }
        }
    }
}

// The hand-set sheet runs over pages: each problem's cell holds its rows
// one below the other, farther apart around fractions; a section's heading
// heads its first problem alone; and no column holds more than it has room for.
TEST(TypesetTest, ProblemsAreSetInCellsTheirColumnsHaveRoomFor)
{
    const Worksheet worksheet = hand_set::Sheet(4);
    const std::vector<ProblemSetting> problems = SetProblems(worksheet);
    ASSERT_EQ(problems.size(), 4U * 6);
    std::vector<std::size_t> opening;  // each section's first problem
    for (const DrawnSection& section : worksheet.sections) {
        opening.push_back(static_cast<std::size_t>(section.firstNumber - 1));
    }
    const auto gaps = [](const ProblemSetting& problem) {
        std::vector<double> between;
        for (std::size_t i = 1; i < problem.baselines.size(); ++i) {
            between.push_back(problem.baselines[i] - problem.baselines[i - 1]);
        }
        return between;
    };
    // The second problem of each section, which no heading opens.
    const ProblemSetting& fractions = problems[opening[0] + 1];
    const ProblemSetting& threeUnknowns = problems[opening[1] + 1];
    const ProblemSetting& threeSides = problems[opening[2] + 1];
    const ProblemSetting& coefficients = problems[opening[3] + 1];
    const ProblemSetting& decimals = problems[opening[4] + 1];
    EXPECT_EQ(threeUnknowns.rows.size(), 3U);
    EXPECT_EQ(threeSides.rows.size(), 1U);
    EXPECT_TRUE(coefficients.given.has_value());
    EXPECT_EQ(coefficients.baselines.size(), 3U);  // its rows, then the given values
    const double textGap = gaps(decimals).at(0);
    for (const double gap : gaps(threeUnknowns)) {
        EXPECT_DOUBLE_EQ(gap, textGap);
    }
    EXPECT_GT(gaps(fractions).at(0), textGap * 1.5);
    EXPECT_GT(threeUnknowns.height, decimals.height);
    EXPECT_LT(threeSides.height, decimals.height);

    for (std::size_t i = 0; i < problems.size(); ++i) {
        const ProblemSetting& problem = problems[i];
        EXPECT_EQ(problem.label, std::string("(").append(std::to_string(i + 1)).append(")"));
        const bool opens = std::find(opening.begin(), opening.end(), i) != opening.end();
        EXPECT_EQ(problem.heading.empty(), !opens) << i;
        // Each line's em box below the one before and within the cell.
        const double firstTop = problem.baselines.front() - kTextSize * kTextAscent;
        EXPECT_GE(firstTop, problem.headingBaselines.empty()
                                ? 0.0
                                : problem.headingBaselines.back() + kHeadingSize * kTextDescent)
            << i;
        EXPECT_LE(problem.baselines.back() + kTextSize * kTextDescent, problem.height) << i;
    }
    EXPECT_EQ(problems[opening[3]].heading.size(), 2U);  // its instruction is longer than a column

    // Each column holds its problems and the room each needs to work, and
    // closes only where the next would not fit.
    int next = 0;
    const auto needs = [&problems](int i) {
        return problems[static_cast<std::size_t>(i)].height + problems[static_cast<std::size_t>(i)].workingRoom;
    };
    for (const Page& page : PlanPages(worksheet)) {
        if (page.kind != Page::Kind::Problems) {
            continue;
        }
        for (const Column& column : page.columns) {
            EXPECT_EQ(column.first, next);
            double height = 0;
            for (int i = column.first; i < column.first + column.count; ++i) {
                height += needs(i);
            }
            EXPECT_LE(height, kGridBottom - kGridTop) << "column from " << column.first;
            next += column.count;
            if (next < static_cast<int>(problems.size())) {
                EXPECT_GT(height + needs(next), kGridBottom - kGridTop);
            }
        }
    }
    EXPECT_EQ(next, static_cast<int>(problems.size()));
}

}  // namespace
}  // namespace sheet
