/*
 * Recovers the authorised XML of one back-office NFC-e row from a terminal's database.
 * RecuperarXMLDoPDV reads the row, lets the terminal's situation set it aside, identifies the sale
 * from the row's own XML, then searches the terminal by key, by number and series, and by COO and
 * moment, until a criterion yields an accepted XML. The facts travel in one Chamada, filled in
 * that order, so a helper may run only after the facts it reads are there. Reads on the back
 * office end before SEFAZ is asked or anything is written, and a write goes through
 * ExecutarCorrecaoAuditada.
 */
#include "tools/xmlexport/recovery/store/recuperacao_pdv.h"
#include "tools/xmlexport/recovery/store/leitura_busca_pdv.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/documento_fiscal.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/consistency/store/correcao_auditada.h"
#include "tools/xmlexport/fiscalxml/core/diagnostico_xml.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/fiscalxml/store/diagnostico_banco.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/opcoes_processamento.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace tools::xmlexport {

// What one search keeps from row to row. The structure flags are read once and then believed, so a
// cache belongs to one pair of back office and terminal: used with another terminal it would carry
// the first one's columns over. The three readers are reused too and are emptied at each call.
struct TCacheBuscaPDV {
    // True once the columns of both databases were looked up; until then the flags below mean
    // nothing.
    bool estrutura = false;
    bool identidade = false, situacao = false, pdvSituacao = false, pdvEcf = false;
    bool cooLocalExiste = false;
    dfe::nfe::TFxNFe local, candidato, achado;
    // The statements of the search by connection and text, prepared once for every row.
    TConsultasPreparadas consultas;
};

// The struct is complete only in this source file, so the delete has to be compiled here; code
// that sees just its declaration could not run its destructor.
void TCacheBuscaPDVDeleter::operator()(TCacheBuscaPDV* cache) const {
    delete cache;
}

std::unique_ptr<TCacheBuscaPDV, TCacheBuscaPDVDeleter> NovoCacheBuscaPDV() {
    return std::unique_ptr<TCacheBuscaPDV, TCacheBuscaPDVDeleter>(new TCacheBuscaPDV);
}

namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

// The limit in milliseconds, 30 s, handed to the terminal's statements; those on the back office
// leave the argument at 0, for which TConsulta sets no limit.
constexpr int kTempoMs = 30000;

[[noreturn]] void Recusar(const QString& m) {
    throw EExportadorXML(m);
}

// A number with the decimals and the machine's decimal separator.
QString Numero(double v, int casas) {
    // QString::number writes a dot and no thousands separator whatever the locale, so one
    // replacement is enough: 1234.5 with 2 decimals gives 1234.50, or 1234,50 on a machine with
    // the decimal comma. Texts that get compared both pass through here, so the separator cannot
    // make them differ.
    QString t = QString::number(v, 'f', casas);
    return t.replace(QLatin1Char('.'), platform::base::FormatSettings().DecimalSeparator);
}
QString Numero(Currency v, int casas) {
    return Numero(v.ToDouble(), casas);
}

// The note of the reader, when it holds exactly one.
int Ambiente(const dfe::nfe::TNFe& nota) {
    // Gives 1 for the environment code "2" and 0 for any other; log lines add 1 to show the code
    // again.
    return dfe::TipoAmbienteToStr(nota.Ide.tpAmb) == QLatin1String("2") ? 1 : 0;
}

// The time is dropped, so two notes of the same day count as equal here.
QDate DataEmissao(const dfe::nfe::TNFe& nota) {
    return platform::base::TDateTimeToDateTime(nota.Ide.dEmi).date();
}

// The rows of a list query as "v;v;...|" with the item formats of the sale check.
QString ListaItens(Query& q) {
    QStringList r;
    for (q.Open(); !q.Eof(); q.Next()) {
        r << q.Fields(0).AsString() + QLatin1Char(';') + Numero(q.Fields(1).AsCurrency(), 4) +
                 QLatin1Char(';') + Numero(q.Fields(2).AsCurrency(), 4) + QLatin1Char(';') +
                 Numero(q.Fields(3).AsCurrency(), 4);
    }
    q.Close();
    // The ORDER BY of the two databases is not enough, since the lines must stand in the same
    // order as the ones built from the XML, which are sorted as text. Products 2 and 10 come as 2,
    // 10 from a numeric sort, but as "10;..." before "2;..." here.
    std::sort(r.begin(), r.end());
    QString t;
    for (const QString& l : r) {
        t += l + QLatin1Char('|');
    }
    return t;
}

// Unlike ListaItens this one does not sort: both payment queries order by method, value and
// change, and the comparison relies on that. Dropping or altering one ORDER BY would make equal
// payments look different. No rows give an empty text.
QString ListaPagamentos(Query& q) {
    QString t;
    for (q.Open(); !q.Eof(); q.Next()) {
        t += q.Fields(0).AsString() + QLatin1Char(';') + q.Fields(1).AsString() + QLatin1Char(';') +
             q.Fields(2).AsString() + QLatin1Char('|');
    }
    q.Close();
    return t;
}

// One call's facts and flags.
struct Chamada {
    // Only a reference to the request is kept, so it has to outlive the call's facts.
    Chamada(const TRecuperacaoPDV& recuperacao, qint64 linha) : r(recuperacao), id(linha) {}
    const TRecuperacaoPDV& r;
    qint64 id;
    TCacheBuscaPDV* cache = nullptr;
    bool identidade = false;  // identity search available
    bool situacao = false;    // situation check available
    bool pdvSituacao = false, pdvEcf = false;
    // Null when the back office has no COO column or the row has no value; Coo() turns that into
    // 0, which switches off the checks and the search by COO.
    QVariant cooLocal;
    QDateTime dataLocal;
    int ecf = 0;
    // Key and XML as the database gave them, null included, because the updates compare them with
    // the row to see that it has not changed meanwhile. chaveLocal and xmlLocal are the forms to
    // work with, where null and empty look alike.
    QVariant chaveLida, xmlLido;
    QString chaveLocal;
    QByteArray xmlLocal;
    QVariant numeroLinha, serieLinha;
    Currency totalItens;
    // Number, series and environment from the row's own XML, not from its columns, which may
    // differ; the environment is in the 0 or 1 form of Ambiente.
    int numeroXml = 0, serieXml = 0, ambienteXml = 0;
    QDate emissaoXml;
    QString chaveXml;
    Currency totalXml;
    QString assinaturaLocal;
    // 0 when the local XML names no CCF, and then candidates are not checked against it.
    int ccfLocal = 0;
    // Set when the terminal knows no sale with this ECF and COO, inside the period or out of it.
    // It mutes Log, and if it still stands after the search the row goes down the absence path. A
    // row found by key, or an accepted XML, takes it back.
    bool ausente = false;
    // Why the latest candidate was turned down, used as the final message when nothing is
    // recovered; empty means the general text.
    QString motivo;

    void Log(const char* marcador, const QString& texto) const {
        if (!ausente) {
            RegistrarLog(QString::fromLatin1(marcador), texto);
        }
    }
    qint64 Coo() const { return cooLocal.isNull() ? 0 : cooLocal.toLongLong(); }
};

// True when the terminal sets the sale aside (mensagem holds why).
bool VerificarSituacaoNoPDV(Chamada& c, QString& mensagem) {
    // False means that the sale goes on, also when the check cannot be made: without the needed
    // columns or a COO there is nothing to look up.
    if (!c.situacao || c.Coo() < 1) {
        return false;
    }
    // Counts the matching rows but keeps situation and model of the first alone; the caller
    // decides on none, one or several. With no row, situacao and modelo stay as they were. The two
    // forms of the text are two entries of the statement cache.
    auto ler = [&](bool comPeriodo, int& linhas, QString& situacao, int& modelo) {
        TConsulta consulta(c.cache->consultas, c.r.PDV,
                           QStringLiteral("SELECT SITUACAO,DFE_MODELO FROM TB_CUPOM WHERE ECF=:ECF "
                                          "AND COO=:COO") +
                               (comPeriodo ? QStringLiteral(" AND CAST(DT_EMISSAO AS DATE) BETWEEN "
                                                            ":INICIAL AND :FINAL")
                                           : QString()),
                           kTempoMs);
        Query& q = *consulta;
        q.ParamByName(QStringLiteral("ECF")).SetAsInteger(c.ecf);
        q.ParamByName(QStringLiteral("COO")).SetAsInteger(c.Coo());
        if (comPeriodo) {
            q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(c.r.Inicial);
            q.ParamByName(QStringLiteral("FINAL")).SetAsDate(c.r.Final);
        }
        linhas = 0;
        for (q.Open(); !q.Eof(); q.Next()) {
            if (++linhas == 1) {
                situacao = q.Fields(0).AsString().trimmed().toUpper();
                modelo = q.Fields(1).AsInteger();
            }
        }
        q.Close();
    };
    int linhas = 0, modelo = 0;
    QString situacao;
    ler(true, linhas, situacao, modelo);
    // With two coupons for one ECF and COO the first row's situation might belong to the other
    // sale, so the row is refused rather than judged by it.
    if (linhas > 1) {
        Recusar(
            QStringLiteral("Mais de um cupom no PDV para o mesmo ECF/COO no periodo; situacao "
                           "ambigua, registros preservados."));
    }
    // A sale the terminal holds under a date outside the period is still a known sale. Only when
    // this wider read is empty too does the row count as absent, and the search then still runs.
    if (linhas == 0) {
        ler(false, linhas, situacao, modelo);
        if (linhas > 1) {
            Recusar(
                QStringLiteral("Mais de um cupom no PDV para o mesmo ECF/COO; situacao "
                               "ambigua, registros preservados."));
        }
        if (linhas == 0) {
            c.ausente = true;
            return false;
        }
    }
    // Letters other than F and C, an empty situation included, set the sale aside; the candidate
    // search filters by the same two letters.
    if (situacao != QLatin1String("F") && situacao != QLatin1String("C")) {
        mensagem = QStringLiteral("Cupom ignorado pela situacao no PDV: \"") + situacao +
                   QStringLiteral("\"; preservado integralmente, sem validacao ou geracao.");
        return true;
    }
    // 55 is the NF-e and 65 the NFC-e; a coupon with another model number is not a fiscal document
    // of these kinds and is set aside.
    if (modelo == 55 || modelo == 65) {
        c.Log("PDV_SITUACAO", QStringLiteral("ID %1; ECF=%2; COO=%3; situacao=\"%4\"; modelo=%5")
                                  .arg(c.id)
                                  .arg(c.ecf)
                                  .arg(c.Coo())
                                  .arg(situacao)
                                  .arg(modelo));
        return false;
    }
    mensagem = QStringLiteral("Cupom nao fiscal no PDV: modelo ") + QString::number(modelo) +
               QStringLiteral("; preservado integralmente, sem validacao ou geracao.");
    return true;
}

// Confirms that three records tell the same sale: the terminal's tables, the back office's tables
// and the candidate XML. Each side becomes one text of lines with four decimals, so a comparison
// of strings covers products, quantities, prices and totals at once. Cancelled items are left out
// on both database sides. Payments are compared between the two databases here; those of the XML
// were already compared through AssinaturaComercial.
bool ConferirVendaNoPDV(const Chamada& c, const dfe::nfe::TNFe& candidata,
                        const QDateTime& dataCandidata) {
    TConsulta consultaTI(
        c.cache->consultas, c.r.PDV,
        QStringLiteral(
            "SELECT ID_PRODUTO,CAST(QUANTIDADE AS NUMERIC(18,4)) AS QTD,CAST(VL_UNITARIO AS "
            "NUMERIC(18,4)) AS UNITARIO,CAST(VL_TOTAL AS NUMERIC(18,4)) AS TOTAL FROM "
            "TB_CUPOM_ITEM "
            "WHERE ECF=:ECF AND DT_EMISSAO=:DATA AND CANCELADO='N' ORDER BY ID_PRODUTO,QUANTIDADE,"
            "VL_UNITARIO,VL_TOTAL"),
        kTempoMs);
    Query& ti = *consultaTI;
    ti.ParamByName(QStringLiteral("ECF")).SetAsInteger(c.ecf);
    // The terminal's items and payments have no coupon id in these queries: ECF plus the exact
    // moment of the sale is what ties them to it. A date without its time would find nothing or
    // another sale.
    ti.ParamByName(QStringLiteral("DATA")).SetAsDateTime(dataCandidata);
    const QString itensPdv = ListaItens(ti);
    TConsulta consultaTP(
        c.cache->consultas, c.r.PDV,
        QStringLiteral(
            "SELECT ID_FINALIZADORA,CAST(VL_LIQUIDO AS NUMERIC(18,4)) AS VALOR,CAST(VL_TROCO AS "
            "NUMERIC(18,4)) AS TROCO FROM TB_CUPOM_FINALIZADORA WHERE ECF=:ECF AND "
            "DT_EMISSAO=:DATA "
            "ORDER BY ID_FINALIZADORA,VL_LIQUIDO,VL_TROCO"),
        kTempoMs);
    Query& tp = *consultaTP;
    tp.ParamByName(QStringLiteral("ECF")).SetAsInteger(c.ecf);
    tp.ParamByName(QStringLiteral("DATA")).SetAsDateTime(dataCandidata);
    const QString pagamentosPdv = ListaPagamentos(tp);
    TConsulta consultaBI(
        c.cache->consultas, c.r.Retaguarda,
        QStringLiteral(
            "SELECT CFI_IDPRODUTO,CAST(CFI_QUANTIDADE AS NUMERIC(18,4)) AS "
            "QTD,CAST(CFI_VLRUNITARIO "
            "AS NUMERIC(18,4)) AS UNITARIO,CAST(CFI_VLRTOTAL AS NUMERIC(18,4)) AS TOTAL FROM "
            "TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL=:ID AND CFI_CANCELADO='N' ORDER BY "
            "CFI_IDPRODUTO,"
            "CFI_QUANTIDADE,CFI_VLRUNITARIO,CFI_VLRTOTAL"));
    Query& bi = *consultaBI;
    bi.ParamByName(QStringLiteral("ID")).SetAsInteger(c.id);
    const QString itensRetaguarda = ListaItens(bi);
    TConsulta consultaBP(
        c.cache->consultas, c.r.Retaguarda,
        QStringLiteral(
            "SELECT CFF_IDFINALIZADORA,CAST(CFF_VALOR AS NUMERIC(18,4)) AS VALOR,CAST(CFF_TROCO AS "
            "NUMERIC(18,4)) AS TROCO FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL=:ID ORDER "
            "BY "
            "CFF_IDFINALIZADORA,CFF_VALOR,CFF_TROCO"));
    Query& bp = *consultaBP;
    bp.ParamByName(QStringLiteral("ID")).SetAsInteger(c.id);
    const QString pagamentosRetaguarda = ListaPagamentos(bp);
    QStringList xml;
    for (int i = 0; i < candidata.Det.Count(); ++i) {
        const auto& p = candidata.Det.Items(i).Prod;
        // The tables keep one total per item, so the XML's gross value is brought to the same
        // basis: 10.00 less 1.00 discount plus 0.50 of other charges is 9.50, written with four
        // decimals.
        xml << p.cProd + QLatin1Char(';') + Numero(p.qCom, 4) + QLatin1Char(';') +
                   Numero(p.vUnCom, 4) + QLatin1Char(';') + Numero(p.vProd - p.vDesc + p.vOutro, 4);
    }
    // Sorted as text, as ListaItens does, otherwise the same items in another order would count as
    // a difference.
    std::sort(xml.begin(), xml.end());
    QString itensXml;
    for (const QString& l : xml) {
        itensXml += l + QLatin1Char('|');
    }
    const bool itensIguais = itensPdv == itensRetaguarda;
    const bool pagamentosIguais = pagamentosPdv == pagamentosRetaguarda;
    c.Log("PDV_XML_ITENS", QStringLiteral("ID %1; itens XML correspondem aos registros=%2")
                               .arg(c.id)
                               .arg(TextoLogico(itensXml == itensRetaguarda)));
    c.Log("PDV_VENDA_CONFERENCIA",
          QStringLiteral("ID %1; COO=%2; itens iguais=%3; finalizadoras/valores/troco iguais=%4")
              .arg(c.id)
              .arg(c.Coo())
              .arg(TextoLogico(itensIguais), TextoLogico(pagamentosIguais)));
    // Two empty lists would be equal and prove nothing, so the terminal must have at least one
    // item and one payment.
    return !itensPdv.isEmpty() && !pagamentosPdv.isEmpty() && itensIguais &&
           itensXml == itensRetaguarda && pagamentosIguais;
}

// Decides whether a candidate may replace the row's XML, from the cheap checks to the costly ones:
// identification, authorisation, totals, document validation, COO and CCF, commercial content, and
// last the queries of ConferirVendaNoPDV. A candidate that fails identification or authorisation
// leaves c.motivo as it was and shows only in the log; the later refusals put their reason there.
bool CandidatoAceitavel(Chamada& c, dfe::nfe::TFxNFe& leitor, const QString& chaveLinhaPdv,
                        const QVariant& cooCandidato, const QDateTime& dataCandidata) {
    const dfe::nfe::TNFe* nota = NotaUnicaRecuperacao(leitor);
    if (!nota) {
        return false;
    }
    const QString chaveNota = leitor.NotasFiscais().Items(0).NumID();
    // The same sale means an equal, positive COO and the same moment, time included. Without the
    // identity columns it is false for each candidate.
    const bool mesmaVenda = c.identidade && c.Coo() > 0 && !cooCandidato.isNull() &&
                            cooCandidato.toLongLong() == c.Coo() && dataCandidata == c.dataLocal;
    // A candidate may carry another number or series than the local XML if it is the same sale,
    // which is what lets the third criterion find a renumbered note. Model, issuer, environment
    // and day of issue must agree either way.
    const bool identificacao =
        nota->Ide.modelo == 65 &&
        ((nota->Ide.nNF == c.numeroXml && nota->Ide.serie == c.serieXml) || mesmaVenda) &&
        nota->Emit.CNPJCPF == c.r.CNPJ && Ambiente(*nota) == c.ambienteXml &&
        DataEmissao(*nota) == c.emissaoXml;
    // Text that is not a number becomes 0 and fails the status test below.
    const int cStat = nota->procNFe.cStat.trimmed().toInt();
    // 100 is an authorised note and 150 one authorised after the deadline; other statuses are not
    // taken. The key in the protocol must be the key of the note. An empty key column on the
    // terminal's row does not count against the XML, but a filled one must match.
    const bool autorizacao =
        identificacao && ChaveValida(chaveNota) && nota->procNFe.chDFe == chaveNota &&
        (dfe::TipoAmbienteToStr(nota->procNFe.tpAmb) == QLatin1String("2") ? 1 : 0) ==
            c.ambienteXml &&
        (cStat == 100 || cStat == 150) && !nota->procNFe.nProt.trimmed().isEmpty() &&
        nota->procNFe.dhRecbto.isValid() && !nota->signature.SignatureValue.trimmed().isEmpty() &&
        !nota->signature.DigestValue.trimmed().isEmpty() &&
        (chaveLinhaPdv.isEmpty() || chaveLinhaPdv == chaveNota);
    c.Log("PDV_XML_IDENTIFICACAO",
          QStringLiteral("ID %1; chave XML %2; numero=%3; serie=%4; ambiente=%5; data=%6; status "
                         "XML=%7; protocolo=%8; identificacao/autorizacao compativel=%9")
              .arg(c.id)
              .arg(chaveNota)
              .arg(nota->Ide.nNF)
              .arg(nota->Ide.serie)
              .arg(Ambiente(*nota) + 1)
              .arg(platform::base::TDateTimeToDateTime(nota->Ide.dEmi)
                       .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
              .arg(cStat)
              .arg(nota->procNFe.nProt.trimmed(), TextoLogico(autorizacao)));
    if (!autorizacao) {
        return false;
    }
    const Currency vNF = nota->Total.ICMSTot.vNF;
    // The candidate's total must agree with both the local XML and the sum of the row's items. The
    // check is left out only when ValidarTotal is off and the candidate has the row's own key;
    // with a different key it is made even with the option off.
    if (!(!c.r.ValidarTotal && chaveNota == c.chaveLocal) &&
        (!ValoresEquivalentes(vNF, c.totalXml) || !ValoresEquivalentes(vNF, c.totalItens))) {
        c.motivo = QStringLiteral(
                       "Numero/serie encontrado no PDV, mas os valores divergem: itens "
                       "retaguarda %1; XML local %2; XML PDV %3. Registro preservado.")
                       .arg(Numero(c.totalItens, 2), Numero(c.totalXml, 2), Numero(vNF, 2));
        return false;
    }
    // The reason left by an earlier candidate no longer applies once this one has passed the
    // totals; the steps below write their own.
    c.motivo.clear();
    QString falha;
    if (!ValidarDocumentoFiscal(leitor, chaveNota, c.r.CNPJ, falha, c.ambienteXml)) {
        c.motivo = falha;
        return false;
    }
    // Where the identity can be checked, equal number and series are not enough: a note of another
    // COO or moment is refused. Where the columns are missing, this step is skipped and number and
    // series have to do.
    if (c.identidade && !mesmaVenda) {
        c.motivo = QStringLiteral("Candidato pertence a outro COO ou data de venda; preservado.");
        return false;
    }
    // 0 means that the text names no COO, and a note is not refused for that; only a number that
    // contradicts the sale counts.
    const int cooXml = NumeroNoInfCpl(*nota, QStringLiteral("COO"));
    if (mesmaVenda && cooXml > 0 && cooXml != c.Coo()) {
        c.motivo = QStringLiteral("COO informado no XML do PDV difere da venda; preservado.");
        return false;
    }
    const int ccf = NumeroNoInfCpl(*nota, QStringLiteral("CCF"));
    if (c.ccfLocal > 0 && ccf > 0 && ccf != c.ccfLocal) {
        c.motivo = QStringLiteral("CCF do XML candidato difere da venda original; preservado.");
        return false;
    }
    // The row's XML is the witness of what was sold, so a recovered one may differ from it in key,
    // protocol or number, but not in goods, values or payments.
    if (AssinaturaComercial(*nota) != c.assinaturaLocal) {
        c.motivo = QStringLiteral(
            "Produtos, quantidades, valores ou pagamentos do XML diferem da "
            "venda original; preservado.");
        return false;
    }
    // Left for the end because it runs four queries, two on each database.
    if (mesmaVenda && !ConferirVendaNoPDV(c, *nota, dataCandidata)) {
        c.motivo = QStringLiteral(
            "Itens ou finalizadoras do PDV diferem dos registros da venda no "
            "retaguarda; preservado.");
        return false;
    }
    return true;
}

}  // namespace

// Empties the reader before anything else, so that empty, oversized or unreadable text never
// leaves the previous row's note behind to be taken for this one. It returns false for empty or
// too long text and when no note results; a raise from the parser reaches the caller.
bool CarregarXMLRecuperacao(dfe::nfe::TFxNFe& nfe, const QByteArray& xml) {
    nfe.NotasFiscais().Clear();
    const QString texto = QString::fromUtf8(xml).trimmed();
    // Measured in QString characters after trimming, not in the bytes of the column.
    if (texto.isEmpty() || texto.size() > kTamanhoMaximoXML) {
        return false;
    }
    nfe.NotasFiscais().LoadFromString(texto, false);
    return nfe.NotasFiscais().Count() > 0;
}

// The pointer goes into the reader and is good only until that reader is cleared or loaded again.
// Several notes give null like none does, since there would be no telling which one is the sale.
const dfe::nfe::TNFe* NotaUnicaRecuperacao(dfe::nfe::TFxNFe& nfe) {
    return nfe.NotasFiscais().Count() == 1 ? &nfe.NotasFiscais().Items(0).NFe() : nullptr;
}

// Turns the commercial content into one text, so that two notes agree when the texts are equal.
// Sorting makes the order of items and payments irrelevant, while a repeated item stays as a
// repeated line and still counts. Product 7, two units at 3.50, gives "ITEM
// 7;2.0000;3.5000000000;7.00;0.00;0.00" with the decimal point. Key, number, series and protocol
// stay out on purpose of the comparison, as they may change in a recovery.
QString AssinaturaComercial(const dfe::nfe::TNFe& nota) {
    QStringList linhas;
    for (int i = 0; i < nota.Det.Count(); ++i) {
        const auto& p = nota.Det.Items(i).Prod;
        linhas << QStringLiteral("ITEM ") + p.cProd + QLatin1Char(';') + Numero(p.qCom, 4) +
                      QLatin1Char(';') + Numero(p.vUnCom, 10) + QLatin1Char(';') +
                      Numero(p.vProd, 2) + QLatin1Char(';') + Numero(p.vDesc, 2) +
                      QLatin1Char(';') + Numero(p.vOutro, 2);
    }
    for (int i = 0; i < nota.pag.Count(); ++i) {
        const auto& pag = nota.pag.Items(i);
        // The payment type goes in as its enumerator's number; the text is compared within one run
        // and is not meant to be stored.
        linhas << QStringLiteral("PAG %1;").arg(static_cast<int>(pag.tPag)) + Numero(pag.vPag, 2);
    }
    linhas << QStringLiteral("TROCO ") + Numero(nota.pag.vTroco, 2);
    std::sort(linhas.begin(), linhas.end());
    return linhas.join(QLatin1Char('\n'));
}

// Reads the number after "nome:" in the note's free text. The word boundary keeps the name from
// matching the tail of a longer word, and the first match wins: "COO: 001234" gives 1234. A
// missing name and digits too large for an int both give 0, which the callers treat as not
// informed.
int NumeroNoInfCpl(const dfe::nfe::TNFe& nota, const QString& nome) {
    const QRegularExpression padrao(QStringLiteral("\\b") + QRegularExpression::escape(nome) +
                                    QStringLiteral(":\\s*([0-9]+)"));
    const auto m = padrao.match(nota.InfAdic.infCpl);
    if (!m.hasMatch()) {
        return 0;
    }
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : 0;
}

// Handles one row. True comes only after the update with the recovered XML. False comes with
// mensagem filled: the row was set aside, kept as it is, or, when absent on the terminal and not
// known to SEFAZ, had its model, number and series zeroed. Doubtful cases raise EExportadorXML,
// and mensagem is then still empty.
bool RecuperarXMLDoPDV(const TRecuperacaoPDV& r, qint64 id, QString& mensagem) {
    mensagem.clear();
    Chamada c(r, id);
    const QString cupom = QStringLiteral("TBCUPOMFISCAL");
    // A call without a shared cache gets its own. It is declared ahead of the statements because
    // TConsulta refers to queries the cache owns, and locals are destroyed in reverse order.
    std::unique_ptr<TCacheBuscaPDV, TCacheBuscaPDVDeleter> proprio;
    TCacheBuscaPDV* cache = r.Cache;
    if (!cache) {
        proprio = NovoCacheBuscaPDV();
        cache = proprio.get();
    }
    c.cache = cache;
    // ExigirCampos names the columns that the statements below use outright; the ContemCampos
    // results merely switch the optional searches and checks on or off, so an older database
    // structure can still be searched by key, number and series.
    if (!cache->estrutura) {
        ExigirCampos(r.Retaguarda, cupom,
                     {"CUF_IDCPFISCAL", "CUF_ECF", "CUF_DTEMISSAO", "DFE_MODELO", "DFE_CHAVE",
                      "DFE_NUMERO", "DFE_SERIE", "DFE_XML", "DFE_STATUS", "DFE_STATUS_MSG",
                      "DFE_PROTOCOLO", "DFE_DTHRPROTOCOLO"});
        ExigirCampos(r.Retaguarda, QStringLiteral("TBCUPOMFISCALITEM"),
                     {"CFI_IDCPFISCAL", "CFI_VLRTOTAL", "CFI_CANCELADO"});
        ExigirCampos(r.PDV, QStringLiteral("TB_CUPOM"),
                     {"DFE_CHAVE", "DFE_XML", "DFE_MODELO", "DFE_NUMERO", "DFE_SERIE"});
        // One catalogue read per table.
        const QSet<QString> retCupom = CamposDaTabela(r.Retaguarda, cupom);
        const QSet<QString> retItem =
            CamposDaTabela(r.Retaguarda, QStringLiteral("TBCUPOMFISCALITEM"));
        const QSet<QString> retPagamento =
            CamposDaTabela(r.Retaguarda, QStringLiteral("TBCUPOMFISCALFINALIZADORA"));
        const QSet<QString> pdvCupom = CamposDaTabela(r.PDV, QStringLiteral("TB_CUPOM"));
        const QSet<QString> pdvItem = CamposDaTabela(r.PDV, QStringLiteral("TB_CUPOM_ITEM"));
        const QSet<QString> pdvPagamento =
            CamposDaTabela(r.PDV, QStringLiteral("TB_CUPOM_FINALIZADORA"));
        const bool cooLocalExisteCalc = retCupom.contains(QStringLiteral("CUF_COOCUPOM"));
        // Identity covers the columns that ConferirVendaNoPDV reads on both sides as well as COO
        // and date, because a candidate taken as the same sale goes through that comparison.
        c.identidade =
            ContemCampos(retCupom, {"CUF_COOCUPOM", "CUF_DTEMISSAO"}) &&
            ContemCampos(retItem, {"CFI_IDCPFISCAL", "CFI_IDPRODUTO", "CFI_QUANTIDADE",
                                   "CFI_VLRUNITARIO", "CFI_VLRTOTAL", "CFI_CANCELADO"}) &&
            ContemCampos(retPagamento,
                         {"CFF_IDCPFISCAL", "CFF_IDFINALIZADORA", "CFF_VALOR", "CFF_TROCO"}) &&
            ContemCampos(pdvCupom, {"ECF", "COO", "DT_EMISSAO"}) &&
            ContemCampos(pdvItem, {"ECF", "DT_EMISSAO", "ID_PRODUTO", "QUANTIDADE", "VL_UNITARIO",
                                   "VL_TOTAL", "CANCELADO"}) &&
            ContemCampos(pdvPagamento,
                         {"ECF", "DT_EMISSAO", "ID_FINALIZADORA", "VL_LIQUIDO", "VL_TROCO"});
        // Needs fewer columns than the identity, so the situation can be checked even where the
        // items cannot be compared.
        c.situacao = ContemCampos(retCupom, {"CUF_COOCUPOM", "CUF_DTEMISSAO"}) &&
                     ContemCampos(pdvCupom, {"ECF", "COO", "DT_EMISSAO", "SITUACAO"});
        c.pdvSituacao = pdvCupom.contains(QStringLiteral("SITUACAO"));
        c.pdvEcf = pdvCupom.contains(QStringLiteral("ECF"));
        cache->identidade = c.identidade;
        cache->situacao = c.situacao;
        cache->pdvSituacao = c.pdvSituacao;
        cache->pdvEcf = c.pdvEcf;
        cache->cooLocalExiste = cooLocalExisteCalc;
        // Set last: if a step above raises, the next row looks the structure up again instead of
        // trusting half-filled flags.
        cache->estrutura = true;
    }
    c.identidade = cache->identidade;
    c.situacao = cache->situacao;
    c.pdvSituacao = cache->pdvSituacao;
    c.pdvEcf = cache->pdvEcf;
    const bool cooLocalExiste = cache->cooLocalExiste;
    if (!c.situacao) {
        c.Log("PDV_SITUACAO",
              QStringLiteral("ID %1; faltam campos de identidade/situacao; situacao nao "
                             "identificada.")
                  .arg(id));
    }
    // Covers the back-office reads from here to Encerrar. When a refusal or an early return leaves
    // the function first, its destructor rolls the transaction back.
    TLeituraRetaguarda leitura(r.Retaguarda);
    {
        // The fields are read by position further down, so a missing COO column is replaced by a
        // null in the same place instead of being left out. TOTAL_ITENS sums the items that are
        // not cancelled and is 0 when there are none.
        TConsulta consulta(
            cache->consultas, r.Retaguarda,
            QStringLiteral("SELECT ") +
                (cooLocalExiste ? QStringLiteral("C.CUF_COOCUPOM")
                                : QStringLiteral("CAST(NULL AS INTEGER)")) +
                QStringLiteral(
                    " AS COO_LOCAL,C.CUF_DTEMISSAO AS DATA_LOCAL,C.CUF_ECF,C.DFE_CHAVE,C.DFE_XML,"
                    "C.DFE_NUMERO,C.DFE_SERIE,(SELECT COALESCE(SUM(I.CFI_VLRTOTAL),0) FROM "
                    "TBCUPOMFISCALITEM I WHERE I.CFI_IDCPFISCAL=C.CUF_IDCPFISCAL AND "
                    "I.CFI_CANCELADO='N') AS TOTAL_ITENS FROM TBCUPOMFISCAL C WHERE "
                    "C.CUF_IDCPFISCAL=:ID AND C.DFE_MODELO=65 AND CAST(C.CUF_DTEMISSAO AS DATE) "
                    "BETWEEN :INICIAL AND :FINAL"));
        Query& q = *consulta;
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(r.Inicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(r.Final);
        q.Open();
        // The query also asks for model 65, so a row whose model was zeroed by an earlier run ends
        // here as well.
        if (q.Eof()) {
            Recusar(QStringLiteral("Registro fora do periodo selecionado ou nao localizado."));
        }
        c.cooLocal = q.Fields(0).Value();
        c.dataLocal = q.Fields(1).AsDateTime();
        c.ecf = q.Fields(2).AsInteger();
        c.chaveLida = q.Fields(3).Value();
        c.chaveLocal = q.Fields(3).AsString().trimmed();
        // The null has to be kept apart from an empty value: the updates compare this with the
        // column, and an empty value would not match a null one.
        c.xmlLido = q.Fields(4).IsNull() ? QVariant() : QVariant(q.Fields(4).AsBytes());
        c.xmlLocal = q.Fields(4).AsBytes();
        c.numeroLinha = q.Fields(5).Value();
        c.serieLinha = q.Fields(6).Value();
        c.totalItens = q.Fields(7).AsCurrency();
        q.Close();
    }
    // Comes before the local XML is looked at, so a sale the terminal sets aside is not refused
    // for a missing or broken XML.
    if (VerificarSituacaoNoPDV(c, mensagem)) {
        return false;
    }
    c.Log("PDV_INICIO", QStringLiteral("ID retaguarda %1; periodo %2 a %3; validacao_total=%4")
                            .arg(id)
                            .arg(platform::base::DateToText(r.Inicial),
                                 platform::base::DateToText(r.Final), TextoLogico(r.ValidarTotal)));
    if (!c.identidade) {
        c.Log("PDV_ESTRUTURA",
              QStringLiteral("ID %1; busca por identidade da venda indisponivel: faltam campos "
                             "confirmados de COO/data/itens/finalizadoras. Mantidas buscas "
                             "anteriores.")
                  .arg(id));
    }
    dfe::nfe::TFxNFe& local = cache->local;
    dfe::nfe::TFxNFe& candidato = cache->candidato;
    dfe::nfe::TFxNFe& achado = cache->achado;
    for (auto* leitor : {&local, &candidato, &achado}) {
        leitor->Configuracoes().Geral().ValidarDigest = false;
        // The readers serve row after row; a note left from the one before would be taken for this
        // sale.
        leitor->NotasFiscais().Clear();
    }
    // A parser error is turned into an empty reader, so broken XML ends in the refusal below, with
    // its clear text, like missing XML does.
    try {
        CarregarXMLRecuperacao(local, c.xmlLocal);
    } catch (const std::exception&) {
        local.NotasFiscais().Clear();
    }
    const dfe::nfe::TNFe* notaLocal = NotaUnicaRecuperacao(local);
    if (!notaLocal) {
        Recusar(QStringLiteral("XML local nao permite identificar a nota para busca alternativa."));
    }
    // Candidates are measured against this note, so a note of another issuer or model would steer
    // the whole search to the wrong sale.
    if (notaLocal->Ide.modelo != 65 || notaLocal->Emit.CNPJCPF != r.CNPJ) {
        Recusar(QStringLiteral("XML local de outro emitente ou modelo."));
    }
    c.numeroXml = notaLocal->Ide.nNF;
    c.serieXml = notaLocal->Ide.serie;
    c.ambienteXml = Ambiente(*notaLocal);
    c.emissaoXml = DataEmissao(*notaLocal);
    c.chaveXml = local.NotasFiscais().Items(0).NumID();
    c.totalXml = notaLocal->Total.ICMSTot.vNF;
    c.assinaturaLocal = AssinaturaComercial(*notaLocal);
    c.ccfLocal = NumeroNoInfCpl(*notaLocal, QStringLiteral("CCF"));
    // Series 0 is valid, number 0 is not.
    if (c.numeroXml < 1 || c.serieXml < 0) {
        Recusar(QStringLiteral("Numero/serie nao identificados no XML local."));
    }
    // Nothing to recover when the XML has a protocol and its key, number and series are those in
    // the row's columns. One difference is enough to go on: a row with number 120 whose XML says
    // 121 is searched even though the XML has its protocol.
    if (!notaLocal->procNFe.nProt.trimmed().isEmpty() && c.chaveXml == c.chaveLocal &&
        !c.numeroLinha.isNull() && c.numeroLinha.toInt() == c.numeroXml && !c.serieLinha.isNull() &&
        c.serieLinha.toInt() == c.serieXml) {
        mensagem = QStringLiteral(
            "Registro ja possui XML com protocolo e identificacao correspondente; preservado.");
        c.Log("PDV_PRESERVADO", QStringLiteral("ID %1; ").arg(id) + mensagem);
        return false;
    }

    // Key and XML are fields 0 and 1; COO and date follow as 2 and 3 only with the identity
    // columns, and the loop reads them under the same condition. Changing the list here means
    // changing the reads there.
    const QString base = QStringLiteral("SELECT DFE_CHAVE,DFE_XML") +
                         (c.identidade ? QStringLiteral(",COO,DT_EMISSAO") : QString()) +
                         QStringLiteral(" FROM TB_CUPOM WHERE DFE_MODELO=65") +
                         (c.pdvSituacao ? QStringLiteral(" AND SITUACAO IN ('F','C')") : QString());
    const QString filtro = c.pdvEcf ? QStringLiteral(" AND ECF=:PDV") : QString();
    QByteArray xmlAchado;
    QString chaveAchada;
    // From the surest criterion to the loosest: 0 is the key, 1 number and series, 2 COO and
    // moment. The test on xmlAchado stops only between criteria; within one, the rows are read to
    // the end so that a second, different XML is noticed.
    for (int criterio = 0; criterio < 3 && xmlAchado.isEmpty(); ++criterio) {
        QString sql = base;
        QString busca;
        if (criterio == 0) {
            sql += QStringLiteral(" AND DFE_CHAVE=:CHAVE");
            busca = QStringLiteral("ID %1; PDV %2; criterio CHAVE=%3")
                        .arg(id)
                        .arg(c.ecf)
                        .arg(c.chaveLocal);
        } else if (criterio == 1) {
            sql += QStringLiteral(" AND DFE_NUMERO=:NUMERO AND DFE_SERIE=:SERIE");
            busca = QStringLiteral("ID %1; PDV %2; alternativa NUMERO=%3; SERIE=%4; MODELO=65")
                        .arg(id)
                        .arg(c.ecf)
                        .arg(c.numeroXml)
                        .arg(c.serieXml);
        } else {
            // This is the last criterion, so leaving the loop skips nothing else.
            if (!c.identidade || c.Coo() < 1) {
                break;
            }
            sql += QStringLiteral(" AND COO=:COO AND DT_EMISSAO=:DATA");
            busca = QStringLiteral("ID %1; identidade ECF=%2; COO=%3; DATA=%4")
                        .arg(id)
                        .arg(c.ecf)
                        .arg(c.Coo())
                        .arg(c.dataLocal.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        }
        sql += filtro;
        c.Log("PDV_BUSCA", busca);
        // The text depends on the criterion and the structure flags alone, with the values as
        // parameters, so the next row finds the same statement prepared.
        TConsulta consulta(cache->consultas, r.PDV, sql, kTempoMs);
        Query& q = *consulta;
        if (criterio == 0) {
            q.ParamByName(QStringLiteral("CHAVE")).SetAsString(c.chaveLocal);
        } else if (criterio == 1) {
            q.ParamByName(QStringLiteral("NUMERO")).SetAsInteger(c.numeroXml);
            q.ParamByName(QStringLiteral("SERIE")).SetAsInteger(c.serieXml);
        } else {
            q.ParamByName(QStringLiteral("COO")).SetAsInteger(c.Coo());
            q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(c.dataLocal);
        }
        // The parameter exists only when filtro was added; both follow the same flag.
        if (c.pdvEcf) {
            q.ParamByName(QStringLiteral("PDV")).SetAsInteger(c.ecf);
        }
        q.Open();
        if (q.Eof()) {
            c.Log("PDV_BUSCA", QStringLiteral("Nenhum registro encontrado por este criterio."));
        }
        for (; !q.Eof(); q.Next()) {
            // The terminal holds the row's key after all, even if under another COO or without a
            // usable XML, so the sale is not absent and the log speaks again. A hit by the other
            // criteria does not take the absence back unless its XML is accepted.
            if (criterio == 0) {
                c.ausente = false;
            }
            const QString chavePdv = q.Fields(0).AsString().trimmed();
            const QByteArray xmlPdv = q.Fields(1).AsBytes();
            const QVariant cooPdv = c.identidade ? q.Fields(2).Value() : QVariant();
            const QDateTime dataPdv = c.identidade ? q.Fields(3).AsDateTime() : QDateTime();
            c.Log("PDV_CANDIDATO", QStringLiteral("ID %1; chave PDV %2; avaliando autorizacao e "
                                                  "compatibilidade do XML.")
                                       .arg(id)
                                       .arg(chavePdv));
            // The reason is kept for the final message, and the other rows and criteria still get
            // their turn.
            if (QString::fromUtf8(xmlPdv).trimmed().isEmpty()) {
                c.motivo = QStringLiteral(
                    "Cupom encontrado no PDV sem XML; nao ha XML autorizado "
                    "para recuperar.");
                c.Log("PDV_XML_AUSENTE",
                      QStringLiteral("ID %1; criterio=%2; ").arg(id).arg(criterio) + c.motivo);
                continue;
            }
            // A candidate that cannot be parsed is logged and the reader emptied;
            // CandidatoAceitavel then finds no note and turns it down, without ending the search.
            try {
                CarregarXMLRecuperacao(candidato, xmlPdv);
            } catch (const std::exception& e) {
                c.Log("PDV_XML_INVALIDO", MensagemDe(e));
                candidato.NotasFiscais().Clear();
            }
            if (!c.ausente) {
                CompararXMLDiagnostico(QString::fromUtf8(c.xmlLocal), QString::fromUtf8(xmlPdv), id,
                                       0);
            }
            if (CandidatoAceitavel(c, candidato, chavePdv, cooPdv, dataPdv)) {
                const QString chaveNota = candidato.NotasFiscais().Items(0).NumID();
                // The first accepted XML is kept and each later one compared with it. A second row
                // with the same key and the same bytes changes nothing; another key, or the same
                // key with other bytes, raises, because choosing between them would be a guess.
                if (xmlAchado.isEmpty()) {
                    xmlAchado = xmlPdv;
                    chaveAchada = chaveNota;
                } else if (chaveNota != chaveAchada || xmlPdv != xmlAchado) {
                    Recusar(
                        QStringLiteral("Mais de um XML autorizado no PDV para numero/serie; "
                                       "nenhum registro alterado."));
                }
            }
        }
        q.Close();
    }

    // SEFAZ's answer may take long and the update needs a transaction that can write, so the
    // read-only one ends here.
    leitura.Encerrar();
    if (!xmlAchado.isEmpty()) {
        // An accepted XML proves that the terminal has the sale; the log lines of the recovery
        // must not be muted.
        c.ausente = false;
        {
            // Looks for another NFC-e row that already has the recovered key. Writing it here too
            // would give two rows one fiscal document, so both are left alone, the diagnosis is
            // written and the row is refused.
            Query q(r.Retaguarda);
            q.SetSQL(
                QStringLiteral("SELECT COUNT(*) FROM TBCUPOMFISCAL WHERE DFE_MODELO=65 AND "
                               "DFE_CHAVE=:CHAVE AND CUF_IDCPFISCAL<>:ID"));
            q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chaveAchada);
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
            q.Open();
            const int outros = q.Fields(0).AsInteger();
            q.Close();
            if (outros > 0) {
                DiagnosticarChaveExistente(r.Retaguarda, chaveAchada, QString::fromUtf8(xmlAchado),
                                           r.Inicial, r.Final, id);
                Recusar(
                    QStringLiteral("Chave autorizada do PDV ja existe em outro registro do "
                                   "retaguarda; registros preservados para conferencia."));
            }
        }
        // The candidate reader may hold a later row by now, so the accepted bytes are parsed again
        // in a reader of their own. They have passed as a single note, hence the direct use of
        // item 0.
        CarregarXMLRecuperacao(achado, xmlAchado);
        const dfe::nfe::TNFe& nota = achado.NotasFiscais().Items(0).NFe();
        const QString protocolo = nota.procNFe.nProt.trimmed();
        // Without a Confirmador the step is skipped; with one, a negative answer stops the
        // recovery before anything is written.
        if (r.Confirmador && !r.Confirmador(chaveAchada, protocolo)) {
            Recusar(
                QStringLiteral("SEFAZ nao confirmou a chave e protocolo do XML recuperado; "
                               "registro preservado."));
        }
        TComandoCorrecao comando;
        // The WHERE finds the row only if key and XML are still as they were read, since time has
        // passed and the read transaction is over. IS NOT DISTINCT FROM takes two nulls as equal,
        // where a plain equals sign would never match a row whose key or XML is null.
        comando.SQL = QStringLiteral(
            "UPDATE TBCUPOMFISCAL SET DFE_CHAVE=:CORRETA,DFE_NUMERO=:NUMERO,DFE_SERIE=:SERIE,"
            "DFE_PROTOCOLO=:PROTOCOLO,DFE_DTHRPROTOCOLO=:DATA,DFE_STATUS=:STATUS,DFE_STATUS_MSG="
            ":MOTIVO,DFE_XML=:XML WHERE CUF_IDCPFISCAL=:ID AND DFE_CHAVE IS NOT DISTINCT FROM "
            ":ANTIGA AND DFE_XML IS NOT DISTINCT FROM :XML_ANTERIOR AND CAST(CUF_DTEMISSAO AS "
            "DATE) BETWEEN :INICIAL AND :FINAL");
        comando.Parametros = {
            {"CORRETA", chaveAchada},
            {"NUMERO", nota.Ide.nNF},
            {"SERIE", nota.Ide.serie},
            {"PROTOCOLO", protocolo},
            {"DATA", nota.procNFe.dhRecbto},
            {"STATUS", nota.procNFe.cStat.trimmed().toInt()},
            {"MOTIVO", nota.procNFe.xMotivo.left(255)},
            {"XML", xmlAchado},
            {"ANTIGA", c.chaveLida.isNull() ? QVariant() : QVariant(c.chaveLocal)},
            {"XML_ANTERIOR", c.xmlLido},
            {"INICIAL", r.Inicial},
            {"FINAL", r.Final},
            {"ID", id}};
        c.Log("PDV_RECUPERACAO",
              QStringLiteral("ID %1; origem=XML autorizado no PDV; chave anterior %2; nova chave "
                             "%3; atualizacao preparada para gravacao atomica.")
                  .arg(id)
                  .arg(c.chaveLocal, chaveAchada));
        // The message and the return of true come after this call, so a raise from it does not
        // leave a recovery reported.
        ExecutarCorrecaoAuditada(r.Retaguarda, comando, QStringLiteral("IMPORTAR_XML_PDV"),
                                 QStringLiteral("XML autorizado no PDV; chave anterior ") +
                                     c.chaveLocal + QStringLiteral("; chave correta ") +
                                     chaveAchada,
                                 id);
        mensagem = QStringLiteral(
                       "XML autorizado recuperado do PDV; chave %1 -> %2; numero %3; "
                       "serie %4; protocolo %5")
                       .arg(c.chaveLocal, chaveAchada)
                       .arg(nota.Ide.nNF)
                       .arg(nota.Ide.serie)
                       .arg(protocolo);
        c.Log("PDV_RECUPERACAO_CONFIRMADA", QStringLiteral("ID %1; ").arg(id) + mensagem);
        return true;
    }

    const QString naoLocalizado =
        QStringLiteral("XML autorizado nao localizado no PDV por chave ou numero/serie.");
    if (c.ausente) {
        // The terminal's silence alone does not take an NFC-e out of the books: SEFAZ must not
        // know the key either.
        const QString chaveSefaz = ChaveValida(c.chaveLocal) ? c.chaveLocal
                                   : ChaveValida(c.chaveXml) ? c.chaveXml
                                                             : QString();
        if (!chaveSefaz.isEmpty() && r.Situacao) {
            const TConfirmacaoFiscal& resposta = r.Situacao(chaveSefaz);
            // SEFAZ accepts the document although the terminal lacks it: the row stays an NFC-e,
            // untouched, and the reason goes back to the caller.
            if (StatusFiscalAceito(resposta.Status)) {
                mensagem = c.motivo.isEmpty() ? naoLocalizado : c.motivo;
                return false;
            }
            // 217 is SEFAZ's answer for a document not in its database and is the one that
            // confirms the absence. Another status, such as a service out of operation, says
            // nothing about the document, so it raises and the row stays.
            if (resposta.Status != 217) {
                Recusar(QStringLiteral("Ausencia no PDV nao confirmada pela SEFAZ: %1 - %2")
                            .arg(resposta.Status)
                            .arg(resposta.Motivo));
            }
        }
        TComandoCorrecao comando;
        // Takes the row out of the NFC-e numbering but leaves its key, XML and commercial data in
        // place. The COO can be compared with a plain equals sign: the absence is only set when
        // the row has a COO of at least 1, so neither the column nor the value is missing here.
        comando.SQL = QStringLiteral(
            "UPDATE TBCUPOMFISCAL SET DFE_MODELO=0,DFE_NUMERO=0,DFE_SERIE=0,CUF_CANCELADO='N' "
            "WHERE CUF_IDCPFISCAL=:ID AND DFE_MODELO=65 AND CUF_CANCELADO IN ('N','X') AND "
            "CUF_ECF=:ECF AND CUF_COOCUPOM=:COO AND CUF_DTEMISSAO=:DATA AND DFE_CHAVE IS NOT "
            "DISTINCT FROM :CHAVE AND DFE_XML IS NOT DISTINCT FROM :XML AND CAST(CUF_DTEMISSAO AS "
            "DATE) BETWEEN :INICIAL AND :FINAL");
        comando.Parametros = {{"ID", id},
                              {"ECF", c.ecf},
                              {"COO", c.cooLocal},
                              {"DATA", c.dataLocal},
                              {"CHAVE", c.chaveLida.isNull() ? QVariant() : QVariant(c.chaveLocal)},
                              {"XML", c.xmlLido},
                              {"INICIAL", r.Inicial},
                              {"FINAL", r.Final}};
        ExecutarCorrecaoAuditada(
            r.Retaguarda, comando, QStringLiteral("DESCONSIDERAR_AUSENCIA_PDV"),
            QStringLiteral("Ausencia confirmada no PDV; modelo, numero e serie "
                           "zerados; CUF_CANCELADO=N; XML e dados comerciais "
                           "preservados."),
            id);
        // The result is false although the row was changed, because no XML was recovered; this
        // text is what tells the case from a row that was kept.
        mensagem = QStringLiteral("Cupom ignorado por ausencia no PDV:");
        return false;
    }
    // The verdict on the last candidate that left a reason is more useful than the general text,
    // which serves when no candidate left one.
    mensagem = c.motivo.isEmpty() ? naoLocalizado : c.motivo;
    c.Log("PDV_PRESERVADO", QStringLiteral("ID %1; ").arg(id) + mensagem);
    return false;
}

}  // namespace tools::xmlexport
