#pragma once

#include <QDate>
#include <QString>
#include <utility>

namespace tools::xmlexport {

// What the operator chose for one processing road, read when "Processar" is pressed.
struct TOpcoesProcessamento {
    QDate DataInicial;
    QDate DataFinal;
    bool NFe = true;                     // ckNFe
    bool NFCe = true;                    // ckNFCe
    bool Entradas = true;                // ckNFEntrada
    bool ConsultarSemProtocolo = false;  // ckConsultarSemProtocolo: SEFAZ and every correction
    bool ConectarPDV = false;            // ckConectarPDV
    bool BuscaArquivos = false;          // ckNFCeBuscaArquivos
    bool ValidarValorTotal = true;       // ckValidarValorTotal
    bool ConsiderarZerados = true;       // ckConsiderarZerados
    QString DiretorioProcura;            // edtDiretorioProcura
};

// The first and last day of the calendar month before the one of the day.
std::pair<QDate, QDate> PeriodoPadrao(const QDate& hoje);

// The options line of the run log (marker OPCOES): dates in the short date format, flags as
// True/False.
QString LinhaOpcoes(const TOpcoesProcessamento& opcoes);

// "True" or "False", as the run log writes a flag.
QString TextoLogico(bool valor);

}  // namespace tools::xmlexport
