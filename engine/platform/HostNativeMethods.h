#pragma once
// Native methods the host activity calls in the library. The library defines them; hosts call them.
//
// Hosts must not rely on a definition being linked (host tests link no game library): the desktop host
// refers to these weakly and logs when one is missing. A definition lives in a source file of the library
// that other linked code already refers to, so that the static link pulls it in.

#include "JniHelper.h"

extern "C" {

// The publisher login finished: `memberId` is the member id the host's login returned.
void Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack(JNIEnv* env, jclass hostClass,
                                                                      jstring memberId);
}
