// Formulas measured in a real font and painted: stacked fractions, brackets
// that grow around them, text otherwise exactly as the linear notation
// writes it.
#include "hand_set_sheet.h"
#include "look/fonts.h"
#include "sheet_render/typeset.h"

#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <climits>
#include <string_view>

namespace sheet {
namespace {

using drill::NumberForm;
using drill::Rational;
using drill::Unknown;

// A paint device that keeps what is painted on it, where the page shows it.
class Recording : public QPaintDevice {
public:
    // Each piece of text the engine receives, kept in device coordinates, so a test sees where the
    // page shows it and not where the layout asked for it.
    struct Text {
        QString text;
        QPointF origin;  // of its baseline
        // The painter transform's m22 at the time: 1 for plain text, greater when a bracket is
        // scaled to grow around a fraction.
        qreal stretch;   // vertical scale it was painted at
    };

    // The device is const here while painting appends to the engine, hence the mutable engine
    // below.
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }
    [[nodiscard]] const std::vector<Text>& Texts() const { return engine_.texts; }
    [[nodiscard]] const std::vector<QLineF>& Lines() const { return engine_.lines; }

    // Returns the first text equal to `text` as a whole, not a part of it; throwing names the
    // missing text instead of handing back an end iterator.
    [[nodiscard]] const Text& Find(const QString& text) const
    {
        const auto found = std::find_if(Texts().begin(), Texts().end(), [&](const Text& t) { return t.text == text; });
        if (found == Texts().end()) {
            throw std::runtime_error("not painted: " + text.toStdString());
        }
        return *found;
    }

protected:
    // A fixed 2000 by 2000 device at 96 per inch; the formulas painted near (100, 200) stand well
    // inside it.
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
    // Claiming every feature keeps QPainter from emulating text or transforms through other calls,
    // so text arrives as text items and lines as lines.
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice* /*device*/) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& /*state*/) override {}
        void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
        [[nodiscard]] Type type() const override { return User; }
        // The origin is in the painter's logical coordinates; mapping it through the current
        // transform places a scaled bracket where it shows.
        void drawTextItem(const QPointF& origin, const QTextItem& item) override
        {
            const QTransform transform = painter()->transform();
            texts.push_back({item.text(), transform.map(origin), transform.m22()});
        }
        void drawLines(const QLineF* drawn, int count) override
        {
            for (int i = 0; i < count; ++i) {
                // Mapped the same way, so a fraction bar's ends can be compared with the texts'
                // origins.
                lines.push_back(painter()->transform().map(drawn[i]));
            }
        }
        std::vector<Text> texts;
        std::vector<QLineF> lines;
    };
    mutable Engine engine_;
};

// The test font's pixel size: em-based constants such as kTextAscent times kEm give device units.
constexpr int kEm = 40;

QFont TestFont()
{
    // Substitutions go in before the font is made; the pixel size then replaces the point size of
    // 12, so one em is kEm units on any resolution.
    look::InstallFontSubstitutions();
    QFont font = look::FixedGothicFont(12);
    font.setPixelSize(kEm);
    return font;
}

// The test font's widths, as the layout asks for them.
class FontMeasure final : public TextMeasure {
public:
    // pixelSize() is kEm for TestFont; a font set in points would give -1 here.
    explicit FontMeasure(const QFont& font) : metrics_(font), em_(font.pixelSize()) {}

    [[nodiscard]] double Advance(std::string_view utf8) const override
    {
        // The length is passed explicitly because a string_view need not end in a null.
        return metrics_.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    [[nodiscard]] double Em() const override { return em_; }

private:
    QFontMetricsF metrics_;
    double em_;
};

// Paints `formula` with its baseline at y = 200 and returns what was painted.
std::unique_ptr<Recording> Painted(const FormulaBox& formula)
{
    // A paint device cannot be copied, so the recording is returned by pointer; the painter ends
    // painting when it leaves scope.
    auto recording = std::make_unique<Recording>();
    QPainter painter(recording.get());
    painter.setFont(TestFont());
    // Layout is measured with the same font the painter paints with, so positions and painted
    // widths agree; 100 is the left edge.
    DrawFormula(painter, LayOutFormula(formula, FontMeasure(TestFont()), 100, 200));
    return recording;
}

drill::Relation Equal(drill::Side left, drill::Side right)
{
    return {{std::move(left), std::move(right)}};
}

// Over3(1, χ－1) is written "（χ－1）/3" and Over3(2, χ－1) "2（χ－1）/3", as the cases below assert.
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
        // Checking the linear text first makes each case pin the tree to the notation it stands
        // for.
        ASSERT_EQ(drill::FormatRelation(c.relation), c.linear);
        const FormulaBox formula = RelationTree(c.relation);
        const auto painted = Painted(formula);
        const Recording::Text& numerator = painted->Find(c.numerator);
        const Recording::Text& denominator = painted->Find(c.denominator);
        // Exactly one line, the bar: brackets and everything else are painted as text.
        ASSERT_EQ(painted->Lines().size(), 1U);
        const QLineF bar = painted->Lines().front();
        EXPECT_EQ(bar.y1(), bar.y2());
        // The numerator's glyphs end above the bar, the denominator's start below it.
        EXPECT_LT(numerator.origin.y() + kTextDescent * kEm, bar.y1());
        EXPECT_GT(denominator.origin.y() - kTextAscent * kEm, bar.y1());
        const auto middle = [&metrics](const Recording::Text& t) {
            return t.origin.x() + metrics.horizontalAdvance(t.text) / 2;
        };
        // Middles within half a unit of each other and of the bar's midpoint count as centred.
        EXPECT_NEAR(middle(numerator), middle(denominator), 0.5);
        EXPECT_NEAR(middle(numerator), (bar.x1() + bar.x2()) / 2, 0.5);
        EXPECT_GE(bar.length(), metrics.horizontalAdvance(c.numerator));
        EXPECT_TRUE(IsStacked(formula));
        // A stacked formula reaches more than half an em further up and down than plain text.
        EXPECT_GT(FormulaAscent(formula), kTextAscent + 0.5);
        EXPECT_GT(FormulaDescent(formula), kTextDescent + 0.5);
        // The rest of the relation stands on the baseline.
        EXPECT_TRUE(std::any_of(painted->Texts().begin(), painted->Texts().end(), [](const Recording::Text& t) {
            // 200 is the baseline Painted lays the formula on.
            return t.origin.y() == 200 && t.text.contains(QStringLiteral("＝"));
        }));
    }
}

TEST(TypesetTest, BracketsGrowAroundAFractionAndStayTextAroundText)
{
    // Builds "2×(value)＋ｙ＝1" with the value written in `form`.
    const auto product = [](const Rational& value, NumberForm form) {
        return RelationTree(Equal({drill::Product{2, value, NumberForm::Integer(), form}, drill::Times(1, Unknown::Y)},
                                  {drill::Constant(1)}));
    };
    const FormulaBox plain = product(-3, NumberForm::Integer());
    const auto plainPainted = Painted(plain);
    // With nothing stacked, the whole relation is painted as one string.
    ASSERT_EQ(plainPainted->Texts().size(), 1U);
    EXPECT_EQ(plainPainted->Texts().front().text, QStringLiteral("2×（－3）＋ｙ＝1"));
    EXPECT_FALSE(IsStacked(plain));
    EXPECT_EQ(FormulaAscent(plain), kTextAscent);

    const FormulaBox tall = product(Rational(-3, 2), NumberForm::Fraction());
    const auto painted = Painted(tall);
    const Recording::Text& open = painted->Find(QStringLiteral("（"));
    const Recording::Text& close = painted->Find(QStringLiteral("）"));
    const Recording::Text& numerator = painted->Find(QStringLiteral("3"));
    const Recording::Text& denominator = painted->Find(QStringLiteral("2"));
    for (const Recording::Text* bracket : {&open, &close}) {
        // Each bracket is stretched vertically to more than one and a half times its height.
        EXPECT_GT(bracket->stretch, 1.5);
    }
    // The brackets stand to the left and right of the numerator they enclose.
    EXPECT_LT(open.origin.x(), numerator.origin.x());
    EXPECT_GT(close.origin.x(), numerator.origin.x());
    // Brackets stand taller than the fraction they hold, about its middle.
    const FormulaBox fraction = RelationTree(drill::Answer(Unknown::X, Rational(3, 2)));
    EXPECT_GT(FormulaAscent(tall), FormulaAscent(fraction));
    EXPECT_GT(FormulaDescent(tall), FormulaDescent(fraction));
    // The numerator sits above the baseline and the denominator below it, so the fraction and its
    // brackets are centred on the line.
    EXPECT_LT(numerator.origin.y(), 200);
    EXPECT_GT(denominator.origin.y(), 200);
}

}  // namespace
}  // namespace sheet
