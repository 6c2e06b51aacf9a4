#pragma once
// A search that runs away from the window: the work runs on a thread of its
// own with a stop flag, and what it hands back runs afterwards on this
// object's thread, unless the search was cancelled or started afresh in the
// meantime. Cancelling never waits: the old thread is told to stop and is
// joined later (at the latest when this object goes).
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class SearchThread : public QObject {
    Q_OBJECT
public:
    // Runs on this object's thread once the work is over.
    using Delivery = std::function<void()>;
    // Runs on the worker thread; it should look at `stop` now and then.
    using Work = std::function<Delivery(const std::atomic<bool>& stop)>;

    explicit SearchThread(QObject* parent = nullptr);
    ~SearchThread() override;
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    // Cancels any search under way, then starts this one.
    void Start(Work work);
    // Stops the search under way; its delivery never runs.
    void Cancel();
    // From Start until the delivery has run or the search was cancelled.
    bool Running() const { return m_running; }

signals:
    // After a delivery has run.
    void Delivered();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> stop;
        std::shared_ptr<std::atomic<bool>> over;
    };
    void joinFinished();

    std::vector<Worker> m_workers;
    unsigned m_generation = 0;
    bool m_running = false;
};
