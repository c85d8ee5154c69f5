#pragma once

#include "platform/base/currency.h"
#include "tools/xmlexport/road/core/opcoes_processamento.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

// The row of the divergence grid an action works on.
struct TLinhaDivergencia {
    qint64 Id = 0;   // CUF_IDCPFISCAL
    QString Chave;   // DFE_CHAVE
    QByteArray XML;  // DFE_XML
};

// The actions of the divergence grid's rows. Questions and notices go through the message
// service; the authorisation, the clipboard and the opening of pages and files are given by
// the window (tests answer them). Every failure is an exception for the window's handler.
class TAcoesDivergencia {
public:
    // The options are read at each action (the period and ticks as the window holds them).
    TAcoesDivergencia(platform::db::Connection& conexao,
                      std::function<TOpcoesProcessamento()> opcoes);

    // The operator authorisation: true to go on.
    std::function<bool()> Autorizar;
    std::function<void(const QString& texto)> Copiar;
    // An https address and a file; by default the system's opener.
    std::function<void(const QString& endereco)> AbrirEndereco;
    std::function<void(const QString& arquivo)> AbrirArquivo;
    // Where button 1 saves the XML: the program's folder unless set.
    QString PastaPrograma;

    // The execution id the last action started.
    QString Execucao() const { return FExecucao; }

    // The precondition of every writing action: a new execution in the log with the options,
    // "NFC-e" and "Consultar e reconciliar NFC-e na SEFAZ" ticked, the coupon structure, and
    // the row an NFC-e of the window's period.
    void ValidarAcaoManual(qint64 id);
    // The row's discount zeroed as an audited correction, without any question.
    void CorrigirDesconto(qint64 id);
    // The rebuilds after both warnings and the authorisation; false when the operator stopped.
    bool ReconstruirItens(const TLinhaDivergencia& linha);
    bool ReconstruirPagamentos(const TLinhaDivergencia& linha);
    // Key button 0: the key copied, then (with a configured page) the question whether to open
    // the SEFAZ query page.
    void CopiarChave(const TLinhaDivergencia& linha);
    // Key button 1: the row's XML saved in the program's folder as "<key>-NFCe.xml", replacing
    // a file of that name, and opened. Returns the path.
    QString AbrirXML(const TLinhaDivergencia& linha);

private:
    bool Reconstruir(const TLinhaDivergencia& linha, bool itens);

    platform::db::Connection& FConexao;
    std::function<TOpcoesProcessamento()> FOpcoes;
    QString FExecucao;
};

// The sum of the active items (CFI_VLRTOTAL, CFI_CANCELADO 'N') of the period's active NFC-e
// rows (model 65, CUF_CANCELADO 'N'), row by row with the progress "Processando...".
platform::base::Currency SomarItensRegistros(
    platform::db::Connection& conexao, const QDate& inicial, const QDate& final,
    const std::function<void(int total, int posicao)>& progresso = {});

}  // namespace tools::xmlexport
