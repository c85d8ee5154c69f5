/*
 * Records in the execution log what the database holds about coupons that share an NFC-e key,
 * changing no row. DiagnosticarChaveExistente copies the matching coupons into a list, then
 * compares each XML with the pending one and passes both ids to RegistrarPagamentosBanco, which
 * reads the payment rows of one id and then the other. All these reads go through one connection,
 * chosen at the start. Its exceptions stop inside it, whereas RegistrarPagamentosBanco called
 * directly lets them through.
 */
#include "tools/xmlexport/fiscalxml/store/diagnostico_banco.h"

#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/core/diagnostico_xml.h"

#include <exception>
#include <memory>

namespace tools::xmlexport {

namespace {

// Limits the detail lines per coupon, not the count: 45 payments give 40 detail lines and a total
// line saying 45.
constexpr int kLimitePagamentos = 40;

// Only id selects rows; idOrigem and idCandidato just label the lines, so the output of both calls
// can be matched as one comparison.
void RegistrarPagamentosDe(platform::db::Connection& conexao, qint64 id, qint64 idOrigem,
                           qint64 idCandidato) {
    platform::db::Query q(conexao);
    // Sorting by the printed columns puts equal payments of two coupons in the same relative
    // order, whatever order they were stored in.
    q.SetSQL(QStringLiteral(
        "SELECT CFF_IDFINALIZADORA,CFF_VALOR,CFF_TROCO FROM TBCUPOMFISCALFINALIZADORA "
        "WHERE CFF_IDCPFISCAL=:ID ORDER BY CFF_IDFINALIZADORA,CFF_VALOR,CFF_TROCO"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q.Open();
    const QString cabecalho =
        QStringLiteral("ID %1; comparacao IDs %2 -> %3").arg(id).arg(idOrigem).arg(idCandidato);
    int registros = 0;
    // Runs to the last row even past the limit, because registros must end as the full count.
    for (; !q.Eof(); q.Next()) {
        ++registros;
        if (registros <= kLimitePagamentos) {
            RegistrarLog(QStringLiteral("PAGAMENTO_BANCO"),
                         cabecalho + QStringLiteral("; finalizadora=") +
                             q.FieldByName(QStringLiteral("CFF_IDFINALIZADORA")).AsString() +
                             QStringLiteral("; valor=") +
                             q.FieldByName(QStringLiteral("CFF_VALOR")).AsString() +
                             QStringLiteral("; troco=") +
                             q.FieldByName(QStringLiteral("CFF_TROCO")).AsString());
        }
    }
    q.Close();
    // Written even when no row was found, so a coupon without payments shows registros=0 instead
    // of nothing.
    RegistrarLog(QStringLiteral("PAGAMENTO_BANCO"),
                 cabecalho + QStringLiteral("; registros=") + QString::number(registros) +
                     QStringLiteral("; finalizadora e codigo interno, sem equivalencia "
                                    "automatica com tPag."));
}

}  // namespace

void RegistrarPagamentosBanco(platform::db::Connection& conexao, qint64 idOrigem,
                              qint64 idCandidato) {
    RegistrarPagamentosDe(conexao, idOrigem, idOrigem, idCandidato);
    RegistrarPagamentosDe(conexao, idCandidato, idOrigem, idCandidato);
}

void DiagnosticarChaveExistente(platform::db::Connection& conexao, const QString& chave,
                                const QString& xmlPendente, const QDate& dataInicial,
                                const QDate& dataFinal, qint64 idPendente) {
    try {
        // The caller's transaction may hold changes of its own: read what is committed.
        std::unique_ptr<platform::db::Connection> propria;
        // Stays on the caller's connection unless a transaction is open there; propria owns the
        // extra one and must outlive each use of leitura.
        platform::db::Connection* leitura = &conexao;
        if (conexao.InTransaction()) {
            propria = std::make_unique<platform::db::Connection>(conexao.Params());
            propria->Open();
            leitura = propria.get();
        }
        struct Existente {
            qint64 id;
            QString xml;
            QString numero;
            QString serie;
            QString protocolo;
        };
        QList<Existente> existentes;
        {
            platform::db::Query q(*leitura);
            // Excluding idPendente keeps the pending coupon from being compared with itself. The
            // cast drops the time, so a coupon issued at 23:59 on the final day still falls in the
            // period.
            q.SetSQL(QStringLiteral(
                "SELECT CUF_IDCPFISCAL,DFE_XML,DFE_NUMERO,DFE_SERIE,DFE_PROTOCOLO FROM "
                "TBCUPOMFISCAL WHERE DFE_MODELO=65 AND DFE_CHAVE=:CHAVE AND "
                "CUF_IDCPFISCAL<>:ID AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND "
                ":FINAL ORDER BY CUF_IDCPFISCAL"));
            q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(idPendente);
            q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(dataInicial);
            q.ParamByName(QStringLiteral("FINAL")).SetAsDate(dataFinal);
            for (q.Open(); !q.Eof(); q.Next()) {
                existentes.append(
                    {q.FieldByName(QStringLiteral("CUF_IDCPFISCAL")).AsLargeInt(),
                     QString::fromUtf8(q.FieldByName(QStringLiteral("DFE_XML")).AsBytes()),
                     q.FieldByName(QStringLiteral("DFE_NUMERO")).AsString(),
                     q.FieldByName(QStringLiteral("DFE_SERIE")).AsString(),
                     q.FieldByName(QStringLiteral("DFE_PROTOCOLO")).AsString()});
            }
            q.Close();
        }
        for (const Existente& e : existentes) {
            RegistrarLog(QStringLiteral("CHAVE_JA_EXISTENTE"),
                         QStringLiteral("ID pendente %1; ID existente %2; chave SEFAZ %3; "
                                        "numero=%4; serie=%5; protocolo banco=%6; confrontando "
                                        "XML original antes da alteracao.")
                             .arg(idPendente)
                             .arg(e.id)
                             .arg(chave, e.numero, e.serie, e.protocolo));
            CompararXMLDiagnostico(xmlPendente, e.xml, idPendente, e.id);
            // Reads through leitura as well, so the payments come from the same view of the data
            // as the coupons. The pending coupon's payments are logged again for each match.
            RegistrarPagamentosBanco(*leitura, idPendente, e.id);
        }
    } catch (const std::exception& e) {
        try {
            RegistrarLog(QStringLiteral("DIAGNOSTICO_FALHA"),
                         QStringLiteral("ID %1; ").arg(idPendente) + MensagemDe(e));
        } catch (const std::exception&) {
            // The diagnostics never stop the operation around them, not even without a log.
        }
    }
}

}  // namespace tools::xmlexport
