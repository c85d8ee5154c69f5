/*
 * Reads what the CT-e editor needs from the database, with a fresh connection for each call and no
 * state kept between calls. The lookup lists differ only in their SQL and go through one helper
 * that copies the result into the caller's table. The single-row readers return a struct or an
 * optional and pass amounts through one conversion that absorbs nulls. The column reader queries
 * Firebird's system tables and maps their type codes to field types.
 */
#include "transport/cte/editor/store/listas_cte_editor.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace transport {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// Valores fill the ? marks of Sql in order. The rows are copied while the query is still open, and
// Destino does not depend on the connection that ends with this call.
void Copiar(const QString& Definicao, const QString& Sql, const QVariantList& Valores,
            MemoryTable& Destino) {
    Connection conexao(Definicao);
    Query q(conexao);
    q.Open(Sql, Valores);
    Destino.CopyFrom(q);
    q.Close();
}

// Null is tested first, because a null variant can still carry the Currency type; it gives a
// default Currency. A value that already is a Currency passes unchanged, and only other numeric
// types take the route through double.
Currency Moeda(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::FromDoubleBankers(v.toDouble());
}

// The column of each Firebird field type (RDB$FIELD_TYPE); an integer with a negative scale
// holds a NUMERIC.
struct TTipoFirebird {
    int codigo;
    platform::db::FieldType tipo;
    // Marks the types whose negative scale turns them into Numeric: type 8 with scale -2 gives
    // Numeric, with scale 0 Integer, while 27 stays Double whatever its scale.
    bool inteiro;
};
constexpr TTipoFirebird kTiposFirebird[] = {
    {7, platform::db::FieldType::SmallInt, true}, {8, platform::db::FieldType::Integer, true},
    {16, platform::db::FieldType::BigInt, true},  {10, platform::db::FieldType::Float, false},
    {27, platform::db::FieldType::Double, false}, {12, platform::db::FieldType::Date, false},
    {13, platform::db::FieldType::Time, false},   {35, platform::db::FieldType::Timestamp, false},
    {14, platform::db::FieldType::Char, false},
};

// A blob (261) is text with sub-type 1; a type outside the table is read as text.
platform::db::FieldType TipoFirebird(int tipo, bool escala, int subtipo) {
    using platform::db::FieldType;
    // Blobs are decided before the table, which has no row for 261; otherwise they would fall
    // through to VarChar.
    if (tipo == 261)
        return subtipo == 1 ? FieldType::TextBlob : FieldType::BinaryBlob;
    for (const TTipoFirebird& t : kTiposFirebird)
        if (t.codigo == tipo)
            return t.inteiro && escala ? FieldType::Numeric : t.tipo;
    // Firebird's VARCHAR code, 37, has no row in the table and gets its type here.
    return FieldType::VarChar;
}

}  // namespace

void CarregarEstadosCTe(MemoryTable& Destino, const QString& Definicao) {
    Copiar(Definicao,
           QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_DESCRICAO"), {},
           Destino);
}

// The state is trimmed before binding, so " SP " lists the same cities as "SP".
void CarregarCidadesCTe(const QString& UF, MemoryTable& Destino, const QString& Definicao) {
    Copiar(Definicao,
           QStringLiteral("select CID_CODIBGE, CID_DESCRICAO, CID_UF, CID_PAIS from TBCIDADE "
                          "where CID_UF = ? order by CID_DESCRICAO"),
           {UF.trimmed()}, Destino);
}

void CarregarClientesCTe(MemoryTable& Destino, const QString& Definicao) {
    Copiar(Definicao,
           QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, "
                          "CLI_ENDNUMERO, CLI_ENDBAIRRO from TBCLIENTE where CLI_SITUACAO = 'L' "
                          "order by CLI_RAZAOSOCIAL"),
           {}, Destino);
}

void CarregarVeiculosCTe(MemoryTable& Destino, const QString& Definicao) {
    Copiar(Definicao,
           QStringLiteral("select TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO, TCAR_UF, "
                          "TCAR_RNTC, TCAR_RENAVAN from TBTRANSPCARRO order by TCAR_PLACA"),
           {}, Destino);
}

void CarregarCFOPsCTe(const QString& Tipo, MemoryTable& Destino, const QString& Definicao) {
    const QString colunas = QStringLiteral(
        "select CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO from VWCFOP ");
    // An empty type means no filter, so the condition is left out altogether; comparing CFOP_TIPO
    // with an empty value would not list every CFOP.
    if (Tipo.isEmpty())
        Copiar(Definicao, colunas + QStringLiteral("order by CFOP_IDCFOP"), {}, Destino);
    else
        Copiar(Definicao, colunas + QStringLiteral("where CFOP_TIPO = ? order by CFOP_IDCFOP"),
               {Tipo}, Destino);
}

TEmitenteCTe CarregarEmitenteCTe(const QString& Definicao) {
    Connection conexao(Definicao);
    Query q(conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, EMP_INSCESTRG "
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without a company row of id 1 the struct is returned with its strings empty, and the caller
    // gets no other signal.
    TEmitenteCTe e;
    if (!q.Eof()) {
        e.RazaoSocial = q.Fields(0).AsString();
        e.NomeFantasia = q.Fields(1).AsString();
        e.CNPJ = q.Fields(2).AsString();
        e.InscricaoEstadual = q.Fields(3).AsString();
    }
    q.Close();
    return e;
}

// The join drops classifications that have no rule, and distinct folds those with several rules
// into one row. Neither dates nor CST are looked at here.
void CarregarClassificacoesCTe(MemoryTable& Destino, const QString& Definicao) {
    Copiar(Definicao,
           QStringLiteral("select distinct c.CCLASSTRIB, c.DESCRICAO from TB_RTC_CLASSIFICACAO "
                          "c join TB_RTC_REGRA r on r.CCLASSTRIB = c.CCLASSTRIB order by "
                          "c.CCLASSTRIB"),
           {}, Destino);
}

// Both ends of a rule's period are inclusive and a null end leaves it open: a rule ending on
// 2026-12-31 is listed for that day but not for 2027-01-01. Dia and Modelo are each bound twice
// because the marks are positional. A model other than 0 or 1 satisfies neither branch and gives
// an empty list.
void CarregarClassificacoesCTe(MemoryTable& Destino, int Modelo, const QDate& Dia,
                               const QString& Definicao) {
    Copiar(Definicao,
           QStringLiteral("select distinct c.CCLASSTRIB, c.DESCRICAO from TB_RTC_CLASSIFICACAO "
                          "c join TB_RTC_REGRA r on r.CCLASSTRIB = c.CCLASSTRIB and "
                          "r.CST_IBSCBS = c.CST_IBSCBS where r.DT_INI_VIGENCIA <= ? and "
                          "(r.DT_FIM_VIGENCIA is null or r.DT_FIM_VIGENCIA >= ?) and "
                          "r.CBS_PENDENTE = 'N' and ((? = 0 and c.IND_CTE = '1') or (? = 1 and "
                          "c.IND_CTEOS = '1')) order by c.CCLASSTRIB"),
           {Dia, Dia, Modelo, Modelo}, Destino);
}

std::optional<std::pair<Currency, Currency>> LerDebitosGravadosCTe(int Numero, int Serie,
                                                                   const QString& Definicao) {
    Connection conexao(Definicao);
    Query q(conexao);
    q.Open(QStringLiteral("select PIS_PROPRIO, COFINS_PROPRIO from TB_CTE_RTC_FEDERAL where "
                          "ID_CTE = ? and ID_CTE_SERIE = ?"),
           {Numero, Serie});
    // Keeps two cases apart: no row gives an empty optional, while a row with null amounts gives a
    // pair of default amounts.
    std::optional<std::pair<Currency, Currency>> r;
    if (!q.Eof())
        r = std::pair{Moeda(q.Fields(0).Value()), Moeda(q.Fields(1).Value())};
    q.Close();
    return r;
}

TPreviaRTCCTe CalcularPreviaRTCCTe(const TEntradaPreviaRTCCTe& e, const QString& Definicao) {
    Connection conexao(Definicao);
    Query q(conexao);
    // The seven values must follow the parameter order of the procedure. Currency is not a type
    // QVariant can be built from directly, hence fromValue. If the procedure returns no row, the
    // preview keeps its default amounts.
    q.Open(
        QStringLiteral("select RTC_VL_BC_IBSCBS, RTC_VL_IBSUF, RTC_VL_IBSMUN, RTC_VL_CBS from "
                       "SP_CTE_RTC_PREVIA(?, ?, ?, ?, ?, ?, ?)"),
        {e.Classe, e.Modelo, e.Emissao, QVariant::fromValue(e.Prestacao),
         QVariant::fromValue(e.ICMS), QVariant::fromValue(e.Pis), QVariant::fromValue(e.Cofins)});
    TPreviaRTCCTe p;
    if (!q.Eof()) {
        p.Base = Moeda(q.Fields(0).Value());
        p.IBSUF = Moeda(q.Fields(1).Value());
        p.IBSMunicipio = Moeda(q.Fields(2).Value());
        p.CBS = Moeda(q.Fields(3).Value());
    }
    q.Close();
    return p;
}

// The multi-argument arg replaces all markers in one pass, so a "%2" inside Classe would stay as
// text instead of taking an amount.
QString TextoPreviaRTCCTe(const QString& Classe, const TPreviaRTCCTe& p) {
    return QString::fromUtf8("RTC: %1\r\nBase: %2\r\nIBS UF: %3\r\nIBS município: %4\r\nCBS: %5")
        .arg(Classe, p.Base.ToString(2), p.IBSUF.ToString(2), p.IBSMunicipio.ToString(2),
             p.CBS.ToString(2));
}

QVector<platform::db::MemoryField> DescreverColunasCTe(const QString& Tabela,
                                                       const QString& Definicao) {
    using platform::db::FieldType;
    Connection conexao(Definicao);
    Query q(conexao);
    // Firebird pads its system names with blanks, hence the trim. The not-null flag is taken from
    // the column, then from its domain, then as 0, so a column over a not-null domain counts as
    // required. Tabela must match the stored name, which is upper case for tables created without
    // quotes; an unknown name gives an empty list.
    q.Open(
        QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$FIELD_SCALE, "
                       "f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_SUB_TYPE, coalesce(rf.RDB$NULL_FLAG, "
                       "f.RDB$NULL_FLAG, 0) from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
                       "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = ? "
                       "order by rf.RDB$FIELD_POSITION"),
        {Tabela});
    QVector<platform::db::MemoryField> colunas;
    for (; !q.Eof(); q.Next()) {
        platform::db::MemoryField f;
        f.name = q.Fields(0).AsString();
        f.type = TipoFirebird(q.Fields(1).Value().toInt(), q.Fields(2).Value().toInt() < 0,
                              q.Fields(4).Value().toInt());
        // Only text columns get a size, including those read as VarChar for want of a known type;
        // the character length has no meaning for the others.
        if (f.type == FieldType::Char || f.type == FieldType::VarChar)
            f.size = q.Fields(3).Value().toInt();
        f.required = q.Fields(5).Value().toInt() == 1;
        colunas << f;
    }
    q.Close();
    return colunas;
}

}  // namespace transport
