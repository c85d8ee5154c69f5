#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

TColor CorParaRGB(TColor cor) {
    if ((cor & 0xFF000000u) != 0xFF000000u) {
        return cor & 0x00FFFFFFu;
    }
    // The default colours of the Windows scheme, by system colour index.
    switch (cor & 0xFFu) {
        case 0x05:
            return RGB(255, 255, 255);  // clWindow
        case 0x08:
            return RGB(0, 0, 0);  // clWindowText
        case 0x0D:
            return RGB(0, 120, 215);  // clHighlight
        case 0x0E:
            return RGB(255, 255, 255);  // clHighlightText
        case 0x0F:
            return RGB(240, 240, 240);  // clBtnFace
        case 0x10:
            return RGB(160, 160, 160);  // clBtnShadow
        case 0x11:
            return RGB(109, 109, 109);  // clGrayText
        case 0x12:
            return RGB(0, 0, 0);  // clBtnText
        case 0x01:
            return RGB(0, 0, 0);  // clBackground
        case 0x04:
            return RGB(240, 240, 240);  // clMenu
        case 0x07:
            return RGB(0, 0, 0);  // clMenuText
        case 0x0C:
            return RGB(171, 171, 171);  // clAppWorkSpace
        default:
            return RGB(240, 240, 240);
    }
}

}  // namespace framework
