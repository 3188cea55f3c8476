#pragma once
// The listeners told of each save's result (CallbackList.h).
#include "services/CallbackList.h"
#include "services/SaveBatch.h"

namespace tavro {

using ResultListenerList = CallbackList<const SaveResult&>;
using ResultListenerHandle = CallbackHandle<const SaveResult&>;

}  // namespace tavro
