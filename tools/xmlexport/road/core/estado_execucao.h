#pragma once

#include "platform/db/memory_table.h"
#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"
#include "tools/xmlexport/road/core/opcoes_processamento.h"

#include <QSet>
#include <QString>
#include <map>
#include <memory>

namespace tools::xmlexport {

// The state of one program run that the passes share: the company, the road's options and
// counters, the SEFAZ environment and answers, the payments read from the XML and the coupon
// rows set aside as non-fiscal.
struct TEstadoExecucao {
    TEstadoExecucao();

    // The payments table emptied, its fields kept.
    void EsvaziarPagamentos();
    // The divergence grid's rows emptied (the same table, so that the grid keeps it).
    void EsvaziarDivergencias();

    QString RazaoSocial;          // TBEMPRESA.EMP_RAZAOSOCIAL
    QString CNPJ;                 // TBEMPRESA.EMP_CNPJCPF, digits (and letters) only
    TOpcoesProcessamento Opcoes;  // of the road running
    QString Execucao;             // execution id of the run log
    int ErrosConsist = 0;         // pendencies counted by the consistency passes
    int BaseXMLGerados = 0;       // XML files written by the export
    bool ConsultaPreparada = false;
    int AmbienteConsulta = 0;  // 0 production, 1 homologation
    QString UFConsulta;        // upper case
    // SEFAZ answers of the current consistency run by access key.
    std::map<QString, std::unique_ptr<TConfirmacaoFiscal>> Confirmacoes;
    // NFC-e payments read from the XML (CriarTabelaPagamentos).
    std::unique_ptr<platform::db::MemoryTable> Pagamentos;
    // The rows of the divergence grid (CriarTabelaDivergencias); nothing fills it.
    std::unique_ptr<platform::db::MemoryTable> Divergencias;
    // TBCUPOMFISCAL ids every later pass and the NFC-e export leave out.
    QSet<qint64> IdsNaoFiscais;
};

}  // namespace tools::xmlexport
