/*
 * Builds and runs the SQL behind the list of received notes in TB_DOCDFE, and runs single updates
 * on that table. A list query grows in steps: the fixed select, the condition of the situation,
 * one condition for each search field that is not blank, then the order. Conditions are joined
 * with "and", so filled fields narrow each other. Values are matched to placeholders by position,
 * so each must be added in the same step as its "?".
 */
#include "purchasing/distribution/store/lista_distribuicao_dfe.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace purchasing {

using platform::db::Connection;
using platform::db::Query;

namespace {

// The closing "where 1 = 1" lets any later condition begin with "and". A row with no MANIF_XML
// gets CIENCIA_REGISTRADA = 0. Situation 5 repeats this test on the XML, so a change here belongs
// there too, or the flag and the list disagree.
const QString kSelecao = QStringLiteral(
    "select DOCCHAVE, SITUACAO, MANIFESTADO, IMPORTADO, MODELO, SERIE, NUMERO, CNPJCPF, IERG,\r\n"
    "  RAZAOSOCIAL, OPERACAO, NSU, EMISSAO, VALOR,\r\n"
    "  case when DOCXML is null then 0 else 1 end as TEM_XML, MANIF_DHREGEVENTO, MANIF_NPROT,\r\n"
    "  MANIF_CSTAT, MANIF_XMOTIVO,\r\n"
    "  case when(MANIFESTADO = 'S' and MANIF_CSTAT in (135, 136) and\r\n"
    "  cast(MANIF_XML as blob sub_type text character set ISO8859_1) containing "
    "'<tpEvento>210210</tpEvento>')  then 1 else 0 end as CIENCIA_REGISTRADA,\r\n"
    "  DOCXML_RECUSA\r\n"
    "from TB_DOCDFE\r\n"
    "where 1 = 1");

// The condition of each situation, by its value.
QString CondicaoSituacao(int s) {
    // 0 and values outside 1 to 9 add no condition, so archived rows are listed too.
    switch (s) {
        case 1:
            return QStringLiteral(" and SITUACAO = 'A'");
        case 2:
            return QStringLiteral(" and SITUACAO = 'C'");
        case 3:
            return QStringLiteral(" and SITUACAO = 'D'");
        case 4:
            return QStringLiteral(" and MANIFESTADO = 'S' and DOCXML is null and SITUACAO = 'A'");
        case 5:
            return QStringLiteral(
                " and (MANIFESTADO = 'N' or (MANIFESTADO = 'S' and MANIF_CSTAT in (135, 136) "
                "and\r\n  cast(MANIF_XML as blob sub_type text character set ISO8859_1) "
                "containing '<tpEvento>210210</tpEvento>')) and SITUACAO <> 'X'");
        case 6:
            return QStringLiteral(
                " and IMPORTADO = 'N' and SITUACAO <> 'X' and DOCXML is not null");
        case 7:
            return QStringLiteral(" and IMPORTADO = 'S'");
        case 8:
            return QStringLiteral(" and DOCXML is not null and SITUACAO <> 'X'");
        case 9:
            return QStringLiteral(" and SITUACAO = 'X'");
        default:
            return QString();
    }
}

}  // namespace

void ConsultarDocumentosDistribuidos(platform::db::MemoryTable& Destino, int Situacao,
                                     const TBuscaDistribuicaoDFe& Busca, const QString& Definicao) {
    QString sql = kSelecao + CondicaoSituacao(Situacao);
    QVariantList valores;
    if (!Busca.Texto.trimmed().isEmpty()) {
        // NUMERO is compared as text, so a name typed here causes no number conversion error. "46"
        // finds note 46 and also a CNPJ/CPF with 46 inside it.
        sql += QStringLiteral(
            "\r\nand (DOCCHAVE = cast(? as varchar(255)) or cast(NUMERO as varchar(12)) = "
            "cast(? as varchar(255)) or CNPJCPF containing cast(? as varchar(255)) or "
            "RAZAOSOCIAL containing cast(? as varchar(255)))");
        for (int i = 0; i < 4; ++i)
            valores << Busca.Texto.trimmed();
    }
    if (!Busca.Chave.trimmed().isEmpty()) {
        sql += QStringLiteral("\r\nand DOCCHAVE = ?");
        valores << Busca.Chave.trimmed();
    }
    if (!Busca.Numero.trimmed().isEmpty()) {
        bool ok = false;
        // "00123" searches for 123; "12a" or a value beyond 64 bits is refused before the
        // connection is opened, with Destino untouched.
        const qint64 numero = Busca.Numero.trimmed().toLongLong(&ok);
        if (!ok)
            throw platform::db::DbError(mensagens_distribuicao::kNumeroInvalido);
        sql += QStringLiteral("\r\nand NUMERO = ?");
        valores << numero;
    }
    if (!Busca.Documento.trimmed().isEmpty()) {
        sql += QStringLiteral("\r\nand CNPJCPF containing ?");
        valores << Busca.Documento.trimmed();
    }
    if (!Busca.RazaoSocial.trimmed().isEmpty()) {
        sql += QStringLiteral("\r\nand RAZAOSOCIAL containing ?");
        valores << Busca.RazaoSocial.trimmed();
    }
    sql += QStringLiteral("\r\norder by NSU desc");
    std::unique_ptr<Connection> c = framework::CriarConexaoFireDAC(Definicao);
    Query q(*c);
    q.Open(sql, valores);
    Destino.CopyFrom(q);
    q.Close();
}

void ArquivarDocumentoDistribuido(const QString& Chave, const QString& Definicao) {
    // "X" takes the note out of situations 1 to 6 and 8; 9 lists it, and 0 and 7 (if imported)
    // still do.
    ExecutarComandoDistribuicao(
        QStringLiteral("update TB_DOCDFE set SITUACAO = 'X' where DOCCHAVE = ?"), {Chave.trimmed()},
        Definicao);
}

void ExecutarComandoDistribuicao(const QString& SQL, const QVariantList& Valores,
                                 const QString& Definicao) {
    std::unique_ptr<Connection> c = framework::CriarConexaoFireDAC(Definicao);
    c->ExecSQL(SQL, Valores);
    c->Close();
}

}  // namespace purchasing
