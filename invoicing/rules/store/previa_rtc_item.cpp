/*
 * Calcular checks the date, tries the values stored on the line through FotografiaVigente and,
 * when they no longer apply, runs the procedure through Consultar. Both paths fill the same
 * TValoresRTCItem. Their two queries are created on first use and stay prepared for the life of
 * the object, inside a transaction that the constructor starts if none is open and the destructor
 * then ends. The free functions wrap that object for a single item, and the last ones translate
 * between an editor row and the structs used here.
 */
#include "invoicing/rules/store/previa_rtc_item.h"

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

using platform::db::DbError;
using platform::db::Field;
using platform::db::Query;

namespace {

// FotografiaConfere and LerValoresRTC look these columns up by name, so a column or alias renamed
// here must be renamed there too. The join on both number and series takes the issue date from the
// right note when two series share a number.
const QString kFotografia = QStringLiteral(
    "select I.CCLASSTRIB, I.NFSI_QUANTIDADE, I.NFSI_VLRUNITARIO, I.NFSI_VLRTOTAL,\r\n"
    "  I.NFSI_VLRDESCONTO, I.NFSI_FRETE, I.NFSI_SEGURO, I.NFSI_DESPESAS, I.NFSI_II_VLIMPOSTO,\r\n"
    "  I.NFSI_PIS_VLRIMPOSTO, I.NFSI_COFINS_VLRIMPOSTO, I.NFSI_VLRICMS, I.NFSI_V_ICMS_UF_DEST,\r\n"
    "  I.NFSI_V_FCP_UF_DEST, I.NFSI_COMB_CODANP, I.P_RED_IBSUF, N.NFS_DTEMISSAO as DATA_FISCAL,\r\n"
    "  I.VL_BC_IBSCBS, I.VL_IBSUF, I.VL_IBSMUN, I.VL_CBS, I.ALIQ_IBSUF, I.ALIQ_IBSMUN,\r\n"
    "  I.ALIQ_CBS\r\n"
    "from TBNFSAIDAITEM I\r\n"
    "inner join TBNFSAIDA N on N.NFS_IDNFSAIDA = I.NFSI_IDNFSAIDA and N.NFS_SERIE = "
    "I.NFSI_SERIE\r\n"
    "where I.NFSI_SERIE = :SERIE and I.NFSI_IDNFSAIDA = :NOTA and I.NFSI_IDNFSAIDAITEM = :ITEM");

// Consultar sets all seventeen parameters by these names. The result is read by column name, so
// the order of the procedure's outputs does not matter but their names do.
const QString kPrevia = QStringLiteral(
    "SELECT * FROM SP_NFE_RTC_ITEM_PREVIA(:CLASSE,:DATA,:QTD,:UNITARIO,:TOTAL,:DESCONTO,:FRETE,"
    ":SEGURO,:DESPESA,:II,:PIS,:COFINS,:ICMS,:DEST,:FCP,:ANP,:MONO)");

// The seven columns of a preview row (LerValoresRTC).
void LerValoresRTC(const Query& q, TValoresRTCItem& v) {
    // The stored line and the procedure's result use the same column names, which lets one reader
    // serve both queries.
    v.Base = q.FieldByName(QStringLiteral("VL_BC_IBSCBS")).AsCurrency();
    v.VlIbsUf = q.FieldByName(QStringLiteral("VL_IBSUF")).AsCurrency();
    v.VlIbsMun = q.FieldByName(QStringLiteral("VL_IBSMUN")).AsCurrency();
    v.VlCbs = q.FieldByName(QStringLiteral("VL_CBS")).AsCurrency();
    v.AliqIbsUf = q.FieldByName(QStringLiteral("ALIQ_IBSUF")).AsCurrency();
    v.AliqIbsMun = q.FieldByName(QStringLiteral("ALIQ_IBSMUN")).AsCurrency();
    v.AliqCbs = q.FieldByName(QStringLiteral("ALIQ_CBS")).AsCurrency();
}

// A stored value equals the line's only when it is not null and holds the same amount.
bool Igual(const Field& armazenado, Currency valor) {
    // The null test matters for zeros: a null stored freight does not match an item freight of 0,
    // and the line is then computed again.
    return !armazenado.IsNull() && armazenado.AsCurrency() == valor;
}

// Tells whether the stored values can be reused. A single difference is enough to answer false,
// which costs one run of the procedure.
bool FotografiaConfere(const Query& q, const TItemPreviaRTC& item, const QDate& dataEmissao) {
    if (q.Eof())
        return false;
    const auto f = [&q](const char* nome) -> const Field& {
        return q.FieldByName(QString::fromLatin1(nome));
    };
    // A null P_RED_IBSUF marks a line without a snapshot. The day compared is the one now in the
    // note's header, without its time: a note issued on 2026-03-10 at 15:30 matches 2026-03-10.
    if (f("P_RED_IBSUF").IsNull() || f("DATA_FISCAL").IsNull() ||
        f("DATA_FISCAL").AsDate() != dataEmissao)
        return false;
    // The code is compared as typed, while Consultar trims it. An item code with an extra space
    // therefore misses the snapshot and is computed with the trimmed code.
    if (f("CCLASSTRIB").IsNull() || f("CCLASSTRIB").AsString() != item.CCLASSTRIB)
        return false;
    // These are the thirteen amounts that Consultar passes to the procedure. An amount added as a
    // parameter there must also be added here and to kFotografia, or a change to it would go
    // unnoticed and the old result would be reused.
    const std::pair<const char*, Currency> valores[] = {
        {"NFSI_QUANTIDADE", item.NFSI_QUANTIDADE},
        {"NFSI_VLRUNITARIO", item.NFSI_VLRUNITARIO},
        {"NFSI_VLRTOTAL", item.NFSI_VLRTOTAL},
        {"NFSI_VLRDESCONTO", item.NFSI_VLRDESCONTO},
        {"NFSI_FRETE", item.NFSI_FRETE},
        {"NFSI_SEGURO", item.NFSI_SEGURO},
        {"NFSI_DESPESAS", item.NFSI_DESPESAS},
        {"NFSI_II_VLIMPOSTO", item.NFSI_II_VLIMPOSTO},
        {"NFSI_PIS_VLRIMPOSTO", item.NFSI_PIS_VLRIMPOSTO},
        {"NFSI_COFINS_VLRIMPOSTO", item.NFSI_COFINS_VLRIMPOSTO},
        {"NFSI_VLRICMS", item.NFSI_VLRICMS},
        {"NFSI_V_ICMS_UF_DEST", item.NFSI_V_ICMS_UF_DEST},
        {"NFSI_V_FCP_UF_DEST", item.NFSI_V_FCP_UF_DEST},
    };
    for (const auto& [nome, valor] : valores) {
        if (!Igual(f(nome), valor))
            return false;
    }
    // The ANP code: both null, or the same code.
    const Field& anp = f("NFSI_COMB_CODANP");
    // -1 stands for "no code", whether the item lacks the field or holds a null. Both match a null
    // column, while 210203001 against a null column does not.
    const qint64 codigo = item.NFSI_COMB_CODANP ? item.NFSI_COMB_CODANP->value_or(-1) : -1;
    if (anp.IsNull())
        return codigo == -1;
    return codigo != -1 && anp.AsLargeInt() == codigo;
}

void Valor(Query& q, const char* nome, Currency v) {
    q.ParamByName(QString::fromLatin1(nome)).SetAsCurrency(v);
}

}  // namespace

TPreviaRTCItem::TPreviaRTCItem(platform::db::Connection& conexao) : conexao_(conexao) {
    // One read-only transaction for every preview of the object (unless the caller runs one):
    // a transaction per statement would cost more than the procedure itself.
    if (!conexao_.InTransaction()) {
        platform::db::TransactionOptions leitura;
        leitura.readOnly = true;
        conexao_.StartTransaction(leitura);
        // Remembered so that the destructor ends only a transaction started here; one opened by
        // the caller stays open.
        transacaoPropria_ = true;
    }
}

TPreviaRTCItem::~TPreviaRTCItem() {
    // Both queries are released before the commit, so no statement of this object is left when its
    // transaction ends.
    fotografia_.reset();
    previa_.reset();
    if (transacaoPropria_ && conexao_.InTransaction()) {
        // Destructors are noexcept by default, so an exception leaving this one would terminate
        // the program.
        try {
            conexao_.Commit();
        } catch (...) {
            // Nothing was written: a lost read-only transaction loses nothing.
        }
    }
}

void TPreviaRTCItem::Calcular(const TItemPreviaRTC& item, TValoresRTCItem& valores,
                              const QDate& dataEmissao) {
    if (!dataEmissao.isValid())
        throw DbError(QStringLiteral("Informe a data de emissão antes de calcular a RTC."));
    // A matching snapshot returns here, before the classification check and without running the
    // procedure.
    if (item.NFSI_IDNFSAIDA > 0 && item.NFSI_IDNFSAIDAITEM > 0 &&
        FotografiaVigente(item, valores, dataEmissao))
        return;
    // Needed only when the procedure has to run. A code made of spaces counts as missing.
    if (item.CCLASSTRIB.trimmed().isEmpty())
        throw DbError(
            QStringLiteral(
                "O item do produto %1 está sem classificação tributária (cClassTrib).\n\n"
                "Em Cadastros > Produtos > Produtos, edite o produto. Na aba ICMS, preencha "
                "Class. Tributária com o código aplicável e salve. Depois, confira e atualize o "
                "mesmo campo na aba Reforma Tributária do item da nota.")
                .arg(item.NFSI_IDPRODUTO));
    // Calcular always asks with MONO 0; the monophasic variant is reached by calling Consultar
    // directly.
    Consultar(item, false, valores, dataEmissao);
}

// When the answer is false, valores is left as it was, so the caller can go on to Consultar with
// the same object.
bool TPreviaRTCItem::FotografiaVigente(const TItemPreviaRTC& item, TValoresRTCItem& valores,
                                       const QDate& dataEmissao) {
    if (item.NFSI_SERIE < 0 || item.NFSI_IDNFSAIDA <= 0 || item.NFSI_IDNFSAIDAITEM <= 0 ||
        !dataEmissao.isValid())
        return false;
    if (!fotografia_) {
        fotografia_ = std::make_unique<Query>(conexao_);
        fotografia_->SetSQL(kFotografia);
        fotografia_->Prepare();
    }
    Query& q = *fotografia_;
    q.ParamByName(QStringLiteral("SERIE")).SetAsInteger(item.NFSI_SERIE);
    q.ParamByName(QStringLiteral("NOTA")).SetAsInteger(item.NFSI_IDNFSAIDA);
    q.ParamByName(QStringLiteral("ITEM")).SetAsInteger(item.NFSI_IDNFSAIDAITEM);
    q.Open();
    // The answer is kept in a local because the values must be read while the row is open, and the
    // query is closed on either outcome, ready for the next line.
    const bool confere = FotografiaConfere(q, item, dataEmissao);
    if (confere)
        LerValoresRTC(q, valores);
    q.Close();
    return confere;
}

// The date and the classification are not checked here. Calcular does that first, so code calling
// this directly must supply both.
void TPreviaRTCItem::Consultar(const TItemPreviaRTC& item, bool monofasico,
                               TValoresRTCItem& valores, const QDate& dataEmissao) {
    if (!previa_) {
        previa_ = std::make_unique<Query>(conexao_);
        previa_->SetSQL(kPrevia);
        previa_->Prepare();
    }
    Query& q = *previa_;
    const QString classe = item.CCLASSTRIB.trimmed();
    // The prepared query is reused from line to line, so every parameter is set again on each call
    // and none is left over from the previous item.
    q.ParamByName(QStringLiteral("CLASSE")).SetAsString(classe);
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(dataEmissao);
    Valor(q, "QTD", item.NFSI_QUANTIDADE);
    Valor(q, "UNITARIO", item.NFSI_VLRUNITARIO);
    Valor(q, "TOTAL", item.NFSI_VLRTOTAL);
    Valor(q, "DESCONTO", item.NFSI_VLRDESCONTO);
    Valor(q, "FRETE", item.NFSI_FRETE);
    Valor(q, "SEGURO", item.NFSI_SEGURO);
    Valor(q, "DESPESA", item.NFSI_DESPESAS);
    Valor(q, "II", item.NFSI_II_VLIMPOSTO);
    Valor(q, "PIS", item.NFSI_PIS_VLRIMPOSTO);
    Valor(q, "COFINS", item.NFSI_COFINS_VLRIMPOSTO);
    Valor(q, "ICMS", item.NFSI_VLRICMS);
    Valor(q, "DEST", item.NFSI_V_ICMS_UF_DEST);
    Valor(q, "FCP", item.NFSI_V_FCP_UF_DEST);
    // An absent field and a null code both go to the procedure as null. The Clear is required,
    // since the previous line may have set a code.
    if (item.NFSI_COMB_CODANP && item.NFSI_COMB_CODANP->has_value())
        q.ParamByName(QStringLiteral("ANP")).SetAsInteger(**item.NFSI_COMB_CODANP);
    else
        q.ParamByName(QStringLiteral("ANP")).Clear();
    q.ParamByName(QStringLiteral("MONO")).SetAsInteger(monofasico ? 1 : 0);
    try {
        q.Open();
    } catch (const DbError& e) {
        // The missing rule is recognised by the exception's name inside the message text, so
        // renaming it in the database would let the raw error through. Other errors are rethrown
        // as they came.
        if (!e.Mensagem().contains(QLatin1String("EX_RTC_SEM_REGRA")))
            throw;
        throw DbError(
            QStringLiteral(
                "Não há regra vigente para o cClassTrib %1 na data de emissão %2.\n\n"
                "Em Cadastros > Fiscal > Nota Fiscal > Regras da Reforma Tributária, localize a "
                "classificação e cadastre a regra aplicável ou corrija sua vigência. O período "
                "deve incluir a data de emissão. Salve a regra e tente novamente.")
                .arg(classe, dataEmissao.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    LerValoresRTC(q, valores);
    q.Close();
}

void CalcularPreviaRTCItem(platform::db::Connection& conexao, const TItemPreviaRTC& item,
                           TValoresRTCItem& valores, const QDate& dataEmissao) {
    // The temporary object is destroyed at the end of this statement, which also commits its
    // transaction if it had to start one. For many lines, keep one TPreviaRTCItem instead, so the
    // statements are prepared only once.
    TPreviaRTCItem(conexao).Calcular(item, valores, dataEmissao);
}

void CalcularPreviaRTCItem(const TItemPreviaRTC& item, TValoresRTCItem& valores,
                           const QDate& dataEmissao) {
    // The connection lives until this function returns, and so outlasts the preview object that
    // uses it in the call below.
    const auto conexao = framework::CriarConexaoFireDAC();
    CalcularPreviaRTCItem(*conexao, item, valores, dataEmissao);
}

TItemPreviaRTC LerItemPreviaRTC(const platform::db::MemoryTable& t) {
    TItemPreviaRTC i;
    // The fallback is -1 because FotografiaVigente accepts 0 as a series. For the note and line
    // numbers, 0 already means none.
    i.NFSI_SERIE = CampoInteiro(t, QStringLiteral("NFSI_SERIE"), -1);
    i.NFSI_IDNFSAIDA = CampoInteiro(t, QStringLiteral("NFSI_IDNFSAIDA"), 0);
    i.NFSI_IDNFSAIDAITEM = CampoInteiro(t, QStringLiteral("NFSI_IDNFSAIDAITEM"), 0);
    i.NFSI_IDPRODUTO = CampoInteiro(t, QStringLiteral("NFSI_IDPRODUTO"), 0);
    i.CCLASSTRIB = CampoTexto(t, QStringLiteral("CCLASSTRIB"));
    i.NFSI_QUANTIDADE = CampoMoeda(t, QStringLiteral("NFSI_QUANTIDADE"));
    i.NFSI_VLRUNITARIO = CampoMoeda(t, QStringLiteral("NFSI_VLRUNITARIO"));
    i.NFSI_VLRTOTAL = CampoMoeda(t, QStringLiteral("NFSI_VLRTOTAL"));
    i.NFSI_VLRDESCONTO = CampoMoeda(t, QStringLiteral("NFSI_VLRDESCONTO"));
    i.NFSI_FRETE = CampoMoeda(t, QStringLiteral("NFSI_FRETE"));
    i.NFSI_SEGURO = CampoMoeda(t, QStringLiteral("NFSI_SEGURO"));
    i.NFSI_DESPESAS = CampoMoeda(t, QStringLiteral("NFSI_DESPESAS"));
    i.NFSI_II_VLIMPOSTO = CampoMoeda(t, QStringLiteral("NFSI_II_VLIMPOSTO"));
    i.NFSI_PIS_VLRIMPOSTO = CampoMoeda(t, QStringLiteral("NFSI_PIS_VLRIMPOSTO"));
    i.NFSI_COFINS_VLRIMPOSTO = CampoMoeda(t, QStringLiteral("NFSI_COFINS_VLRIMPOSTO"));
    i.NFSI_VLRICMS = CampoMoeda(t, QStringLiteral("NFSI_VLRICMS"));
    i.NFSI_V_ICMS_UF_DEST = CampoMoeda(t, QStringLiteral("NFSI_V_ICMS_UF_DEST"));
    i.NFSI_V_FCP_UF_DEST = CampoMoeda(t, QStringLiteral("NFSI_V_FCP_UF_DEST"));
    // The outer optional stays empty when the table has no such column. A null value sets the
    // outer one and leaves the inner one empty, and a real code fills both.
    if (t.FieldIndex(QStringLiteral("NFSI_COMB_CODANP")) >= 0) {
        const QVariant anp = t.Value(QStringLiteral("NFSI_COMB_CODANP"));
        i.NFSI_COMB_CODANP = anp.isNull() ? std::optional<qint64>() : anp.toLongLong();
    }
    return i;
}

void GravarValoresRTCNoItem(platform::db::MemoryTable& item, const TValoresRTCItem& v) {
    // Each amount is paired with its column by name; the values go into the table's current row.
    const std::pair<const char*, Currency> campos[] = {
        {"VL_BC_IBSCBS", v.Base},      {"ALIQ_IBSUF", v.AliqIbsUf}, {"VL_IBSUF", v.VlIbsUf},
        {"ALIQ_IBSMUN", v.AliqIbsMun}, {"VL_IBSMUN", v.VlIbsMun},   {"ALIQ_CBS", v.AliqCbs},
        {"VL_CBS", v.VlCbs},
    };
    for (const auto& [nome, valor] : campos)
        item.SetValue(QString::fromLatin1(nome), QVariant::fromValue(valor));
}

void CalcularPreviaRTCItem(platform::db::Connection& conexao, const platform::db::MemoryTable& item,
                           TValoresRTCItem& valores, const QDate& dataEmissao) {
    // The row is only read; callers store the result with GravarValoresRTCNoItem.
    CalcularPreviaRTCItem(conexao, LerItemPreviaRTC(item), valores, dataEmissao);
}

}  // namespace invoicing
