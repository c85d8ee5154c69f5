/*
 * Decides which earlier documents an outgoing note may refer to and finds them in the database.
 * Each lookup runs on the caller's connection, while the search opens its own and builds one SQL
 * text from the filter. The key's model picks the path: a 55 is looked up in the view of referable
 * notes, a 65 has its coupon row and stored XML checked. A search for a return first narrows
 * coupons in SQL, then passes each one through that same key check before it is returned.
 */
#include "invoicing/rules/store/referencias_nfsaida.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/rules/core/referencias.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

using platform::db::Query;

namespace {

// An access key of that model: digits, but for positions 7 to 20 (the issuer's CNPJ), which
// may also hold capital letters.
const QString kPadraoNFe = QStringLiteral("[0-9]{6}[0-9A-Z]{14}55[0-9]{22}");
const QString kPadraoNFCe = QStringLiteral("[0-9]{6}[0-9A-Z]{14}65[0-9]{22}");

// The anchored pattern must cover the whole text, so an empty key, a key of 43 characters or one
// with trailing blanks fails.
bool ChaveDoModelo(const QString& chave, const QString& padrao) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(padrao));
    return re.match(chave).hasMatch();
}

// The index counts from zero, so these are positions 21 and 22 of the key. A key too short to
// reach them gives an empty text, which equals no model.
QString Modelo(const QString& chave) {
    return chave.mid(20, 2);
}

// A blob of UTF-8 bytes (or a text column) as text.
QString TextoXML(const platform::db::Field& f) {
    if (f.IsNull())
        return QString();
    if (f.Type() == platform::db::FieldType::BinaryBlob)
        return QString::fromUtf8(f.AsBytes());
    return f.AsString();
}

// The columns of the referable documents, cast alike in both halves of the return search.
const QString kSelecaoReferenciar = QStringLiteral(
    "select cast(TIPO as char(1)) as TIPO, cast(NUMERO as integer) as NUMERO,\r\n"
    "  cast(SERIE as varchar(10)) as SERIE, cast(DT_EMISSAO as timestamp) as DT_EMISSAO,\r\n"
    "  cast(VL_PRODUTOS as decimal(18, 4)) as VL_PRODUTOS,\r\n"
    "  cast(VL_NOTA as decimal(18, 4)) as VL_NOTA, cast(CHAVE as varchar(44)) as CHAVE,\r\n"
    "  cast(CNPJ as varchar(20)) as CNPJ, cast(RAZAO_SOCIAL as varchar(150)) as RAZAO_SOCIAL,\r\n"
    "  cast(MODELO as char(2)) as MODELO, cast(UF as char(2)) as UF\r\n"
    "from VW_NOTAS_REFERENCIAR\r\n");

// The second half of the union is matched to the first by position, so its columns must keep the
// order and types of kSelecaoReferenciar; the names come from that first half. A null status
// counts as 0. Status 0 passes here because SQL does not look into the XML; Buscar settles those
// coupons afterwards.
const QString kCuponsAutorizados = QStringLiteral(
    "select cast('P' as char(1)), cast(DFE_NUMERO as integer), cast(DFE_SERIE as varchar(10)),\r\n"
    "  cast(CUF_DTEMISSAO as timestamp), cast(CUF_VLRPRODUTOS as decimal(18, 4)),\r\n"
    "  cast(CUF_VLRTOTAL as decimal(18, 4)), cast(DFE_CHAVE as varchar(44)),\r\n"
    "  cast(CUF_CLICNPJCPF as varchar(20)), cast(CUF_CLIRAZAOSOCIAL as varchar(150)),\r\n"
    "  cast('65' as char(2)), cast(null as char(2))\r\n"
    "from VW_CUPOMFISCAL\r\n"
    "where DFE_MODELO = 65 and CUF_CANCELADO = 'N' and coalesce(DFE_STATUS, 0) in (0, 100, 150)\r\n"
    "  and trim(coalesce(DFE_PROTOCOLO, '')) <> ''\r\n"
    "  and DFE_CHAVE similar to '[0-9]{6}[0-9A-Z]{14}65[0-9]{22}'\r\n");

QString SomenteDocumento(QString texto) {
    texto.remove(QLatin1Char('.'));
    texto.remove(QLatin1Char('-'));
    texto.remove(QLatin1Char('/'));
    return texto.trimmed();
}

}  // namespace

bool ChaveAutorizadaNoSistema(platform::db::Connection& conexao, const QString& chave) {
    if (Modelo(chave) == QLatin1String("65"))
        return NFCeAutorizadaNoSistema(conexao, chave);
    // A key of another model, such as 59, or one of the wrong length ends here without a query.
    if (!ChaveDoModelo(chave, kPadraoNFe))
        return false;
    Query q(conexao);
    q.Open(QStringLiteral("select first 1 1 from VW_NOTAS_REFERENCIAR where TIPO = 'P' and "
                          "MODELO = '55' and CHAVE = :CHAVE"),
           {chave});
    return !q.Eof();
}

bool NFCeAutorizadaNoSistema(platform::db::Connection& conexao, const QString& chave) {
    if (!ChaveDoModelo(chave, kPadraoNFCe))
        return false;
    Query q(conexao);
    // The join adds the company's document to each coupon row, for comparison with the issuer in
    // the XML. Without company row 1 the result is empty and the key is refused.
    q.Open(QStringLiteral(
               "select C.DFE_STATUS, C.DFE_PROTOCOLO, C.DFE_XML, C.CUF_CANCELADO, E.EMP_CNPJCPF\r\n"
               "from TBCUPOMFISCAL C\r\n"
               "inner join TBEMPRESA E on E.EMP_IDEMPRESA = 1\r\n"
               "where C.DFE_CHAVE = :CHAVE and C.DFE_MODELO = 65"),
           {chave});
    if (q.Eof())
        return false;
    TAutorizacaoOrigemDevolucao a;
    a.Chave = chave;
    QString emitente = q.FieldByName(QStringLiteral("EMP_CNPJCPF")).AsString();
    // The company's document may be stored with punctuation: 11.222.333/0001-81 becomes
    // 11222333000181.
    emitente.remove(QLatin1Char('.'));
    emitente.remove(QLatin1Char('/'));
    emitente.remove(QLatin1Char('-'));
    a.Emitente = emitente.trimmed();
    a.Status = q.FieldByName(QStringLiteral("DFE_STATUS")).AsInteger();
    a.Protocolo = q.FieldByName(QStringLiteral("DFE_PROTOCOLO")).AsString().trimmed();
    a.Cancelada = q.FieldByName(QStringLiteral("CUF_CANCELADO")).AsString() != QLatin1String("N");
    const QString xml = TextoXML(q.FieldByName(QStringLiteral("DFE_XML")));
    a.PossuiXML = !xml.trimmed().isEmpty();
    // The check reads the key, issuer, protocol and status from a, so they must be filled before
    // this call. PossuiXML is kept apart so that a missing XML can be told from one that does not
    // match.
    a.XMLCompativel = a.PossuiXML && XMLOrigemCompativel(a, xml);
    // Moving on leaves the first row, so its fields have to be read before this. A second row
    // means the key does not identify one coupon, and the result is false even if the first row is
    // valid.
    q.Next();
    const bool unica = q.Eof();
    return unica && AutorizacaoOrigemValida(a);
}

int TipoImpressaoReferenciada(platform::db::Connection& conexao, const QString& chave) {
    if (Modelo(chave) != QLatin1String("55"))
        return 0;
    Query q(conexao);
    q.Open(QStringLiteral("select NFS_NFE_XML from TBNFSAIDA where NFS_NFE_CHAVE = :CHAVE"),
           {chave});
    if (q.Eof())
        return 0;
    const QString xml = TextoXML(q.Fields(0));
    if (xml.trimmed().isEmpty())
        return 0;
    // The first element named tpImp in document order.
    QXmlStreamReader leitor(xml);
    // The reader also reports the end after a parse error, so a damaged XML leaves the loop and
    // gives 0 unless tpImp was found before the damage.
    while (!leitor.atEnd()) {
        if (leitor.readNext() == QXmlStreamReader::StartElement &&
            leitor.name() == QLatin1String("tpImp")) {
            bool ok = false;
            const int tipo = leitor.readElementText().trimmed().toInt(&ok);
            return ok ? tipo : 0;
        }
    }
    return 0;
}

QString CNPJEmpresa(platform::db::Connection& conexao) {
    Query q(conexao);
    q.Open(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"));
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

QString ChaveCupomPorECFCOO(platform::db::Connection& conexao, int ecf, int coo) {
    Query q(conexao);
    q.Open(QStringLiteral("select DFE_CHAVE from TBCUPOMFISCAL where CUF_ECF = :ECF and "
                          "CUF_COOCUPOM = :COO"),
           {ecf, coo});
    if (q.Eof())
        return QString();
    const QString chave = q.Fields(0).AsString().trimmed();
    // The first key is copied before stepping on, since the step serves only to see whether a
    // second coupon shares the ECF and COO.
    q.Next();
    if (!q.Eof())
        throw framework::EInvalidOpException(QStringLiteral(
            "A referência do cupom identifica mais de um documento. Confira ECF e COO."));
    return chave;
}

TConsultaNotaReferenciadaFireDAC::TConsultaNotaReferenciadaFireDAC(const QString& definicaoConexao)
    : FDefinicaoConexao(definicaoConexao) {}

std::vector<TNotaReferenciada> TConsultaNotaReferenciadaFireDAC::Buscar(
    const TFiltroNotaReferenciada& filtro) {
    platform::db::Connection conexao(FDefinicaoConexao);
    platform::db::TransactionOptions leitura;
    leitura.readOnly = true;
    conexao.StartTransaction(leitura);

    QString sql;
    // Values are appended in the order in which their placeholders enter the SQL: kind and model,
    // key or period, then the optional filters. A new condition must add its text and its value at
    // the same point.
    QVariantList valores;
    if (filtro.ParaDevolucao) {
        // The closing "where 1 = 1" lets each later condition start with "and", whichever filters
        // are set.
        sql = QStringLiteral("select * from (\r\n") + kSelecaoReferenciar +
              QStringLiteral(
                  "where TIPO = 'P' and MODELO = '55'\r\n"
                  "  and CHAVE similar to '[0-9]{6}[0-9A-Z]{14}55[0-9]{22}'\r\n"
                  "union all\r\n") +
              kCuponsAutorizados + QStringLiteral(") B\r\nwhere 1 = 1\r\n");
    } else {
        sql = QStringLiteral("select * from (\r\n") + kSelecaoReferenciar +
              QStringLiteral(") B\r\nwhere TIPO = :TIPO and MODELO = :MODELO\r\n");
        valores << filtro.TipoEmissao << filtro.Modelo;
    }
    // A key replaces the period alone; model, client and number conditions still apply when they
    // are filled in.
    if (!filtro.Chave.isEmpty()) {
        sql += QStringLiteral("  and CHAVE = :CHAVE\r\n");
        valores << filtro.Chave;
    } else {
        sql += QStringLiteral("  and DT_EMISSAO >= :INICIO and DT_EMISSAO < :FIM\r\n");
        // The upper bound is midnight after the end day and is excluded. With an end of 2026-03-31
        // the limit is 2026-04-01 00:00, so a note of 23:59:30 on the 31st is found. The time of
        // day in Fim is ignored, that of Inicio is not.
        valores << filtro.Inicio << QDateTime(filtro.Fim.date().addDays(1), QTime(0, 0));
    }
    if (filtro.ParaDevolucao) {
        if (!filtro.Modelo.isEmpty()) {
            sql += QStringLiteral("  and MODELO = :MODELO\r\n");
            valores << filtro.Modelo;
        }
        if (!filtro.NomeCliente.isEmpty()) {
            sql += QStringLiteral("  and RAZAO_SOCIAL containing cast(:NOME as varchar(85))\r\n");
            // Cut to the length of the cast above, which a longer name would overflow. The
            // containing operator ignores case.
            valores << filtro.NomeCliente.left(85);
        }
        if (!filtro.DocumentoCliente.isEmpty()) {
            // Punctuation is removed on both sides, so the stored and the typed document match in
            // either form.
            sql += QStringLiteral(
                "  and replace(replace(replace(CNPJ, '.', ''), '-', ''), '/', '') = "
                ":DOCUMENTO\r\n");
            valores << SomenteDocumento(filtro.DocumentoCliente);
        }
    }
    if (filtro.Numero > 0) {
        sql += QStringLiteral("  and NUMERO = :NUMERO\r\n");
        valores << filtro.Numero;
    }
    sql += QStringLiteral("order by DT_EMISSAO desc, NUMERO, SERIE");

    std::vector<TNotaReferenciada> notas;
    {
        // The inner block destroys this query before the checks below open others on the same
        // connection.
        Query q(conexao);
        q.Open(sql, valores);
        for (; !q.Eof(); q.Next()) {
            TNotaReferenciada n;
            // Fields are read by position, so the indexes follow the column order of the two
            // selects.
            n.Tipo = q.Fields(0).AsString();
            n.Numero = q.Fields(1).AsInteger();
            n.Serie = q.Fields(2).IsNull() ? QVariant() : QVariant(q.Fields(2).AsString());
            n.Emissao = q.Fields(3).AsDateTime();
            n.ValorProdutos = q.Fields(4).Value();
            n.ValorNota = q.Fields(5).Value();
            n.Chave = q.Fields(6).AsString();
            n.CNPJ = q.Fields(7).AsString();
            n.RazaoSocial = q.Fields(8).AsString();
            n.Modelo = q.Fields(9).AsString();
            n.UnidadeFederativa = q.Fields(10).AsString();
            notas.push_back(n);
        }
    }
    if (filtro.ParaDevolucao) {
        std::vector<TNotaReferenciada> autorizadas;
        for (TNotaReferenciada& n : notas) {
            // Notes of model 55 were already restricted by the SQL. Each coupon costs one more
            // query, which drops those with an incompatible XML, with status 0 and no XML, or with
            // a key held by two rows. Moved-from elements are not read again, as the list is
            // replaced below.
            if (n.Modelo != QLatin1String("65") || ChaveAutorizadaNoSistema(conexao, n.Chave))
                autorizadas.push_back(std::move(n));
        }
        notas = std::move(autorizadas);
    }
    conexao.Commit();
    return notas;
}

}  // namespace invoicing
