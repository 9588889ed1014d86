#include "ui/MeasuringThread.h"

#include <utility>

MeasuringThread::~MeasuringThread() { StopAndWait(); }

void MeasuringThread::Start(std::function<void(std::stop_token)> job) {
    StopAndWait();
    stop_ = std::stop_source();
    thread_.reset(
        QThread::create([job = std::move(job), token = stop_.get_token()] { job(token); }));
    thread_->setStackSize(static_cast<uint>(stackBytes_));
    thread_->start();
}

void MeasuringThread::RequestStop() { stop_.request_stop(); }

void MeasuringThread::StopAndWait() {
    if (thread_) {
        stop_.request_stop();
        thread_->wait();
        thread_.reset();
    }
}
