/*
 * Lists the importable received documents in a memory table and turns the stored XML of one of
 * them into text. The two functions share nothing but that table: the first fills it, the second
 * reads whichever row the caller has left current.
 */
#include "tools/nfeimport/dialogs/store/documentos_recebidos.h"

#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

namespace tools::nfeimport {

void AbrirDocumentosRecebidos(platform::db::Connection& conexao,
                              platform::db::MemoryTable& tabela) {
    // The "order by 13" below counts select columns, and the 13th is EMISSAO; a column added
    // before it would silently change the sort.
    platform::db::Query q(conexao);
    // The emission is shown as its date.
    q.SetSQL(QStringLiteral(
        "select DOCCHAVE, NSU, SITUACAO, MANIFESTADO, IMPORTADO, MODELO, SERIE, NUMERO, "
        "CNPJCPF, IERG, RAZAOSOCIAL, OPERACAO, cast(EMISSAO as date) as EMISSAO, VALOR, DOCXML, "
        "MANIF_DHREGEVENTO, MANIF_NPROT, MANIF_CSTAT, MANIF_XMOTIVO, MANIF_XML, DOCXML_RECUSA "
        "from TB_DOCDFE where IMPORTADO = :IMPORTADO and MANIFESTADO = :MANIFESTADO and DOCXML "
        "is not null order by 13"));
    q.ParamByName(QStringLiteral("IMPORTADO")).SetValue(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("MANIFESTADO")).SetValue(QStringLiteral("S"));
    q.Open();
    tabela.CopyFrom(q);
    q.Close();
    const auto formato = [&](const char* campo, const char* mascara) {
        const int i = tabela.FieldIndex(QString::fromLatin1(campo));
        // A column missing from the result is skipped, as there is no definition to format.
        if (i >= 0)
            tabela.FieldDefRef(i).displayFormat = QString::fromLatin1(mascara);
    };
    formato("MODELO", "00");
    formato("SERIE", "000");
}

QString XMLDocumentoRecebido(const platform::db::MemoryTable& tabela) {
    if (!tabela.Active() || tabela.IsEmpty())
        return QString();
    const QVariant v = tabela.Value(QStringLiteral("DOCXML"));
    // Text is encoded as UTF-8 so that both storage kinds enter the same byte reading.
    const QByteArray bytes =
        v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
    return purchasing::TextoXMLDistribuido(bytes).trimmed();
}

}  // namespace tools::nfeimport
