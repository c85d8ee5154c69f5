/*
 * Goes through the period's NFC-e rows whose XML has no protocol and, when SEFAZ queries are
 * enabled, brings each in line with SEFAZ's answer. VerificarProtocolos reads the rows into memory
 * and hands each to ReconciliarNFCe, which finds a key SEFAZ recognises, completes the XML,
 * updates the row and resolves duplicates in one transaction, or passes a row answered with 217 to
 * ExcluirNFCeSEFAZ217. Refusals travel as EExportadorXML and stop just the row concerned. Queries
 * come before the transaction, so each write compares the row with the values read at the start
 * and refuses if they changed.
 */
#include "tools/xmlexport/consistency/store/protocolos.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/base/core/utilitarios.h"
#include "tools/xmlexport/checks/core/documento_fiscal.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"
#include "tools/xmlexport/consistency/store/correcao_auditada.h"
#include "tools/xmlexport/consistency/store/duplicidades.h"
#include "tools/xmlexport/consistency/store/transacao_correcao.h"
#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/fiscalxml/store/diagnostico_banco.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <QRegularExpression>
#include <memory>

namespace tools::xmlexport {

namespace {

using platform::db::Query;

// Largest number of keys queried for one row, the first included: seven alternatives can follow
// it, and an eighth is refused.
constexpr int kLimiteChaves = 8;

// Leaves by exception, so when a correction transaction is open, Commit is not reached.
[[noreturn]] void Recusar(const QString& mensagem) {
    throw EExportadorXML(mensagem);
}

// Walks the parameters of the query, not the map: an extra entry in valores is ignored, and a
// parameter with no entry is bound as null without an error. Names in the SQL and in the map must
// therefore agree exactly.
void Vincular(Query& q, const QVariantMap& valores) {
    for (const QString& nome : q.ParamNames()) {
        const QVariant v = valores.value(nome);
        if (v.isNull()) {
            q.ParamByName(nome).Clear();
        } else {
            q.ParamByName(nome).SetValue(v);
        }
    }
}

// The loaded note, when exactly one, as the company's model-65 note of the run's environment.
bool NotaDaConfiguracao(const dfe::nfe::TNFe& nota, const TEstadoExecucao& estado) {
    // AmbienteConsulta counts from zero and the XML's tpAmb from one, so 0 matches "1" and 1
    // matches "2".
    return nota.Emit.CNPJCPF == estado.CNPJ && nota.Ide.modelo == 65 &&
           dfe::TipoAmbienteToStr(nota.Ide.tpAmb) == QString::number(estado.AmbienteConsulta + 1);
}

// The trimmed stored XML loaded; false (and the list empty) for an empty XML, which `vazio`
// then tells.
bool Carregar(dfe::nfe::TFxNFe& nfe, const QVariant& xml, bool* vazio = nullptr) {
    // The same component is reused for many rows; clearing it first keeps a note of an earlier row
    // from being taken for this one when the load fails or the XML is empty.
    nfe.NotasFiscais().Clear();
    const QString texto = QString::fromUtf8(xml.toByteArray()).trimmed();
    if (vazio) {
        *vazio = texto.isEmpty();
    }
    if (texto.isEmpty()) {
        return false;
    }
    // The limit is compared with the number of UTF-16 units of the decoded text, not with the
    // bytes stored.
    if (texto.size() > kTamanhoMaximoXML) {
        Recusar(QStringLiteral("XML acima do tamanho permitido."));
    }
    nfe.NotasFiscais().LoadFromString(texto, false);
    return nfe.NotasFiscais().Count() > 0;
}

// The queries that use these two names compare the issue date, cast to a date, with BETWEEN, so
// both end days belong to the period.
QVariantMap Periodo(const TEstadoExecucao& estado) {
    return {{QStringLiteral("INICIAL"), estado.Opcoes.DataInicial},
            {QStringLiteral("FINAL"), estado.Opcoes.DataFinal}};
}

// The candidate keys of an answer's text: access-key shapes not inside a longer run.
QStringList CandidatasDoTexto(const QString& texto) {
    // The shape is 6 digits, 14 digits or capitals and 24 digits, 44 characters in all. The
    // look-arounds reject a run of 45 digits altogether, but a key after "NFe" is still found,
    // because the lower-case "e" does not count as part of the run.
    static const QRegularExpression forma(
        QStringLiteral("(?<![0-9A-Z])([0-9]{6}[0-9A-Z]{14}[0-9]{24})(?![0-9A-Z])"));
    QStringList r;
    for (auto it = forma.globalMatch(texto); it.hasNext();) {
        r << it.next().captured(1);
    }
    return r;
}

}  // namespace

// Replaces the text of the single element called nome, with or without a namespace prefix, and
// keeps its tags and attributes: nNF with "25" turns <nNF>1</nNF> into <nNF>25</nNF>. Elements
// with children do not match. The value goes in unescaped, so it must contain no markup; the
// callers here pass pieces of an access key.
QString SubstituirCampoXML(const QString& xml, const QString& nome, const QString& valor) {
    const QRegularExpression padrao(QStringLiteral(R"((<(?:[A-Za-z_][\w.-]*:)?)") +
                                    QRegularExpression::escape(nome) +
                                    QStringLiteral(R"(\b[^>]*>)[^<]*(</(?:[A-Za-z_][\w.-]*:)?)") +
                                    QRegularExpression::escape(nome) + QStringLiteral(R"(\s*>))"));
    auto it = padrao.globalMatch(xml);
    int vezes = 0;
    QRegularExpressionMatch primeira;
    while (it.hasNext()) {
        const auto m = it.next();
        // Counting goes on after the first match because a second element of that name would make
        // the choice ambiguous, and this is refused just like a missing one.
        if (vezes++ == 0) {
            primeira = m;
        }
    }
    if (vezes != 1) {
        Recusar(QStringLiteral("Nao foi possivel localizar unicamente o campo ") + nome +
                QStringLiteral(" no XML."));
    }
    QString r = xml;
    // Replacing by position inserts the value literally and leaves the rest of the document byte
    // for byte as it was.
    r.replace(primeira.capturedStart(0), primeira.capturedLength(0),
              primeira.captured(1) + valor + primeira.captured(2));
    return r;
}

// Decides whether a row may be queried, and later rewritten, under another key. In a key,
// characters 6 to 19 are the issuer's CNPJ and 20 to 21 the model; tentadas keeps the search from
// returning to a key already asked.
bool ChaveAlternativaAceita(const QString& candidata, const QString& chaveLinha,
                            const QString& chaveXml, const QStringList& tentadas,
                            const QString& cnpj) {
    if (!ChaveValida(candidata) || tentadas.contains(candidata) || candidata.mid(6, 14) != cnpj ||
        candidata.mid(20, 2) != QLatin1String("65")) {
        return false;
    }
    // The first 34 characters cover state, month, issuer, model, series and number, so keys equal
    // up to there name the same note and differ only in emission type, numeric code or check
    // digit. The row's key needs just the length here, so one with a wrong check digit can still
    // be matched.
    if (chaveLinha.size() == 44) {
        if (chaveLinha.left(34) == candidata.left(34)) {
            return true;
        }
    }
    // A valid row key with a different identification stands: no answer may move the row to
    // another note.
    if (ChaveValida(chaveLinha)) {
        return false;
    }
    // With no usable key in the row, the XML's own valid key has to vouch that the candidate is
    // the same document.
    return ChaveValida(chaveXml) && MesmoDocumento(chaveXml, candidata);
}

// Rewrites the loaded note to the authorised key and returns the new XML, leaving nfe loaded with
// it. Only emission type, numeric code and check digit may really change the note's identity. The
// edit touches signed content, so the caller validates the completed document before storing it.
QString CorrigirChaveNoXML(TContextoRoteiro& contexto, dfe::nfe::TFxNFe& nfe,
                           const QString& chaveAutorizada) {
    // With no note or several, antiga stays empty and fails the length test below, so Items(0) is
    // used only when there is exactly one.
    const QString antiga =
        nfe.NotasFiscais().Count() == 1 ? nfe.NotasFiscais().Items(0).NumID() : QString();
    if (!FormatoChaveAcesso(chaveAutorizada) || antiga.size() != 44 ||
        antiga.left(34) != chaveAutorizada.left(34)) {
        Recusar(QStringLiteral(
            "Chave autorizada pertence a outra identificacao de nota; XML mantido."));
    }
    QString xml = nfe.NotasFiscais().Items(0).XMLOriginal();
    // Replaces the key wherever it occurs in the text, whatever the attribute or element; the
    // separate fields that repeat its parts follow one by one.
    xml.replace(antiga, chaveAutorizada);
    // The conversion to a number drops the key's padding: "000000123" becomes "123", and the
    // series "001" becomes "1".
    xml = SubstituirCampoXML(xml, QStringLiteral("nNF"),
                             QString::number(chaveAutorizada.mid(25, 9).toLongLong()));
    xml = SubstituirCampoXML(xml, QStringLiteral("serie"),
                             QString::number(chaveAutorizada.mid(22, 3).toInt()));
    // The numeric code stays text, so its leading zeros and its eight characters are kept.
    xml = SubstituirCampoXML(xml, QStringLiteral("cNF"), chaveAutorizada.mid(35, 8));
    xml = SubstituirCampoXML(xml, QStringLiteral("cDV"), chaveAutorizada.mid(43, 1));
    xml = SubstituirCampoXML(xml, QStringLiteral("tpEmis"), chaveAutorizada.mid(34, 1));
    nfe.NotasFiscais().Clear();
    nfe.NotasFiscais().LoadFromString(xml, false);
    if (nfe.NotasFiscais().Count() != 1) {
        Recusar(QStringLiteral("Nao foi possivel recarregar o XML com a chave corrigida."));
    }
    // Reading the key back from the reloaded note proves that the replacements reached the place
    // the component takes it from.
    if (nfe.NotasFiscais().Items(0).NumID() != chaveAutorizada) {
        Recusar(QStringLiteral("XML corrigido nao corresponde a chave autorizada."));
    }
    contexto.Log.AdicionarLog(QStringLiteral("Chave corrigida diretamente no XML: ") + antiga +
                              QStringLiteral(" -> ") + chaveAutorizada);
    return xml;
}

// Deletes the receipt with its items and payments after a 217 answer. It rechecks the options, the
// confirmation and the row itself instead of relying on the caller, and everything from the lock
// to the history entry belongs to one transaction.
void ExcluirNFCeSEFAZ217(TContextoRoteiro& contexto, const TLinhaProtocolo& linha) {
    TEstadoExecucao& estado = contexto.Estado;
    platform::db::Connection& c = contexto.Conexao;
    if (!estado.Opcoes.NFCe || !estado.Opcoes.ConsultarSemProtocolo) {
        Recusar(QStringLiteral("Exclusao requer NFC-e e consulta SEFAZ selecionadas."));
    }
    // The confirmation is looked up under the row's own key. A 217 obtained only for an
    // alternative key, or for the XML's key when the row's was invalid, does not allow the
    // deletion.
    const auto resposta = estado.Confirmacoes.find(linha.Chave);
    if (resposta == estado.Confirmacoes.end() || resposta->second->Status != 217 ||
        resposta->second->Ambiente != estado.AmbienteConsulta) {
        Recusar(
            QStringLiteral("Exclusao requer retorno 217 confirmado para chave, emitente e "
                           "ambiente corretos."));
    }
    const QString motivo = resposta->second->Motivo;
    TTransacaoCorrecao transacao(c);
    transacao.StartTransaction();
    {
        Query q(c);
        // A row whose XML is null never matches: without a document nothing proves the sale.
        q.SetSQL(QStringLiteral(
            "SELECT CUF_IDCPFISCAL FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL = :ID AND DFE_CHAVE "
            "IS NOT DISTINCT FROM :CHAVE AND DFE_XML = :XML AND CAST(CUF_DTEMISSAO AS DATE) "
            "BETWEEN :INICIAL AND :FINAL WITH LOCK"));
        QVariantMap v = Periodo(estado);
        v.insert(QStringLiteral("ID"), linha.Id);
        // The raw value as read, not the trimmed Chave, is compared; otherwise a key stored with
        // surrounding blanks, or a null one, would look changed.
        v.insert(QStringLiteral("CHAVE"), linha.ChaveLida);
        v.insert(QStringLiteral("XML"), linha.XmlLido);
        Vincular(q, v);
        q.Open();
        // WITH LOCK keeps the matched row from being changed by others until the transaction ends.
        // No match means that key, XML or date is no longer what was read before the query to
        // SEFAZ.
        const bool achou = !q.Eof();
        q.Close();
        if (!achou) {
            Recusar(QStringLiteral("Registro alterado durante a consulta; exclusao cancelada."));
        }
    }
    // Both calls come before the first DELETE, while the children are still there to be examined.
    VerificarDependentes(c, &transacao, QStringLiteral("TBCUPOMFISCALITEM"),
                         QStringLiteral("CFI_IDCPFISCAL"), linha.Id);
    VerificarDependentes(c, &transacao, QStringLiteral("TBCUPOMFISCALFINALIZADORA"),
                         QStringLiteral("CFF_IDCPFISCAL"), linha.Id);
    RegistrarLog(QStringLiteral("EXCLUSAO_AVALIACAO"),
                 QStringLiteral("SEFAZ 217 confirmado; ID %1; chave %2; periodo selecionado "
                                "conferido.")
                     .arg(linha.Id)
                     .arg(linha.Chave));
    // The snapshot has to be taken before the deletions, because the history entry below stores it
    // as the previous state.
    const QString antes = InstantaneoCupom(c, linha.Id);
    // Items and payments go first, so no child row refers to a receipt already deleted.
    c.ExecSQL(QStringLiteral("DELETE FROM TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL = ?"), {linha.Id});
    c.ExecSQL(QStringLiteral("DELETE FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL = ?"),
              {linha.Id});
    {
        Query q(c);
        q.SetSQL(
            QStringLiteral("DELETE FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL = :ID AND "
                           "DFE_CHAVE IS NOT DISTINCT FROM :CHAVE"));
        Vincular(q, {{QStringLiteral("ID"), linha.Id}, {QStringLiteral("CHAVE"), linha.ChaveLida}});
        q.ExecSQL();
        if (q.RowsAffected() != 1) {
            Recusar(QStringLiteral("Nao foi possivel excluir o registro consultado."));
        }
    }
    // Written through the same transaction, so the deletion and its history entry are committed
    // together or not at all.
    RegistrarHistorico(c, &transacao, linha.Id, QStringLiteral("EXCLUIR_SEFAZ_217"), motivo, antes);
    transacao.Commit();
}

// Works in three stages: find a key with an accepted status, try to complete the XML with its
// protocol, then write and recheck everything in one transaction. A true result means the row was
// deleted (excluido set) or fully completed; false can also follow a successful write that leaves
// the document incomplete. Refusals are thrown.
bool ReconciliarNFCe(TContextoRoteiro& contexto, const TLinhaProtocolo& linha, bool& excluido) {
    excluido = false;
    TEstadoExecucao& estado = contexto.Estado;
    platform::db::Connection& c = contexto.Conexao;
    TLogTela& log = contexto.Log;
    if (!estado.Opcoes.NFCe || !estado.Opcoes.ConsultarSemProtocolo) {
        return false;
    }
    contexto.Sefaz.PrepararConsultaSEFAZ();
    dfe::nfe::TFxNFe nfe;
    QString chaveXml;
    // This first load serves only to learn the XML's key and to stop at a note of another issuer,
    // model or environment. An XML that is missing or does not load is no obstacle, since the
    // row's key may still be queried.
    try {
        if (Carregar(nfe, linha.XmlLido) && nfe.NotasFiscais().Count() == 1) {
            chaveXml = nfe.NotasFiscais().Items(0).NumID();
            if (!NotaDaConfiguracao(nfe.NotasFiscais().Items(0).NFe(), estado)) {
                Recusar(
                    QStringLiteral("Emitente, modelo ou ambiente do XML local divergente; "
                                   "nenhuma exclusao sera feita."));
            }
        }
    } catch (const EExportadorXML& e) {
        // Both kinds of refusal have the same type and are told apart by the start of the message,
        // so the text thrown above and this prefix must change together.
        if (e.Mensagem().startsWith(QStringLiteral("Emitente, modelo"))) {
            throw;
        }
        log.AdicionarLog(QStringLiteral("XML local inconsistente; consultando pela chave "
                                        "disponivel: ") +
                         e.Mensagem());
        // The key may already have been taken from the XML before the exception, and a document
        // found inconsistent must not offer candidates.
        chaveXml.clear();
    } catch (const std::exception& e) {
        log.AdicionarLog(QStringLiteral("XML local inconsistente; consultando pela chave "
                                        "disponivel: ") +
                         MensagemDe(e));
        chaveXml.clear();
    }
    QString chave;
    // The row's key comes first; the XML's is used only when the row's is invalid.
    if (ChaveValida(linha.Chave)) {
        chave = linha.Chave;
    } else if (ChaveValida(chaveXml)) {
        chave = chaveXml;
    } else {
        Recusar(QStringLiteral("Nenhuma chave valida no banco ou no XML para consulta."));
    }

    QStringList tentadas;
    const TConfirmacaoFiscal* resposta = nullptr;
    // Each pass queries one key and ends with an accepted status, with no candidate left, or with
    // the limit. Since tentadas grows on each pass and accepted candidates must not be in it, no
    // key is asked twice.
    for (;;) {
        tentadas << chave;
        resposta = &contexto.Sefaz.ConsultarSEFAZ(chave);
        if (StatusFiscalAceito(resposta->Status)) {
            break;
        }
        QString candidata;
        // Takes the first acceptable key that SEFAZ's return or reason text mentions; the two
        // fallbacks below apply only if there is none.
        for (const QString& k :
             CandidatasDoTexto(resposta->Retorno + QLatin1Char(' ') + resposta->Motivo)) {
            if (ChaveAlternativaAceita(k, linha.Chave, chaveXml, tentadas, estado.CNPJ)) {
                candidata = k;
                break;
            }
        }
        // Here the candidate is derived from the queried key and the reason text, and it has to
        // pass the same acceptance test as one quoted in full.
        if (candidata.isEmpty() && resposta->Status == 562) {
            const QString k = ChaveCodigoNumericoSefaz(chave, resposta->Motivo);
            if (ChaveAlternativaAceita(k, linha.Chave, chaveXml, tentadas, estado.CNPJ)) {
                candidata = k;
            }
        }
        // Before a 217 can lead to deletion, the XML's key is tried as well if it names the same
        // note and has not been asked yet.
        if (candidata.isEmpty() && resposta->Status == 217 &&
            ChaveAlternativaAceita(chaveXml, linha.Chave, chaveXml, tentadas, estado.CNPJ)) {
            candidata = chaveXml;
        }
        if (candidata.isEmpty()) {
            break;
        }
        if (tentadas.size() >= kLimiteChaves) {
            Recusar(QStringLiteral("Limite de chaves alternativas; registro mantido."));
        }
        log.AdicionarLog(QStringLiteral("Consultando chave alternativa: ") + chave +
                         QStringLiteral(" -> ") + candidata);
        chave = candidata;
    }
    if (resposta->Status == 217) {
        ExcluirNFCeSEFAZ217(contexto, linha);
        excluido = true;
        return true;
    }
    if (!StatusFiscalAceito(resposta->Status)) {
        Recusar(QString::asprintf("Consulta inconclusiva: %d - %s. Registro mantido.",
                                  resposta->Status, resposta->Motivo.toUtf8().constData()));
    }
    DiagnosticarChaveExistente(c, chave, QString::fromUtf8(linha.XmlLido.toByteArray()),
                               estado.Opcoes.DataInicial, estado.Opcoes.DataFinal, linha.Id);

    // Completion of the stored XML with SEFAZ's protocol.
    bool completo = false;
    // Starts as the value read, so if the completion fails the update writes the same XML back and
    // changes only the fiscal columns.
    QVariant xmlGravar = linha.XmlLido;
    // A failure to complete the XML does not cancel the reconciliation: the situation confirmed by
    // SEFAZ is still stored and the document remains pending.
    try {
        if (Carregar(nfe, linha.XmlLido) && nfe.NotasFiscais().Count() == 1) {
            const auto& nota = nfe.NotasFiscais().Items(0).NFe();
            if (!NotaDaConfiguracao(nota, estado)) {
                Recusar(QStringLiteral(
                    "Emitente, modelo ou ambiente do XML local divergente da configuracao."));
            }
            QString xml = nfe.NotasFiscais().Items(0).XMLOriginal();
            // Compares the note's fields with the parts of the key, not just its identifier:
            // characters 22 to 24 hold the series, 25 to 33 the number, 34 the emission type, 35
            // to 42 the numeric code and 43 the check digit. One difference is enough to rewrite
            // the XML.
            const bool outraIdentificacao =
                nfe.NotasFiscais().Items(0).NumID() != chave ||
                nota.Ide.nNF != chave.mid(25, 9).toInt() ||
                nota.Ide.serie != chave.mid(22, 3).toInt() ||
                nota.Ide.cNF != chave.mid(35, 8).toInt() ||
                nota.Ide.cDV != chave.mid(43, 1).toInt() ||
                dfe::TipoEmissaoToStr(nota.Ide.tpEmis) != chave.mid(34, 1);
            if (outraIdentificacao) {
                xml = CorrigirChaveNoXML(contexto, nfe, chave);
                // Removing the stored confirmation makes the next call ask about the corrected key
                // afresh. The earlier answer must not be used after this, hence the new assignment
                // to resposta.
                estado.Confirmacoes.erase(chave);
                resposta = &contexto.Sefaz.ConsultarSEFAZ(chave);
                if (!StatusFiscalAceito(resposta->Status)) {
                    Recusar(QStringLiteral(
                        "Nova consulta da chave corrigida nao confirmou a situacao fiscal."));
                }
            }
            // The note and the protocol are joined, loaded again and validated as one document;
            // only then does it replace the XML to be written.
            const QString proc = MontarNFeProc(xml, resposta->XMLProtocolo);
            nfe.NotasFiscais().Clear();
            nfe.NotasFiscais().LoadFromString(proc, false);
            QString motivo;
            if (!ValidarDocumentoFiscal(nfe, chave, estado.CNPJ, motivo, estado.AmbienteConsulta)) {
                Recusar(motivo);
            }
            completo = true;
            xmlGravar = proc.toUtf8();
        }
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        // These two refusals mean the XML belongs to another configuration or another note, so
        // nothing may be written to the row. They too are recognised by their text, which must
        // stay the same where they are raised.
        if (mensagem.contains(QStringLiteral("Emitente, modelo ou ambiente")) ||
            mensagem.contains(QStringLiteral("outra identificacao de nota"))) {
            throw;
        }
        log.AdicionarLog(QStringLiteral("Situacao fiscal confirmada, XML continua pendente: ") +
                         chave + QStringLiteral(" - ") + mensagem);
        completo = false;
        xmlGravar = linha.XmlLido;
    }

    // Nine digits reach at most 999999999, which fits an int.
    const int numero = chave.mid(25, 9).toInt();
    const int serie = chave.mid(22, 3).toInt();
    const QString protocolo = resposta->Protocolo;
    const int status = resposta->Status;
    TTransacaoCorrecao transacao(c);
    // Opened only after the queries above, so the row is not held while they wait for SEFAZ.
    transacao.StartTransaction();
    const QString antes = InstantaneoCupom(c, linha.Id);
    {
        Query q(c);
        // The WHERE clause repeats the key, XML and period as read, so a row edited meanwhile is
        // not overwritten. IS NOT DISTINCT FROM lets a null XML match a null, unlike the deletion
        // query, because here a row without a document may be updated.
        q.SetSQL(QStringLiteral(
            "UPDATE TBCUPOMFISCAL SET DFE_CHAVE = :NOVA, DFE_NUMERO = :NUMERO, DFE_SERIE = "
            ":SERIE, DFE_PROTOCOLO = :PROTOCOLO, DFE_DTHRPROTOCOLO = :DATA, DFE_STATUS = :STATUS, "
            "DFE_STATUS_MSG = :MOTIVO, CUF_CANCELADO = :CANCELADO, DFE_XML = :XML WHERE "
            "CUF_IDCPFISCAL = :ID AND DFE_CHAVE IS NOT DISTINCT FROM :CHAVE AND DFE_XML IS NOT "
            "DISTINCT FROM :XML_LIDO AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND "
            ":FINAL"));
        QVariantMap v = Periodo(estado);
        v.insert(QStringLiteral("NOVA"), chave);
        v.insert(QStringLiteral("NUMERO"), numero);
        v.insert(QStringLiteral("SERIE"), serie);
        // An empty protocol or an invalid date is stored as null, not as an empty value.
        v.insert(QStringLiteral("PROTOCOLO"),
                 protocolo.isEmpty() ? QVariant() : QVariant(protocolo));
        v.insert(QStringLiteral("DATA"), resposta->DataProtocolo.isValid()
                                             ? QVariant(resposta->DataProtocolo)
                                             : QVariant());
        v.insert(QStringLiteral("STATUS"), status);
        v.insert(QStringLiteral("MOTIVO"), resposta->Motivo.left(255));
        v.insert(QStringLiteral("CANCELADO"),
                 StatusCancelamento(status) ? QStringLiteral("S") : QStringLiteral("N"));
        v.insert(QStringLiteral("XML"), xmlGravar);
        v.insert(QStringLiteral("ID"), linha.Id);
        v.insert(QStringLiteral("CHAVE"), linha.ChaveLida);
        v.insert(QStringLiteral("XML_LIDO"), linha.XmlLido);
        Vincular(q, v);
        q.ExecSQL();
        if (q.RowsAffected() != 1) {
            Recusar(QStringLiteral(
                "Registro alterado ou removido durante a consulta; execute novamente."));
        }
    }
    contexto.Sefaz.GuardarEventos(chave, resposta->Evento);
    qint64 mantido = linha.Id;
    int removidos = 0;
    {
        // The update above is already visible in this transaction, so the row counts itself; two
        // or more means that another receipt of the period holds the key too.
        Query q(c);
        q.SetSQL(
            QStringLiteral("SELECT COUNT(*) FROM TBCUPOMFISCAL WHERE DFE_MODELO = 65 AND "
                           "DFE_CHAVE = :CHAVE AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN "
                           ":INICIAL AND :FINAL"));
        QVariantMap v = Periodo(estado);
        v.insert(QStringLiteral("CHAVE"), chave);
        Vincular(q, v);
        q.Open();
        const int linhasChave = q.Fields(0).AsInteger();
        q.Close();
        if (linhasChave >= 2) {
            if (!completo) {
                Recusar(
                    QStringLiteral("Duplicidade requer XML completo antes de corrigir a chave."));
            }
            // With this transaction passed in, nothing is committed until the end, and a refusal
            // also leaves the update uncommitted. The row kept may be another than linha, which is
            // why the final check reads mantido.
            ResolverDuplicidade(contexto, chave, mantido, &transacao, removidos);
            if (mantido == 0) {
                mantido = linha.Id;
            }
        }
    }
    {
        Query q(c);
        q.SetSQL(
            QStringLiteral("SELECT DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_XML, DFE_PROTOCOLO, "
                           "DFE_STATUS FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(mantido);
        q.Open();
        if (q.Eof()) {
            Recusar(QStringLiteral("Registro ausente na conferencia final."));
        }
        if (q.Fields(0).AsString() != chave || q.Fields(1).AsInteger() != numero ||
            q.Fields(2).AsInteger() != serie || q.Fields(4).AsString().trimmed() != protocolo ||
            q.Fields(5).AsInteger() != status) {
            Recusar(QStringLiteral("Metadados gravados divergem da confirmacao fiscal."));
        }
        // The XML is compared only when this row was kept; another row holds a document that was
        // not built here. Null is tested separately because a null column and an empty one give
        // the same bytes.
        if (mantido == linha.Id && (q.Fields(3).IsNull() != xmlGravar.isNull() ||
                                    q.Fields(3).AsBytes() != xmlGravar.toByteArray())) {
            Recusar(QStringLiteral("XML gravado divergente."));
        }
        q.Close();
    }
    // The entry goes under the processed row's id even if another was kept, since the snapshot in
    // antes is of that row.
    RegistrarHistorico(c, &transacao, linha.Id, QStringLiteral("RECONCILIAR_SEFAZ"),
                       QStringLiteral("Chave confirmada: ") + chave, antes);
    transacao.Commit();
    // Logged after the commit, so the line never announces a write that failed.
    log.AdicionarLog(QStringLiteral("Gravacao confirmada - ID: %1; chave: %2; numero: %3; serie: "
                                    "%4; protocolo: %5; duplicatas removidas: %6")
                         .arg(mantido)
                         .arg(chave)
                         .arg(numero)
                         .arg(serie)
                         .arg(protocolo)
                         .arg(removidos));
    // A cancellation without its event text still counts as pending, although the row has just
    // been written with CUF_CANCELADO 'S'.
    return completo && !(StatusCancelamento(status) && resposta->Evento.trimmed().isEmpty());
}

// Returns the number of rows left pending: those with unreadable XML plus those still without a
// protocol. Without the SEFAZ option it only reports and changes no row.
int VerificarProtocolos(TContextoRoteiro& contexto) {
    TEstadoExecucao& estado = contexto.Estado;
    TLogTela& log = contexto.Log;
    const bool consultar = estado.Opcoes.ConsultarSemProtocolo;
    log.AdicionarLog(QStringLiteral(" "));
    log.AdicionarLog(QStringLiteral("Verificando registros sem protocolo de autorizacao..."));
    if (!consultar) {
        log.AdicionarLog(QStringLiteral(
            "Consulta SEFAZ desativada: somente verificacao, sem atualizar XML ou protocolo."));
    }
    // Collects the details of the pending rows so they appear together after the loop, followed by
    // the totals.
    QStringList buffer;
    std::vector<TLinhaProtocolo> linhas;
    {
        // The rows are read completely before the loop, because the loop updates and deletes rows
        // of the same table.
        Query q(contexto.Conexao);
        q.SetTimeoutMs(30000);
        // The subquery admits only receipts whose CUF_CANCELADO is 'N' or 'S'. Unless
        // ConsiderarZerados is set, rows with number or series zero or null are left out as well.
        q.SetSQL(QStringLiteral(
                     "SELECT V.CUF_IDCPFISCAL, V.CUF_DTEMISSAO, V.CUF_ECF, V.DFE_NUMERO, "
                     "V.DFE_SERIE, V.DFE_CHAVE, V.DFE_XML, V.CUF_VLRPRODUTOS FROM VW_CUPOMFISCAL "
                     "V WHERE V.DFE_MODELO = 65 AND V.CUF_IDCPFISCAL IN (SELECT "
                     "C.CUF_IDCPFISCAL FROM TBCUPOMFISCAL C WHERE C.CUF_CANCELADO IN ('N','S')) "
                     "AND CAST(V.CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL") +
                 (estado.Opcoes.ConsiderarZerados
                      ? QString()
                      : QStringLiteral(" AND V.DFE_NUMERO > 0 AND V.DFE_SERIE > 0")) +
                 QStringLiteral(" ORDER BY V.CUF_ECF, V.DFE_NUMERO"));
        Vincular(q, Periodo(estado));
        for (q.Open(); !q.Eof(); q.Next()) {
            TLinhaProtocolo l;
            l.Id = q.Fields(0).AsLargeInt();
            l.Emissao = q.Fields(1).AsDateTime();
            l.Ecf = q.Fields(2).AsInteger();
            l.Numero = q.Fields(3).Value();
            l.Serie = q.Fields(4).Value();
            // Kept twice: the raw value for the comparisons in the WHERE clauses, the trimmed one
            // for queries and messages.
            l.ChaveLida = q.Fields(5).Value();
            l.Chave = q.Fields(5).AsString().trimmed();
            // Null and empty are kept apart, because the later comparison with the stored column
            // treats them as different values.
            l.XmlLido = q.Fields(6).IsNull() ? QVariant() : QVariant(q.Fields(6).AsBytes());
            linhas.push_back(l);
        }
        q.Close();
    }
    int inconsistentes = 0, semProtocolo = 0, offline = 0, atualizados = 0, excluidos = 0;
    // Preparation is tried once per run, at the first row that needs it; its error text is kept
    // and reused for the rows that follow.
    bool preparada = false;
    QString falhaPreparacao;
    dfe::nfe::TFxNFe nfe;
    const int total = int(linhas.size());
    int posicao = 0;
    for (const TLinhaProtocolo& l : linhas) {
        // Counted before the non-fiscal rows are skipped, so the progress still refers to the full
        // total.
        ++posicao;
        if (estado.IdsNaoFiscais.contains(l.Id)) {
            continue;
        }
        log.AvancarProgresso(QStringLiteral("Verificando protocolos"), total, posicao);
        RegistrarLog(QStringLiteral("ANALISE_PROTOCOLO"),
                     QStringLiteral("ID %1; chave %2; numero %3; serie %4")
                         .arg(l.Id)
                         .arg(l.Chave)
                         .arg(l.Numero.toLongLong())
                         .arg(l.Serie.toLongLong()));
        bool carregada = false;
        bool semXml = false;
        try {
            carregada = Carregar(nfe, l.XmlLido, &semXml);
        } catch (const std::exception& e) {
            buffer << QStringLiteral("XML invalido: ") + l.Chave + QStringLiteral(" - ") +
                          MensagemDe(e);
            ++inconsistentes;
            continue;
        }
        // Text was present but gave no note, which counts as inconsistent. A row with no XML at
        // all goes on, because its key may still be reconciled.
        if (!carregada && !semXml) {
            log.AdicionarLog(QStringLiteral("NFCE: ") + NumeroComZeros(l.Numero, 6) +
                             QStringLiteral(", Série: ") + NumeroComZeros(l.Serie, 3) +
                             QStringLiteral(", Foi encontrado inconsistência com o XML, nota não "
                                            "foi carregada pelo componente!"));
            log.AdicionarLog(QStringLiteral("CHAVE: ") + l.Chave);
            log.AdicionarLog(QString());
            ++inconsistentes;
            continue;
        }
        bool offlineXml = false;
        if (carregada) {
            const auto& nota = nfe.NotasFiscais().Items(0).NFe();
            const QString nProt = nota.procNFe.nProt.trimmed();
            // A protocol number in the XML ends the work on this row, without checking it against
            // SEFAZ or the columns.
            if (!nProt.isEmpty()) {
                RegistrarLog(QStringLiteral("DECISAO"),
                             QStringLiteral("ID %1; XML com protocolo %2; preservado sem nova "
                                            "consulta.")
                                 .arg(l.Id)
                                 .arg(nProt));
                continue;
            }
            // Emission type 9 is the NFC-e's offline contingency; the flag only feeds the separate
            // total and does not change the treatment.
            offlineXml = dfe::TipoEmissaoToStr(nota.Ide.tpEmis) == QLatin1String("9");
        }
        if (consultar) {
            try {
                if (!preparada) {
                    // Set before the call, so that a failed preparation is not repeated for each
                    // row.
                    preparada = true;
                    try {
                        contexto.Sefaz.PrepararConsultaSEFAZ();
                    } catch (const std::exception& e) {
                        falhaPreparacao = MensagemDe(e);
                    }
                }
                if (!falhaPreparacao.isEmpty()) {
                    // Thrown so that the row takes the same path as a failed query: logged as
                    // blocked, added to the buffer and counted as pending.
                    Recusar(falhaPreparacao);
                }
                bool excluido = false;
                if (ReconciliarNFCe(contexto, l, excluido)) {
                    if (excluido) {
                        ++excluidos;
                        log.AdicionarLog(
                            QStringLiteral("NFC-e, itens e pagamentos excluidos do banco (SEFAZ "
                                           "217): ") +
                            l.Chave);
                    } else {
                        ++atualizados;
                        log.AdicionarLog(
                            QStringLiteral("XML e protocolo gravados, relidos e confirmados no "
                                           "banco: ") +
                            l.Chave);
                    }
                    continue;
                }
            } catch (const std::exception& e) {
                // The exception ends here, so one refused row does not stop the others.
                RegistrarLog(QStringLiteral("RECONCILIACAO_BLOQUEADA"),
                             QStringLiteral("ID %1; chave original %2; %3")
                                 .arg(l.Id)
                                 .arg(l.Chave, MensagemDe(e)));
                buffer << QStringLiteral("Falha na consulta/atualizacao: ") + l.Chave +
                              QStringLiteral(" - ") + MensagemDe(e);
            }
        }
        // Reached when queries are off, when the reconciliation returned false or when it threw;
        // updated and deleted rows have already left the iteration.
        ++semProtocolo;
        if (offlineXml) {
            ++offline;
        }
        buffer << QStringLiteral("NFCE: ") + NumeroComZeros(l.Numero, 6) +
                      QStringLiteral(", Série: ") + NumeroComZeros(l.Serie, 3) +
                      QStringLiteral(", Emissão: ") +
                      l.Emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                      QStringLiteral(", sem protocolo de autorizacao!");
        buffer << QStringLiteral("CHAVE: ") + l.Chave;
        buffer << QString();
    }
    if (consultar) {
        log.AdicionarLog(QStringLiteral("Registros atualizados pela SEFAZ: ") +
                         QString::number(atualizados));
        log.AdicionarLog(QStringLiteral("Registros excluidos (SEFAZ 217): ") +
                         QString::number(excluidos));
    }
    if (offline != 0) {
        buffer << QStringLiteral("Registros OffLine: ") + QString::number(offline);
    }
    if (inconsistentes != 0) {
        buffer << QStringLiteral("Registros com XML inconsistente: ") +
                      QString::number(inconsistentes);
    }
    if (semProtocolo != 0) {
        buffer << QStringLiteral("Registros sem protocolo: ") + QString::number(semProtocolo);
    }
    if (!buffer.isEmpty()) {
        log.AdicionarLog(buffer.join(QStringLiteral("\r\n")));
    }
    // Updated and deleted rows do not count: of ten rows with one unreadable, four updated, two
    // deleted and three unresolved, the result is 4.
    return inconsistentes + semProtocolo;
}

}  // namespace tools::xmlexport
