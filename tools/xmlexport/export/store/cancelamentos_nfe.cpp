/*
 * Reads the cancelled notes of a period with their cancellation events in two passes over one
 * connection. The first pass collects number and series pairs into memory; the second runs one
 * prepared query per pair and appends a row for each event found. The column check sits between
 * the two, so a period without cancelled notes returns before any column is demanded.
 */
#include "tools/xmlexport/export/store/cancelamentos_nfe.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"

#include <utility>

namespace tools::xmlexport {

std::vector<TCancelamentoNFe> LerCancelamentosNFe(platform::db::Connection& conexao,
                                                  const QDate& inicial, const QDate& final) {
    // The notes first, fully fetched, so that the count is known before any event is read.
    std::vector<std::pair<qint64, int>> notas;
    {
        platform::db::Query q(conexao);
        // The cast drops the time of day: a note issued at 23:59 on the final day still falls
        // inside BETWEEN. DISTINCT keeps a repeated number and series from running the event query
        // twice and doubling its rows.
        q.SetSQL(QStringLiteral(
            "SELECT DISTINCT NFS_IDNFSAIDA, NFS_SERIE FROM TBNFSAIDA WHERE NFS_SITUACAO = 'C' "
            "AND CAST(NFS_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL "
            "ORDER BY NFS_IDNFSAIDA, NFS_SERIE"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
        for (q.Open(); !q.Eof(); q.Next()) {
            notas.emplace_back(q.Fields(0).AsLargeInt(), q.Fields(1).AsInteger());
        }
        q.Close();
    }
    std::vector<TCancelamentoNFe> linhas;
    if (notas.empty()) {
        return linhas;
    }
    // Checked only once there is a note to read, and before the query that names these columns is
    // prepared.
    ExigirCampos(conexao, QStringLiteral("TBNFSAIDA"),
                 {QStringLiteral("NFS_SERIE"), QStringLiteral("NFS_VLRNOTAFISCAL")});
    ExigirCampos(conexao, QStringLiteral("TB_NFELETRONICA_EVENTO"),
                 {QStringLiteral("DTHR_PROTOCOLO"), QStringLiteral("NUMERO_PROTOCOLO"),
                  QStringLiteral("XML"), QStringLiteral("ID_NFSAIDA"), QStringLiteral("SERIE"),
                  QStringLiteral("TIPO")});

    platform::db::Query q(conexao);
    // The join is an inner one, which is why a note without a 'CANC' event yields nothing.
    // NFS_SITUACAO is not tested again: that condition holds because ID and SERIE come from the
    // first pass. ORDER BY settles the order of the events within one note, while the loop over
    // notas settles the order between notes.
    q.SetSQL(QStringLiteral(
        "SELECT N.NFS_IDNFSAIDA, N.NFS_SERIE, N.NFS_DTEMISSAO, N.NFS_VLRNOTAFISCAL, "
        "N.NFS_NFE_CHAVE, N.NFS_NFE_XML, E.DTHR_PROTOCOLO, E.NUMERO_PROTOCOLO, E.XML "
        "FROM TB_NFELETRONICA_EVENTO E JOIN TBNFSAIDA N ON E.ID_NFSAIDA = N.NFS_IDNFSAIDA "
        "AND E.SERIE = N.NFS_SERIE "
        "WHERE CAST(N.NFS_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL AND E.TIPO = 'CANC' "
        "AND N.NFS_IDNFSAIDA = :ID AND N.NFS_SERIE = :SERIE ORDER BY E.ID_EVENTO"));
    q.Prepare();
    for (const auto& [id, serie] : notas) {
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.ParamByName(QStringLiteral("SERIE")).SetAsInteger(serie);
        for (q.Open(); !q.Eof(); q.Next()) {
            TCancelamentoNFe l;
            l.Id = q.Fields(0).AsLargeInt();
            l.Serie = q.Fields(1).AsInteger();
            l.Emissao = q.Fields(2).AsDateTime();
            l.Total = q.Fields(3).AsCurrency();
            l.Chave = q.Fields(4).AsString().trimmed();
            l.XMLNota = q.Fields(5).AsBytes();
            l.DataProtocolo = q.Fields(6).AsDateTime();
            l.NumeroProtocolo = q.Fields(7).AsString().trimmed();
            l.XMLEvento = q.Fields(8).AsBytes();
            linhas.push_back(std::move(l));
        }
        // Closed before the next pair is bound, since the same prepared query is opened again for
        // every note.
        q.Close();
    }
    return linhas;
}

}  // namespace tools::xmlexport
