/*
 * Runs each search on its own thread and posts the outcome back through the event loop of this
 * object's thread. Workers told to stop stay in the list until a later Start or the destructor
 * joins them.
 */
#include "solver/SearchThread.h"

#include <QMetaObject>

SearchThread::SearchThread(QObject* parent) : QObject(parent) {}

SearchThread::~SearchThread()
{
    for (Worker& w : m_workers)
        w.stop->store(true);
    for (Worker& w : m_workers)
        if (w.thread.joinable())
            w.thread.join();
}

void SearchThread::Start(Work work)
{
    Cancel();
    joinFinished();
    const unsigned generation = ++m_generation;
    m_running = true;
    // The flags are shared because the queued call can still read stop after joinFinished has
    // erased the worker.
    Worker w{{}, std::make_shared<std::atomic<bool>>(false), std::make_shared<std::atomic<bool>>(false)};
    const auto stop = w.stop;
    const auto over = w.over;
    w.thread = std::thread([this, work = std::move(work), stop, over, generation] {
        Delivery delivery = work(*stop);
        // Queued to this object: dropped by Qt if the object is gone first
        // (it cannot be: the destructor joins this thread).
        QMetaObject::invokeMethod(
            this,
            [this, delivery = std::move(delivery), stop, generation] {
                if (stop->load() || generation != m_generation)
                    return;
                // Cleared before the delivery, which may itself call Start and set it again.
                m_running = false;
                if (delivery)
                    delivery();
                emit Delivered();
            },
            Qt::QueuedConnection);
        over->store(true);
    });
    m_workers.push_back(std::move(w));
}

void SearchThread::Cancel()
{
    // Finished workers are flagged too, which drops a delivery still waiting in the queue.
    for (Worker& w : m_workers)
        w.stop->store(true);
    m_running = false;
}

void SearchThread::joinFinished()
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (it->over->load()) {
            it->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}
