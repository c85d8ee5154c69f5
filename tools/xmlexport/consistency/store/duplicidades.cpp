/*
 * Removes repeated rows of TBCUPOMFISCAL that carry the same access key, keeping one per key and
 * deleting the others with their items and payments. CorrigirDuplicidades lists the repeated keys
 * of the chosen period and hands them one by one to ResolverDuplicidade, which asks SEFAZ first,
 * then locks the group, picks the row to keep, normalises it, compares and deletes the copies, and
 * checks the result before committing. Doubt is signalled by an exception, so a key is either
 * settled completely or counted as pending. The two XML helpers decide whether a stored document
 * can serve as the reference for its group.
 */
#include "tools/xmlexport/consistency/store/duplicidades.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/checks/core/documento_fiscal.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"
#include "tools/xmlexport/consistency/store/correcao_auditada.h"
#include "tools/xmlexport/consistency/store/transacao_correcao.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/fiscalxml/store/diagnostico_banco.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <vector>

namespace tools::xmlexport {

namespace {

using platform::base::Currency;
using platform::db::Query;

// The ORDER BY covers every selected column, so two coupons with the same items yield the same
// sequence whatever order they were inserted in. The signatures compared later depend on this; a
// column added to the SELECT belongs in the ORDER BY too.
const QString kItens = QStringLiteral(
    "SELECT CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_CANCELADO FROM "
    "TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL = :ID ORDER BY CFI_IDPRODUTO, CFI_QUANTIDADE, "
    "CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_CANCELADO");
// Ordered by all of its columns for the same reason as kItens.
const QString kPagamentos = QStringLiteral(
    "SELECT CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO FROM TBCUPOMFISCALFINALIZADORA WHERE "
    "CFF_IDCPFISCAL = :ID ORDER BY CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO");

// Every refusal in ResolverDuplicidade leaves through this throw, which is why the code after a
// call can rely on the tested condition, for instance that mantida is not null.
[[noreturn]] void Recusar(const char* mensagem) {
    throw EExportadorXML(QString::fromUtf8(mensagem));
}

// What is read from a coupon while its group is being locked. Status, number, series and total
// stay QVariant so that a database NULL can be told from zero.
struct LinhaGrupo {
    qint64 id = 0;
    QString protocolo;  // DFE_PROTOCOLO, trimmed
    QVariant status, numero, serie;
    QByteArray xml;
    QVariant total;  // CUF_VLRTOTAL or null
};

bool Existe(platform::db::Connection& c, const QString& sql, qint64 id) {
    Query q(c);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q.Open();
    const bool r = !q.Eof();
    q.Close();
    return r;
}

// Walks the parameters the SQL names, not the entries of the map: surplus entries are ignored, and
// a name that is missing or null in the map is bound as NULL. Returns the affected row count,
// which callers compare with 1 where exactly one row must change.
int Executar(platform::db::Connection& c, const QString& sql, const QVariantMap& valores) {
    Query q(c);
    q.SetSQL(sql);
    for (const QString& nome : q.ParamNames()) {
        const QVariant v = valores.value(nome);
        if (v.isNull()) {
            q.ParamByName(nome).Clear();
        } else {
            q.ParamByName(nome).SetValue(v);
        }
    }
    q.ExecSQL();
    return q.RowsAffected();
}

}  // namespace

// Returns null for blank input, for more than kTamanhoMaximoXML bytes, for a document that fails
// to load and for one without any note. A non-null result therefore has an Items(0).
std::unique_ptr<dfe::nfe::TFxNFe> CarregarXMLCupom(const QByteArray& xml) {
    if (xml.trimmed().isEmpty() || xml.size() > kTamanhoMaximoXML) {
        return nullptr;
    }
    auto nfe = std::make_unique<dfe::nfe::TFxNFe>();
    try {
        nfe->NotasFiscais().LoadFromString(QString::fromUtf8(xml), false);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (nfe->NotasFiscais().Count() == 0) {
        return nullptr;
    }
    return nfe;
}

// An exception during validation counts as not authorised, and the reason text is dropped. The
// document must hold at least one note, as CarregarXMLCupom ensures.
bool XMLAutorizadoDaChave(dfe::nfe::TFxNFe& nfe, const QString& chave, const QString& cnpj,
                          int ambiente) {
    QString motivo;
    try {
        if (!ValidarDocumentoFiscal(nfe, chave, cnpj, motivo, ambiente)) {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    // 100 is an authorised use and 150 an authorisation granted out of time. Text that is not a
    // number becomes 0 and is rejected.
    const int cStat = nfe.NotasFiscais().Items(0).NFe().procNFe.cStat.trimmed().toInt();
    return cStat == 100 || cStat == 150;
}

// Settles one key. With a null transacao it opens and commits its own transaction; otherwise the
// caller's is used and committing stays with the caller. A group of fewer than two rows returns
// normally with idMantido and removidos at 0. After an exception, removidos may already count
// deletions that were not committed, so it must not be used.
void ResolverDuplicidade(TContextoRoteiro& contexto, const QString& chave, qint64& idMantido,
                         TTransacaoCorrecao* transacao, int& removidos) {
    idMantido = 0;
    removidos = 0;
    TEstadoExecucao& estado = contexto.Estado;
    platform::db::Connection& c = contexto.Conexao;
    // Characters 21 and 22 of an access key hold the document model, and 65 is NFC-e, the only
    // model handled here.
    if (!FormatoChaveAcesso(chave) || chave.mid(20, 2) != QLatin1String("65")) {
        Recusar("Chave invalida para resolver duplicidade automaticamente.");
    }
    if (!estado.Opcoes.NFCe || !estado.Opcoes.ConsultarSemProtocolo) {
        Recusar("Marque Consultar e reconciliar NFC-e na SEFAZ antes de corrigir.");
    }
    // The answer is obtained and checked before a transaction is opened here, so an inconclusive
    // one ends the work with no row locked by this function. It is held by reference and read as
    // late as GuardarEventos, so it must stay valid until then.
    const TConfirmacaoFiscal& resposta = contexto.Sefaz.ConsultarSEFAZ(chave);
    if (!StatusFiscalAceito(resposta.Status)) {
        Recusar("Consulta SEFAZ inconclusiva; duplicatas preservadas.");
    }
    if (resposta.Ambiente != estado.AmbienteConsulta) {
        Recusar("Ambiente fiscal nao confirmado.");
    }
    // The event is stored at the end together with the cancelled state, so a cancellation without
    // its event cannot be completed.
    if (StatusCancelamento(resposta.Status) && resposta.Evento.trimmed().isEmpty()) {
        Recusar("Cancelamento confirmado, mas evento completo ainda nao recuperado.");
    }

    std::unique_ptr<TTransacaoCorrecao> propria;
    if (!transacao) {
        propria = std::make_unique<TTransacaoCorrecao>(c);
        propria->StartTransaction();
        transacao = propria.get();
    }
    const QString periodo =
        QStringLiteral(" AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL");
    // Where the column does not exist, the SELECT supplies a typed NULL in its place. Field index
    // 10 stays valid and the comparison of totals is skipped.
    const bool temTotal =
        CampoExiste(c, QStringLiteral("TBCUPOMFISCAL"), QStringLiteral("CUF_VLRTOTAL"));
    std::vector<LinhaGrupo> grupo;
    {
        Query q(c);
        // WITH LOCK holds the rows until the transaction ends, so another connection cannot change
        // them between the choice and the deletion. The order by ID also settles ties: the lowest
        // ID wins.
        q.SetSQL(QStringLiteral("SELECT CUF_IDCPFISCAL, CUF_CANCELADO, DFE_CHAVE, DFE_NUMERO, "
                                "DFE_SERIE, DFE_XML, DFE_PROTOCOLO, DFE_STATUS, CUF_DTEMISSAO, "
                                "DFE_MODELO, ") +
                 (temTotal ? QStringLiteral("CUF_VLRTOTAL")
                           : QStringLiteral("CAST(NULL AS NUMERIC(18,4)) AS CUF_VLRTOTAL")) +
                 QStringLiteral(" FROM TBCUPOMFISCAL WHERE DFE_MODELO = 65 AND CUF_CANCELADO IN "
                                "('N','S') AND DFE_CHAVE = :CHAVE") +
                 periodo + QStringLiteral(" ORDER BY CUF_IDCPFISCAL WITH LOCK"));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(estado.Opcoes.DataInicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(estado.Opcoes.DataFinal);
        for (q.Open(); !q.Eof(); q.Next()) {
            LinhaGrupo l;
            l.id = q.Fields(0).AsLargeInt();
            if (estado.IdsNaoFiscais.contains(l.id)) {
                continue;
            }
            l.numero = q.Fields(3).Value();
            l.serie = q.Fields(4).Value();
            l.xml = q.Fields(5).AsBytes();
            l.protocolo = q.Fields(6).AsString().trimmed();
            l.status = q.Fields(7).Value();
            l.total = q.Fields(10).Value();
            grupo.push_back(l);
        }
        q.Close();
    }
    // Another look at the key found nothing to resolve. Only a transaction opened here is rolled
    // back; a caller's is left as it was.
    if (grupo.size() <= 1) {
        if (propria) {
            propria->Rollback();
        }
        return;
    }

    // The choice of the row to keep.
    const LinhaGrupo* mantida = nullptr;
    // Starts below zero so that a valid row scoring 0 points can still be chosen.
    int melhor = -1;
    QString conteudoValido, protocoloGrupo;
    bool algumValido = false;
    for (const LinhaGrupo& l : grupo) {
        auto nfe = CarregarXMLCupom(l.xml);
        if (!nfe) {
            continue;
        }
        if (nfe->NotasFiscais().Count() == 1) {
            const auto& nota = nfe->NotasFiscais().Items(0).NFe();
            // AmbienteConsulta counts from 0 and tpAmb from 1, so 0 must match "1" and 1 must
            // match "2". This comes before the authorisation test because a mismatch has to stop
            // the whole group, not just disqualify one row.
            if (dfe::TipoAmbienteToStr(nota.Ide.tpAmb) !=
                QString::number(estado.AmbienteConsulta + 1)) {
                Recusar("Grupo mistura ambientes fiscais; nada excluido.");
            }
        }
        // A row without a valid XML cannot be kept, but it stays in grupo and may still be deleted
        // as a copy by the later loop.
        if (!XMLAutorizadoDaChave(*nfe, chave, estado.CNPJ, estado.AmbienteConsulta)) {
            continue;
        }
        const auto& nota = nfe->NotasFiscais().Items(0).NFe();
        const QString conteudo = ConteudoInfNFe(QString::fromUtf8(l.xml));
        const QString nProt = nota.procNFe.nProt.trimmed();
        // Each valid XML is compared with the previous valid one, so by the end of the loop all of
        // them share the same content and protocol.
        if (algumValido && conteudo != conteudoValido) {
            Recusar("XMLs possuem conteudo comercial diferente; exclusao automatica bloqueada.");
        }
        if (algumValido && nProt != protocoloGrupo) {
            Recusar("XMLs da mesma chave possuem protocolos conflitantes.");
        }
        algumValido = true;
        conteudoValido = conteudo;
        protocoloGrupo = nProt;
        // Agreement with the XML gives at most 8 + 4 + 2 = 14 points, while having items or
        // payments gives 1000 each. A row with items and no matching field (1000) thus beats one
        // with all fields matching and no children (14), and one with both children reaches at
        // least 2000.
        int pontos = 0;
        if (l.protocolo == nProt) {
            pontos += 8;
        }
        if (!l.status.isNull() && l.status.toInt() == nota.procNFe.cStat.trimmed().toInt()) {
            pontos += 4;
        }
        if (!l.numero.isNull() && !l.serie.isNull() && l.numero.toInt() == nota.Ide.nNF &&
            l.serie.toInt() == nota.Ide.serie) {
            pontos += 2;
        }
        if (Existe(c,
                   QStringLiteral(
                       "SELECT FIRST 1 1 FROM TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL = :ID"),
                   l.id)) {
            pontos += 1000;
        }
        if (Existe(
                c,
                QStringLiteral(
                    "SELECT FIRST 1 1 FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL = :ID"),
                l.id)) {
            pontos += 1000;
        }
        // Strictly greater, so the earlier row keeps its place on a tie. The pointer refers into
        // grupo, which must not be altered while mantida is in use.
        if (pontos > melhor) {
            melhor = pontos;
            mantida = &l;
        }
    }
    if (!mantida) {
        Recusar("Nenhum registro possui XML, chave e protocolo de autorizacao validos.");
    }
    idMantido = mantida->id;

    // The kept row again, in the transaction.
    QByteArray xmlMantido;
    {
        // These bytes become the reference for everything that follows: the values written to the
        // row, the total the copies must match and the final comparison.
        Query q(c);
        q.SetSQL(
            QStringLiteral("SELECT DFE_XML FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL = :ID AND "
                           "DFE_CHAVE = :CHAVE"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idMantido);
        q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
        q.Open();
        if (q.Eof()) {
            Recusar("Registro escolhido nao foi localizado para revalidacao.");
        }
        xmlMantido = q.Fields(0).AsBytes();
        q.Close();
    }
    auto nfeMantida = CarregarXMLCupom(xmlMantido);
    if (!nfeMantida ||
        !XMLAutorizadoDaChave(*nfeMantida, chave, estado.CNPJ, estado.AmbienteConsulta)) {
        Recusar("Nao foi possivel revalidar o registro escolhido.");
    }
    const auto& notaMantida = nfeMantida->NotasFiscais().Items(0).NFe();
    // Taken before the UPDATE so that the history records the row as it was, although the entry is
    // written only at the end.
    const QString antesMantida = InstantaneoCupom(c, idMantido);
    const QString itensMantida = AssinaturaRegistros(c, kItens, idMantido);
    const QString pagamentosMantida = AssinaturaRegistros(c, kPagamentos, idMantido);

    // The kept row normalised from its XML and SEFAZ's answer.
    QVariantMap normalizacao{
        {QStringLiteral("NUMERO"), notaMantida.Ide.nNF},
        {QStringLiteral("SERIE"), notaMantida.Ide.serie},
        {QStringLiteral("PROTOCOLO"), notaMantida.procNFe.nProt.trimmed()},
        {QStringLiteral("DATA"), notaMantida.procNFe.dhRecbto.isValid()
                                     ? QVariant(notaMantida.procNFe.dhRecbto)
                                     : QVariant()},
        {QStringLiteral("STATUS"), resposta.Status},
        {QStringLiteral("MOTIVO"), resposta.Motivo.left(255)},
        {QStringLiteral("CANCELADO"),
         StatusCancelamento(resposta.Status) ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("ID"), idMantido},
        {QStringLiteral("CHAVE"), chave}};
    // Number, series, protocol and date come from the XML, but status and cancellation come from
    // SEFAZ: an XML with status 100 still yields CUF_CANCELADO = 'S' if the answer is a
    // cancellation. An invalid receipt date is written as NULL.
    if (Executar(
            c,
            QStringLiteral("UPDATE TBCUPOMFISCAL SET DFE_NUMERO = :NUMERO, DFE_SERIE = :SERIE, "
                           "DFE_PROTOCOLO = :PROTOCOLO, DFE_DTHRPROTOCOLO = :DATA, DFE_STATUS "
                           "= :STATUS, DFE_STATUS_MSG = :MOTIVO, CUF_CANCELADO = :CANCELADO "
                           "WHERE CUF_IDCPFISCAL = :ID AND DFE_CHAVE = :CHAVE"),
            normalizacao) != 1) {
        Recusar("Nao foi possivel atualizar o registro a manter.");
    }

    for (const LinhaGrupo& l : grupo) {
        if (l.id == idMantido) {
            continue;
        }
        if (!l.total.isNull()) {
            const Currency total = l.total.value<Currency>();
            // A stored total of zero is treated as not filled in and does not block the deletion;
            // any other value must be equivalent to vNF.
            if (total != Currency() && !ValoresEquivalentes(total, notaMantida.Total.ICMSTot.vNF)) {
                Recusar("Total comercial do duplicado difere do XML autorizado.");
            }
        }
        const QString itens = AssinaturaRegistros(c, kItens, l.id);
        // A copy with an empty signature passes. A copy that has items while the kept row has none
        // is refused, so items held only by a copy are not deleted.
        if (!itens.isEmpty() && itens != itensMantida) {
            Recusar("Itens comerciais diferentes entre os registros; nada excluido.");
        }
        const QString pagamentos = AssinaturaRegistros(c, kPagamentos, l.id);
        if (!pagamentos.isEmpty() && pagamentos != pagamentosMantida) {
            // Has to precede the refusal, since the throw ends the function.
            RegistrarPagamentosBanco(c, idMantido, l.id);
            Recusar("Pagamentos diferentes entre os registros; nada excluido.");
        }
        // These calls run before anything of this copy is deleted and their results are not read,
        // so only an exception from them can stop the deletion.
        ConferirVinculosDuplicado(c, l.id);
        VerificarDependentes(c, transacao, QStringLiteral("TBCUPOMFISCALITEM"),
                             QStringLiteral("CFI_IDCPFISCAL"), l.id);
        VerificarDependentes(c, transacao, QStringLiteral("TBCUPOMFISCALFINALIZADORA"),
                             QStringLiteral("CFF_IDCPFISCAL"), l.id);
        // The snapshot must precede the deletions, after which the row can no longer be read.
        const QString antes = InstantaneoCupom(c, l.id);
        const QVariantMap id{{QStringLiteral("ID"), l.id}, {QStringLiteral("CHAVE"), chave}};
        // Items and payments go before the coupon, so none is left pointing at a missing parent.
        // Their row counts are ignored because a copy may have no children.
        Executar(c, QStringLiteral("DELETE FROM TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL = :ID"), id);
        Executar(c,
                 QStringLiteral("DELETE FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL = :ID"),
                 id);
        if (Executar(c,
                     QStringLiteral("DELETE FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL = :ID AND "
                                    "DFE_CHAVE = :CHAVE"),
                     id) != 1) {
            Recusar("Nao foi possivel excluir um dos registros duplicados.");
        }
        RegistrarHistorico(
            c, transacao, l.id, QStringLiteral("REMOVER_DUPLICATA"),
            QStringLiteral("Copia equivalente; mantido ID ") + QString::number(idMantido), antes);
        ++removidos;
    }

    // Exactly the kept row is left of the key in the period, as it was validated.
    {
        Query q(c);
        // Unlike the query that built the group, this one filters neither by CUF_CANCELADO nor by
        // IdsNaoFiscais. A row left out of the group for either reason is still counted here and
        // makes the whole key be refused.
        q.SetSQL(QStringLiteral("SELECT CUF_IDCPFISCAL, DFE_XML, DFE_PROTOCOLO FROM TBCUPOMFISCAL "
                                "WHERE DFE_MODELO = 65 AND DFE_CHAVE = :CHAVE") +
                 periodo);
        q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(estado.Opcoes.DataInicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(estado.Opcoes.DataFinal);
        q.Open();
        int linhas = 0;
        bool confere = false;
        for (; !q.Eof(); q.Next()) {
            ++linhas;
            // Overwritten on each row, which is enough because any count other than 1 is refused
            // before confere is looked at. The protocol matches because the UPDATE wrote the
            // trimmed value shared by the group.
            confere = q.Fields(0).AsLargeInt() == idMantido &&
                      q.Fields(1).AsBytes() == xmlMantido &&
                      q.Fields(2).AsString().trimmed() == protocoloGrupo;
        }
        q.Close();
        if (linhas != 1) {
            Recusar("A conferencia final nao encontrou exatamente um registro da chave.");
        }
        if (!confere) {
            Recusar("Registro preservado diverge do registro validado.");
        }
    }
    contexto.Sefaz.GuardarEventos(chave, resposta.Evento);
    RegistrarHistorico(c, transacao, idMantido, QStringLiteral("MANTER_DUPLICATA"),
                       QStringLiteral("Registro fiscal preservado e normalizado"), antesMantida);
    if (propria) {
        propria->Commit();
    }
}

// Returns the number of keys that could not be resolved, so 0 means nothing is pending.
int CorrigirDuplicidades(TContextoRoteiro& contexto) {
    TLogTela& log = contexto.Log;
    log.AdicionarLog(QStringLiteral(" "));
    log.AdicionarLog(QStringLiteral("Verificando e corrigindo registros duplicados..."));
    QStringList chaves;
    {
        Query q(contexto.Conexao);
        q.SetTimeoutMs(30000);
        q.SetSQL(QStringLiteral(
            "SELECT DFE_CHAVE FROM TBCUPOMFISCAL WHERE DFE_MODELO = 65 AND CUF_CANCELADO IN "
            "('N','S') AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL GROUP BY "
            "DFE_CHAVE HAVING COUNT(*) > 1"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(contexto.Estado.Opcoes.DataInicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(contexto.Estado.Opcoes.DataFinal);
        for (q.Open(); !q.Eof(); q.Next()) {
            // All keys are collected and the query closed before any is resolved, since resolving
            // one opens a transaction on this same connection and deletes from the table being
            // listed.
            chaves << q.Fields(0).AsString().trimmed();
        }
        q.Close();
    }
    int excluidos = 0, pendentes = 0;
    for (int i = 0; i < chaves.size(); ++i) {
        const QString& chave = chaves.at(i);
        log.AvancarProgresso(QStringLiteral("Conferindo duplicidade..."), int(chaves.size()),
                             i + 1);
        // One try per key, each with its own transaction, so a refusal leaves that key pending and
        // the loop moves on to the next.
        try {
            qint64 mantido = 0;
            int removidos = 0;
            ResolverDuplicidade(contexto, chave, mantido, nullptr, removidos);
            // Reached when the locked read finds fewer than two rows. The listing does not apply
            // IdsNaoFiscais, so a key with two rows, one of them in that set, ends up here.
            if (removidos < 1) {
                log.AdicionarLog(
                    QStringLiteral("Duplicidade nao encontrada ao revalidar a chave: ") + chave);
            } else {
                excluidos += removidos;
                log.AdicionarLog(
                    QStringLiteral("Duplicidade resolvida - chave: %1; ID mantido: %2; registros "
                                   "excluidos: %3")
                        .arg(chave)
                        .arg(mantido)
                        .arg(removidos));
            }
        } catch (const std::exception& e) {
            ++pendentes;
            log.AdicionarLog(QStringLiteral("Duplicidade pendente - chave: ") + chave +
                             QStringLiteral("; ") + MensagemDe(e));
        }
    }
    // The first figure is every key listed, including pending ones and those no longer found
    // duplicated, so it is not the number resolved.
    log.AdicionarLog(
        QStringLiteral("Grupos duplicados: %1; registros excluidos: %2; grupos pendentes: %3")
            .arg(chaves.size())
            .arg(excluidos)
            .arg(pendentes));
    return pendentes;
}

}  // namespace tools::xmlexport
