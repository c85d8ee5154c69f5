#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/base/erro.h"
#include "tools/sped/efdcontrib/core/epc_tipos.h"
#include "tools/sped/efdcontrib/store/recalculo_contribuicoes.h"

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

namespace tools::sped::efdcontrib {
class TFxSPEDPisCofins;
}

namespace tools::efdcontrib {

// The choices of the generation window, as one record.
struct OpcoesContribuicoes {
    QDate dataInicial;
    QDate dataFinal;
    // The full path of the file to write.
    QString arquivo;
    bool nfe = false;   // incoming notes issued by others
    bool nfep = false;  // the company's own incoming notes
    bool nfs = false;   // outgoing notes
    bool nfce = false;
    // The receipt of the file a rectifying file replaces (setting NumeroReciboAnterior).
    QString numeroReciboAnterior;
};

// Progress of a step: its text, the number of rows and the current row.
using ProgressoContribuicoes = std::function<void(const QString& texto, int maximo, int posicao)>;

// The company's activity indicator as the file codes it: 0 industrial, 1 services, 2 trade,
// 3 financial, 4 real estate, anything else others.
tools::sped::efdcontrib::TFxIndAtiv IndicadorAtividade(int valor);

// The generation of one EFD Contribuições file: the corrections of the period's taxes and
// flags before it, then blocks 0 and C filled from the procedures SP_SPED_PISCOFINS_REG_*
// and the file written through the component. The reads share one read-only snapshot, so a
// note entered meanwhile never names a participant or item missing from block 0. Block C
// goes to a spool file in passes of 1,000 notes; block 0 is written when block C is complete,
// as block C's items add the accounts of 0500.
class TGeracaoContribuicoes {
public:
    TGeracaoContribuicoes(platform::db::Connection& conexao,
                          tools::sped::efdcontrib::TFxSPEDPisCofins& fx);
    ~TGeracaoContribuicoes();
    TGeracaoContribuicoes(const TGeracaoContribuicoes&) = delete;
    TGeracaoContribuicoes& operator=(const TGeracaoContribuicoes&) = delete;

    // The two bars; a cancel is noticed at every row, the item reports are at most every
    // 100 ms.
    void SetProgressoGeral(ProgressoContribuicoes p) { progressoGeral_ = std::move(p); }
    void SetProgressoItem(ProgressoContribuicoes p) { progressoItem_ = std::move(p); }
    void SetCancelado(std::function<bool()> c) { cancelado_ = std::move(c); }
    void SetDocumentosPorPassada(int n) { documentosPorPassada_ = n < 1 ? 1 : n; }

    // The three corrections, each in its own transaction (coupons, outgoing-note items, the
    // notes' flags of the incoming and outgoing choices).
    void Recalcular(const OpcoesContribuicoes& o);

    // Fills and writes the file. The component starts cleared; a failure or a cancel leaves
    // no file and an older one untouched. The component's check messages are in Erros().
    void Gerar(const OpcoesContribuicoes& o);
    const QStringList& Erros() const { return erros_; }

    // Adds the 0500 of an account code named by a block C item (once per code).
    void AdicionarContaContabil(const QString& codigo);

private:
    struct Consultas;

    void Geral(const QString& texto, int posicao);
    void Item(const QString& texto, int maximo, int posicao);
    void Passada();
    platform::db::Query& Consulta(const char* nome, const QString& texto);
    // The description of a product and the account code of a CFOP, each read once per run.
    QString DescricaoProduto(int produto);
    QString ContaDoCfop(int cfop);

    void Bloco_Start();
    void Bloco_0();
    void Bloco_C_Start();
    void Bloco_C_Notas(int grupo);
    void Bloco_C_NFEntradaPropria() { Bloco_C_Notas(0); }
    void Bloco_C_NFEntrada() { Bloco_C_Notas(1); }
    void Bloco_C_NFSaida() { Bloco_C_Notas(2); }
    void Bloco_C_NFCe();

    platform::db::Connection& conexao_;
    tools::sped::efdcontrib::TFxSPEDPisCofins& fx_;
    OpcoesContribuicoes o_;
    ProgressoContribuicoes progressoGeral_, progressoItem_;
    std::function<bool()> cancelado_;
    QElapsedTimer relogio_;
    bool relogioIniciado_ = false;
    int documentosPorPassada_ = 1000;
    int documentosNaPassada_ = 0;
    QStringList erros_;
    QString cnpj0000_;
    // The account codes already looked up (with or without a 0500).
    QSet<QString> contas_;
    QHash<int, QString> descricoes_;
    QHash<int, QString> contasCfop_;
    std::unique_ptr<Consultas> consultas_;
};

}  // namespace tools::efdcontrib
