// The main block: start-up in its fixed order, then the message loop until
// the window closes.
#pragma once

#include <functional>

namespace molvana {

class TForm1;

// beforeShow, when given, sees the window after it is created and before it
// is shown (the start-up benchmark uses it to stop at the first paint).
int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow = {});

}  // namespace molvana
