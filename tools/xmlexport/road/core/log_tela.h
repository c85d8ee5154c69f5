#pragma once

#include "tools/xmlexport/road/core/tela_roteiro.h"

#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>

namespace tools::xmlexport {

// The screen log and the stage progress of the main window, used by every pass: each line
// goes to the memo and whole to the run log (marker TELA); progress repaints at most once a
// second per stage.
class TLogTela {
public:
    explicit TLogTela(ITelaRoteiro& tela);

    // The header lines after a reset: "EMPRESA: " + name, "CNPJ: " + masked CNPJ.
    void DefinirEmpresa(const QString& razaoSocial, const QString& cnpj);
    QString RazaoSocial() const { return razaoSocial_; }
    QString CNPJ() const { return cnpj_; }

    // While a road runs, a long text is cut down on screen and a failed log write stops it.
    void DefinirProcessando(bool processando) { processando_ = processando; }
    bool Processando() const { return processando_; }

    // The memo cleared and the two header lines written (as AdicionarLog does them).
    void ReiniciarLog();
    // The screen log line writer. Raises the log's failure while a road runs.
    void AdicionarLog(const QString& texto, bool limpar = false);
    // The stage progress display.
    void AvancarProgresso(const QString& etapa, int total, int posicao);

    // The text in lbChave and status panel 1, repainted at once (a wait for an answer).
    void InformarProgresso(const QString& texto);

    // The text under INICIALIZACAO; a failed write is ignored.
    void RegistrarInicializacao(const QString& texto);
    // The same, then the text in status panel 0 and a repaint.
    void InformarStatus(const QString& texto);

    // The 64-bit millisecond tick count; an empty function restores the monotonic clock.
    void DefinirRelogio(std::function<qint64()> relogio);

    // The progress text of the last repaint ("stage | pos/total (pct%) | secs").
    QString TextoProgresso() const { return textoProgresso_; }

private:
    qint64 Agora() const;

    ITelaRoteiro& tela_;
    QString razaoSocial_;
    QString cnpj_;
    bool processando_ = false;
    QString etapaProgresso_;
    qint64 inicioProgresso_ = 0;
    qint64 ultimoProgresso_ = 0;
    QString textoProgresso_;
    std::function<qint64()> relogio_;
};

// The message of a failure as the log and boxes show it, and its class name.
QString NomeClasseErro(const std::exception& e);

}  // namespace tools::xmlexport
