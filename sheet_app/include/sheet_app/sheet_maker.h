// Makes the window's sheets off the GUI thread: the largest class set (50
// sheets of 40 problems with their working) takes most of a second to draw
// and plan, which would freeze the window on every keystroke.
//
// One remake runs at a time. A request made while one runs waits for it and
// replaces any other waiting request, so a burst of keystrokes costs at most
// one remake beyond the one running; only the sheets of the latest request
// are ever delivered.
#pragma once

#include "sheet/document.h"
#include "sheet/worksheet.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace sheet_app {

// A class set as made, its document, and the pages on each side of the
// paper (sheet::PaperSides), which the preview shows one by one.
struct MadeSheets {
    std::vector<sheet::Worksheet> sheets;
    sheet::Document document;
    std::vector<std::vector<std::size_t>> sides;
};

class SheetMaker : public QObject {
    Q_OBJECT

public:
    explicit SheetMaker(QObject* parent = nullptr);
    // Does not wait for a remake that is running: it runs out by itself,
    // touching nothing but its own copy of the options and its result, so
    // that closing the window (or a SIGTERM) never waits for it.
    ~SheetMaker() override;
    Q_DISABLE_COPY_MOVE(SheetMaker)

    // Asks for the sheets of `options`, which must make a class set, in place
    // of any asked for before.
    void Make(const sheet::Options& options);
    // Forgets any request: nothing is delivered until the next.
    void Cancel();
    // A request not yet delivered.
    [[nodiscard]] bool IsBusy() const { return delivered_ != asked_; }

signals:
    // The sheets of the latest request, on the GUI thread.
    void Made(std::shared_ptr<const MadeSheets> made);
    // The worker's, to the maker's own thread: the sheets of request
    // `request`, which may have been overtaken since; none where the model
    // refused its options.
    void Finished(std::uint64_t request, std::shared_ptr<const MadeSheets> made);

private:
    struct Shared;
    // The worker: makes each waiting request in turn until none waits.
    static void Work(const std::shared_ptr<Shared>& shared);
    void Deliver(std::uint64_t request, const std::shared_ptr<const MadeSheets>& made);

    std::shared_ptr<Shared> shared_;
    std::uint64_t asked_ = 0;      // the latest request's number
    std::uint64_t delivered_ = 0;  // the number of the latest one delivered or cancelled
};

}  // namespace sheet_app
