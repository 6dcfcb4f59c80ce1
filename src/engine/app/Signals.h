#pragma once

/// SIGTERM and SIGINT end the program at any moment. A program that runs frames stops at the next one, as after
/// `Application::Quit`, and ends as usual; one that is busy elsewhere, as in long work at start, or slow to end, is
/// ended after a grace with the status 128 and the signal, as a shell reports it.
namespace zt::Signals {

/// Comes first in `main`, before any thread starts: every thread leaves the two signals to one that waits for them.
void Begin();
/// The signal that asked the program to end, or 0.
int Received();

}  // namespace zt::Signals
