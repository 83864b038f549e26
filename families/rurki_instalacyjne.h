#pragma once
// Threads for steel installation tubes (page 4).

namespace rurki_instalacyjne {

void FillSizes();

void ShowDimensions();

} // namespace rurki_instalacyjne
