/*
 * Completes the active NFC-e rows of the period from the database of the point of sale that issued
 * them. The rows are first read into memory, ordered by ECF, so that one PDV connection and one
 * search cache serve all the neighbouring rows of an ECF. Rows whose XML already has a protocol
 * and agrees with the row are skipped; the others go to RecuperarXMLDoPDV with callbacks that
 * consult SEFAZ. An exception in one row is logged and the next row is tried.
 */
#include "tools/xmlexport/recovery/store/busca_pdv.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/recovery/store/conexao_pdv.h"
#include "tools/xmlexport/recovery/store/recuperacao_pdv.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <vector>

namespace tools::xmlexport {

namespace {

using platform::db::Query;

// Limit for the query that lists the rows, 30 seconds.
constexpr int kTempoMs = 30000;

}  // namespace

// Does nothing unless NFC-e, the query of notes without protocol and the PDV connection are all
// chosen in the options.
void BuscarXMLemPDVs(TContextoRoteiro& contexto, TConexaoPDV& pdv) {
    TEstadoExecucao& estado = contexto.Estado;
    const TOpcoesProcessamento& o = estado.Opcoes;
    if (!o.NFCe || !o.ConsultarSemProtocolo || !o.ConectarPDV) {
        return;
    }
    // Number and series stay QVariant so that a null column can be told from a zero.
    struct Linha {
        qint64 id;
        int ecf;
        QString chave;
        QVariant numero, serie;
        QByteArray xml;
    };
    // Filled and closed before the loop, because the recovery of each row works on this same
    // connection.
    std::vector<Linha> linhas;
    {
        Query q(contexto.Conexao);
        q.SetTimeoutMs(kTempoMs);
        // The cast drops the time of day, so a sale at 10:00 on the final date is still inside the
        // period. The order by ECF is what keeps the number of PDV connections low.
        q.SetSQL(QStringLiteral(
            "SELECT CUF_IDCPFISCAL,CUF_ECF,DFE_CHAVE,DFE_NUMERO,DFE_SERIE,DFE_XML FROM "
            "TBCUPOMFISCAL WHERE DFE_MODELO=65 AND CUF_CANCELADO IN ('N','X') AND "
            "CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL ORDER BY "
            "CUF_ECF,CUF_IDCPFISCAL"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(o.DataInicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(o.DataFinal);
        for (q.Open(); !q.Eof(); q.Next()) {
            linhas.push_back({q.Fields(0).AsLargeInt(), q.Fields(1).AsInteger(),
                              q.Fields(2).AsString().trimmed(), q.Fields(3).Value(),
                              q.Fields(4).Value(), q.Fields(5).AsBytes()});
        }
        q.Close();
    }
    TLogTela& log = contexto.Log;
    log.AdicionarLog(
        QStringLiteral("Buscando XML autorizado no PDV por chave, numero/serie e "
                       "identidade da venda (ECF, COO e data), conferindo itens e "
                       "pagamentos."));
    int atual = -1, importados = 0, posicao = 0;
    dfe::nfe::TFxNFe leitor;
    auto cache = NovoCacheBuscaPDV();
    for (const Linha& l : linhas) {
        ++posicao;
        try {
            bool completo = false;
            try {
                if (CarregarXMLRecuperacao(leitor, l.xml)) {
                    const dfe::nfe::TNFe* nota = NotaUnicaRecuperacao(leitor);
                    // Complete means a non-blank protocol and the same number, series and key as
                    // the row. A null number or series counts as different, and the null test on
                    // nota comes first because the rest reads through it.
                    completo = nota && !nota->procNFe.nProt.trimmed().isEmpty() &&
                               !l.numero.isNull() && l.numero.toInt() == nota->Ide.nNF &&
                               !l.serie.isNull() && l.serie.toInt() == nota->Ide.serie &&
                               leitor.NotasFiscais().Items(0).NumID() == l.chave;
                }
            } catch (const std::exception&) {
                // An XML that cannot be read is treated as incomplete, so the row goes on to the
                // recovery instead of failing here.
                completo = false;
            }
            // Leaves before the connection, so an ECF whose rows are all complete is not connected
            // to.
            if (completo) {
                continue;
            }
            // The cache belongs to one PDV and is replaced with the connection. If connecting
            // throws and leaves pdv closed, the next row of the same ECF tries again through the
            // Aberta() test.
            if (l.ecf != atual || !pdv.Aberta()) {
                atual = l.ecf;
                cache = NovoCacheBuscaPDV();
                pdv.ConectarPDV(l.ecf, log);
            }
            // posicao also counts the skipped rows, so the progress is the place in the whole list
            // and may jump.
            log.AvancarProgresso(
                QStringLiteral("Buscando XML autorizado no PDV ") + QString::number(l.ecf),
                int(linhas.size()), posicao);
            TRecuperacaoPDV r{contexto.Conexao,
                              pdv.Conexao(),
                              estado.CNPJ,
                              o.DataInicial,
                              o.DataFinal,
                              o.ValidarValorTotal,
                              [&](const QString& chave, const QString& protocolo) {
                                  return contexto.Sefaz.ConfirmarProtocoloSEFAZ(chave, protocolo);
                              },
                              [&](const QString& chave) -> const TConfirmacaoFiscal& {
                                  // The declared return type passes on the reference; a deduced
                                  // one would copy the answer.
                                  return contexto.Sefaz.ConsultarSEFAZ(chave);
                              },
                              log,
                              cache.get()};
            QString mensagem;
            if (RecuperarXMLDoPDV(r, l.id, mensagem)) {
                ++importados;
            }
            // The outcome is told by the start of the message, so these texts must match those
            // RecuperarXMLDoPDV gives. Such ids are noted in the state without a log line; other
            // messages are logged, after a success as well.
            if (mensagem.startsWith(QStringLiteral("Cupom nao fiscal no PDV:")) ||
                mensagem.startsWith(QStringLiteral("Cupom ignorado pela situacao no PDV:")) ||
                mensagem.startsWith(QStringLiteral("Cupom ignorado por ausencia no PDV:"))) {
                estado.IdsNaoFiscais.insert(l.id);
            } else {
                log.AdicionarLog(QStringLiteral("ID %1: ").arg(l.id) + mensagem);
            }
        } catch (const std::exception& e) {
            log.AdicionarLog(QStringLiteral("Busca PDV pendente, ID %1: ").arg(l.id) +
                             MensagemDe(e));
        }
    }
    log.AdicionarLog(QStringLiteral("XMLs recuperados do PDV: ") + QString::number(importados));
}

}  // namespace tools::xmlexport
