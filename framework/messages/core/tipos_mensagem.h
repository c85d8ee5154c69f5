#pragma once

#include "platform/base/excecoes.h"

#include <QString>
#include <cstdint>

namespace framework {

// Kind of a message; the numbers are written to the log and must not change.
enum class TTipoMensagem : int {
    tmAviso = 0,
    tmInformacao = 1,
    tmErro = 2,
    tmConfirmar = 3,
    tmAguardar = 4,
    tmSucesso = 5,
};

enum class TTipoEntrada : int {
    teTexto = 0,
    teInteiro = 1,
    teQuantidade = 2,
    teValor = 3,
    tePercentual = 4,
    teData = 5,
    teJustificativa = 6,
    teSelecao = 7,
};

// A dialog answer: the Windows message-box result numbers.
using TModalResult = std::int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

// The flags of the Windows message box, as ShowCaixa reads them: the buttons in the bits 0x0F,
// the icon in 0xF0 and the default button in 0x0F00.
inline constexpr int MB_TYPEMASK = 0x0F;
inline constexpr int MB_ICONMASK = 0xF0;
inline constexpr int MB_DEFMASK = 0x0F00;
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON2 = 0x0100;
inline constexpr int MB_DEFBUTTON3 = 0x0200;
// The suite's Yes/No questions with "No" as the default button: with the question icon, and
// with the error icon for a step that cannot be undone.
inline constexpr int MB_PERGUNTA_NAO_PADRAO = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
inline constexpr int MB_PERGUNTA_ERRO_NAO_PADRAO = MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2;

// A Windows colour: RGB with red in the low byte, or 0xFF000000 + a system colour index.
using TColor = std::uint32_t;
constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clGrayText = 0xFF000011;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clMaroon = 0x00000080;

// The RGB value of a colour; system colours take the Windows default scheme's values.
TColor CorParaRGB(TColor cor);

// Identifier of a wait operation; 0 = none.
using TIdEspera = std::uint64_t;

// The run-time library's refusals, where the framework's callers have always named them.
using platform::base::EAbort;
using platform::base::EArgumentException;
using platform::base::EArgumentNilException;
using platform::base::EArgumentOutOfRangeException;
using platform::base::EInvalidOpException;

}  // namespace framework
