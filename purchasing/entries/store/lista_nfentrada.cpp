/*
 * Serves a list of stored purchase entries: it finds them, loads one entry's items with a price
 * suggestion, fetches its XML and deletes it while open. Each function that queries the database
 * opens its own connection from Definicao, and the two that fill a MemoryTable copy the rows out
 * before that connection closes. The remaining functions touch no database: they price a loaded
 * table, check typed text or build a path.
 */
#include "purchasing/entries/store/lista_nfentrada.h"

#include "dfe/webservice/core/dist_dfe.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"

#include <QDir>

namespace purchasing {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

void ConsultarListaNFEntrada(platform::db::MemoryTable& Destino,
                             const TFiltroManutencaoNFEntrada& f, const QString& Definicao) {
    // Equal dates pass and make a one-day period. With only one date set nothing is refused, and
    // the period filter below is skipped too.
    if (f.Inicio.isValid() && f.Fim.isValid() && f.Inicio > f.Fim)
        throw EArgumentoNFEntrada(
            QString::fromUtf8("A data inicial deve ser menor ou igual à data final."));
    // The condition 1 = 1 lets each filter below append its own "and". The left join keeps entries
    // whose supplier row is missing. No order by is given, so the row order is not guaranteed.
    QString sql = QStringLiteral(
        "select N.NFE_IDNFENTRADA, N.NFE_SITUACAO, N.NFE_CANCELADO, N.NFE_NUMERO, "
        "N.NFE_IDTIPODOCUMENTO, F.FOR_IDFORNECEDOR, F.FOR_RAZAOSOCIAL, F.FOR_CNPJCPF, "
        "F.FOR_ENDUF, N.NFE_DTEMISSAO, N.NFE_DTENTRADA, N.NFE_VLRPRODUTO, N.NFE_VLRNOTAFISCAL, "
        "N.NFE_VLRBASEICMS, N.NFE_VLRICMS, N.NFE_VLRBASEICMSST, N.NFE_VLRICMSST, N.NFE_CHAVE, "
        "N.NFE_SPEDFISCAL, N.NFE_SPEDCONTRIBUICOES, N.NFE_NATUREZAOPERACAO, N.NFE_VLRIPI, "
        "N.NFE_VLRFRETE, N.NFE_VLRDESCONTO, N.NFE_SERIE, N.NFE_APRAZO, iif(N.NFE_XML is null, "
        "0, 1) as TEM_XML from TBNFENTRADA N left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = "
        "N.NFE_IDFORNECEDOR where 1 = 1");
    // Values are bound by position, so each filter must add its question marks and its values in
    // the same order.
    QVariantList valores;
    if (f.Codigo > 0) {
        sql += QStringLiteral(" and N.NFE_IDNFENTRADA = ?");
        valores << f.Codigo;
    }
    if (f.Numero > 0) {
        sql += QStringLiteral(" and N.NFE_NUMERO = ?");
        valores << f.Numero;
    }
    if (f.Fornecedor > 0) {
        sql += QStringLiteral(" and N.NFE_IDFORNECEDOR = ?");
        valores << f.Fornecedor;
    }
    if (f.Inicio.isValid() && f.Fim.isValid()) {
        // The column name comes from the code, never from input.
        const QString coluna = f.Periodo == TPeriodoNFEntrada::peEmissao
                                   ? QStringLiteral("N.NFE_DTEMISSAO")
                                   : QStringLiteral("N.NFE_DTENTRADA");
        // For 1 to 31 May the range runs from 1 May 00:00 up to, but not including, 1 June 00:00,
        // so an entry at 23:59 on the 31st counts. One arg call replaces both %1 marks.
        sql += QStringLiteral(" and %1 >= ? and %1 < ?").arg(coluna);
        valores << QDateTime(f.Inicio, QTime(0, 0)) << QDateTime(f.Fim.addDays(1), QTime(0, 0));
    }
    if (f.Situacao != TSituacaoListaNFEntrada::slTodas) {
        sql += QStringLiteral(" and N.NFE_SITUACAO = ?");
        valores << (f.Situacao == TSituacaoListaNFEntrada::slAbertas ? QStringLiteral("A")
                                                                     : QStringLiteral("F"));
    }
    Connection c(Definicao);
    Query q(c);
    q.Open(sql, valores);
    Destino.CopyFrom(q);
    q.Close();
}

// Edits the rows in place, so the table must be writable and already hold CALC_VLSUGESTAO. The
// amounts must be per base unit, as CarregarItensNFEntrada selects them.
void CalcularPrecoSugerido(platform::db::MemoryTable& t) {
    // Null counts as zero, and so does text that Currency cannot parse, so an item without unit
    // values or margin still gets a result.
    const auto dinheiro = [&](const char* campo) {
        const QVariant v = t.Value(QString::fromLatin1(campo));
        if (v.isNull())
            return Currency();
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>();
        return Currency::Parse(v.toString()).value_or(Currency());
    };
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next()) {
        const Currency custo = dinheiro("VLR_UNITARIO") + dinheiro("VLR_IPI") +
                               dinheiro("VLR_ACRESCIMO") + dinheiro("VLR_ICMSST") -
                               dinheiro("VLR_DESCONTO");
        // A margin of 30 gives 1 + 30 / 100 = 1.3, so a cost of 10.00 becomes 13.00; without a
        // margin the price equals the cost.
        const Currency fator =
            Currency::FromInt(1) + dinheiro("PROD_VLRMARGEM") / std::int64_t(100);
        t.Edit();
        t.SetValue(QStringLiteral("CALC_VLSUGESTAO"), QVariant::fromValue(custo * fator));
        t.Post();
    }
    t.First();
}

void CarregarItensNFEntrada(platform::db::MemoryTable& Destino, int Nota,
                            const QString& Definicao) {
    // Closing comes first so that an entry number of zero or less leaves the table closed instead
    // of showing the previous entry's items.
    Destino.Close();
    if (Nota <= 0)
        return;
    try {
        Connection c(Definicao);
        Query q(c);
        // nullif turns a zero quantity into null, so the division yields null instead of a
        // divide-by-zero error. A line discount of 6 on 2 packs of 3 gives 1 per base unit. The
        // typed null reserves the column for the price, which is computed after the copy.
        q.Open(QStringLiteral(
                   "select N.NFE_IDNFENTRADA, N.NFE_NUMERO, N.NFE_DTENTRADA as DATA_ENTRADA, "
                   "I.NFEI_IDNFENTRADAITEM as ID_ITEM, cast(coalesce(I.NFEI_QUANTDIGITADA, 0) * "
                   "coalesce(I.NFEI_QUANTEMBALAGEM, 0) as numeric(18, 4)) as QUANTIDADE, "
                   "I.NFEI_VLRUNITARIO as VLR_UNITARIO, I.NFEI_VLRTOTAL as VALOR_TOTAL, "
                   "I.NFEI_IDPRODUTO as ID_PRODUTO, cast(coalesce(I.NFEI_VLRDESCONTO, 0) / "
                   "nullif(I.NFEI_QUANTDIGITADA * I.NFEI_QUANTEMBALAGEM, 0) as numeric(18, 4)) "
                   "as VLR_DESCONTO, cast(coalesce(I.NFEI_VLROUTRAS, 0) / "
                   "nullif(I.NFEI_QUANTDIGITADA * I.NFEI_QUANTEMBALAGEM, 0) as numeric(18, 4)) "
                   "as VLR_ACRESCIMO, cast(coalesce(I.NFEI_VLRIPI, 0) / "
                   "nullif(I.NFEI_QUANTDIGITADA * I.NFEI_QUANTEMBALAGEM, 0) as numeric(18, 4)) "
                   "as VLR_IPI, cast(coalesce(I.NFEI_VLRICMSST, 0) / "
                   "nullif(I.NFEI_QUANTDIGITADA * I.NFEI_QUANTEMBALAGEM, 0) as numeric(18, 4)) "
                   "as VLR_ICMSST, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, P.PROD_VLRMARGEM, "
                   "P.PROD_VLRUNITARIO, cast(null as numeric(18, 4)) as CALC_VLSUGESTAO from "
                   "TBNFENTRADAITEM I join TBNFENTRADA N on N.NFE_IDNFENTRADA = "
                   "I.NFEI_IDNFENTRADA left join TBPRODUTO P on P.PROD_IDPRODUTO = "
                   "I.NFEI_IDPRODUTO where I.NFEI_IDNFENTRADA = ? order by "
                   "I.NFEI_IDNFENTRADAITEM"),
               {Nota});
        Destino.CopyFrom(q);
        q.Close();
        // The suggested price is filled in place.
        for (int n = 0; n < Destino.FieldCount(); ++n)
            Destino.FieldDefRef(n).readOnly = false;
        CalcularPrecoSugerido(Destino);
    } catch (...) {
        // A failure while copying or pricing must not leave a half-filled table open; the caller
        // still gets the original exception.
        Destino.Close();
        throw;
    }
}

QString LerXMLNFEntrada(int Nota, QIODevice* Destino, const QString& Definicao) {
    Connection c(Definicao);
    const QVariant v = c.ExecScalar(
        QStringLiteral("select NFE_XML from TBNFENTRADA where NFE_IDNFENTRADA = ?"), {Nota});
    if (v.isNull())
        return {};
    // A binary value goes to the device byte for byte, while a text value is first encoded as
    // UTF-8.
    const QByteArray bytes =
        v.metaType() == QMetaType::fromType<QByteArray>() ? v.toByteArray() : v.toString().toUtf8();
    if (Destino)
        Destino->write(bytes);
    return v.metaType() == QMetaType::fromType<QByteArray>() ? QString::fromUtf8(bytes)
                                                             : v.toString();
}

bool ExcluirNFEntradaAberta(int Nota, const QString& Definicao) {
    auto c = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction t(*c);
    t.Start();
    // The open state is tested inside the delete itself, so an entry closed after the list was
    // read matches no row and stays. Zero rows is not an error: the transaction still commits.
    const int linhas = c->ExecSQL(QStringLiteral("delete from TBNFENTRADA where NFE_IDNFENTRADA = "
                                                 "? and NFE_SITUACAO = 'A'"),
                                  {Nota});
    t.Commit();
    return linhas == 1;
}

QString ValidarBuscaRapidaNFEntrada(const QString& Texto, int& Numero) {
    // Reset first, so empty or refused text leaves 0, which ConsultarListaNFEntrada treats as no
    // number filter.
    Numero = 0;
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    // toInt also fails on trailing letters and on numbers too large for an int, so these end in
    // the same warning.
    const int n = t.toInt(&ok);
    if (!ok || n <= 0)
        return QString::fromUtf8("Informe um número de nota válido.");
    Numero = n;
    return {};
}

QString CaminhoXMLRecebidoNFEntrada(const QString& PastaPrograma, const QString& Chave,
                                    const QDate& Entrada, QString& Erro) {
    Erro.clear();
    const QString chave = Chave.trimmed();
    if (chave.isEmpty()) {
        Erro = QString::fromUtf8("Chave de acesso não informada.");
        return {};
    }
    // Only a key of the access key's shape names a file (positions 7-20 may be letters).
    if (!dfe::ChaveAcessoBemFormada(chave)) {
        Erro = QString::fromUtf8("Chave de acesso inválida.");
        return {};
    }
    // Only the path text is built; whether the file exists is not checked.
    return QDir(PastaPrograma)
        .filePath(QStringLiteral("ARQUIVOS/NFe_RECEBIDA/%1/%2-nfe.xml")
                      .arg(Entrada.toString(QStringLiteral("yyyyMM")), chave));
}

}  // namespace purchasing
