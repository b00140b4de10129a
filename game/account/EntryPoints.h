#pragma once

// The functions through which the host calls the module. Each takes the host's environment and the caller first, and
// reads neither; texts are UTF-8. All but the first may be called on any thread.
extern "C" {

// A message of the channel SDK, as JSON. It is handled inside the call, so the host makes it on the main thread.
void Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(void* environment, void* caller, const char* message);

// How a video's preload or play ended; result 1 is success.
int Java_com_kavlo_orvane_VQADCallback_onADPreloadResult(void* environment, void* caller, int result,
                                                         const char* message);
int Java_com_kavlo_orvane_VQADCallback_onADPlayResult(void* environment, void* caller, int result, const char* message);

// The version of the installed package.
void Java_com_kavlo_selbin_AppActivity_writeVersion(void* environment, void* caller, const char* version);
// A message after which the game ends.
void Java_com_kavlo_selbin_AppActivity_showUpdateMessage(void* environment, void* caller, const char* text);
// How the host's own update check ended, as a decimal number.
int Java_com_kavlo_selbin_AppActivity_onLbCheckUpgradeDone(void* environment, void* caller, const char* result);
}
