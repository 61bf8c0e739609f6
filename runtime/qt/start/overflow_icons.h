// The overflow buttons' icons, read from the style only when first drawn.
#pragma once

namespace forms::detail {

// From now on, the application's style hands out the icons of the menu bar's and tool bars'
// overflow buttons without reading their pictures: each is read from the style it would have
// come from when it is first drawn or measured. Once for the application, however many
// programs it runs.
void deferOverflowIcons();

}  // namespace forms::detail
