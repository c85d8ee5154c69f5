/*
 * Holds one product for editing in memory: a master row and its eight kinds of detail rows, each
 * in a cached table. Abrir loads them by product code, or starts a new record when the code is 0;
 * later calls change the cached rows. A new product gets its code from PostarMestre, which must
 * run before detail rows can be linked, and EncerrarEdicao then validates the changed rows.
 * Database access shares one connection, closed after each operation unless PrepararFicha is
 * keeping it open for a batch. The pricing policy read by Abrir is reused by FormacaoPreco without
 * another query.
 */
#include "products/product/store/sessao_produto.h"
#include "products/product/store/sessao_produto_tabelas.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/gtin.h"

#include <QDateTime>

namespace products {

using platform::db::CachedTable;
using platform::db::DbError;
using platform::db::Query;
using platform::db::RowState;
using namespace mensagens_sessao_produto;
using namespace sessao;

namespace sessao {

const QString kTabelaMestre = QStringLiteral("TBPRODUTO");
const QString kChaveMestre = QStringLiteral("PROD_IDPRODUTO");

// Indexed by the enum's numeric value, so the entries must stay in the order of TDetalheProduto.
// The second item is the column that ties a row to the product being edited, the third its key
// columns. In both recipe tables that link is the ..._RECEITA column and ID_PRODUTO holds the
// component; in the kit table it is the reverse, with ID_PRODUTO as the link.
const DefinicaoDetalhe& Definicao(TDetalheProduto t) {
    static const DefinicaoDetalhe defs[kDetalhesProduto] = {
        {"TBEAN", "EAN_IDPRODUTO", {"EAN_CODEAN"}},
        {"TBCODFORNECEDOR", "PRCF_IDPRODUTO", {"PRCF_IDPRODUTO", "PRCF_IDFORNECEDOR"}},
        {"TB_PRODUTO_REFERENCIA", "ID_PRODUTO", {"ID_PRODUTO", "REFERENCIA"}},
        {"TB_PRODUTO_GRADE", "ID_PRODUTO", {"ID_GRADE"}},
        {"TB_PRODUTO_KIT", "ID_PRODUTO", {"ID_PRODUTO", "ID_PRODUTO_KIT"}},
        {"TB_PRODUTO_RECEITA", "ID_PRODUTO_RECEITA", {"ID_PRODUTO", "ID_PRODUTO_RECEITA"}},
        {"TB_PRODUTO_DESMEMBRAVEL_RECEITA",
         "ID_PRODUTO_DESMEMBRAVEL_RECEITA",
         {"ID_PRODUTO", "ID_PRODUTO_DESMEMBRAVEL_RECEITA"}},
        {"TB_PRODUTO_IMAGEM", "ID_PRODUTO", {"ID_PRODUTO"}},
    };
    return defs[int(t)];
}

// The link column doubles as the parameter name: for TBEAN the text is "select * from TBEAN where
// EAN_IDPRODUTO = :EAN_IDPRODUTO".
QString Selecao(const QString& tabela, const QString& link) {
    return QStringLiteral("select * from %1 where %2 = :%2").arg(tabela, link);
}

const QStringList kMantidasMestre{"PROD_QTENTRADAS", "PROD_QTSAIDAS", "PROD_ULTIMACOMPRA",
                                  "PROD_ULTIMAVENDA", "PROD_TECLABALANCA"};

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

// Fixed-width CHAR columns come back padded with blanks, so flags are trimmed before being
// compared with S or N. Null becomes an empty string and thus matches neither.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace sessao

namespace {

// Stock quantities of a grade row. NovaLinha sets them to zero, and the constructor registers them
// as kept elsewhere.
const QStringList kMantidasGrade{"QT_ENTRADAS", "QT_SAIDAS", "QT_ESTOQUE"};

// Null counts as zero. A value that is already Currency is returned untouched, which keeps it
// exact; other types pass through double and are rounded half to even.
Currency Moeda(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::FromDoubleBankers(v.toDouble());
}

// The new-record values of TBPRODUTO.
const QList<QPair<QString, QVariant>>& ValoresNovoProduto() {
    // Built once, on first use, and shared by later calls. Abrir applies the pairs in this order,
    // so a column listed twice would end with its last value.
    static const QList<QPair<QString, QVariant>> valores = [] {
        QList<QPair<QString, QVariant>> v;
        // Dereferences the parse result unchecked, so it is fit only for valid literals like the
        // ones below.
        const auto c = [](const char* t) { return QVariant::fromValue(*Currency::Parse(t)); };
        for (const char* f :
             {"PROD_SINCRONIZADO", "PROD_CONSUMO", "PROD_TERCEIROS", "PROD_UTILIZA3DECIMAIS",
              "PROD_BALANCA", "PROD_PESADO", "PROD_PROPAGANDA", "PROD_UTILIZA_NUMSERIE",
              "PROD_FAVORITO", "PROD_IMPRIMECOZINHA", "PROD_IMPRIMECOPA", "PROD_IMPRIME_PIZZARIA",
              "PROD_PERMITE_KIT", "PROD_DESMEMBRAVEL", "PROD_MEMBRO", "PROD_INCIDEPIS",
              "PROD_INCIDECOFINS", "PROD_VALIDOU_GTIN"})
            v.append({f, N});
        v.append({"PROD_ATIVO", S});
        v.append({"PROD_IDUNIDADE", QStringLiteral("UN")});
        v.append({"PROD_IPPT", QStringLiteral("T")});
        v.append({"PROD_COMISSAO", S});
        v.append({"PROD_REGULAR_DISTRESSED", QStringLiteral("R")});
        v.append({"PROD_VLRCOMPRA", c("0.01")});
        v.append({"PROD_VLRUNITARIO", c("0")});
        v.append({"PROD_VLRMARGEM", c("0.01")});
        v.append({"PROD_VLRUNITARIO_MAIS_IMPOSTOS", c("0")});
        // FormacaoPreco tests these type columns for "P", so a new product starts with that flag
        // set for its six cost items, whose values are zero.
        for (const char* tp : {"PROD_TPIPI", "PROD_TPDESPESA", "PROD_TPFRETE", "PROD_TPENCARGO",
                               "PROD_TPDESCONTO", "PROD_TPBONIFICACAO"})
            v.append({tp, QStringLiteral("P")});
        for (const char* f :
             {"PROD_VLRIPI",     "PROD_VLRDESPESA",       "PROD_VLRFRETE",
              "PROD_VLRENCARGO", "PROD_VLRDESCONTO",      "PROD_VLRBONIFICACAO",
              "PROD_VLICMSST",   "PROD_VLDIFAL",          "PROD_VLRISS",
              "ALIQ_IBSUF",      "ALIQ_IBSMUN",           "ALIQ_CBS",
              "PROD_ESTMINIMO",  "PROD_ESTMAXIMO",        "PROD_PESOLIQUIDO",
              "PROD_PESOBRUTO",  "PROD_ALIQ_CIDE",        "PROD_GAS_PGLP",
              "PROD_GAS_PGNN",   "PROD_GAS_PGNI",         "PROD_GAS_VPART",
              "PROD_TRIB_QT",    "PROD_SELOARTE_TARAEMB", "PROD_SELOARTE_TARACAIXA"})
            v.append({f, c("0")});
        v.append({"PROD_SELOARTE_QUANTEMB", 0});
        v.append({"PROD_IDCSTA", 0});
        v.append({"PROD_IDCSTB", QStringLiteral("00")});
        v.append({"PROD_IDSITTRIBUTARIA", QStringLiteral("T")});
        v.append({"PROD_ICME", c("12")});
        v.append({"PROD_ICMS", c("12")});
        v.append({"PROD_BASEICMS", c("100")});
        v.append({"PROD_TIPOITEM", QStringLiteral("00")});
        v.append({"PROD_CFOP", 5102});
        v.append({"PROD_CFOP_DEVOLUCAO", 5102});
        v.append({"PROD_CFG_IPI", 1});
        v.append({"PROD_CFG_PIS", 1});
        v.append({"PROD_CFG_COFINS", 1});
        v.append({"CCLASSTRIB", QStringLiteral("000001")});
        return v;
    }();
    return valores;
}

}  // namespace

// Columns that Clonar copies from the source product. Whatever is absent keeps the value of the
// new record: the code, the description and PROD_ATIVO, for instance, so a copy of an inactive
// product still starts active. PROD_BALANCA is included, and through it the source decides which
// generator PostarMestre uses for the copy.
const QStringList kColunasCloneProduto{
    "PROD_CONSUMO",        "PROD_TERCEIROS",     "PROD_UTILIZA_NUMSERIE",
    "PROD_IDDEPARTAMENTO", "PROD_IDSECAO",       "PROD_IDMARCA",
    "PROD_PESADO",         "PROD_BALANCA",       "PROD_IDUNIDADE",
    "PROD_PROPAGANDA",     "PROD_VLRCOMPRA",     "PROD_VLRUNITARIO",
    "PROD_VLRMARGEM",      "PROD_CODNCM",        "PROD_IDCSTA",
    "PROD_IDCSTB",         "PROD_CSOSN",         "PROD_IDSITTRIBUTARIA",
    "PROD_ICME",           "PROD_ICMS",          "PROD_BASEICMS",
    "PROD_VLRISS",         "PROD_TPBONIFICACAO", "PROD_VLRBONIFICACAO",
    "PROD_TPFRETE",        "PROD_VLRFRETE",      "PROD_TPDESCONTO",
    "PROD_VLRDESCONTO",    "PROD_TPENCARGO",     "PROD_VLRENCARGO",
    "PROD_TPIPI",          "PROD_VLRIPI",        "PROD_TPDESPESA",
    "PROD_VLRDESPESA",     "PROD_INCIDEPIS",     "PROD_INCIDECOFINS",
    "PROD_CODLIVRE",       "PROD_IDTIPOSERVICO", "PROD_TIPOITEM",
    "PROD_IPPT",           "PROD_CFG_IPI",       "PROD_CFG_COFINS",
    "PROD_CFG_PIS",        "PROD_FAVORITO",      "PROD_IMPRIMECOZINHA",
    "PROD_IMPRIMECOPA",    "PROD_PERMITE_KIT",   "PROD_MEMBRO",
    "PROD_DESMEMBRAVEL",   "PROD_CFOP",          "PROD_CEST",
    "PROD_PESOLIQUIDO",    "PROD_PESOBRUTO",     "PROD_CFOP_DEVOLUCAO",
    "PROD_CODANP",         "PROD_ALIQ_CIDE",     "PROD_GAS_PGLP",
    "PROD_GAS_PGNN",       "PROD_GAS_PGNI",      "PROD_GAS_VPART",
    "PROD_TRIB_GTIN",      "PROD_TRIB_UNID",     "PROD_COMISSAO"};

// Sets up the master and detail caches but loads nothing; Abrir does that. Comparing with all
// columns is meant to detect a row altered by someone else, so a column that may change on its own
// has to be exempted, as is done for PROD_SINCRONIZADO.
TSessaoProdutoFireDAC::TSessaoProdutoFireDAC(const QString& DefinicaoConexao)
    : FConexao(framework::CriarConexaoTransacional(DefinicaoConexao)),
      FMestre(std::make_unique<CachedTable>(kTabelaMestre, QStringList{kChaveMestre})) {
    FMestre->SetWhereMode(platform::db::WhereMode::AllColumns);
    FMestre->SetWriteChangedOnly(false);
    FMestre->SetInsertNulls(true);
    FMestre->SetKeptElsewhere(kMantidasMestre);
    FMestre->SetOutOfConditions({QStringLiteral("PROD_SINCRONIZADO")});
    for (int i = 0; i < kDetalhesProduto; ++i) {
        const DefinicaoDetalhe& d = Definicao(TDetalheProduto(i));
        auto t = std::make_unique<CachedTable>(QString::fromLatin1(d.tabela), d.chaves);
        t->SetWhereMode(platform::db::WhereMode::AllColumns);
        t->SetWriteChangedOnly(false);
        t->SetInsertNulls(true);
        // ID_GRADE is the only key of this table and NovaLinha doesn't fill it, so it is declared
        // as a key returned by the insert.
        if (TDetalheProduto(i) == TDetalheProduto::dpGrade) {
            t->SetKeptElsewhere(kMantidasGrade);
            t->SetReturningKey(QStringLiteral("ID_GRADE"));
        }
        FDetalhes[i] = std::move(t);
    }
}

TSessaoProdutoFireDAC::~TSessaoProdutoFireDAC() = default;

std::unique_ptr<TSessaoProdutoFireDAC> CriarSessaoProduto(const QString& Definicao) {
    return std::make_unique<TSessaoProdutoFireDAC>(Definicao);
}

QString TSessaoProdutoFireDAC::TabelaDetalhe(TDetalheProduto Tipo) {
    return QString::fromLatin1(Definicao(Tipo).tabela);
}

CachedTable& TSessaoProdutoFireDAC::ObterDetalhe(TDetalheProduto Tipo) {
    return *FDetalhes[int(Tipo)];
}

// Called after each operation, on success and on failure alike, so no connection stays open while
// the user is editing. During PrepararFicha it does nothing, which lets several operations share
// one connection.
void TSessaoProdutoFireDAC::Offline() {
    if (!FPreparandoFicha)
        FConexao->Close();
}

// The value is taken before the connection closes, and the error path closes it too before passing
// the exception on.
QVariant TSessaoProdutoFireDAC::Escalar(const QString& SQL, const QVariantList& Valores) {
    try {
        const QVariant v = FConexao->ExecScalar(SQL, Valores);
        Offline();
        return v;
    } catch (...) {
        Offline();
        throw;
    }
}

// Runs the callback with the connection held open, so session methods it calls don't close it one
// by one. The flag is a plain bool, so the callback must not call PrepararFicha again: the inner
// call would clear it and close the connection under the outer one.
void TSessaoProdutoFireDAC::PrepararFicha(
    const std::function<void(platform::db::Connection&)>& Carregar) {
    FPreparandoFicha = true;
    try {
        Carregar(*FConexao);
    } catch (...) {
        // Cleared before rethrowing; left set, it would turn every later Offline into a no-op and
        // keep the connection open.
        FPreparandoFicha = false;
        FConexao->Close();
        throw;
    }
    FPreparandoFicha = false;
    FConexao->Close();
}

// Keeps only the pointer, so the table must outlive its use here or be replaced with null.
// Componente accepts null and then finds nothing.
void TSessaoProdutoFireDAC::ConfigurarProdutosComponentes(
    const platform::db::MemoryTable* Produtos) {
    FProdutosComponentes = Produtos;
}

// Reads the cost parameters of company 1. It leaves the connection as it is, because its caller
// Abrir closes it on both paths.
void TSessaoProdutoFireDAC::LerPoliticaCusto() {
    Query q(*FConexao);
    q.Open(
        QStringLiteral("select EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, EMP_ALIQCOFINS, "
                       "EMP_ALIQSIMPLES, EMP_CUSTOFIXO from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Reset first, so that without a company row the policy falls back to its defaults and not to
    // values from an earlier opening.
    FPoliticaCusto = {};
    if (!q.Eof()) {
        FPoliticaCusto.Regime = q.Fields(0).AsString().trimmed();
        FPoliticaCusto.PIS = q.Fields(1).AsCurrency();
        FPoliticaCusto.COFINS = q.Fields(2).AsCurrency();
        FPoliticaCusto.Simples = q.Fields(3).AsCurrency();
        FPoliticaCusto.CustoFixo = q.Fields(4).AsCurrency();
    }
    q.Close();
}

// A positive code must exist or DbError is thrown. Code 0 prepares a new record: the queries still
// run, find no product, and leave the caches loaded and empty for the row appended at the end. A
// negative code that matches nothing raises no error and adds no row, so the master stays empty.
void TSessaoProdutoFireDAC::Abrir(int Codigo) {
    // Undoes what DefinirAtivo may have left from the previous product; otherwise the next full
    // edit would be written as a mere status change.
    FAlterandoStatus = false;
    FMestre->SetWriteChangedOnly(false);
    try {
        LerPoliticaCusto();
        FMestre->Load(*FConexao, Selecao(kTabelaMestre, kChaveMestre), {Codigo});
        if (Codigo > 0 && FMestre->RowCount() == 0)
            throw DbError(kNaoLocalizado.arg(Codigo));
        for (int i = 0; i < kDetalhesProduto; ++i) {
            const DefinicaoDetalhe& d = Definicao(TDetalheProduto(i));
            FDetalhes[i]->Load(*FConexao, Selecao(QString::fromLatin1(d.tabela), d.link), {Codigo});
        }
    } catch (...) {
        Offline();
        throw;
    }
    // The remaining work is in memory only, so the connection is released before it.
    Offline();
    if (Codigo == 0) {
        // Appended after the load, so this is row 0, the one the other methods address, and its
        // Inserted state is what EmInclusao looks for.
        const int r = FMestre->AppendRow();
        for (const auto& [campo, valor] : ValoresNovoProduto())
            FMestre->SetValue(r, campo, valor);
        FMestre->SetValue(r, "PROD_DTCADASTRO", QDateTime::currentDateTime());
    }
}

// Stays independent of the product code, so callers that care whether the code has been assigned
// must test that separately, as PostarMestre does.
bool TSessaoProdutoFireDAC::EmInclusao() const {
    return FMestre->RowCount() == 1 && FMestre->State(0) == RowState::Inserted;
}

// Without a master row it yields a null variant, while DefinirValor throws in the same situation.
QVariant TSessaoProdutoFireDAC::Valor(const QString& Campo) const {
    return FMestre->RowCount() > 0 ? FMestre->Value(0, Campo) : QVariant();
}

void TSessaoProdutoFireDAC::DefinirValor(const QString& Campo, const QVariant& Valor) {
    if (FMestre->RowCount() == 0)
        throw DbError(kSelecioneCadastrado);
    FMestre->SetValue(0, Campo, Valor);
}

// Needs a new record already opened with Abrir(0). Only master columns are copied; barcodes, kits
// and other detail rows are not.
void TSessaoProdutoFireDAC::Clonar(int CodigoOriginal) {
    if (CodigoOriginal < 1 || !EmInclusao())
        throw DbError(kAbraFichaNova);
    try {
        Query q(*FConexao);
        q.Open(Selecao(kTabelaMestre, kChaveMestre), {CodigoOriginal});
        if (q.Eof())
            throw DbError(kOrigemNaoLocalizada.arg(CodigoOriginal));
        // Copies nulls as well, so a column empty in the source replaces the default that Abrir
        // had put there.
        for (const QString& coluna : kColunasCloneProduto)
            FMestre->SetValue(0, coluna, q.FieldByName(coluna).Value());
        q.Close();
    } catch (...) {
        Offline();
        throw;
    }
    // The registration date is today at midnight, whereas Abrir stores the current time; the
    // previous price is cleared to zero so the copy carries no price history.
    FMestre->SetValue(0, "PROD_DTCADASTRO", QDateTime(QDate::currentDate(), QTime(0, 0)));
    FMestre->SetValue(0, "PROD_VLUNITARIO_ANT", QVariant::fromValue(Currency()));
    Offline();
}

// Refused for a new record, which has no stored row to update. Afterwards only changed columns are
// written, so a status change doesn't rewrite the rest of the product. Abrir restores the normal
// mode.
void TSessaoProdutoFireDAC::DefinirAtivo(bool Ativo) {
    if (FMestre->RowCount() == 0 || EmInclusao())
        throw DbError(kSelecioneCadastrado);
    FMestre->SetValue(0, "PROD_ATIVO", Ativo ? S : N);
    // Set along with the status so that the change is marked as not yet synchronized.
    FMestre->SetValue(0, "PROD_SINCRONIZADO", N);
    FAlterandoStatus = true;
    FMestre->SetWriteChangedOnly(true);
}

// Gives a new product its code. It does nothing for a stored product or when a code is already
// set, so NovaLinha and EncerrarEdicao can both call it freely without using up a second number.
void TSessaoProdutoFireDAC::PostarMestre() {
    if (!EmInclusao() || !FMestre->Value(0, kChaveMestre).isNull())
        return;
    // Read at the moment of numbering: ticking or clearing this flag later doesn't change the code
    // already given.
    const bool balanca = Texto(FMestre->Value(0, "PROD_BALANCA")) == S;
    const QString gerador =
        balanca ? QStringLiteral("GEN_PRODBALANCA_ID") : QStringLiteral("GEN_PRODNORMAL_ID");
    // A Firebird generator advances outside transaction control, so a number drawn here is not
    // given back if the product is abandoned; gaps in the codes are normal.
    const qint64 codigo =
        Escalar(QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(gerador), {})
            .toLongLong();
    // Scale products are limited to four digits: 9999 is accepted, 10000 is refused. The check
    // comes before the code is stored, so after a refusal the master still has none.
    if (balanca && codigo > 9999)
        throw DbError(kSemCodigoBalanca);
    FMestre->SetValue(0, kChaveMestre, codigo);
    // The new code is carried into the detail rows already made.
    for (int i = 0; i < kDetalhesProduto; ++i) {
        const QString link = QString::fromLatin1(Definicao(TDetalheProduto(i)).link);
        CachedTable& t = *FDetalhes[i];
        for (int r = 0; r < t.RowCount(); ++r) {
            // Only empty links are filled, so a row that already points to a product is left as it
            // is.
            if (t.Value(r, link).isNull())
                t.SetValue(r, link, codigo);
        }
    }
}

// Numbers the product first, since the link column needs its code; adding a detail row to a new
// product therefore draws a code even if nothing is saved later. Returns the index of the new row,
// which is not validated until PostarLinha.
int TSessaoProdutoFireDAC::NovaLinha(TDetalheProduto Tipo) {
    if (FMestre->RowCount() == 0)
        throw DbError(kSelecioneCadastrado);
    PostarMestre();
    CachedTable& t = ObterDetalhe(Tipo);
    const int r = t.AppendRow();
    t.SetValue(r, QString::fromLatin1(Definicao(Tipo).link), FMestre->Value(0, kChaveMestre));
    const QVariant um = QVariant::fromValue(Currency::FromInt(1));
    const QVariant zero = QVariant::fromValue(Currency());
    switch (Tipo) {
        case TDetalheProduto::dpCodigoBarras:
            t.SetValue(r, "EAN_IDUNIDADE", QStringLiteral("UN"));
            t.SetValue(r, "EAN_MULTIPLICADOR", 1);
            break;
        case TDetalheProduto::dpGrade:
            for (const QString& q : kMantidasGrade)
                t.SetValue(r, q, zero);
            break;
        case TDetalheProduto::dpKit:
        case TDetalheProduto::dpReceita:
        case TDetalheProduto::dpDesmembramento:
            // Starts at 1, while the component itself stays empty and must be filled in before
            // PostarLinha accepts the row.
            t.SetValue(r, "QUANTIDADE", um);
            break;
        default:
            break;
    }
    return r;
}

void TSessaoProdutoFireDAC::DefinirValorDetalhe(TDetalheProduto Tipo, int Linha,
                                                const QString& Campo, const QVariant& Valor) {
    ObterDetalhe(Tipo).SetValue(Linha, Campo, Valor);
}

void TSessaoProdutoFireDAC::ExcluirLinha(TDetalheProduto Tipo, int Linha) {
    ObterDetalhe(Tipo).DeleteRow(Linha);
}

// Checks one row and changes nothing in it; a refusal is thrown as DbError with the message for
// the user. Types without a case of their own are accepted as they are.
void TSessaoProdutoFireDAC::PostarLinha(TDetalheProduto Tipo, int Linha) {
    CachedTable& t = ObterDetalhe(Tipo);
    switch (Tipo) {
        case TDetalheProduto::dpCodigoBarras: {
            if (!platform::fxutil::ValidarGTIN(Texto(t.Value(Linha, "EAN_CODEAN"))))
                throw DbError(kCodigoBarrasInvalido);
            const QVariant m = t.Value(Linha, "EAN_MULTIPLICADOR");
            // Null, 0 and 0.5 are refused; 1 is the lowest accepted value.
            if (m.isNull() || m.toDouble() < 1)
                throw DbError(kMultiplicadorInvalido);
            break;
        }
        case TDetalheProduto::dpKit:
        case TDetalheProduto::dpReceita:
        case TDetalheProduto::dpDesmembramento: {
            const bool kit = Tipo == TDetalheProduto::dpKit;
            // The component is the column that is not the link: ID_PRODUTO_KIT for kits,
            // ID_PRODUTO for the two recipe types.
            const QVariant componente = t.Value(
                Linha, kit ? QStringLiteral("ID_PRODUTO_KIT") : QStringLiteral("ID_PRODUTO"));
            bool encontrado = false, pesado = false, disponivel = false;
            try {
                Query q(*FConexao);
                // A missing component is looked up as -1 so that the query runs normally and finds
                // no product, leaving encontrado false for the validation below.
                q.Open(QStringLiteral("select PROD_PESADO, PROD_ATIVO, PROD_DESMEMBRAVEL from "
                                      "TBPRODUTO where PROD_IDPRODUTO = :CODIGO"),
                       {componente.isNull() ? QVariant(-1) : componente});
                if (!q.Eof()) {
                    encontrado = true;
                    pesado = q.Fields(0).AsString().trimmed() == S;
                    // Usable only when active and not marked "D" in PROD_DESMEMBRAVEL.
                    disponivel = q.Fields(1).AsString().trimmed() == S &&
                                 q.Fields(2).AsString().trimmed() != QLatin1String("D");
                }
                q.Close();
            } catch (...) {
                Offline();
                throw;
            }
            Offline();
            QString mensagem;
            // The verdict comes back through the message: empty means accepted. The kit flag is
            // passed because kits and recipes share this check.
            ValidarComponenteKit(encontrado, pesado, disponivel,
                                 Moeda(t.Value(Linha, "QUANTIDADE")), kit, mensagem);
            if (!mensagem.isEmpty())
                throw DbError(mensagem);
            break;
        }
        default:
            break;
    }
}

// Last step of an edit: assigns the code if still missing, then validates the detail rows,
// stopping at the first refusal.
void TSessaoProdutoFireDAC::EncerrarEdicao() {
    if (FMestre->RowCount() == 0)
        return;
    PostarMestre();
    for (int i = 0; i < kDetalhesProduto; ++i) {
        CachedTable& t = *FDetalhes[i];
        for (int r = 0; r < t.RowCount(); ++r) {
            // Rows as loaded are skipped, so an old component that has since become inactive
            // doesn't block an edit that never touched it.
            if (t.State(r) != RowState::Unchanged)
                PostarLinha(TDetalheProduto(i), r);
        }
    }
}

void TSessaoProdutoFireDAC::ConsultarSituacaoTributaria(const QString& Codigo, bool& Servico,
                                                        bool& Tributado) {
    // Cleared up front, so an unknown code leaves both false.
    Servico = Tributado = false;
    try {
        Query q(*FConexao);
        q.Open(QStringLiteral("select SIT_SERVICO, SIT_TRIBUTA from TBSITTRIBUTARIA where "
                              "SIT_IDSITTRIBUTARIA = :ID"),
               {Codigo});
        if (!q.Eof()) {
            Servico = q.Fields(0).AsString().trimmed() == S;
            Tributado = q.Fields(1).AsString().trimmed() == S;
        }
        q.Close();
    } catch (...) {
        Offline();
        throw;
    }
    Offline();
}

// Returns the lowest other product code with the same description, or 0 if there is none. With
// codes 7 and 12 sharing a description, asking for 7 gives 12 and asking for 12 gives 7.
int TSessaoProdutoFireDAC::EncontrarDescricao(const QString& Descricao, int Codigo,
                                              bool& PermiteRepetida) {
    PermiteRepetida = false;
    const int outro = Escalar(QStringLiteral("select coalesce(min(PROD_IDPRODUTO), 0) from "
                                             "TBPRODUTO where PROD_DESCRICAO = :DESCRICAO and "
                                             "PROD_IDPRODUTO <> :CODIGO"),
                              {Descricao, Codigo})
                          .toInt();
    // The company setting is read only when a duplicate exists; otherwise PermiteRepetida stays
    // false and says nothing about the setting.
    if (outro >= 1)
        PermiteRepetida = Texto(Escalar(QStringLiteral("select EMP_PERMPRODDESCREPETIDA from "
                                                       "TBEMPRESA where EMP_IDEMPRESA = 1"),
                                        {})) == S;
    return outro;
}

// Codes up to 100 are reported as missing even when the table has them.
bool TSessaoProdutoFireDAC::TipoServicoExiste(int Codigo) {
    return Escalar(QStringLiteral("select count(*) from TB_TIPO_SERVICO where ID_TIPO_SERVICO > "
                                  "100 and ID_TIPO_SERVICO = :CODIGO"),
                   {Codigo})
               .toLongLong() == 1;
}

// The aggregate returns one row even for an unknown product, and coalesce turns its null into
// zero.
Currency TSessaoProdutoFireDAC::CustoMedio(int Codigo) {
    return Moeda(Escalar(QStringLiteral("select coalesce(max(PROD_VLRCUSTOMEDIO), 0) from "
                                        "VW_PRODUTO_CUSTO_MEDIO where PROD_IDPRODUTO = :ID"),
                         {Codigo}));
}

double TSessaoProdutoFireDAC::EstoqueAtual(int Codigo, const QDate& DataReferencia) {
    const QVariant v = Escalar(QStringLiteral("select PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(:ID, "
                                              ":DATA_REFERENCIA)"),
                               {Codigo, DataReferencia});
    // A null result counts as no stock; other values go through Currency, so they are rounded to
    // its scale before becoming double.
    return v.isNull() ? 0.0 : Moeda(v).ToDouble();
}

// Works on the values being edited, saved or not, with the policy read by the last Abrir, and
// makes no query. Without a master row the result is the default one.
TResultadoFormacaoPreco TSessaoProdutoFireDAC::FormacaoPreco() const {
    TResultadoFormacaoPreco r;
    if (FMestre->RowCount() == 0)
        return r;
    const auto m = [this](const char* c) { return Moeda(Valor(QString::fromLatin1(c))); };
    // Pairs an amount with whether its type is "P"; a null or any other type gives false.
    const auto item = [this, &m](const char* valor, const char* tipo) {
        return TItemCustoProduto{m(valor),
                                 Texto(Valor(QString::fromLatin1(tipo))) == QLatin1String("P")};
    };
    TEntradaFormacaoPreco e;
    e.ValorCompra = m("PROD_VLRCOMPRA");
    e.ValorVenda = m("PROD_VLRUNITARIO");
    e.Margem = m("PROD_VLRMARGEM");
    e.AliquotaICMS = m("PROD_ICMS");
    e.ValorICMSST = m("PROD_VLICMSST");
    e.ValorDIFAL = m("PROD_VLDIFAL");
    e.ValorFCP = m("PROD_VLFCP");
    e.IPI = item("PROD_VLRIPI", "PROD_TPIPI");
    e.Despesa = item("PROD_VLRDESPESA", "PROD_TPDESPESA");
    e.Frete = item("PROD_VLRFRETE", "PROD_TPFRETE");
    e.Encargo = item("PROD_VLRENCARGO", "PROD_TPENCARGO");
    e.Desconto = item("PROD_VLRDESCONTO", "PROD_TPDESCONTO");
    e.Bonificacao = item("PROD_VLRBONIFICACAO", "PROD_TPBONIFICACAO");
    CalcularFormacaoPrecoProduto(e, FPoliticaCusto, r);
    return r;
}

// Derived from entries minus exits, not read from QT_ESTOQUE. With 10 in and a null exit the
// result is 10.
double TSessaoProdutoFireDAC::EstoqueGrade(int Linha) const {
    const CachedTable& g = *FDetalhes[int(TDetalheProduto::dpGrade)];
    return (Moeda(g.Value(Linha, "QT_ENTRADAS")) - Moeda(g.Value(Linha, "QT_SAIDAS"))).ToDouble();
}

// Finds unit, price and line total of a component, first in the list given to
// ConfigurarProdutosComponentes and then in the database. Encontrado stays false when neither has
// it.
TComponenteProduto TSessaoProdutoFireDAC::Componente(TDetalheProduto Tipo, int Linha) {
    TComponenteProduto c;
    if (Tipo != TDetalheProduto::dpKit && Tipo != TDetalheProduto::dpReceita &&
        Tipo != TDetalheProduto::dpDesmembramento)
        return c;
    // The list is a precondition for the whole lookup: without an active one, the database isn't
    // consulted either.
    if (FProdutosComponentes == nullptr || !FProdutosComponentes->Active())
        return c;
    const CachedTable& t = ObterDetalhe(Tipo);
    const QVariant codigo =
        t.Value(Linha, Tipo == TDetalheProduto::dpKit ? QStringLiteral("ID_PRODUTO_KIT")
                                                      : QStringLiteral("ID_PRODUTO"));
    // Splitting a product is valued at the selling price, kits and recipes at the purchase price.
    const QString colunaPreco = Tipo == TDetalheProduto::dpDesmembramento
                                    ? QStringLiteral("PROD_VLRUNITARIO")
                                    : QStringLiteral("PROD_VLRCOMPRA");
    const platform::db::MemoryTable& lista = *FProdutosComponentes;
    const int fCodigo = lista.FieldIndex("PROD_IDPRODUTO");
    const int fUnidade = lista.FieldIndex("PROD_IDUNIDADE");
    const int fPreco = lista.FieldIndex(colunaPreco);
    // A list without the code column skips the loop and goes straight to the query; a missing unit
    // or price column only leaves that value blank or zero.
    for (int r = 0; fCodigo >= 0 && r < lista.TotalRecordCount(); ++r) {
        if (lista.RecordValue(r, fCodigo).toInt() == codigo.toInt()) {
            c.Encontrado = true;
            c.Unidade = fUnidade >= 0 ? lista.RecordValue(r, fUnidade).toString() : QString();
            c.Valor = fPreco >= 0 ? Moeda(lista.RecordValue(r, fPreco)) : Currency();
            break;
        }
    }
    // A null code converts to 0, so a row with no component chosen yet causes no query.
    if (!c.Encontrado && codigo.toInt() > 0) {
        try {
            Query q(*FConexao);
            // The price column is spliced in from the two fixed names above, as identifiers can't
            // be bound. Only active products are returned here, whereas the list is searched as it
            // stands.
            q.Open(QStringLiteral("select PROD_IDUNIDADE, %1 from VW_PRODUTO_BUSCA where "
                                  "PROD_IDPRODUTO = :ID and PROD_ATIVO = 'S'")
                       .arg(colunaPreco),
                   {codigo});
            if (!q.Eof()) {
                c.Encontrado = true;
                c.Unidade = q.Fields(0).AsString().trimmed();
                c.Valor = q.Fields(1).AsCurrency();
            }
            q.Close();
        } catch (...) {
            Offline();
            throw;
        }
        Offline();
    }
    // A quantity of 2.5 at a price of 4.00 gives 10.00; a null quantity gives zero.
    if (c.Encontrado)
        c.Total = Moeda(t.Value(Linha, "QUANTIDADE")) * c.Valor;
    return c;
}

}  // namespace products
