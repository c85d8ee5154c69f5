/*
 * Writes distributed documents and the NSU control to the database and reads them back. Both
 * writers go through EmTransacao, which gives them a connection and a single transaction, and
 * through TMesclaDocumentos, which merges a document and then sets or clears its marks. A page
 * also advances the control in that transaction, so the last NSU cannot move past documents that
 * were not stored. The readers open a connection of their own, and TextoXMLDistribuido copes with
 * the encodings found in stored XML.
 */
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QIODevice>
#include <QStringDecoder>

namespace purchasing {

using platform::db::Connection;
using platform::db::Query;
namespace m = mensagens_distribuicao;

namespace {

// Safe to repeat for a key already stored. The NSU never goes back: a row at 9 that receives a
// document of NSU 3 stays at 9. A situation of 'X' is kept against whatever arrives, and a null
// XML keeps the stored one, so a summary coming after the full note does not erase it. The other
// fields take the newest values.
const QString kMerge = QStringLiteral(
    "merge into TB_DOCDFE D\r\n"
    "using (select cast(:DOCCHAVE as varchar(44)) CHAVE from RDB$DATABASE) F\r\n"
    "on D.DOCCHAVE = F.CHAVE\r\n"
    "when matched then update set\r\n"
    "  NSU = maxvalue(coalesce(D.NSU, 0), :NSU),\r\n"
    "  SITUACAO = case when D.SITUACAO = 'X' then D.SITUACAO else :SITUACAO end,\r\n"
    "  MODELO = :MODELO, SERIE = :SERIE, NUMERO = :NUMERO, CNPJCPF = :CNPJCPF, IERG = :IERG,\r\n"
    "  RAZAOSOCIAL = :RAZAOSOCIAL, OPERACAO = :OPERACAO, EMISSAO = :EMISSAO, VALOR = :VALOR,\r\n"
    "  DOCXML = coalesce(cast(:DOCXML as blob sub_type 0), D.DOCXML)\r\n"
    "when not matched then insert (\r\n"
    "  DOCCHAVE, NSU, SITUACAO, MODELO, SERIE, NUMERO, CNPJCPF, IERG,\r\n"
    "  RAZAOSOCIAL, OPERACAO, EMISSAO, VALOR, DOCXML\r\n"
    ") values (\r\n"
    "  F.CHAVE, :NSU, :SITUACAO, :MODELO, :SERIE, :NUMERO, :CNPJCPF, :IERG,\r\n"
    "  :RAZAOSOCIAL, :OPERACAO, :EMISSAO, :VALOR, :DOCXML\r\n"
    ")");

// The condition leaves rows already marked 'S' alone, so the status and reason recorded there are
// not overwritten.
const QString kManifestadoFora = QStringLiteral(
    "update TB_DOCDFE\r\n"
    "set MANIFESTADO = 'S', MANIF_CSTAT = 9999, MANIF_XMOTIVO = 'nota já manifestada por outro "
    "aplicativo'\r\n"
    "where DOCCHAVE = :CHAVE and coalesce(MANIFESTADO, 'N') <> 'S'");

const QString kLimparRecusa =
    QStringLiteral("update TB_DOCDFE set DOCXML_RECUSA = null where DOCCHAVE = :CHAVE");
const QString kMarcarRecusa =
    QStringLiteral("update TB_DOCDFE set DOCXML_RECUSA = :RECUSA where DOCCHAVE = :CHAVE");

// There is no where clause, so the table must hold a single row; the caller checks the affected
// count. The coalesce is needed because maxvalue yields null when one argument is null. The time
// changes only when the query is complete.
const QString kControle = QStringLiteral(
    "update TB_NFELETRONICA_CFG\r\n"
    "set DFE_ULTIMO_NSU = maxvalue(coalesce(DFE_ULTIMO_NSU, 0), :NSU),\r\n"
    "    DFE_DTHR_ULTIMA = case when :COMPLETA = 'S' then current_timestamp else "
    "DFE_DTHR_ULTIMA end");

// The connection's character set is ISO-8859-1: a name with a character outside it (the
// layout allows any) would refuse the whole page and hold the NSU sequence there for good.
using platform::base::TextoLatin1;

void Mesclar(Query& q, const TDocumentoDistribuidoDFe& d) {
    q.ParamByName(QStringLiteral("DOCCHAVE")).SetValue(d.Chave);
    q.ParamByName(QStringLiteral("NSU")).SetValue(d.NSU);
    q.ParamByName(QStringLiteral("SITUACAO")).SetValue(d.Situacao);
    q.ParamByName(QStringLiteral("MODELO")).SetValue(d.Modelo);
    q.ParamByName(QStringLiteral("SERIE")).SetValue(d.Serie);
    q.ParamByName(QStringLiteral("NUMERO")).SetValue(d.Numero);
    q.ParamByName(QStringLiteral("CNPJCPF")).SetValue(TextoLatin1(d.CNPJCPF));
    q.ParamByName(QStringLiteral("IERG")).SetValue(TextoLatin1(d.InscricaoEstadual));
    q.ParamByName(QStringLiteral("RAZAOSOCIAL")).SetValue(TextoLatin1(d.RazaoSocial));
    q.ParamByName(QStringLiteral("OPERACAO")).SetValue(d.Operacao);
    // An invalid date is bound as null instead of being handed to the driver.
    q.ParamByName(QStringLiteral("EMISSAO"))
        .SetValue(d.Emissao.isValid() ? QVariant(d.Emissao) : QVariant());
    q.ParamByName(QStringLiteral("VALOR")).SetValue(d.Valor);
    q.ParamByName(QStringLiteral("DOCXML")).SetValue(BytesXMLDistribuido(d.XML));
    q.ExecSQL();
}

// The merge, then the marks of a full document: a verified XML marks a row this program has
// not manifested as manifested elsewhere (a full XML is released only after a recipient
// manifestation) and clears an earlier refusal; a refused XML leaves the row a summary with
// its reason. A summary leaves both.
class TMesclaDocumentos {
public:
    // The four statements are given their SQL once and then run again for each document of a page
    // with new parameters.
    explicit TMesclaDocumentos(Connection& c)
        : mesclar_(c), manifestado_(c), limpar_(c), marcar_(c) {
        mesclar_.SetSQL(kMerge);
        manifestado_.SetSQL(kManifestadoFora);
        limpar_.SetSQL(kLimparRecusa);
        marcar_.SetSQL(kMarcarRecusa);
    }
    void Gravar(const TDocumentoDistribuidoDFe& d) {
        Mesclar(mesclar_, d);
        if (!d.XML.trimmed().isEmpty()) {
            manifestado_.ParamByName(QStringLiteral("CHAVE")).SetValue(d.Chave);
            manifestado_.ExecSQL();
            limpar_.ParamByName(QStringLiteral("CHAVE")).SetValue(d.Chave);
            limpar_.ExecSQL();
        } else if (!d.RecusaXML.trimmed().isEmpty()) {
            // Cut after the conversion to Latin-1, so the limit applies to the text that is really
            // bound.
            marcar_.ParamByName(QStringLiteral("RECUSA"))
                .SetValue(TextoLatin1(d.RecusaXML).left(kTamanhoRecusaXML));
            marcar_.ParamByName(QStringLiteral("CHAVE")).SetValue(d.Chave);
            marcar_.ExecSQL();
        }
    }

private:
    Query mesclar_, manifestado_, limpar_, marcar_;
};

// Runs the writes in one transaction; a lost commit answer is reported as undetermined.
template <typename Passos>
void EmTransacao(const QString& Definicao, Passos passos) {
    // Each call has its own connection, which keeps the transaction apart from other work.
    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        passos(*conexao);
        transacao.Commit();
    } catch (const std::exception& e) {
        // When the outcome is unknown the server may already have committed, so no rollback is
        // tried and the caller gets a distinct exception instead of a plain failure.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw EGravacaoDistribuicaoIndeterminada(
                m::kGravacaoIndeterminada.arg(platform::db::ErrorText(e)));
        // Undoes all the steps together, then passes on the original exception with its type
        // intact.
        transacao.Rollback();
        throw;
    }
    conexao->Close();
}

}  // namespace

// Blank text becomes a null typed as bytes, which the merge's coalesce reads as "keep the stored
// XML". Other text is stored as UTF-8.
QVariant BytesXMLDistribuido(const QString& XML) {
    if (XML.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::QByteArray));
    return XML.toUtf8();
}

QString TextoXMLDistribuido(const QByteArray& Armazenado, QByteArray* Entregar) {
    // Recognises UTF-16 little-endian without a byte order mark: "<?xml" begins there with the
    // bytes 3C 00 3F 00, while in UTF-8 or Latin-1 the second byte is not zero. The size test
    // guards the access to index 3.
    const bool utf16 = Armazenado.size() >= 4 && Armazenado.at(0) == '<' &&
                       Armazenado.at(1) == '\0' && Armazenado.at(3) == '\0';
    if (utf16) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        const QString texto = d(Armazenado);
        if (Entregar)
            *Entregar = texto.toUtf8();
        return texto;
    }
    // Bytes that are not UTF-16 are delivered exactly as stored, even when the text below has to
    // be decoded as Latin-1.
    if (Entregar)
        *Entregar = Armazenado;
    QStringDecoder d(QStringDecoder::Utf8);
    // The decoder works only when its result is converted to QString, so hasError means something
    // only after this line. In Latin-1 "ÇÚ" is C7 DA; DA cannot continue the sequence that C7
    // opens, so the error flag sends such a row to the fallback.
    const QString texto = d(Armazenado);
    // Older rows were kept as ISO-8859-1.
    return d.hasError() ? QString::fromLatin1(Armazenado) : texto;
}

void GravarPaginaDistribuicao(const QVector<TDocumentoDistribuidoDFe>& Documentos, int UltimoNSU,
                              bool Completa, const QString& Definicao) {
    EmTransacao(Definicao, [&](Connection& c) {
        TMesclaDocumentos mescla(c);
        for (const TDocumentoDistribuidoDFe& d : Documentos)
            mescla.Gravar(d);
        Query controle(c);
        controle.SetSQL(kControle);
        controle.ParamByName(QStringLiteral("NSU")).SetValue(UltimoNSU);
        controle.ParamByName(QStringLiteral("COMPLETA"))
            .SetValue(Completa ? QStringLiteral("S") : QStringLiteral("N"));
        controle.ExecSQL();
        // None or several settings rows make the control ambiguous; throwing inside the
        // transaction also undoes the documents merged above.
        if (controle.RowsAffected() != 1)
            throw platform::db::DbError(m::kControleUnico);
    });
}

void GravarDocumentoDistribuido(const TDocumentoDistribuidoDFe& Documento,
                                const QString& Definicao) {
    // The control is not touched, so refreshing a single note does not move the point from which
    // the next query starts.
    EmTransacao(Definicao, [&](Connection& c) { TMesclaDocumentos(c).Gravar(Documento); });
}

TControleDistribuicaoDFe LerControleDistribuicao(const QString& Definicao) {
    std::unique_ptr<Connection> c = framework::CriarConexaoFireDAC(Definicao);
    Query q(*c);
    q.Open(QStringLiteral("select DFE_ULTIMO_NSU, DFE_DTHR_ULTIMA from TB_NFELETRONICA_CFG"));
    TControleDistribuicaoDFe r;
    // Without a settings row the result keeps its default values, and a null time leaves
    // UltimaCompleta as it was constructed.
    if (!q.Eof()) {
        r.UltimoNSU = q.Fields(0).AsLargeInt();
        if (!q.Fields(1).IsNull())
            r.UltimaCompleta = q.Fields(1).AsDateTime();
    }
    return r;
}

TEmpresaDistribuicaoDFe LerEmpresaDistribuicao(const QString& Definicao) {
    std::unique_ptr<Connection> c = framework::CriarConexaoFireDAC(Definicao);
    Query q(*c);
    q.Open(QStringLiteral("select EMP_UF, EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"));
    if (q.Eof())
        throw platform::db::DbError(m::kEmpresaAusente);
    return {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()};
}

QString LerXMLDocumentoDistribuido(const QString& Chave, QIODevice* Destino,
                                   const QString& Definicao) {
    std::unique_ptr<Connection> c = framework::CriarConexaoFireDAC(Definicao);
    Query q(*c);
    q.Open(QStringLiteral("select DOCXML from TB_DOCDFE where DOCCHAVE = ?"), {Chave});
    // A missing row and a row holding only a summary both answer an empty string, and Destino
    // receives nothing.
    if (q.Eof() || q.Fields(0).IsNull())
        return QString();
    QByteArray entregar;
    const QString texto = TextoXMLDistribuido(q.Fields(0).AsBytes(), &entregar);
    // Writes the delivered bytes and not the decoded text, so a Latin-1 row leaves with its
    // original encoding.
    if (Destino && !texto.trimmed().isEmpty())
        Destino->write(entregar);
    return texto;
}

}  // namespace purchasing
