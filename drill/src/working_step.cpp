/*
 * Gives each working step the label written beside it, by visiting the step variant with one
 * overload per alternative. Combinations read like ①×2＋②, substitutions end in に代入, split and
 * rewrite steps get an empty label and the answer step gets 答.
 */
#include "drill/working_step.h"

#include "drill/exercise.h"

namespace drill {
namespace {

// "①", "①×3".
std::string RowTimes(const MultiplyRow& row)
{
    // A multiplier of 1 is left out, so an unscaled row reads ① inside a combination.
    return row.by == 1 ? RowName(row.row) : RowName(row.row) + "×" + std::to_string(row.by);
}

// "χ＝2，ｙ＝1を①に代入".
std::string ValuesInto(const std::vector<Relation>& values, int row)
{
    return FormatList(values) + "を" + RowName(row) + "に代入";
}

struct LabelWriter {
    // Unlike RowTimes, this writes the multiplier even when it is 1.
    std::string operator()(const MultiplyRow& step) const { return RowName(step.row) + "×" + std::to_string(step.by); }
    std::string operator()(const CombineRows& step) const
    {
        return RowTimes(step.first) + (step.add ? "＋" : "－") + RowTimes(step.second);
    }
    std::string operator()(const DivideRow& step) const { return RowName(step.row) + "÷" + std::to_string(step.by); }
    std::string operator()(const PutValues& step) const { return ValuesInto(step.values, step.row); }
    std::string operator()(const PutExpression& step) const
    {
        return RowName(step.expression) + "を" + RowName(step.into) + "に代入";
    }
    std::string operator()(const TidyRow& step) const { return RowName(step.row) + "を整理"; }
    std::string operator()(const MoveTerms& step) const { return RowName(step.row) + "を移項"; }
    // An empty label, as for Rewrite; the line stands without a label.
    std::string operator()(const SplitRow& /*step*/) const { return {}; }
    std::string operator()(const PutGiven& step) const { return ValuesInto(step.values, step.row); }
    std::string operator()(const Rewrite& /*step*/) const { return {}; }
    std::string operator()(const GiveAnswers& /*step*/) const { return "答"; }
};

}  // namespace

std::string StepLabel(const WorkingStep& step)
{
    return std::visit(LabelWriter{}, step);
}

}  // namespace drill
