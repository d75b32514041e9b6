#pragma once
// The older start path's news screen, "Novidades_Veyra".

namespace scenes {

void BuildNews();

}  // namespace scenes
