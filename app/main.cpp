// Until the window exists: prints a few problems of each kind.
#include "drill/drill.h"

#include <iostream>

int main()
{
    drill::RandomSource source;
    source.SeedFromClock();
    for (int i = 0; i < 3; ++i) {
        for (const auto& p : {drill::MakeAddSubtractProblem(source), drill::MakeSubstitutionProblem(source)}) {
            std::cout << p.Equation1 << "\n" << p.Equation2 << "\n  " << p.AnswerX << "  " << p.AnswerY << "\n\n";
        }
    }
}
