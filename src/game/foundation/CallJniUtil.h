// The bridge to the host's named methods.
#pragma once

#include "engine/platform/Platform.h"
#include "game/foundation/GameInfo.h"

namespace belmivo::CallJniUtil {

inline int getLanguage() {
    return engine::callHost("getLanguage").value_or(Slovak);
}

inline void finishLoading() {
    engine::callHost("finishLoading");
}

} // namespace belmivo::CallJniUtil
