/*
 * Reads what the entry search and the item editor need from the database: the filtered list of
 * entries, the company's and supplier's tax settings, the corresponding PIS/COFINS CST and the
 * check of an NCM. Each call opens its own connection from the definition it is given, so no state
 * is shared between calls. The search builds its SQL from the filter and then binds the parameters
 * under the same conditions. Missing rows are reported through the return value: false, the
 * original CST or a message for the user.
 */
#include "purchasing/entries/store/consultas_nfentrada.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "purchasing/entries/core/calculos_nfentrada.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"

namespace purchasing {

using platform::db::Connection;
using platform::db::Query;

// The SQL text and the parameters are built in two passes over the filter. A clause added in the
// first pass needs its parameter set under the same condition in the second.
QVector<TRegistroBuscaNFEntrada> TConsultaBuscaNFEntradaFireDAC::Buscar(
    const TFiltroBuscaNFEntrada& f) {
    Connection c(FDefinicaoConexao);
    // The search runs in a read-only transaction that is committed once the rows are copied out.
    platform::db::TransactionOptions leitura;
    leitura.readOnly = true;
    c.StartTransaction(leitura);
    Query q(c);
    // The emission time is cut off before the comparison, so an entry issued at 15:00 on the last
    // day still falls within the period.
    QString sql = QStringLiteral(
        "select NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, NFE_CANCELADO, "
        "NFE_IDFORNECEDOR, NFE_FORRAZAOSOCIAL, NFE_FORCNPJCPF, NFE_DTEMISSAO, NFE_VLRFRETE, "
        "NFE_VLRPRODUTO, NFE_VLRSEGURO, NFE_VLRDESPESA, NFE_VLRICMSST, NFE_VLRDESCONTO, "
        "NFE_VLRNOTAFISCAL from VWNFENTRADA where cast(NFE_DTEMISSAO as date) between :INICIO "
        "and :FIM");
    const QString texto = f.TextoRapido.trimmed();
    // Quick text matches the entry number, the supplier's code or part of the supplier's name. The
    // parentheses keep the three alternatives together, so the period still applies to each of
    // them.
    if (!texto.isEmpty())
        sql += QStringLiteral(
            " and (NFE_NUMERO = :CODIGO_RAPIDO or NFE_IDFORNECEDOR = :CODIGO_RAPIDO or "
            "NFE_FORRAZAOSOCIAL containing cast(:TEXTO_RAPIDO as varchar(255)))");
    // Zero or less means no filter by number, and the supplier filter below follows the same rule.
    if (f.Numero > 0)
        sql += QStringLiteral(" and NFE_NUMERO = :NUMERO");
    if (f.Fornecedor > 0)
        sql += QStringLiteral(" and NFE_IDFORNECEDOR = :FORNECEDOR");
    sql += QStringLiteral(" order by NFE_DTEMISSAO, NFE_NUMERO");
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("INICIO")).SetValue(f.Inicio);
    q.ParamByName(QStringLiteral("FIM")).SetValue(f.Fim);
    if (!texto.isEmpty()) {
        // A number too large for the columns matches nothing.
        const qint64 codigo = CodigoRapidoBusca(texto);
        q.ParamByName(QStringLiteral("CODIGO_RAPIDO"))
            .SetValue(codigo > 2147483647 ? qint64(-1) : codigo);
        q.ParamByName(QStringLiteral("TEXTO_RAPIDO")).SetValue(texto);
    }
    if (f.Numero > 0)
        q.ParamByName(QStringLiteral("NUMERO")).SetValue(f.Numero);
    if (f.Fornecedor > 0)
        q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(f.Fornecedor);
    q.Open();
    QVector<TRegistroBuscaNFEntrada> r;
    while (!q.Eof()) {
        TRegistroBuscaNFEntrada x;
        // Columns are read by position, so this block must follow the order of the select list.
        x.Id = q.Fields(0).AsInteger();
        x.Numero = q.Fields(1).AsInteger();
        x.TipoDocumento = q.Fields(2).AsString().trimmed();
        x.Cancelado = q.Fields(3).AsString().trimmed();
        x.Fornecedor = q.Fields(4).AsInteger();
        x.RazaoSocial = q.Fields(5).AsString();
        x.Documento = q.Fields(6).AsString();
        x.Emissao = q.Fields(7).AsDateTime();
        // The amounts stay as variants instead of being converted to Currency here, so the reader
        // of the record does the conversion.
        x.Frete = q.Fields(8).Value();
        x.Produto = q.Fields(9).Value();
        x.Seguro = q.Fields(10).Value();
        x.Despesa = q.Fields(11).Value();
        x.ICMSST = q.Fields(12).Value();
        x.Desconto = q.Fields(13).Value();
        x.NotaFiscal = q.Fields(14).Value();
        r.append(x);
        q.Next();
    }
    q.Close();
    c.Commit();
    return r;
}

TEmpresaItemNFEntrada LerEmpresaItemNFEntrada(const QString& Definicao) {
    Connection c(Definicao);
    Query q(c);
    q.Open(
        QStringLiteral("select first 1 EMP_UF, EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, "
                       "EMP_ALIQCOFINS from TBEMPRESA"));
    TEmpresaItemNFEntrada e;
    e.UF = q.Fields(0).AsString().trimmed();
    e.Regime = q.Fields(1).AsString().trimmed();
    e.PIS = q.Fields(2).AsCurrency();
    e.COFINS = q.Fields(3).AsCurrency();
    q.Close();
    return e;
}

// When the supplier does not exist, p keeps whatever it held before the call, so the caller has to
// test the result first.
bool LerPreferenciasFornecedor(int Fornecedor, TPreferenciasFornecedorNFEntrada& p,
                               const QString& Definicao) {
    Connection c(Definicao);
    Query q(c);
    q.Open(QStringLiteral("select FOR_ENDUF, FOR_BSICMSIPI, FOR_BSICMSFRETE, FOR_BSICMSSEGURO, "
                          "FOR_BSICMSDESPESAS from TBFORNECEDOR where FOR_IDFORNECEDOR = ?"),
           {Fornecedor});
    if (q.Eof())
        return false;
    p.UF = q.Fields(0).AsString().trimmed();
    p.BaseIPI = q.Fields(1).AsString().trimmed();
    p.BaseFrete = q.Fields(2).AsString().trimmed();
    p.BaseSeguro = q.Fields(3).AsString().trimmed();
    p.BaseDespesas = q.Fields(4).AsString().trimmed();
    q.Close();
    return true;
}

QString CstPisCofinsCorrespondente(const QString& Cst, const QString& Definicao) {
    Connection c(Definicao);
    const QString final =
        c.ExecScalar(QStringLiteral("select CST_FINAL from TB_CONFIG_CORR_PISCOFINS where "
                                    "CST_ORIGINAL = ?"),
                     {Cst.trimmed()})
            .toString()
            .trimmed();
    // A missing row and an empty CST_FINAL are treated alike. The fallback is Cst as it was passed
    // in, not the trimmed text used for the lookup.
    return final.isEmpty() ? Cst : final;
}

// The format is checked first, so an incomplete code gets its own message without a connection
// being opened. The lookup then uses digits only: "61.09.10.0.0" is searched as 61091000.
QString ValidarNCMNFEntrada(const QString& Texto, const QString& Definicao) {
    const QString formato = ValidarFormatoNCMNFEntrada(Texto);
    if (!formato.isEmpty())
        return formato;
    Connection c(Definicao);
    if (c.ExecScalar(QStringLiteral("select first 1 CODIGO from TB_IBPT where CODIGO = ?"),
                     {SomenteDigitos(Texto)})
            .isNull())
        return QString::fromUtf8(
            "Código NCM digitado não cadastrado, verifique se sua tabela "
            "IBPT encontra-se atualizada.");
    return {};
}

}  // namespace purchasing
