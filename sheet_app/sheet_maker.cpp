#include "sheet_app/sheet_maker.h"

#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace sheet_app {

// What the GUI thread and the worker share, under the mutex. The worker
// holds it by a shared pointer, so it outlives the maker when it must.
struct SheetMaker::Shared {
    std::mutex mutex;
    SheetMaker* maker = nullptr;  // none once the maker is gone
    bool running = false;
    std::optional<std::pair<std::uint64_t, sheet::Options>> waiting;
};

SheetMaker::SheetMaker(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>())
{
    shared_->maker = this;
    connect(this, &SheetMaker::Finished, this, &SheetMaker::Deliver, Qt::QueuedConnection);
}

SheetMaker::~SheetMaker()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->maker = nullptr;
    shared_->waiting.reset();
}

void SheetMaker::Make(const sheet::Options& options)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->waiting.emplace(++asked_, options);
    if (shared_->running) {
        return;
    }
    shared_->running = true;
    std::thread(Work, shared_).detach();
}

void SheetMaker::Work(const std::shared_ptr<Shared>& shared)
{
    for (;;) {
        std::pair<std::uint64_t, sheet::Options> request;
        {
            const std::lock_guard lock(shared->mutex);
            if (!shared->waiting) {
                shared->running = false;  // cancelled before it began
                return;
            }
            request = std::move(*shared->waiting);
            shared->waiting.reset();
        }
        std::shared_ptr<MadeSheets> made;
        try {
            made = std::make_shared<MadeSheets>();
            made->sheets = sheet::MakeClassSet(request.second);
            made->document = sheet::MakeDocument(made->sheets);
            made->sides = sheet::PaperSides(made->document);
        } catch (const std::exception&) {
            // Options the model refuses (the window asks for none) make no
            // sheets; an exception must not end the program from this thread.
            made = nullptr;
        }
        const std::lock_guard lock(shared->mutex);
        if (shared->waiting) {
            continue;  // overtaken: its result is dropped unseen
        }
        shared->running = false;
        if (shared->maker != nullptr) {
            // Emitted while the mutex is held, so before the maker can be
            // destroyed; the call it queues goes with the maker.
            emit shared->maker->Finished(request.first, std::move(made));
        }
        return;
    }
}

void SheetMaker::Cancel()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->waiting.reset();
    // A remake running now is delivered under a number no longer asked for.
    delivered_ = ++asked_;
}

void SheetMaker::Deliver(std::uint64_t request, const std::shared_ptr<const MadeSheets>& made)
{
    if (request != asked_) {
        return;  // overtaken by a request made since, or cancelled
    }
    delivered_ = request;
    if (made) {
        emit Made(made);
    }
}

}  // namespace sheet_app
