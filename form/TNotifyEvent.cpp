#include "form/TNotifyEvent.h"

void TNotifyEvent::operator()() const {
    if (receiver_ == nullptr) {
        return;
    }
    void* noResultNoArguments[] = {nullptr};
    receiver_->qt_metacall(QMetaObject::InvokeMetaMethod, slotIndex_, noResultNoArguments);
}
