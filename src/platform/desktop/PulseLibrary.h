// PulseLibrary: libpulse, loaded when the game first needs the sound server.
//
// libpulse brings ten libraries with it (its common part, libsndfile and the
// codecs beneath it), and loading and binding them cost every start of the
// game before its tray icon. So the game is not linked against it: the
// sound client opens it when it first starts (after the icon), and every
// call goes through this table, named as the library names its functions.
//
//   const PulseLibrary* pulse = PulseLibrary::shared();  // null: not here
//   pa_threaded_mainloop* loop = pulse->pa_threaded_mainloop_new();
//
// A machine without libpulse is a machine without a sound server: the game
// is silent and hears no calls.
#pragma once

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

namespace tarnwick::platform {

#define TARNWICK_PULSE_FUNCTIONS(X) \
  X(pa_context_connect) \
  X(pa_context_disconnect) \
  X(pa_context_get_sink_input_info_list) \
  X(pa_context_get_source_info_list) \
  X(pa_context_get_source_output_info_list) \
  X(pa_context_get_state) \
  X(pa_context_new_with_proplist) \
  X(pa_context_rttime_new) \
  X(pa_context_set_state_callback) \
  X(pa_context_unref) \
  X(pa_cvolume_set) \
  X(pa_operation_cancel) \
  X(pa_operation_get_state) \
  X(pa_operation_unref) \
  X(pa_proplist_free) \
  X(pa_proplist_gets) \
  X(pa_proplist_new) \
  X(pa_proplist_sets) \
  X(pa_rtclock_now) \
  X(pa_sample_spec_valid) \
  X(pa_stream_connect_playback) \
  X(pa_stream_disconnect) \
  X(pa_stream_drain) \
  X(pa_stream_get_state) \
  X(pa_stream_new_with_proplist) \
  X(pa_stream_set_write_callback) \
  X(pa_stream_unref) \
  X(pa_stream_write) \
  X(pa_sw_volume_from_linear) \
  X(pa_threaded_mainloop_free) \
  X(pa_threaded_mainloop_get_api) \
  X(pa_threaded_mainloop_lock) \
  X(pa_threaded_mainloop_new) \
  X(pa_threaded_mainloop_signal) \
  X(pa_threaded_mainloop_start) \
  X(pa_threaded_mainloop_stop) \
  X(pa_threaded_mainloop_unlock) \
  X(pa_threaded_mainloop_wait)

struct PulseLibrary {
#define TARNWICK_PULSE_MEMBER(name) decltype(&::name) name;
  TARNWICK_PULSE_FUNCTIONS(TARNWICK_PULSE_MEMBER)
#undef TARNWICK_PULSE_MEMBER

  // Loaded on the first call, from any thread; null when libpulse cannot be
  // loaded, and for good.
  static const PulseLibrary* shared();

  // The file the table is loaded from.
  static const char* fileName();
};

// The loaded table, for code that runs only once a client has started.
inline const PulseLibrary& pulse() { return *PulseLibrary::shared(); }

}  // namespace tarnwick::platform
