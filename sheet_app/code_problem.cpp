/*
 * Turns an English reason for a refused sheet code into a Japanese message for the window. The
 * first table entry whose phrase appears in the reason wins, and an unmatched reason gets the
 * general no-sheet message.
 */
#include "sheet_app/code_problem.h"

#include <string_view>

namespace sheet_app {
namespace {

struct KnownReason {
    std::string_view says;  // in the English reason
    const char* japanese;
};

constexpr KnownReason kKnownReasons[] = {
    {"character", "コードに使わない文字があります。コードの文字は 2〜9 と、I・L・O を除く A〜Z です。"},
    {"20 symbols", "コードは20文字です。プリントの下に印刷されたコードを全部入力してください。"},
    {"holds no sheet", "打ち間違いがあります。このコードのプリントはありません。印刷されたコードと見比べてください。"},
    {"mistyped", "打ち間違いがあります。最後の文字がほかの文字と合いません。"},
    {"newer", "新しい版の quorlin-sheet のコードです。その版でプリントを作ってください。"},
};

}  // namespace

QString CodeProblem(const std::string& error)
{
    for (const KnownReason& reason : kKnownReasons) {
        // Order matters: a reason saying both "mistyped" and "holds no sheet" must meet "holds no
        // sheet" first.
        if (error.find(reason.says) != std::string::npos) {
            return QString::fromUtf8(reason.japanese);
        }
    }
    return QStringLiteral("このコードのプリントはありません。印刷されたコードと見比べてください。");
}

}  // namespace sheet_app
