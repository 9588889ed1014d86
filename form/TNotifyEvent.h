#pragma once

#include <QObject>
#include <QPointer>

// A control's event handler: a slot of the window, bound by name when the window is read.
// It is called directly through the receiver's own meta-call rather than through Qt's
// signal delivery, so an exception it throws unwinds through our frames only.
class TNotifyEvent {
public:
    TNotifyEvent() = default;
    TNotifyEvent(QObject& receiver, int slotIndex) : receiver_(&receiver), slotIndex_(slotIndex) {}

    // Calls the handler; does nothing when none is bound or its receiver is gone.
    void operator()() const;

private:
    QPointer<QObject> receiver_;
    int slotIndex_ = -1;
};
