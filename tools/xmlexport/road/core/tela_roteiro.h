#pragma once

#include <QString>

namespace tools::xmlexport {

// What the processing road shows on the main window: the screen log, the status bar's panels,
// the progress bar, the two labels of the bottom panel and the "Processar" button. The window
// implements it; tests record it.
class ITelaRoteiro {
public:
    virtual ~ITelaRoteiro() = default;
    virtual void LimparLog() = 0;
    virtual void AcrescentarLog(const QString& linha) = 0;
    // Panel 0 status text, panel 1 progress text.
    virtual void ExibirStatus(int painel, const QString& texto) = 0;
    virtual void ExibirBarraProgresso(int maximo, int posicao) = 0;
    virtual void ExibirChave(const QString& texto) = 0;    // lbChave
    virtual void ExibirArquivo(const QString& texto) = 0;  // lbArquivo
    virtual void HabilitarProcessar(bool habilitado) = 0;
    // The page "Registros com Dif. de Valor com XML" hidden.
    virtual void OcultarDivergencias() = 0;
    // The status bar and bottom panel repainted and pending window messages processed.
    virtual void Repintar() = 0;
};

}  // namespace tools::xmlexport
